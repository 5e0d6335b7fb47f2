#include "tests/journeys/TextContrast.h"

#include <gtest/gtest.h>

#include <array>

namespace qf::text_contrast {
namespace {

constexpr Rgba kInk{58, 40, 24, 255};
constexpr Rgba kParchment{236, 222, 190, 255};
constexpr Rgba kGold{232, 184, 74, 255};
constexpr Rgba kCream{246, 236, 206, 255};
constexpr Rgba kNight{24, 28, 44, 255};
constexpr Rgba kAmber{196, 116, 44, 255};
/// The theme's gold for figures, and a parchment as light as it.
constexpr Rgba kFigureGold{245, 210, 122, 255};
constexpr Rgba kPaleParchment{242, 214, 140, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

constexpr PixelSize kSize{64, 24};
/// The cell that the letters stand in.
constexpr std::array kCells{PixelBox{4, 2, 60, 22}};

/// The two pictures of a text: strokes of its colour, an outline round them where it has one, and what lies behind.
struct Pictures {
    Image shown{kSize};
    Image bare{kSize};

    Pictures(Rgba behind, Rgba letters, std::optional<Rgba> outline = {}) : shown(kSize, behind), bare(kSize, behind) {
        // Strokes three pixels wide, with a blended rim on each side, as a font draws them.
        constexpr int kFirstStroke = 8;
        constexpr int kStrokeStep = 8;
        constexpr int kStroke = 3;
        for (int left = kFirstStroke; left + kStroke < kCells[0].right - 2; left += kStrokeStep) {
            for (int y = 5; y < 19; ++y) {
                const Rgba rim = outline ? *outline : blend(letters, behind);
                shown.pixel(left - 1, y) = rim;
                shown.pixel(left + kStroke, y) = rim;
                for (int x = left; x < left + kStroke; ++x)
                    shown.pixel(x, y) = letters;
            }
        }
    }

    static Rgba blend(Rgba a, Rgba b) {
        return {static_cast<uint8_t>((a.r + b.r) / 2), static_cast<uint8_t>((a.g + b.g) / 2),
                static_cast<uint8_t>((a.b + b.b) / 2), 255};
    }

    std::optional<double> measure(Rgba colour) const {
        return text_contrast::measure(shown, bare, {.cells = kCells, .colour = colour});
    }
};

TEST(TextContrast, FollowsWcagTwo) {
    EXPECT_DOUBLE_EQ(ratio(luminance(kBlack), luminance(kWhite)), 21);
    EXPECT_DOUBLE_EQ(ratio(luminance(kWhite), luminance(kWhite)), 1);
    // The large-text level's own example: #767676 on white is 4.5:1.
    EXPECT_NEAR(ratio(luminance({118, 118, 118, 255}), luminance(kWhite)), 4.54, 0.01);
}

TEST(TextContrast, JudgesLettersByWhatIsBehindThemOrTheirOutline) {
    struct Case {
        const char* what;
        Rgba behind;
        Rgba letters;
        std::optional<Rgba> outline;
        bool legible;
    };
    const std::array cases{
        Case{"ink on parchment", kParchment, kInk, {}, true},
        Case{"gold on cream", kCream, kGold, {}, false},
        Case{"white on night", kNight, kWhite, {}, true},
        Case{"gold outlined in black, on amber", kAmber, kGold, kBlack, true},
        Case{"gold outlined in black, on a parchment as light", kPaleParchment, kFigureGold, kBlack, false},
        Case{"gold outlined in cream, on cream", kCream, kGold, kCream, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        const std::optional<double> measured =
            Pictures(sample.behind, sample.letters, sample.outline).measure(sample.letters);
        ASSERT_TRUE(measured);
        EXPECT_EQ(*measured >= kLeastRatio, sample.legible) << *measured;
    }
}

TEST(TextContrast, ReadsLettersOverAPictureAgainstWhatLiesBehindEachOfThem) {
    // White letters over a picture that is dark, save for a pale spark behind the top of one letter.
    Pictures pictures(kNight, kWhite);
    for (int y = 5; y < 10; ++y) {
        for (int x = 8; x < 11; ++x)
            pictures.bare.pixel(x, y) = kCream;
    }
    ASSERT_TRUE(pictures.measure(kWhite));
    EXPECT_GE(*pictures.measure(kWhite), kLeastRatio);

    // Over the right half of the cell, the picture is as pale as the letters.
    for (Image* image : {&pictures.shown, &pictures.bare}) {
        for (int y = 0; y < kSize.height; ++y) {
            for (int x = kSize.width / 2; x < kSize.width; ++x)
                image->pixel(x, y) = image == &pictures.shown && image->pixel(x, y) == kWhite ? kWhite : kCream;
        }
    }
    EXPECT_LT(*pictures.measure(kWhite), kLeastRatio);
}

TEST(TextContrast, LeavesAHiddenTextUnjudged) {
    const Image same(kSize, kParchment);
    EXPECT_FALSE(measure(same, same, {.cells = kCells, .colour = kInk}));
}

} // namespace
} // namespace qf::text_contrast
