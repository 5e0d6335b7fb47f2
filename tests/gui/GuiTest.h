#pragma once

#include "base/Clock.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/driver/Driver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

namespace qf {

class GlWindow;

/// The UI system on real GL, off screen, with the theme, the test content and an empty current screen.
/// A logged error, or a missing style, picture or translation, fails the test.
///
///     auto* list = load<List>(R"(<List id="list" width="300" height="200" style="frame_inset"/>)");
///     driver.drag("list", 0, -80);
///     EXPECT_THAT(pixelAt(10, 10), IsColor(0x0A1024));
///     shot();
class GuiTest : public testing::Test {
protected:
    static constexpr PixelSize kDesignSize{960, 640};

    explicit GuiTest(PixelSize frameSize = kDesignSize);
    ~GuiTest() override;

    /// Builds a layout on the screen. Never null: if that fails, so does the test, and a spare stands in.
    template <class T = IWindow>
    T* load(const std::string& xml) {
        return as<T>(addFromXml(xml));
    }
    template <class T = IWindow>
    T* loadFile(std::string_view path) {
        return as<T>(addFromFile(path));
    }
    /// The same promise for a window anywhere on the screen, by the path that `bind` takes.
    template <class T = IWindow>
    T* get(std::string_view path, std::source_location caller = std::source_location::current()) {
        return screen().bind<T>(path, caller);
    }

    static UiSystem& ui() { return *UiSystem::getInstance(); }
    Screen& screen() { return *m_screen; }

    /// Draws a frame and reads the colour at a design point. For many points, keep `driver.frame()` and use colorAt.
    Rgba pixelAt(float x, float y) { return colorAt(driver.frame(), x, y); }
    static Rgba colorAt(const Image& frame, float x, float y);
    /// How many pixels of the window's rectangle are near the colour, 0xRRGGBB.
    static int countPixels(const Image& frame, IWindow& window, uint32_t color, int tolerance = 24);
    /// Saves build/<preset>/shots/<suite>.<test>[-<label>].png, to be looked at.
    void shot(const std::string& label = {});

    /// Replaces the GL context with an empty one, and has the application recover.
    void loseContext();

    ManualClock clock;
    Driver driver{clock};

private:
    IWindow* addFromXml(const std::string& xml);
    IWindow* addFromFile(std::string_view path);
    IWindow* add(std::unique_ptr<IWindow> window);

    template <class T>
    T* as(IWindow* window) {
        if (T* typed = dynamic_cast<T*>(window))
            return typed;
        ADD_FAILURE() << "the layout gave no " << T::RTTI.getClsName();
        return screen().addChild(IWindow::makeSpare<T>());
    }

    std::unique_ptr<GlWindow> m_window;
    std::unique_ptr<Screen> m_screen;
};

bool isNearColor(Rgba pixel, uint32_t color, int tolerance);
/// Matches a pixel against 0xRRGGBB.
testing::Matcher<Rgba> IsColor(uint32_t color, int tolerance = 3);

} // namespace qf
