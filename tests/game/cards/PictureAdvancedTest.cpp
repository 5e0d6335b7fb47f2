#include "game/cards/view/PictureAdvanced.h"

#include "gui/style/StyleMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

namespace qf {
namespace {

using PictureAdvancedTest = GuiTest;

// The fade's extents count the piece's pixels against those of the texture, so a picture whose texture has more
// texels than its list states fades out sooner.
TEST_F(PictureAdvancedTest, TheClipRectangleFadeMeasuresThePieceAgainstItsTexture) {
    const MemoryFiles files{{"fading/white.png", pngOf({64, 64}, {255, 255, 255, 255})}};
    StyleMgr::getInstance()->parseImagePieceFromXml("fading", R"(<Pieces>
        <ImageList><Image id="fading_white" file_name="white.png" width="32" height="32"/></ImageList>
        <PieceList><Piece id="fading_piece" image_id="fading_white" x="0" y="0" width="32" height="32"/></PieceList>
        </Pieces>)",
                                                    "test");
    auto* picture = screen().createChild<PictureAdvanced>();
    picture->setPosition(100, 100, 0);
    picture->setSize(64, 64, 0);
    picture->setPieceInfo("fading_piece");
    picture->setShaderMode(PictureAdvanced::SHADER_MODE::ClipRect);
    driver.frame();
    Engine::getInstance()->images().waitUntilIdle();

    // Drawn at its natural 32 units, centred at (132, 132). Half extents: (32 - 30) / 64 / 2 and 32 / 64 / 2 of
    // the texture, a sixteenth and a quarter of the piece's span of 1.
    const Image frame = driver.frame();
    const Rgba empty = colorAt(frame, 20, 20);
    const uint32_t background = empty.r << 16 | empty.g << 8 | empty.b;
    EXPECT_THAT(colorAt(frame, 132, 132), IsColor(0xFFFFFF, 8));
    EXPECT_THAT(colorAt(frame, 132 + 10, 132), IsColor(background, 8));
    EXPECT_THAT(colorAt(frame, 132, 132 - 10), IsColor(background, 8));
    EXPECT_GT(colorAt(frame, 132 + 4, 132).r, empty.r + 40);
}

} // namespace
} // namespace qf
