#include "tests/journeys/JourneyTest.h"

#include "app/lists/Lists.h"
#include "base/StringBuilder.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/common/model/IBaseConfig.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/view/FastListBase.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/view/ButtonGem.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/animation/FlashSprite.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/TipMgr.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/DesktopApp.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Config.h"
#include "platform/edition/MultiLanguage.h"
#include "platform/engine/Engine.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/FrameWatch.h"
#include "tests/journeys/HeldBoxes.h"
#include "tests/journeys/LayoutChecks.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace qf {
namespace {

std::function<void()>& watcher() {
    static std::function<void()> watch;
    return watch;
}

/// Loading builds one box or screen a frame.
constexpr float kLaunchSeconds = 60;
/// Enough for a list to show its new page, or a check to be heard.
constexpr float kSettleSeconds = 0.1F;
/// Enough for the next notice to show, once the last is gone.
constexpr float kNoticeSeconds = 0.5F;
/// More than any one thing brings at once.
constexpr int kMostNotices = 12;
/// While the screen stays at rest, its texts are looked at again after so many frames, for what changes without
/// moving, such as a list that an answer fills.
constexpr int kRestCheckFrames = 60;

/// The instance id of the card, hero or gem that a list's item shows; none for another item.
std::optional<int64_t> shownId(const IWindow& item) {
    if (const auto* card = dynamic_cast<const IButtonCard*>(&item))
        return card->getCardData().m_llInsId;
    if (const auto* hero = dynamic_cast<const IButtonHero*>(&item))
        return hero->getHeroData().m_nInstId;
    if (const auto* gem = dynamic_cast<const ButtonGem*>(&item))
        return gem->getGemId();
    return std::nullopt;
}

bool isScreenSteady() {
    return !Driver::isScreenComingIn();
}

bool hasEffectPlayingToAnEnd(const IWindow& window) {
    if (!window.isVisible())
        return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&window); sprite && sprite->isPlayingToAnEnd())
        return true;
    if (const auto* particle = dynamic_cast<const Particle*>(&window); particle && particle->isPlayingToAnEnd())
        return true;
    if (const auto* skeleton = dynamic_cast<const FlashSprite*>(&window); skeleton && skeleton->isPlayingToAnEnd())
        return true;
    return std::ranges::any_of(window.getChildren(),
                               [](const IWindow* child) { return hasEffectPlayingToAnEnd(*child); });
}

/// Whether the screen shows what it will go on showing: no change of screens, no flow, action or effect under way
/// that will end by itself, and no event on its way to what it may change, such as the end of an effect to the
/// window that hides it. What repeats forever, such as a glow, or waits on the player is part of that look. A tip is
/// not: it pops up over every layer, takes no touch and goes by itself, and the screen under it is at rest all the
/// same.
bool isAtRest() {
    const UiSystem& ui = *UiSystem::getInstance();
    if (Driver::isScreenComingIn() || !ActionMgr::getInstance()->isSteady(TipMgr::getInstance()->getActionId()) ||
        RootTimeLine::getInstance()->numRunningSubTimeLines() > 0 ||
        EventDispatcherMgr::getInstance()->hasQueuedEvents())
        return false;
    const Screen* screen = ui.getCurrentScreen();
    return !hasEffectPlayingToAnEnd(*ui.getModalScreen()) && !(screen && hasEffectPlayingToAnEnd(*screen));
}

// The handlers outlive an end of the game as they outlive a restart; a new process holds none of their subscriptions,
// and each makes its own as it starts.
void forgetSubscriptions() {
    for (IMsgHandler* handler : listHandlers())
        IMsgMgr::getInstance()->unsubscribeMessage(handler);
}

} // namespace

FrameWatch::FrameWatch(std::function<void()> watch) {
    watcher() = std::move(watch);
}

FrameWatch::~FrameWatch() {
    watcher() = nullptr;
}

JourneyTest::JourneyTest() : needsPixels(std::getenv("QUILLFEN_SHOTS") != nullptr) {}

JourneyTest::~JourneyTest() {
    quit();
}

Sandbox& JourneyTest::sandbox() {
    if (!m_sandbox) {
        m_sandbox = std::make_unique<Sandbox>(
            Sandbox::Options{.folder = m_folder.path(), .contentFolder = QF_CONTENT_DIR, .edition = edition});
    }
    return *m_sandbox;
}

MessageServer& JourneyTest::server() {
    return sandbox().messages();
}

bool JourneyTest::isReconnectedAndAnswered() {
    return !server().received<MsgClientReConnect>().empty() && MsgDelayMgr::getInstance()->getWaitingMsgIds().empty();
}

void JourneyTest::breakAndReconnect() {
    const ToleratedError lost("receive message failed");
    const size_t reconnects = server().received<MsgClientReConnect>().size();
    server().cut();
    ASSERT_TRUE(driver().awaitThat("the question about the break", [this] {
        return isShown("MsgBoxCommon/m_LblMessage") &&
               driver().text("MsgBoxCommon/m_LblMessage").find("Reconnect?") != std::string::npos;
    }));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the reconnect", [&] {
        return server().received<MsgClientReConnect>().size() > reconnects && isReconnectedAndAnswered();
    }));
}

bool JourneyTest::start() {
    if (m_app) {
        m_app.reset();
        forgetSubscriptions();
    }
    if (edition.language != LANGUAGES::English)
        borrowEnglishContent();
    // This program plays every edition, as the builds made for each would.
    Config::getInstance()->startAs(edition);
    m_app = std::make_unique<DesktopApp>(Options{.size = deviceSize,
                                                 .headless = true,
                                                 .assetsFolder = QF_CONTENT_DIR,
                                                 .dataFolder = m_folder.path("data"),
                                                 .deploymentFile = sandbox().getDeploymentFile(),
                                                 .stubGraphics = !needsPixels});
    driver().setBeforeFrame([this] {
        m_sandbox->settle();
        if (watcher())
            watcher()();
        if (UiSystem::getInstance()->getModalScreen()) {
            reportLayoutFaults(layout_checks::findOversizedBoxes());
            checkAtRest();
        }
    });
    return m_app->launch();
}

bool JourneyTest::awaitGame() {
    const auto isInGame = [] {
        return RootTimeLine::getInstance()->getSubTimeLinesByName("StartGameATL").empty() && isScreenSteady();
    };
    if (driver().awaitThat("the way into the game to end", isInGame, kLaunchSeconds))
        return true;
    ADD_FAILURE() << driver().tree();
    return false;
}

void JourneyTest::quit() {
    if (!m_app)
        return;
    m_app.reset();
    Config::getInstance()->clear();
    // The handlers, and the tables whose rows live until the process ends, outlive that end only here: the next
    // launch finds them as a restart leaves them, as a new process would.
    for (IMsgHandler* handler : listHandlers())
        handler->reset();
    forgetSubscriptions();
    for (IBaseConfig* table : listTables())
        table->reset();
    // A process keeps the action files it has read; a new one reads them afresh, as the next launch does here.
    ActionParser::getInstance()->freeXmlDocCache();
}

bool JourneyTest::relaunch() {
    quit();
    return launch();
}

bool JourneyTest::hasAskedToEnd() const {
    return Engine::getInstance()->isEnding();
}

bool JourneyTest::goToLobby() {
    for (const auto& listed : MsgboxMgr::getInstance()->getTemplates()) {
        if (auto* box = dynamic_cast<PanelModal*>(listed->getBox()); box && box->isShowing())
            box->closeModal();
    }
    for (PanelModal* box : screenHeldBoxes())
        if (box->isShowing())
            box->closeModal();
    ScreenMgr::getInstance()->popToScreen(ScreenId::Lobby);
    return awaitScreen(ScreenId::Lobby);
}

bool JourneyTest::open(ScreenId screen) {
    ScreenMgr::getInstance()->pushScreen(screen);
    return awaitScreen(screen);
}

bool JourneyTest::awaitScreen(ScreenId screen) {
    const auto isThere = [screen] { return ScreenMgr::getInstance()->getCurScreenId() == screen && isScreenSteady(); };
    if (!driver().awaitThat(formatText("screen #0", static_cast<int32_t>(screen)), isThere))
        return false;
    driver().runFrame(); // The screen hears of its entry in the next update.
    return true;
}

DesktopApp& JourneyTest::app() {
    return *m_app;
}

Driver& JourneyTest::driver() {
    return m_app->driver();
}

bool JourneyTest::tap(std::string_view path) {
    return driver().awaitThat("the change of screens to end", isScreenSteady) && driver().tap(path);
}

void JourneyTest::dismissNotice(std::string_view text) {
    await("MsgBoxReward");
    if (!text.empty())
        expect("MsgBoxReward", text);
    tap("MsgBoxReward");
    awaitGone("MsgBoxReward");
}

std::vector<std::string> JourneyTest::dismissNotices() {
    std::vector<std::string> told;
    for (int dismissed = 0;; ++dismissed) {
        wait(kNoticeSeconds);
        const bool isCard = isShown("MsgBoxCardReward");
        if (!isCard && !isShown("MsgBoxReward"))
            return told;
        if (dismissed == kMostNotices) {
            ADD_FAILURE() << "notices still come after " << kMostNotices;
            return told;
        }
        told.push_back(driver().text(isCard ? "MsgBoxCardReward" : "MsgBoxReward"));
        if (isCard)
            back();
        else if (!tap("MsgBoxReward"))
            return told;
    }
}

std::vector<std::string> JourneyTest::playOut(float seconds) {
    std::vector<std::string> told;
    for (float waited = 0; waited < seconds; waited += kNoticeSeconds) {
        if (isShown("MsgBoxReward")) {
            told.push_back(driver().text("MsgBoxReward"));
            tap("MsgBoxReward");
        } else if (isShown("MsgBoxCardReward/m_BtnClose")) {
            told.push_back(driver().text("MsgBoxCardReward"));
            tap("MsgBoxCardReward/m_BtnClose");
        }
        wait(kNoticeSeconds);
    }
    return told;
}

void JourneyTest::dismissBoxes() {
    wait(kNoticeSeconds);
    if (isShown("MsgBoxCommon")) {
        // The way out that changes nothing: No where it is offered, else OK, else a note's lone Yes.
        const char* way = isShown("MsgBoxCommon/m_BtnNo")   ? "MsgBoxCommon/m_BtnNo"
                          : isShown("MsgBoxCommon/m_BtnOk") ? "MsgBoxCommon/m_BtnOk"
                                                            : "MsgBoxCommon/m_BtnYes";
        tap(way);
    }
    if (isShown("MsgBoxReward"))
        tap("MsgBoxReward");
    wait(kNoticeSeconds);
}

std::string JourneyTest::itemShowing(std::string_view list, std::string_view itemClass, int64_t id) {
    // The driver counts only the items that show.
    for (int index = 0;; ++index) {
        std::string path = formatText("#0/#1[#2]", list, itemClass, index);
        const IWindow* item = driver().find(path);
        if (!item)
            return {};
        if (shownId(*item) == id)
            return path;
    }
}

std::string JourneyTest::itemOf(std::string_view list, std::string_view itemClass, std::string_view nextPage,
                                int64_t id) {
    constexpr int kPages = 8;
    for (int page = 0; page < kPages; ++page) {
        if (std::string item = itemShowing(list, itemClass, id); !item.empty())
            return item;
        tap(nextPage);
        wait(1);
    }
    ADD_FAILURE() << "nothing of id " << id << " in " << list;
    return {};
}

bool JourneyTest::pickHero(std::string_view opener, int64_t heroId) {
    const ScreenId caller = ScreenMgr::getInstance()->getCurScreenId();
    if (!tap(opener) || !awaitScreen(ScreenId::HeroSelect))
        return false;
    auto* list = dynamic_cast<FastListBase*>(driver().find("m_GridList"));
    const int index = list ? list->getChildIndex(heroId) : -1;
    if (index < 0) {
        ADD_FAILURE() << "the hero picker lists no hero " << heroId;
        return false;
    }
    list->scrollPageByIndex(index);
    wait(kSettleSeconds);
    const std::string head = itemShowing("m_GridList", "ButtonHeroHead", heroId);
    if (head.empty()) {
        ADD_FAILURE() << "no head in view shows hero " << heroId;
        return false;
    }
    if (!tap(head + "/m_SelectAll"))
        return false;
    wait(kSettleSeconds);
    return tap("m_BtnOk") && awaitScreen(caller);
}

void JourneyTest::checkAtRest() {
    if (!isAtRest()) {
        m_framesAtRest = 0;
        return;
    }
    // Once when the screen comes to rest, and now and then while it stays so.
    if (m_framesAtRest++ % kRestCheckFrames == 0)
        reportLayoutFaults(layout_checks::findAll());
}

void JourneyTest::reportLayoutFaults(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
        if (m_layoutFaults.insert(fault).second)
            ADD_FAILURE() << fault;
    }
}

void JourneyTest::shot(std::string_view name) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    if (needsPixels)
        driver().shot(formatText(QF_SHOTS_DIR "/#0.#1.#2.png", test.test_suite_name(), test.name(), name));
}

void JourneyTest::borrowEnglishContent() const {
    namespace fs = std::filesystem;
    // The multi-language edition speaks whichever of its languages the player has chosen.
    std::vector<LANGUAGES> spoken{edition.language};
    if (edition.language == LANGUAGES::MultiLanguage)
        spoken.assign(std::begin(kMultiLanguageChoices), std::end(kMultiLanguageChoices));
    for (const LANGUAGES language : spoken) {
        const std::string tag = Config::getLanguageTag(language);
        for (const char* pattern : {"configs/#0.mo", "fonts/FontConfig_#0.xml", "fonts/#0", "ui/styles_#0"}) {
            const fs::path link = fs::path(m_folder.path("data")) / formatText(pattern, tag);
            fs::create_directories(link.parent_path());
            if (!fs::is_symlink(link))
                fs::create_symlink(fs::path(QF_CONTENT_DIR) / formatText(pattern, "en_us"), link);
        }
    }
}

} // namespace qf
