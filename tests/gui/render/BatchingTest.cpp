#include "gui/render/KeptDrawing.h"
#include "gui/render/VertexCache.h"
#include "tests/gui/render/CanvasTest.h"

namespace qf {
namespace {

class BatchingTest : public CanvasTest {
protected:
    Paint paintOf(const char* name, Rgba color) {
        addImage(name, Image({2, 2}, color));
        return {m_system.createShaderByState(IStyle::STATE::Normal), m_system.createTexture2D(name, "test")};
    }

    void square(const Paint& paint, float x, float side = 8) {
        m_cache.addRect(paint, m_transform, {{x, 0, 0}, {side, side, 0}});
    }

    VertexCache& m_cache = *VertexCacheMgr::getInstance();
    const Paint m_red = paintOf("red.png", kRed);
    const Paint m_green = paintOf("green.png", kGreen);
};

TEST_F(BatchingTest, GeometryJoinsAnEarlierCallOfItsKindWhereNothingBetweenCoversIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, float>> squares; // red?, left edge
        unsigned drawCalls;
        std::vector<std::pair<int, Rgba>> pixels;
    };
    const Case cases[] = {
        {"apart", {{true, 0}, {false, 10}, {true, 20}, {false, 30}}, 2, {{4, kRed}, {14, kGreen}, {24, kRed}}},
        {"touching", {{true, 0}, {false, 8}, {true, 16}}, 2, {{7, kRed}, {8, kGreen}, {16, kRed}}},
        {"overlapping", {{true, 0}, {false, 4}, {true, 6}}, 3, {{3, kRed}, {5, kGreen}, {7, kRed}, {13, kRed}}},
        {"over what came between",
         {{true, 0}, {false, 20}, {true, 30}, {false, 26}, {true, 24}},
         3,
         {{4, kRed}, {25, kRed}, {31, kRed}, {33, kGreen}}},
    };
    for (const Case& test : cases) {
        const Image image = frame([&] {
            for (const auto& [red, x] : test.squares)
                square(red ? m_red : m_green, x);
        });
        EXPECT_EQ(m_system.getLastFrameDrawCalls(), test.drawCalls) << test.what;
        for (const auto& [x, color] : test.pixels)
            EXPECT_EQ(image.pixel(x, 4), color) << test.what << " at " << x;
    }
}

TEST_F(BatchingTest, AKeptDrawingIsMadeAgainOnlyWhenWhatItWasMadeFromChanges) {
    KeptDrawing kept;
    int made = 0;
    RenderData data;
    uint32_t version = 0;
    const auto draw = [&] {
        return frame([&] {
            kept.draw(data.world, data, version, [&] {
                ++made;
                if (m_cache.isReady(m_red.texture))
                    square(m_red, 0);
            });
        });
    };
    EXPECT_EQ(draw().pixel(4, 4), kRed);
    EXPECT_EQ(draw().pixel(4, 4), kRed);
    EXPECT_EQ(made, 1);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"content", [&] { ++version; }},
        {"place", [&] { UiMath::buildTranslateMatrix(data.world, {20, 0, 0}); }},
        {"colour", [&] { data.colorScale.w = 0.5f; }},
        {"state", [&] { data.state = IStyle::STATE::Disabled; }},
        {"looks", [&] { m_system.invalidateKeptDrawings(); }},
    };
    for (const auto& [what, change] : changes) {
        made = 0;
        change();
        draw();
        draw();
        EXPECT_EQ(made, 1) << what;
    }

    // Released, the texture is asked for again, and the drawing made once more when it is there.
    made = 0;
    m_system.recycleTexture(m_red.texture);
    draw();
    EXPECT_EQ(draw().pixel(4, 4), kRed);
    draw();
    EXPECT_EQ(made, 2);
}

TEST_F(BatchingTest, ADrawingThatSkippedSomethingIsMadeAgain) {
    KeptDrawing kept;
    int made = 0;
    const RenderData data;
    const auto draw = [&] {
        frame([&] {
            kept.draw(data.world, data, 0, [&] {
                ++made;
                square({.texture = m_red.texture}, 0);
            });
        });
    };
    draw();
    draw();
    EXPECT_EQ(made, 2);
}

} // namespace
} // namespace qf
