#include "app/AppLifecycle.h"

#include "app/LayoutPreview.h"
#include "app/Quillfen.h"
#include "base/AsynchrFileWriter.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "game/common/model/SoundMgr.h"
#include "gui/core/Screen.h"
#include "loader/TextureProviderMgr.h"
#include "platform/edition/Config.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Cache.h"
#include "platform/system/IHost.h"

#include <cstdlib>
#include <utility>

namespace qf {
namespace {

constexpr double kFrameInterval = 1.0 / 60;

} // namespace

AppLifecycle::AppLifecycle(std::string previewLayout) : m_previewLayout(std::move(previewLayout)) {}

AppLifecycle::~AppLifecycle() {
    terminate();
}

bool AppLifecycle::onLaunched() {
    Engine& engine = *Engine::getInstance();
    std::srand(static_cast<unsigned>(Clock::wallMicroseconds() % Clock::kMicrosecondsPerSecond));
    engine.setFrameInterval(kFrameInterval);

    // A preview talks to no server, so it needs no deployment.
    const bool isPreview = !m_previewLayout.empty();
    if (isPreview && !IHost::getInstance()->readDeployment())
        Config::getInstance()->initialize({}, {.language = LANGUAGES::English});

    Quillfen& application = *Quillfen::getInstance();
    const PixelSize size = engine.frameSize();
    m_needsTermination = true;
    if (!application.initialize({static_cast<float>(size.width), static_cast<float>(size.height), 0})) {
        logDebug("VYK initialize failed");
        terminate();
        return false;
    }

    engine.runLayer(application.scene());
    if (isPreview)
        return showPreview();
    application.firstStartGame(Config::getInstance()->isTest(), true);
    return true;
}

void AppLifecycle::onEnterBackground() {
    logDebug("entering the background");
    Engine::getInstance()->setPaused(true);
    TextureProviderMgr::getInstance()->recycleUnusedTextures();
    SoundMgr::getInstance()->pause();
    // From here the system may end the process without a word: what the game has stored must be on the device.
    Cache::flush();
    AsynchrFileWriter::getInstance()->flush();
}

void AppLifecycle::onEnterForeground() {
    logDebug("entering the foreground");
    Engine::getInstance()->setPaused(false);
    SoundMgr::getInstance()->resume();
}

/// A layout's classes may read tables and handlers, so those are loaded too.
bool AppLifecycle::showPreview() {
    Quillfen& application = *Quillfen::getInstance();
    if (application.initializeConfigs() && application.initializeHandlers())
        m_preview = showLayoutPreview(m_previewLayout);
    return m_preview != nullptr;
}

void AppLifecycle::terminate() {
    m_preview.reset();
    if (std::exchange(m_needsTermination, false))
        Quillfen::getInstance()->terminate();
    // A host may end the process without an exit.
    AsynchrFileWriter::getInstance()->flush();
}

} // namespace qf
