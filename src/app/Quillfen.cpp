/*
 * Brings the application up, queues its start-up and login steps, resets it for a restart and
 * takes it down again. `initialize` prepares what the first frame needs, and `firstStartGame` then
 * queues on the root time line the chain that loads tables, handlers, boxes and screens. The last
 * step of that chain reports back through an event, which releases a restart that was asked for
 * too early. `m_configs` and `m_handlers` record what was listed, and resetting and terminating
 * both walk those lists. `terminate` clears the flags and lists, so that `initialize` can run
 * again.
 */
#include "app/Quillfen.h"

#include "app/LayerMain.h"
#include "app/UiStartup.h"
#include "app/lists/Lists.h"
#include "app/startup/AssetsLoadingATL.h"
#include "app/startup/LoadRemotePackageATL.h"
#include "base/Clock.h"
#include "base/Localization.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/IBaseConfig.h"
#include "game/common/model/InitRandomTipsATL.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/LinkElement.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/loading/view/ShowLoadingScreenATL.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/view/LobbyEntry.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "gui/richtext/RichLabelParserMgr.h"
#include "loader/TextureProviderMgr.h"
#include "net/IMsgHandler.h"
#include "net/IMsgMgr.h"
#include "net/local/ApplicationMessages.h"
#include "platform/edition/Config.h"
#include "platform/engine/Engine.h"
#include "platform/system/ISystemUtil.h"
#include "timeline/RootTimeLine.h"

#include <google/protobuf/stubs/common.h>

#include <algorithm>
#include <limits>

namespace qf {
namespace {

void logMemory() {
    const ISystemUtil& system = *ISystemUtil::getInstance();
    // The casts fit the arguments to %lld, whatever integer type the system calls return.
    logInfo("total physics memory: %lld", static_cast<long long>(system.getTotalPhysicsMemory()));
    logInfo("free physics memory: %lld", static_cast<long long>(system.getFreePhysicsMemory()));
    logInfo("process ava memory: %lld", static_cast<long long>(system.getProcessAvaMemory()));
    logInfo("process memory hwm: %lld", static_cast<long long>(system.getProcessMemoryHWM()));
    logInfo("max texture memory: %lld", static_cast<long long>(system.getMaxTextureMemoryUsage()));
}

/// The multi-language edition speaks the player's choice, even one that it runs as another edition.
LANGUAGES catalogLanguage(const Config& config) {
    // Asks for the installed edition, not the one running, so a multi-language build that runs as
    // another edition still reads its texts in the player's stored choice.
    if (config.getInstalledEdition().language != LANGUAGES::MultiLanguage)
        return config.getLanguage();
    return Config::getStoredLanguageChoice();
}

// Works from the last item to the first, so that an item ends before those that started ahead of
// it. Each pointer leaves the list once its item has ended; the items themselves are not deleted
// here.
template <class Item>
void terminateEach(std::vector<Item*>& items) {
    for (; !items.empty(); items.pop_back())
        items.back()->terminate();
}

} // namespace

Quillfen* Quillfen::getInstance() {
    // Built on the first call and destroyed when the process exits, which is when the destructor
    // shuts protobuf down.
    static Quillfen instance;
    return &instance;
}

Quillfen::~Quillfen() {
    // Not in `terminate`: the library cannot be started again.
    google::protobuf::ShutdownProtobufLibrary();
}

bool Quillfen::initialize(const Vector3& windowSize) {
    logMemory();
    IApplication::setInstance(this);
    MsgboxMgr::getInstance()->reopen();
    connectViews();
    Config& config = *Config::getInstance();
    // Comes before the catalogue and the UI, since both choose their files by the configured
    // language.
    if (!config.initialize())
        return false;
    // The tag fills #0, so "en" would load configs/en.mo.
    Localization::getInstance()->initialize(
        formatText("configs/#0.mo", Config::getLanguageTag(catalogLanguage(config))));
    RootTimeLine::getInstance()->reset();
    RootTimeLine::getInstance()->begin();
    PlatformLogUtil::getInstance()->initialize();
    DefineConfig::getInstance()->initialize(); // The list of tables looks at the result later.
    ModuleMgr::getInstance()->setOpeners(listFunctionOpeners());
    LobbyEntries::set(listLobbyEntries());
    ModuleMgr::getInstance()->setLockNotice([](const std::string& reason) { alert(reason); });

    // The UI gets the running edition's language, while the catalogue above may follow the
    // player's stored choice, so the two tags can differ.
    if (!initializeUi(windowSize, Config::getLanguageTag(config.getLanguage())))
        return false;
    initializeCustomParsers();
    initializeServices();
    // Set as soon as the services are up, so that `terminate` takes them down even when the next
    // step fails.
    m_servicesStarted = true;
    // Must follow `initializeServices`, because these pictures rely on loaders that have already
    // started.
    if (!loadDownloadablePieces())
        return false;

    // A launch or loading screen that fails to start is left out, with those after it, and the game goes on: its
    // step finds no screen and ends at once.
    if (ScreenMgr::getInstance()->initLoadingScreen(listStartupScreens()))
        LoadingMgr::getInstance()->setupLoadingPanel();
    HandlerMisc::showFPS(config.isShowFps());
    platformLog(LoginLogId::Initialized);
    return true;
}

void Quillfen::terminate() {
    // Guards that die below must find no box waiting for them.
    MsgboxMgr::getInstance()->letGo();
    // The time lines stop before anything else is torn down, so that no queued step runs against a
    // service or handler that has ended.
    RootTimeLine::getInstance()->end();
    RootTimeLine::getInstance()->removeAllSubTimeLines();
    // Clears the flag as it reads it, so services are ended once, and not at all if `initialize`
    // failed before reaching them.
    if (std::exchange(m_servicesStarted, false))
        terminateServices();
    // Handlers go first, then boxes, then tables, the reverse of the order in which the start-up
    // chain brings them up. Config goes last of the singletons, having been the first that
    // `initialize` depended on.
    terminateHandlers();
    MsgboxMgr::getInstance()->terminate();
    terminateConfigs();
    ScreenMgr::getInstance()->terminate();
    UiSystem::getInstance()->terminate();
    TextureProviderMgr::getInstance()->terminate();
    Localization::getInstance()->terminate();
    DefineConfig::getInstance()->terminate();
    PlatformLogUtil::getInstance()->terminate();
    Config::getInstance()->terminate();

    IApplication::setInstance(nullptr);
    m_resourcesLoaded = false;
    m_restartPending = false;
}

std::unique_ptr<EngineLayer> Quillfen::scene() const {
    return std::make_unique<LayerMain>();
}

TimeLine* Quillfen::firstStartGame(bool serverChooser, bool withStartGame) {
    TimeLine& root = *RootTimeLine::getInstance();
    // Adds the launch steps straight to the root; the steps below are then chained after them. The
    // root takes ownership of each, so the pointer returned is only good while the root keeps that
    // step.
    addLaunchSteps(root, serverChooser);
    root.then(std::make_unique<InitRandomTipsATL>());
    root.then(std::make_unique<ShowLoadingScreenATL>(LoadingStatus::Launched));
    TimeLine* loading = root.then(createInitATL());
    return withStartGame ? root.then(createStartGameATL(false)) : loading;
}

void Quillfen::startGame(bool relogin) {
    TimeLine& root = *RootTimeLine::getInstance();
    root.addSubTimeLine(std::make_unique<ShowLoadingScreenATL>(LoadingStatus::StartPlatformLogin));
    root.then(createStartGameATL(relogin));
}

std::unique_ptr<TimeLine> Quillfen::createInitATL() {
    using enum LoadingMgr::LOADING_STATUS;
    auto chain = std::make_unique<TimeLine>("gameInitATL");
    // The order matters: tables are loaded before the handlers start, boxes are listed before they
    // are built, and screens are made before they are built.
    for (const auto status : {StartAssets, LoadTables, StartHandlers, ListBoxes, BuildBoxes, MakeScreens, BuildScreens})
        chain->then(std::make_unique<AssetsLoadingATL>(status));
    chain->then(std::make_unique<LoadRemotePackageATL>(LoadRemotePackageATL::Source::Application));
    // `then` returns the step just added, which is how the listener gets onto EndAssets. Being
    // last, it reports only after the remote package step has had its turn.
    chain->then(std::make_unique<AssetsLoadingATL>(EndAssets))
        ->registerEvent(ResourceLoadEvent::RESOURCE_LOADED, this, &Quillfen::onResroucesLoaded);
    return chain;
}

std::unique_ptr<TimeLine> Quillfen::createStartGameATL(bool relogin) {
    auto chain = std::make_unique<TimeLine>("StartGameATL");
    addStartGameSteps(*chain, relogin);
    return chain;
}

bool Quillfen::resetGame() {
    // Queued steps go first, so that none of them runs on in a half-reset game. Anything to be
    // queued for the new session must therefore be added after this call.
    RootTimeLine::getInstance()->removeAllSubTimeLines();
    // The boxes close while the session that they belong to still stands, so that each answers whoever waits on it.
    // What they send as they close is held, and the connection's reset drops it.
    IMsgMgr::getInstance()->holdRequests();
    MsgboxMgr::getInstance()->closeEveryBox();
    resetConfigs();
    resetHandlers();
    resetServices();
    ScreenMgr::getInstance()->reset(ScreenId::None);
    UiSystem::getInstance()->closeAllModalWindows();
    return true;
}

void Quillfen::endGame(Exit exit) {
    if (exit == Exit::Immediately)
        Engine::getInstance()->end();
    else
        ISystemUtil::getInstance()->sendLocalMessage(MsgLocExitGame());
}

// Takes one of three ways. Through the host, an exit message is followed by a restart message.
// With the assets loaded, the game resets and goes back to the login steps. While they are
// loading, a request with `relogin` is remembered for `onResroucesLoaded`, and one without it is
// dropped.
void Quillfen::restartGame(Restart restart) {
    if (restart.throughHost) {
        endGame();
        ISystemUtil::getInstance()->sendLocalMessage(MsgLocRestartGame());
    } else if (m_resourcesLoaded) {
        // Has to come before `startGame`, since the reset empties the root time line and would
        // take the new login steps with it.
        resetGame();
        startGame(restart.relogin);
    } else if (restart.relogin) {
        m_restartPending = true;
    }
}

void Quillfen::onResroucesLoaded() {
    // The flag is cleared before the restart, so one request leads to one restart.
    // `setResourcesLoaded` must have been called by now, or `restartGame` would only set the flag
    // again.
    if (std::exchange(m_restartPending, false))
        restartGame({.relogin = true});
}

template <class Item>
bool Quillfen::initializeOne(Item& item, const char* kind) {
    if (item.initialize())
        return true;
    logError("initialize %s failed %s", kind, item.getRtti()->getClsName());
    return false;
}

bool Quillfen::initializeConfigs() {
    Progress progress = Progress::Pending;
    // With an infinite budget the clock never reaches the end, so a single call starts all that is
    // left or stops at a failure.
    while (progress == Progress::Pending)
        progress = initializeSomeConfigs(std::numeric_limits<double>::infinity());
    return progress == Progress::Done;
}

Quillfen::Progress Quillfen::initializeSomeConfigs(double seconds) {
    // Every table is listed before the first starts, so that a restart resets and the end terminates them all, also
    // those that a failure left unstarted.
    if (m_configs.empty())
        m_configs = listTables();
    // With a budget of 0.010 seconds and tables that take 0.004 each, the call stops after the
    // third, at 0.012. The clock is read only after a table has started, so even a budget of 0
    // makes progress by one table.
    const double end = Clock::monotonicSeconds() + seconds;
    while (m_nextConfig < m_configs.size()) {
        if (!initializeOne(*m_configs[m_nextConfig++], "config")) {
            // Moving the index past the end keeps the tables after the failed one from being
            // started by a later call.
            m_nextConfig = m_configs.size();
            return Progress::Failed;
        }
        if (Clock::monotonicSeconds() >= end)
            break;
    }
    // Looks at the index and not at the clock, so a call that runs out of time on the last table
    // still answers Done.
    return m_nextConfig < m_configs.size() ? Progress::Pending : Progress::Done;
}

bool Quillfen::initializeHandlers() {
    const std::vector<IMsgHandler*> handlers = listHandlers();
    // All handlers are recorded before the first starts, so that those behind a failure are still
    // reset and terminated. `all_of` stops at the first that returns false.
    m_handlers.insert(m_handlers.end(), handlers.begin(), handlers.end());
    return std::ranges::all_of(handlers, [this](IMsgHandler* handler) { return initializeOne(*handler, "handler"); });
}

void Quillfen::initializeCustomParsers() {
    RichLabelParserMgr::getInstance()->addParser(std::make_unique<LinkElementParser>(LinkElementParser::TAG));
    addWindowClasses(*UiParser::getInstance());
    addActionElements();
}

void Quillfen::resetConfigs() {
    for (IBaseConfig* table : m_configs)
        table->reset();
}

void Quillfen::resetHandlers() {
    for (IMsgHandler* handler : m_handlers) {
        // A handler that fails to reset is logged and the loop goes on, so one failure does not
        // leave the others with the old session.
        if (!handler->reset())
            logError("reset handler failed %s", handler->getRtti()->getClsName());
    }
}

void Quillfen::terminateConfigs() {
    terminateEach(m_configs);
    // Goes together with the emptied list: the next `initializeSomeConfigs` finds no tables, lists
    // them again and starts from the first.
    m_nextConfig = 0;
}

void Quillfen::terminateHandlers() {
    terminateEach(m_handlers);
}

} // namespace qf
