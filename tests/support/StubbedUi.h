#pragma once

#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/engine/ImageCache.h"
#include "platform/gl/GlStub.h"

namespace qf {

/// A running UI system with an empty current screen, whose GL calls reach no driver. It has the content's shaders
/// and fonts, but no styles. For whatever looks at no pixels.
class StubbedUi {
public:
    static constexpr Vector3 kDesignSize{960, 640, 0};

    explicit StubbedUi(const Vector3& deviceSize = kDesignSize) {
        FileUtil_Engine::getInstance()->mount(QF_CONTENT_DIR, {});
        ui.initialize(deviceSize, kDesignSize, "en_us");
        // The font pages are decoded ahead behind the UI's start: they come in now, so that the decoder reads no file
        // while a test puts its own files in place or takes them away.
        Engine::getInstance()->images().waitUntilIdle();
        screen = std::make_unique<Screen>();
        screen->setId("screen");
        ui.setCurrentScreen(screen.get());
    }

    ~StubbedUi() {
        screen.reset();
        ui.terminate();
    }

    void runFrame(float dt = 1.0f / 60) {
        ui.systemUpdate(dt);
        ui.systemRender();
    }

    /// Touches a point of the design area, and delivers the events that follow.
    void tap(float x, float y) {
        ui.systemTouchBegin({x, y, 0});
        ui.systemTouchEnd({x, y, 0});
        ui.systemUpdate(0);
    }

    GlStub glStub;
    UiSystem& ui = *UiSystem::getInstance();
    std::unique_ptr<Screen> screen;
};

} // namespace qf
