/*
 * Starts the real engine and UI system for one test and takes them down again. The constructor
 * opens a window, mounts the test content and starts the engine with a small delegate, which loads
 * translations and styles and then runs a layer that forwards frames and input to the UI system.
 * Tests build layouts on an empty screen that the fixture owns, and read the drawn frames back
 * through helpers that turn design coordinates into device pixels.
 */
#include "tests/gui/GuiTest.h"

#include "base/Localization.h"
#include "gui/animation/MeshDataMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/VertexBufferMgr.h"
#include "gui/style/StyleMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/engine/GlWindow.h"

#include <algorithm>

namespace qf {
namespace {

constexpr Vector4 kModalDimming{1, 1, 1, 0.75f};

Vector3 toVector(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height), 0};
}

/// Hands frames and input to the UI system alone, so that its tests need not link the game.
class UiLayer final : public EngineLayer {
    void update(float seconds) override { m_ui.systemUpdate(seconds); }
    void draw() override { m_ui.systemRender(); }
    void onBackgroundToForeground() override {
        IRenderSystem::getInstance()->reloadShaders();
        VertexBufferMgr::getInstance()->reloadVertexBuffers();
        MeshDataMgr::getInstance()->reloadMeshData();
    }
    // Answers true whatever the UI system made of the touch.
    bool onTouchBegan(const Touch& touch) override {
        m_ui.systemTouchBegin(toDesign(touch));
        return true;
    }
    void onTouchMoved(const Touch& touch) override { m_ui.systemTouchMove(toDesign(touch)); }
    void onTouchEnded(const Touch& touch) override { m_ui.systemTouchEnd(toDesign(touch)); }
    void onTouchCancelled(const Touch& touch) override { m_ui.systemTouchCancelled(toDesign(touch)); }
    void keyBackClicked() override { m_ui.systemKeyPressed(KEY_CODE::Back); }
    bool canAttachWithIME() const override { return true; }
    void insertText(std::string_view text) override { m_ui.systemChar(text); }
    void deleteBackward() override { m_ui.systemChar("\b"); }

    // Turns y over before scaling, because touches count it from the opposite edge: on a screen
    // 640 high, a touch at y 600 becomes 40.
    Vector3 toDesign(const Touch& touch) const {
        return CoordinateUtil::toDesignPos({touch.x, m_ui.getScreenSize().y - touch.y, 0});
    }

    UiSystem& m_ui = *UiSystem::getInstance();
};

class ThemedUi final : public AppDelegate {
public:
    explicit ThemedUi(PixelSize designSize) : m_designSize(designSize) {}
    // The translator belongs to a singleton, so it is emptied here lest the next test find the
    // texts of this one.
    ~ThemedUi() override {
        UiSystem::getInstance()->terminate();
        Localization::getInstance()->getTranslator().clear();
    }

private:
    // The steps are joined by ||, so the first that fails skips the rest and no layer is run. The
    // UI system is initialised before the layer is made, since the layer binds to it on
    // construction.
    bool onLaunched() override {
        Engine& engine = *Engine::getInstance();
        UiSystem& ui = *UiSystem::getInstance();
        StyleMgr& styles = *StyleMgr::getInstance();
        Localization::getInstance()->initialize("configs/en_us.mo");
        if (!ui.initialize(toVector(engine.frameSize()), toVector(m_designSize), "en_us") ||
            !styles.loadImagePieceFromXml("ui/styles/ImagePieceList.style", "main_ui_texture") ||
            !styles.loadBitmapStyleFromXml("ui/styles/BitmapStyleList.style") ||
            !styles.loadNineGridStyleFromXml("ui/styles/NineGridStyleList.style") ||
            !styles.loadColorStyleFromXml("ui/styles/ColorStyleList.style"))
            return false;
        ui.setModalScreenBgStyle("cs_black", kModalDimming);
        engine.runLayer(std::make_unique<UiLayer>());
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}

    PixelSize m_designSize;
};

// Pads to six digits, so that 0xFF prints as 0x0000FF and reads as a colour in a failure message.
std::string toHex(uint32_t color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", color);
    return text;
}

MATCHER_P2(IsNearColor, color, tolerance, (negation ? "is not near " : "is near ") + toHex(color)) {
    *result_listener << "which is " << toHex(arg.r << 16 | arg.g << 8 | arg.b);
    return isNearColor(arg, color, tolerance);
}

} // namespace

GuiTest::GuiTest(PixelSize frameSize) : m_window(GlWindow::open({.size = frameSize})) {
    FileUtil_Engine::getInstance()->mount(QF_TEST_CONTENT_DIR, {});
    // A fatal failure keeps the test's body from running.
    [&] {
        // ASSERT_TRUE returns from the function it stands in, which does not compile in a
        // constructor, hence the lambda. The window is tested first, so the engine is not started
        // without one.
        ASSERT_TRUE(m_window && Engine::getInstance()->start(std::make_unique<ThemedUi>(kDesignSize), frameSize));
    }();
    // The assertion left only the lambda; without this check the screen would be built on a UI
    // that never started.
    if (HasFatalFailure())
        return;
    m_screen = std::make_unique<Screen>();
    m_screen->setId("screen");
    ui().setCurrentScreen(m_screen.get());
}

// The order matters: the screen goes while the engine still runs, and m_window is destroyed only
// after this body, so the engine stops while the window still exists.
GuiTest::~GuiTest() {
    driver.reportMissing();
    m_screen.reset();
    Engine::getInstance()->stop();
}

// The bounds are compared as floats, before the cast: -0.5 would be cut to 0 and read a pixel of
// the edge. A point outside fails the test without ending it and gives a default colour.
Rgba GuiTest::colorAt(const Image& frame, float x, float y) {
    const Vector3 pixel = CoordinateUtil::toDevicePos({x, y, 0});
    if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < toVector(frame.size()).x && pixel.y < toVector(frame.size()).y)
        return frame.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    ADD_FAILURE() << x << ", " << y << " is off the screen";
    return {};
}

int GuiTest::countPixels(const Image& frame, IWindow& window, uint32_t color, int tolerance) {
    const Vector3 first = CoordinateUtil::toDevicePos(window.toScreen({}));
    const Vector3 last = CoordinateUtil::toDevicePos(window.toScreen(window.getSize()));
    int count = 0;
    // Clipped to the frame, with the far edge left out: from -5.5 to 100.7 the loop covers columns
    // 0 to 99.
    for (int y = std::max(0, static_cast<int>(first.y)); y < std::min(frame.size().height, static_cast<int>(last.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(first.x)); x < std::min(frame.size().width, static_cast<int>(last.x));
             ++x)
            count += isNearColor(frame.pixel(x, y), color, tolerance);
    }
    return count;
}

void GuiTest::shot(const std::string& label) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name() + (label.empty() ? "" : "-" + label);
    // Names of parameterised tests contain slashes, which would be taken for directories: Draws/0
    // becomes Draws.0.
    std::ranges::replace(name, '/', '.');
    driver.shot(QF_SHOTS_DIR "/" + name + ".png");
}

void GuiTest::loseContext() {
    ASSERT_TRUE(m_window->recreateContext());
    Engine::getInstance()->contextRecreated();
}

IWindow* GuiTest::addFromXml(const std::string& xml) {
    return add(UiParser::getInstance()->loadFromXml(xml));
}

IWindow* GuiTest::addFromFile(std::string_view path) {
    return add(UiParser::getInstance()->loadFromFile(path));
}

// Passes a null from the parser on, for as() to report. A window of the wrong type has joined the
// screen by then and stays there beside the spare.
IWindow* GuiTest::add(std::unique_ptr<IWindow> window) {
    return window ? screen().addChild(std::move(window)) : nullptr;
}

// Each channel is compared alone: for 0x0A1024 and a tolerance of 3, red may be 7 to 13, green 13
// to 19 and blue 33 to 39.
bool isNearColor(Rgba pixel, uint32_t color, int tolerance) {
    const auto isNear = [&](int channel, int shift) {
        return std::abs(channel - static_cast<int>(color >> shift & 0xFF)) <= tolerance;
    };
    return isNear(pixel.r, 16) && isNear(pixel.g, 8) && isNear(pixel.b, 0);
}

testing::Matcher<Rgba> IsColor(uint32_t color, int tolerance) {
    return IsNearColor(color, tolerance);
}

} // namespace qf
