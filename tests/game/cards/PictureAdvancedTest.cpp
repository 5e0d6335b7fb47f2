#include "game/cards/view/PictureAdvanced.h"

#include "game/cards/view/PictureCard.h"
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

// Asking again for the card or hero that a picture shows at its plain kind changes nothing, whatever the size or the
// high definition asked; a high-definition portrait is fetched afresh each time it is asked for.
TEST_F(PictureAdvancedTest, APortraitIsAskedAgainUnlessItsIdShowsAtThePlainKind) {
    using enum GameDefine::CARD_SIZE;
    struct Ask {
        bool isHero;
        int id;
        GameDefine::CARD_SIZE size;
        bool isHd;
    };
    const struct {
        Ask first, then;
        bool isTaken;
    } cases[] = {
        {{false, 5, Full, false}, {false, 5, Full, false}, false},
        {{false, 5, Full, false}, {false, 5, Combat, false}, false},
        {{false, 5, Full, false}, {false, 5, Full, true}, false},
        {{false, 5, Full, true}, {false, 5, Full, true}, true},
        {{false, 5, Full, true}, {false, 5, Full, false}, true},
        {{false, 5, Full, false}, {false, 6, Full, false}, true},
        {{false, 5, Full, false}, {true, 5, Full, false}, true},
        {{true, 5, Full, false}, {true, 5, Combat, false}, false},
        {{true, 5, Full, false}, {true, 5, Full, true}, false},
        {{true, 5, Full, true}, {true, 5, Full, true}, true},
        {{true, 5, Full, false}, {false, 5, Full, false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.isHero << c.first.isHd << " then " << c.then.isHero << c.then.id
                                        << static_cast<int>(c.then.size) << c.then.isHd);
        auto* picture = screen().createChild<PictureCard>();
        const auto ask = [picture](const Ask& a) {
            return a.isHero ? picture->setHeroInfo(a.id, a.size, a.isHd) : picture->setCardInfo(a.id, a.size, a.isHd);
        };
        EXPECT_TRUE(ask(c.first));
        EXPECT_EQ(ask(c.then), c.isTaken);
    }
}

} // namespace
} // namespace qf
