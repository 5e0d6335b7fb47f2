/*
 * Checks how the vertex cache groups geometry into draw calls, and when a kept drawing is handed
 * on, moved or made again. Each test paints inside a frame callback and then looks at the pixels,
 * at the draw call or vertex count of that frame, or at a counter raised inside the paint
 * callback. Many callbacks paint nothing until their texture is ready, so several tests draw once
 * before they look. The cache and its checking switch are shared with other tests, so the fixture
 * remembers the switch and puts it back.
 */
#include "base/StringBuilder.h"
#include "base/math/UiMath.h"
#include "gui/render/KeptDrawing.h"
#include "gui/render/VertexCache.h"
#include "tests/gui/render/CanvasTest.h"
#include "tests/support/LogGuard.h"

#include <functional>

namespace qf {
namespace {

class BatchingTest : public CanvasTest {
protected:
    // The image is registered before a texture is created by its name. It has one colour
    // throughout, so it looks the same wherever it is sampled, and a name of its own gives a paint
    // that cannot share a draw call with the others.
    Paint paintOf(const char* name, Rgba color) {
        addImage(name, Image({2, 2}, color));
        return {m_system.createShaderByState(IStyle::STATE::Normal), m_system.createTexture2D(name, "test")};
    }

    // Covers x to x + side across and 0 to side down, which is what the tests' pixel positions
    // rely on: a square at 10 shows at pixels 10 to 17.
    void square(const Paint& paint, float x, float side = 8) {
        m_cache.addRect(paint, m_transform, {{x, 0, 0}, {side, side, 0}});
    }

    /// Kept drawings are handed on as a release build does, without being made again to check them.
    void handOnUnchecked() { m_cache.setCheckingKept(false); }
    void TearDown() override {
        // Runs after a failed test too, so a switch changed halfway through a test does not reach
        // the next one.
        m_cache.setCheckingKept(m_wasChecking);
        CanvasTest::TearDown();
    }

    VertexCache& m_cache = *VertexCacheMgr::getInstance();
    // Members are initialised in the order they are declared, so this has to stand after m_cache,
    // which it reads, and it is read before a test can change the switch.
    const bool m_wasChecking = m_cache.isCheckingKept();
    const Paint m_red = paintOf("red.png", kRed);
    const Paint m_green = paintOf("green.png", kGreen);
    const Paint m_blue = paintOf("blue.png", kBlue);
};

// Paints each case's squares in order and compares the number of draw calls. Neighbours of one
// paint share a call and a change of paint begins another: red, red, green, green, red makes three
// calls out of five squares.
TEST_F(BatchingTest, ABatchEndsWhereTheNextGeometryCannotJoinItAndBatchesKeepTheirOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<char, float>> squares; // r, g or b, and the left edge
        unsigned drawCalls;
        // Positions in row 4 with the colour expected there, picked where the order decides. In
        // the overlapping case green covers 4 to 11 and the second red 6 to 13, so pixel 5 is
        // green and pixel 7 is red again.
        std::vector<std::pair<int, Rgba>> pixels;
    };
    // Geometry of a kind drawn earlier never joins that call once another came between, wherever it lies.
    const Case cases[] = {
        {"apart", {{'r', 0}, {'g', 10}, {'r', 20}, {'g', 30}}, 4, {{4, kRed}, {14, kGreen}, {24, kRed}}},
        {"touching", {{'r', 0}, {'g', 8}, {'r', 16}}, 3, {{7, kRed}, {8, kGreen}, {16, kRed}}},
        {"overlapping", {{'r', 0}, {'g', 4}, {'r', 6}}, 3, {{3, kRed}, {5, kGreen}, {7, kRed}, {13, kRed}}},
        {"over what came between",
         {{'r', 0}, {'g', 20}, {'r', 30}, {'g', 26}, {'r', 24}},
         5,
         {{4, kRed}, {25, kRed}, {31, kRed}, {33, kGreen}}},
        {"each over one of a kind", {{'r', 0}, {'g', 0}, {'b', 20}, {'g', 20}}, 4, {{4, kGreen}, {24, kGreen}}},
        {"over what it must stay over",
         {{'r', 0}, {'g', 0}, {'b', 4}, {'g', 6}},
         4,
         {{2, kGreen}, {5, kBlue}, {8, kGreen}, {13, kGreen}}},
        {"of one kind in a row", {{'r', 0}, {'r', 10}, {'g', 20}, {'g', 30}, {'r', 40}}, 3, {{14, kRed}, {34, kGreen}}},
    };
    // The same after a row of small squares apart, each of a picture of its own and so a draw call of its own.
    constexpr int kManyRuns = 40;
    std::vector<Paint> apart;
    for (int index = 0; index < kManyRuns; ++index)
        apart.push_back(paintOf(formatText("apart#0.png", index).c_str(), kBlue));
    // The row of small squares adds exactly its own number of calls, so the touching case goes
    // from 3 to 43. A case that joined an earlier batch, or was split further, would break the
    // sum.
    for (const int runsBefore : {0, kManyRuns}) {
        for (const Case& test : cases) {
            const Image image = frame([&] {
                // These squares are 1 wide and 1.5 apart, so they do not touch, and they lie at
                // row 40, away from row 4 where the pixels are read.
                for (int index = 0; index < runsBefore; ++index)
                    m_cache.addRect(apart[index], m_transform, {{index * 1.5f, 40, 0}, {1, 1, 0}});
                for (const auto& [color, x] : test.squares)
                    square(color == 'r' ? m_red : color == 'g' ? m_green : m_blue, x);
            });
            EXPECT_EQ(m_system.getLastFrameDrawCalls(), test.drawCalls + static_cast<unsigned>(runsBefore))
                << test.what << " after " << runsBefore;
            for (const auto& [x, color] : test.pixels)
                EXPECT_EQ(image.pixel(x, 4), color) << test.what << " at " << x << " after " << runsBefore;
        }
    }
}

// After 80 batches, red, green, red and green make four more, 84 in all. The second red does not
// go back to the batch of the first, although no green lies under it at 20.
TEST_F(BatchingTest, GeometryOfAKindDrawnBeforeManyOtherBatchesBeginsABatchOfItsOwn) {
    constexpr int kOthers = 80;
    std::vector<Paint> others;
    for (int index = 0; index < kOthers; ++index)
        others.push_back(paintOf(formatText("other#0.png", index).c_str(), kBlue));
    const auto draw = [&] {
        return frame([&] {
            for (int index = 0; index < kOthers; ++index)
                m_cache.addRect(others[index], m_transform, {{index * 1.5f, 40, 0}, {1, 1, 0}});
            // Each green square is 4 wide in the corner of a red one 8 wide, so in row 2 pixel 2
            // must be green and pixel 6 red. Drawn in the wrong order, red would hide the green.
            square(m_red, 0);
            square(m_green, 0, 4);
            square(m_red, 20);
            square(m_green, 20, 4);
        });
    };
    // The first frame is not looked at; the counts and pixels are those of a frame that follows an
    // identical one.
    draw();
    const Image image = draw();
    EXPECT_EQ(m_system.getLastFrameDrawCalls(), kOthers + 4u);
    for (const auto& [x, color] : {std::pair{2, kGreen}, {6, kRed}, {22, kGreen}, {26, kRed}})
        EXPECT_EQ(image.pixel(x, 2), color) << "at " << x;
}

TEST_F(BatchingTest, AKeptDrawingIsMadeAgainOnlyWhenWhatItWasMadeFromChanges) {
    // With checking on, the paint callback would also run to check the kept drawing, and the
    // counter would no longer show what the changes cause.
    handOnUnchecked();
    KeptDrawing kept;
    int made = 0;
    RenderData data;
    uint32_t version = 0;
    const auto draw = [&] {
        return frame([&] {
            kept.draw(data.world, data, version, [&] {
                ++made;
                // The square is placed by m_transform, not by data.world, so it still shows at
                // pixel 4 after the place change below has moved the world by 20.
                if (m_cache.isReady(m_red.texture))
                    square(m_red, 0);
            });
        });
    };
    EXPECT_EQ(draw().pixel(4, 4), kRed);
    EXPECT_EQ(draw().pixel(4, 4), kRed);
    EXPECT_EQ(made, 1);

    // Each entry changes one thing the drawing depends on. The changes add up, as nothing resets
    // them between rounds, so only the counter is compared here and not the pixels.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"content", [&] { ++version; }},
        {"place", [&] { UiMath::buildTranslateMatrix(data.world, {20, 0, 0}); }},
        {"colour", [&] { data.colorScale.w = 0.5f; }},
        {"state", [&] { data.state = IStyle::STATE::Disabled; }},
        {"looks", [&] { m_system.invalidateKeptDrawings(); }},
    };
    for (const auto& [what, change] : changes) {
        // Two frames follow each change. The first must make the drawing again and the second must
        // hand it on, so both a missed change and a needless repeat move the count away from 1.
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
    // Two makings in three frames: one finds the texture missing and paints nothing, one paints
    // the square, and the last frame hands the drawing on.
    EXPECT_EQ(made, 2);
}

// Each case makes a drawing, changes the world matrix and counts whether the paint callback ran
// again. Kept quads may be shifted without it if they were drawn with the drawing's own matrix or
// the window's and the change is a plain move; the other cases must be made again.
TEST_F(BatchingTest, AKeptDrawingThatOnlyMovedIsMovedAsIfMadeAgain) {
    const Matrix4x4 projection = m_system.getProjection();
    // With m_transform as the projection, project() leads to the same pixels as in the tests that
    // pass m_transform directly. The former projection is put back at the end.
    m_system.setProjection(m_transform);
    RenderData data;
    // A text stands a little inside its window, and its glyphs are drawn with a matrix of its own.
    const auto inside = [&] {
        Matrix4x4 shift;
        UiMath::buildTranslateMatrix(shift, {2, 0, 0});
        return data.world * shift;
    };
    // One quad uses the drawing's own matrix, 2 to the right of the window, and covers 2 to 8; the
    // fill uses the window's matrix and covers 8 to 12. Moved by 20 they cover 22 to 32, so pixel
    // 26 shows red and pixel 4 goes black.
    const auto ownAndWindows = [&] {
        m_cache.addRect(m_red, m_system.project(inside()), {{0, 0, 0}, {6, 8, 0}});
        m_cache.addFill(m_red, m_system.project(data.world), {8, 0, 0}, {4, 8, 0});
    };
    // The same shape as a square of side 8, but handed over as loose vertices, which the cache is
    // expected to make again and not to move.
    const Vector4 corners[] = {{0, 0, 0, 1}, {0, 8, 0, 1}, {8, 8, 0, 1}, {8, 0, 0, 1}};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const auto moveBy = [&](float x) {
        Matrix4x4 step;
        UiMath::buildTranslateMatrix(step, {x, 0, 0});
        data.world = step * data.world;
    };
    // Its matrix does not come from data, so it stays where it is when the world moves, and pixel
    // 4 must still be red after it is made again.
    const auto apart = [&] {
        Matrix4x4 fixed;
        UiMath::buildTranslateMatrix(fixed, {0, 1, 0});
        m_cache.addRect(m_red, m_system.project(fixed), {{0, 0, 0}, {8, 8, 0}});
    };
    constexpr int kStill = 4;
    constexpr int kMoved = 26;
    const struct {
        const char* what;
        std::function<void()> paint;
        std::function<void()> change;
        // True when the kept vertices are to be shifted without calling the paint callback.
        bool moved;
        /// Where it shows after the change.
        int shownAt;
    } cases[] = {
        {"quads of its own matrix and of its window's", ownAndWindows, [&] { moveBy(20); }, true, kMoved},
        {"turned", ownAndWindows,
         [&] {
             // So small a turn leaves pixel 4 covered; it is the counter that shows the drawing
             // was made again.
             Matrix4x4 turn;
             UiMath::buildRotationZMatrix(turn, 0.1f);
             data.world = data.world * turn;
         },
         false, kStill},
        {"vertices that are no quads",
         [&] { m_cache.addVerts(m_red, m_system.project(data.world), corners, uvs, Quad::kIndices); },
         [&] { moveBy(20); }, false, kMoved},
        {"a matrix that is neither", apart, [&] { moveBy(20); }, false, kStill},
    };
    for (const auto& [what, paint, change, moved, shownAt] : cases) {
        SCOPED_TRACE(what);
        // The end of each round turns checking on, so it has to be off again before the next case
        // counts its makings.
        handOnUnchecked();
        KeptDrawing kept;
        int made = 0;
        data = {};
        const auto draw = [&] {
            return frame([&] {
                // The drawing gets its own matrix beside the window's world in data. The version
                // stays 0, so the matrices are all that changes.
                kept.draw(inside(), data, 0, [&] {
                    ++made;
                    if (m_cache.isReady(m_red.texture))
                        paint();
                });
            });
        };
        draw();
        EXPECT_EQ(draw().pixel(kStill, 4), kRed);
        made = 0;
        change();
        const Image image = draw();
        EXPECT_EQ(made, moved ? 0 : 1);
        EXPECT_EQ(image.pixel(shownAt, 4), kRed);
        if (shownAt != kStill)
            EXPECT_EQ(image.pixel(kStill, 4), kBlack);
        // Made again to check it, what was moved comes out the same to the bit, or an error is logged.
        m_cache.setCheckingKept(true);
        // A fraction of a pixel, counted from where the case left the world: 20 becomes 12.7.
        // Rounding then differs from that of a whole step, which makes the comparison to the bit a
        // stricter one.
        moveBy(-7.3f);
        draw();
    }
    m_system.setProjection(projection);
}

TEST_F(BatchingTest, AKeptDrawingWhoseQuadsChangedInNumberKeepsRoomThatShowsNothing) {
    const Matrix4x4 projection = m_system.getProjection();
    m_system.setProjection(m_transform);
    RenderData data;
    KeptDrawing kept;
    int squares = 3;
    uint32_t version = 0;
    const auto draw = [&] {
        return frame([&] {
            kept.draw(data.world, data, version, [&] {
                if (!m_cache.isReady(m_red.texture))
                    return;
                for (int index = 0; index < squares; ++index)
                    m_cache.addRect(m_red, m_system.project(data.world), {{index * 10.f, 0, 0}, {8, 8, 0}});
            });
        });
    };
    // The largest number of squares in the table below; a case with more would need this raised,
    // or its last squares go unseen.
    constexpr int kMostSquares = 6;
    // Looks into the middle of each of the six places, not just the filled ones. With two squares,
    // pixels 4 and 14 must be red and 24 to 54 black, which shows that the spare room draws
    // nothing.
    const auto expectShown = [&](const Image& image, float left) {
        for (int index = 0; index < kMostSquares; ++index)
            EXPECT_EQ(image.pixel(static_cast<int>(left) + index * 10 + 4, 4), index < squares ? kRed : kBlack)
                << "square " << index;
    };
    draw();
    // A drawing that keeps its number of quads takes no room; one that changed it takes room for two more here, and
    // keeps it while what it draws fits.
    const struct {
        const char* what;
        int squares;
        // Quads in the frame, spare room included. Going from 3 to 2 takes 2 + 2 = 4; 4 and then 1
        // fit into that, so it stays; 6 does not, so it becomes 6 + 2 = 8.
        size_t quads;
    } cases[] = {
        {"the same number again", 3, 3}, {"fewer", 2, 4}, {"more, within the room", 4, 4}, {"fewest", 1, 4},
        {"more than the room", 6, 8},
    };
    for (const auto& [what, count, quads] : cases) {
        SCOPED_TRACE(what);
        squares = count;
        // The drawing cannot see that the captured number of squares changed, so the version has
        // to tell it.
        ++version;
        const Image image = draw();
        // Spare quads are invisible but still counted as vertices, so the room is measured here
        // and not by the pixels.
        EXPECT_EQ(m_cache.getLastDrawnVertices(), quads * Quad::kCorners);
        expectShown(image, 0);
    }
    // The room moves with the drawing, to the bit as if made anew where it now stands, or an error is logged.
    squares = 1;
    ++version;
    draw();
    m_cache.setCheckingKept(true);
    Matrix4x4 step;
    UiMath::buildTranslateMatrix(step, {20.5f, 0, 0});
    data.world = step * data.world;
    // The one square now covers 20.5 to 28.5, so pixel 24 is red and the five places after it stay
    // black.
    expectShown(draw(), 20);
    m_system.setProjection(projection);
}

// Each square has a kept drawing of its own, yet neighbours of one paint still share a call: red,
// red, green, red makes three. The first pass makes the drawings and later ones hand them on, and
// the count and pixels must be the same in each.
TEST_F(BatchingTest, SmallKeptDrawingsHandedOnJoinTheFrameInTheirOrder) {
    handOnUnchecked();
    struct Case {
        const char* what;
        std::vector<std::pair<char, float>> squares; // r or g, and the left edge, each kept on its own
        unsigned drawCalls;
        std::vector<std::pair<int, Rgba>> pixels;
    };
    const Case cases[] = {
        {"apart", {{'r', 0}, {'r', 10}, {'g', 20}, {'r', 30}}, 3, {{4, kRed}, {14, kRed}, {24, kGreen}, {34, kRed}}},
        {"overlapping", {{'r', 0}, {'g', 4}, {'r', 10}}, 3, {{2, kRed}, {6, kGreen}, {11, kRed}, {17, kRed}}},
    };
    for (const Case& test : cases) {
        // One for each square, kept outside the callback so that they last from pass to pass.
        std::vector<KeptDrawing> kept(test.squares.size());
        const RenderData data;
        const auto draw = [&] {
            return frame([&] {
                for (size_t index = 0; index < kept.size(); ++index) {
                    const auto [color, x] = test.squares[index];
                    const Paint& paint = color == 'r' ? m_red : m_green;
                    kept[index].draw(data.world, data, 0, [&] {
                        if (m_cache.isReady(paint.texture))
                            square(paint, x);
                    });
                }
            });
        };
        // Made, and then handed on.
        for (int pass = 0; pass < 3; ++pass) {
            const Image image = draw();
            EXPECT_EQ(m_system.getLastFrameDrawCalls(), test.drawCalls) << test.what << ", pass " << pass;
            for (const auto& [x, color] : test.pixels)
                EXPECT_EQ(image.pixel(x, 4), color) << test.what << " at " << x << ", pass " << pass;
        }
    }
}

TEST_F(BatchingTest, ADrawingThatSkippedSomethingIsMadeAgain) {
    KeptDrawing kept;
    int made = 0;
    const RenderData data;
    const auto draw = [&] {
        frame([&] {
            kept.draw(data.world, data, 0, [&] {
                ++made;
                // The paint has a texture but no shader set, so the square is skipped and the
                // drawing counts as incomplete.
                square({.texture = m_red.texture}, 0);
            });
        });
    };
    draw();
    draw();
    EXPECT_EQ(made, 2);
}

TEST_F(BatchingTest, AFillJoinsThePicturesBeforeItThroughTheirWhiteTexel) {
    // A sheet whose left half is white, and whose pictures are drawn from its right half.
    Image sheet({4, 2}, kWhite);
    for (int y = 0; y < 2; ++y)
        sheet.pixel(2, y) = sheet.pixel(3, y) = kBlue;
    addImage("sheet.png", sheet);
    // takesFills lets a fill use this picture's texture, but that needs a white texel to be known,
    // which is set further down.
    const Paint picture{.shader = m_system.createShaderByState(IStyle::STATE::Normal),
                        .texture = m_system.createTexture2D("sheet.png", "test"),
                        .takesFills = true};
    const Paint fill{.shader = picture.shader, .texture = m_system.getBlankTexture(), .color = {0, 1, 0, 1}};
    const auto draw = [&] {
        return frame([&] {
            if (!m_cache.isReady(picture.texture))
                return;
            // The texture rectangle has no extent and lies at 0.75 of the width, between the two
            // blue columns, so the picture is blue throughout.
            m_cache.addRect(picture, m_transform, {{0, 0, 0}, {8, 8, 0}, {0.75f, 0.5f, 0}, {}});
            m_cache.addFill(fill, m_transform, {10, 0, 0}, {8, 8, 0});
            m_cache.addRect(picture, m_transform, {{20, 0, 0}, {8, 8, 0}, {0.75f, 0.5f, 0}, {}});
        });
    };
    draw();
    EXPECT_EQ(draw().pixel(14, 4), kGreen) << "through the blank texture";
    // Picture, fill and picture use two textures in turn, so there are three calls.
    EXPECT_EQ(m_system.getLastFrameDrawCalls(), 3u);

    // A quarter of the width lies between the two white columns. The fill's green multiplied by
    // white stays green, so it can use the sheet's texture and all three quads go out in one call.
    picture.texture->setWhiteTexel({0.25f, 0.5f, 0});
    const Image image = draw();
    EXPECT_EQ(m_system.getLastFrameDrawCalls(), 1u);
    for (const auto& [x, color] : {std::pair{4, kBlue}, {14, kGreen}, {24, kBlue}})
        EXPECT_EQ(image.pixel(x, 4), color) << "at " << x;
}

TEST_F(BatchingTest, CheckingCatchesAKeptDrawingWhoseContentChangedUntold) {
    m_cache.setCheckingKept(true);
    KeptDrawing kept;
    const RenderData data;
    Paint paint = m_red;
    float side = 8;
    const auto draw = [&] {
        return frame([&] {
            kept.draw(data.world, data, 0, [&] {
                if (m_cache.isReady(paint.texture))
                    square(paint, 0, side);
            });
        });
    };
    draw();
    EXPECT_EQ(draw().pixel(4, 4), kRed);

    // Neither change raises the version or touches data, so checking is the one thing that can
    // notice it.
    const std::pair<const char*, std::function<void()>> untold[] = {
        {"paint", [&] { paint = m_green; }},
        {"size", [&] { side = 4; }},
    };
    for (const auto& [what, change] : untold) {
        change();
        // Declared before the frame that logs the error, and in force until the end of the round.
        const ExpectedError error("when made again");
        draw();
        // Made again, it shows what it is now.
        EXPECT_EQ(draw().pixel(2, 2), paint.texture == m_green.texture ? kGreen : kRed) << what;
    }
}

} // namespace
} // namespace qf
