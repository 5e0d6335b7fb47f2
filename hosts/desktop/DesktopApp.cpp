#include "hosts/desktop/DesktopApp.h"

#include "app/AppLifecycle.h"
#include "base/Clock.h"
#include "base/KeptXml.h"
#include "base/SharedClockFile.h"
#include "base/Translate.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/ScreenMgr.h"
#include "game/tutorial/view/MaskMgr.h"
#include "gui/core/KeptLayouts.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/WindowEvents.h"
#include "hosts/desktop/driver/Script.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/ImageCache.h"
#include "platform/gl/GlStub.h"
#include "platform/settings/Cache.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace qf {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// For a headless run without a script, which nobody could play or end. The game's ends once the lobby shows, and
/// fails when the lobby does not come, so that a bare headless run proves the way in; a single layout's ends at once.
constexpr char kGameScript[] = "await ScreenLobby";
constexpr char kLayoutScript[] = "wait 1";

/// Sleeps out the rest of the frame that began at `frameStart`, and moves that on to the next frame.
void waitForNextFrame(SteadyClock::time_point& frameStart) {
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(Engine::getInstance()->frameInterval()));
    frameStart = SteadyClock::now();
}

/// Where the driver's monkey must always be able to come back to.
bool isInLobby() {
    const UiSystem& ui = *UiSystem::getInstance();
    return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::Lobby && !Driver::isScreenComingIn() &&
           !ui.isModalWindowShowing();
}

/// A battle does not take the back key: only its end leads out of it.
bool isInBattle() {
    const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
    return battle && !battle->checkCombatState(CombatData::Over);
}

/// A question of the game's whose answer decides whether the player goes on, and the button that does.
struct WayOn {
    const char* question;
    const char* button;
};

constexpr WayOn kWaysOn[] = {
    {"network connection break, retry ?", "MsgBoxCommon/m_BtnYes"},
    {"login failed error code=#0, retry ?", "MsgBoxCommon/m_BtnYes"},
    {"Do you want to leave the game?", "MsgBoxCommon/m_BtnClose"},
};

/// Whether a shown text is the question's, whatever fills its "#0".
bool isQuestion(std::string_view shown, std::string_view question) {
    const std::string text = tr(question);
    const size_t blank = text.find("#0");
    if (blank == std::string::npos)
        return shown == text;
    const std::string_view before = std::string_view(text).substr(0, blank);
    const std::string_view after = std::string_view(text).substr(blank + 2);
    return shown.size() >= before.size() + after.size() && shown.starts_with(before) && shown.ends_with(after);
}

/// An answer that a finger at its middle would meet. A box shown after the question may stand over it: until that box
/// is closed, a finger meets the box instead. (While no touch is taken at all, the answer stays.)
IWindow* ifReached(IWindow* answer) {
    const IWindow* touched = answer ? Driver::targetAt(Driver::centreOf(*answer)) : nullptr;
    return touched && !answer->contains(touched) ? nullptr : answer;
}

IWindow* findWayOn(const Driver& driver) {
    // A tutorial's mask leaves its hole over the one window that goes on; the back key does nothing meanwhile.
    if (const MaskMgr& masks = *MaskMgr::getInstance(); masks.getCurrentMask()) {
        if (IWindow* target = masks.getMaskTargetWindow(); target && target->isVisible())
            return target;
    }
    const IWindow* message = driver.find("MsgBoxCommon/m_LblMessage");
    if (!message)
        return nullptr;
    const std::string shown = message->getShownText();
    for (const auto& [question, button] : kWaysOn) {
        if (!isQuestion(shown, question))
            continue;
        return ifReached(driver.find(button));
    }
    return nullptr;
}

/// A place that keeps the back key: it is left as a player leaves it, by its own button, and then by Yes to its
/// question where it asks one.
struct KeptPlace {
    /// The screen, shown with no box over it, or else the box, top-most.
    ScreenId screen = ScreenId::None;
    std::string_view box;
    /// Where the place is a panel of the screen, it counts only while that button shows.
    std::string_view returnButton;
    std::string_view question;
};

constexpr std::array kKeptPlaces{
    // The board game's boss room.
    KeptPlace{.screen = ScreenId::MonoPolyBoss,
              .returnButton = "m_BtnReturn",
              .question = "MSGBOX_MONOPOLY_BOSS_CLOSE_C_CONFIRM"},
    // The board game's temple.
    KeptPlace{.box = "MsgBoxMonoPolyTemple",
              .returnButton = "MsgBoxMonoPolyTemple/m_BtnReturn",
              .question = "MSGBOX_MONOPOLY_TEMPLE_CLOSE_C_CONFIRM"},
    // A shop on a cell of the board.
    KeptPlace{.box = "MsgBoxMonoPolyBlockShop",
              .returnButton = "MsgBoxMonoPolyBlockShop/m_BtnClose",
              .question = "MSGBOX_MONOPOLY_BLOCK_SHOP_C_CLOSE_CONFIRM"},
    // The choice on a rival's house, or in the prison: the fight, which needs neither gold nor a card, and Yes.
    KeptPlace{.box = "MsgBoxMonoPolyOption",
              .returnButton = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnFightOption2",
              .question = "MONOPOLY_OTHER_HOUSE_FIGHT"},
    // The maze's chest, reached: opened as it is, which costs nothing, where raising it would.
    KeptPlace{.screen = ScreenId::Maze, .returnButton = "PanelMazeSelectBox/m_BtnCurr"},
    // The crusade's next adversary, declined by its Close.
    KeptPlace{.box = "PanelCrusadeAdversary", .returnButton = "PanelCrusadeAdversary/m_BtnClose"},
    // The gems just drawn, which keep the back key and the return button until a touch on them puts them away.
    KeptPlace{.screen = ScreenId::GemDraw, .returnButton = "PanelGemDraw/m_PanelGemList"},
    // The faction war's line-up, whose countdown a refused fight stops: the fight let go by Cancel and Yes.
    KeptPlace{.screen = ScreenId::WarLineUp, .returnButton = "m_BtnCancel", .question = "WAR_LINE_UP_C_CANCEL_CONFIRM"},
};

/// Questions that a player on the way home answers otherwise than by Yes: a deck edited and not saved is left unsaved,
/// since a deck that breaks a rule cannot be saved and its editor stays until it is.
constexpr WayOn kHomeAnswers[] = {
    {"DECK_SAVE_CONTENT", "MsgBoxCommon/m_BtnNo"},
};

IWindow* findWayHome(const Driver& driver) {
    const UiSystem& ui = *UiSystem::getInstance();
    if (ui.isScreenChanging())
        return nullptr;
    const IWindow* top =
        ui.isModalWindowShowing() && ui.getModalScreen() ? ui.getModalScreen()->getTopModalWindow() : nullptr;
    const IWindow* message = driver.find("MsgBoxCommon/m_LblMessage");
    for (const auto& [question, button] : kHomeAnswers) {
        if (message && isQuestion(message->getShownText(), question))
            return ifReached(driver.find(button));
    }
    for (const KeptPlace& place : kKeptPlaces) {
        if (message && !place.question.empty() && isQuestion(message->getShownText(), place.question))
            return ifReached(driver.find("MsgBoxCommon/m_BtnYes"));
        const bool isThere = place.box.empty() ? !top && ScreenMgr::getInstance()->getCurScreenId() == place.screen
                                               : top && top->isVisible() && top->getRtti()->getClsName() == place.box;
        if (IWindow* way = isThere ? driver.find(place.returnButton) : nullptr)
            return way;
    }
    return nullptr;
}

void showErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace

DesktopApp::DesktopApp(Options options)
    : m_options(std::move(options)),
      m_host({.dataFolder = m_options.dataFolder,
              .deploymentFile = m_options.deploymentFile,
              // A page is opened for a player, not for a script or a game drawn off screen.
              .pageOpener = m_options.headless || !m_options.scriptFile.empty() ? "" : PageOpener::kDesktopOpener}),
      m_engine(*Engine::getInstance()) {
    if (m_options.headless || !m_options.scriptFile.empty()) {
        // Started by the sandbox, it keeps its time where the sandbox follows it.
        if (const char* shared = std::getenv(SharedClockFile::kEnvironmentName))
            m_sharedClock = SharedClockFile::open(shared);
        // A launch after another in this process, as a journey relaunches the game, goes on from the time that the
        // last one reached, never back to the start: the servers' deadlines, in the same process, stand in that time.
        const int64_t wallSeconds =
            Clock::isManual()
                ? (Clock::wallMicroseconds() + Clock::kMicrosecondsPerSecond - 1) / Clock::kMicrosecondsPerSecond
                : ManualClock::kDefaultWallSeconds;
        m_clock = std::make_unique<ManualClock>(wallSeconds, m_sharedClock ? &m_sharedClock->time() : nullptr);
        m_driver = std::make_unique<Driver>(*m_clock);
        m_driver->setHome(isInLobby);
        m_driver->setPlayingOn(isInBattle);
        m_driver->setWayOn([driver = m_driver.get()] { return findWayOn(*driver); });
        m_driver->setWayHome([driver = m_driver.get()] { return findWayHome(*driver); });
    }
}

DesktopApp::~DesktopApp() {
    m_engine.stop();
}

bool DesktopApp::launch() {
    if (m_options.headless) {
        Mixer::useSilentDevice();
        // Sound starts SDL's events too, whose quit event for SIGTERM nobody would read: the signal must end us.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    FileUtil_Engine::getInstance()->mount(m_options.assetsFolder, m_options.dataFolder);
    Cache::open(m_options.dataFolder);
    if (m_options.keepDecodedPictures)
        m_engine.images().keepDecodedPictures(FileUtil_Engine::getInstance()->getWritablePath());
    if (m_options.keepParsedFiles) {
        const std::string& data = FileUtil_Engine::getInstance()->getWritablePath();
        KeptLayouts::getInstance()->keepIn(KeptLayouts::folderIn(data));
        KeptXml::getInstance()->keepIn(KeptXml::folderIn(data));
    }
    if (m_options.stubGraphics)
        m_glStub = std::make_unique<GlStub>();
    else if (m_window = GlWindow::open({.size = m_options.size, .headless = m_options.headless}); !m_window)
        return false;
    const PixelSize size = m_window ? m_window->size() : m_options.size;
    return m_engine.start(std::make_unique<AppLifecycle>(m_options.layoutFile), size);
}

bool DesktopApp::run() {
    if (m_driver)
        return runScript();
    runInteractively();
    return true;
}

bool DesktopApp::runScript() {
    if (!m_options.headless) {
        m_driver->setPresenter([this, pace = SteadyClock::now()]() mutable {
            SDL_PumpEvents();
            m_window->present();
            waitForNextFrame(pace);
        });
    }
    if (!m_options.scriptFile.empty())
        return playScriptFile(*m_driver, m_options.scriptFile);
    return playScript(*m_driver, m_options.layoutFile.empty() ? kGameScript : kLayoutScript);
}

void DesktopApp::runInteractively() {
    m_engine.setMessageBoxHandler(showErrorBox);
    for (auto pace = SteadyClock::now(); !m_engine.isEnding(); waitForNextFrame(pace)) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            forwardWindowEvent(event, m_engine);
        if (!m_engine.isPaused()) {
            m_engine.runFrame();
            m_window->present();
        }
    }
}

} // namespace qf
