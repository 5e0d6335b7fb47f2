#include "app/AppLifecycle.h"

#include "app/LayerMain.h"
#include "app/LayoutPreview.h"
#include "app/UiStartup.h"
#include "base/Clock.h"
#include "base/Localization.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "net/IMsgMgr.h"
#include "platform/engine/Engine.h"
#include "timeline/RootTimeLine.h"

#include <cstdlib>
#include <utility>

namespace qf {
namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr char kSampleLayout[] = "ui/Sample.ui";
constexpr char kSampleLanguage[] = "en_us";

} // namespace

AppLifecycle::AppLifecycle(std::string previewLayout) : m_previewLayout(std::move(previewLayout)) {}

AppLifecycle::~AppLifecycle() {
    terminate();
}

bool AppLifecycle::onLaunched() {
    Engine& engine = *Engine::getInstance();
    std::srand(static_cast<unsigned>(Clock::wallMicroseconds() % Clock::kMicrosecondsPerSecond));
    engine.setFrameInterval(kFrameInterval);
    if (!initialize(engine.frameSize())) {
        logDebug("VYK initialize failed");
        terminate();
        return false;
    }

    engine.runLayer(std::make_unique<LayerMain>());
    // TODO(startup): without a layout to preview, Quillfen::firstStartGame instead of the sample
    m_preview = showLayoutPreview(m_previewLayout.empty() ? kSampleLayout : m_previewLayout);
    return m_preview != nullptr;
}

void AppLifecycle::onEnterBackground() {
    logDebug("entering the background");
    Engine::getInstance()->setPaused(true);
    // TODO(sound): SoundMgr::pause
    // TODO(loader): have TextureProviderMgr recycle the textures that are not in use
}

void AppLifecycle::onEnterForeground() {
    logDebug("entering the foreground");
    Engine::getInstance()->setPaused(false);
    // TODO(sound): SoundMgr::resume
}

// TODO(startup): these two become Quillfen::initialize and Quillfen::terminate
bool AppLifecycle::initialize(PixelSize windowSize) {
    m_needsTermination = true;
    Localization::getInstance()->initialize(formatText("configs/#0.mo", kSampleLanguage));
    RootTimeLine::getInstance()->begin();
    const Vector3 size{static_cast<float>(windowSize.width), static_cast<float>(windowSize.height), 0};
    return initializeUi(size, kSampleLanguage) && IMsgMgr::getInstance()->initialize();
}

void AppLifecycle::terminate() {
    if (!std::exchange(m_needsTermination, false))
        return;
    RootTimeLine::getInstance()->end();
    IMsgMgr::getInstance()->terminate();
    m_preview.reset();
    UiSystem::getInstance()->terminate();
    Localization::getInstance()->terminate();
}

} // namespace qf
