/*
 * Gives render tests a real GL surface of 128 by 64 pixels whose frames are read back and compared
 * pixel by pixel. Building the fixture opens the window, mounts the packaged content, and then
 * brings up the styles; the destructor takes styles and render system down while the window still
 * exists. A test publishes its pictures through addImage() and passes its drawing to frame(),
 * which returns the finished picture.
 */
#pragma once

#include "base/math/UiMath.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/StyleMgr.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/Image.h"
#include "platform/gl/Gl.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TempFolder.h"

#include <optional>

namespace qf {

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

/// Allows for the rounding of blending and filtering.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    // Alpha is not compared. For 128, the values 126 to 130 pass.
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

/// The render system and the game's shaders on a small real GL surface, with no windows. A unit is a pixel.
class CanvasTest : public testing::Test {
protected:
    static constexpr PixelSize kSize{128, 64};

    CanvasTest() {
        FileUtil_Engine::getInstance()->mount(QF_TEST_CONTENT_DIR, m_folder.path(""));
        // Built only once the folders are mounted, hence the optional.
        m_files.emplace();
        UiMath::buildOrthoMatrix(m_transform, 0, kSize.width, kSize.height, 0, -1, 1);
        m_system.setDeviceMapping({.screenHeight = kSize.height});
        m_styles.initialize();
    }

    ~CanvasTest() override {
        m_styles.terminate();
        m_system.terminate();
    }

    void addImage(std::string_view path, const Image& image) {
        image.savePng(m_folder.path("image.png"));
        m_files->add(path, m_folder.read("image.png"));
    }

    /// Draws one frame over black.
    Image frame(auto draw) {
        m_system.reset();
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        draw();
        // Must come before the read: draw() may leave a batch waiting in the vertex cache. It also
        // closes the count that getLastFrameDrawCalls() gives afterwards.
        m_system.reset();
        return Image::readFrame(kSize);
    }

    // Declared first, so the context exists before the other members and goes last.
    std::unique_ptr<GlWindow> m_window = GlWindow::open({.size = kSize});
    TempFolder m_folder;
    std::optional<MemoryFiles> m_files;
    IRenderSystem& m_system = *IRenderSystem::getInstance();
    StyleMgr& m_styles = *StyleMgr::getInstance();
    Matrix4x4 m_transform;
};

} // namespace qf
