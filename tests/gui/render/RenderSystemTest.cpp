/*
 * Checks how the vertex cache gathers quads into batches and how the render system turns them into
 * GL calls. Quads added through the cache wait until a change of paint or state, a full batch or
 * the end of the frame sends them off, while a VertexBuffer is drawn past the cache. The tests
 * therefore look both at the number of draw calls and at pixels, which show whether order, clip
 * and blending survived the waiting. Others cover a lost context and the calls that reach GL.
 */
#include "gui/render/IShader.h"
#include "gui/render/VertexBuffer.h"
#include "gui/render/VertexBufferMgr.h"
#include "gui/render/VertexCache.h"
#include "platform/engine/Engine.h"
#include "platform/gl/GlStub.h"
#include "tests/gui/render/CanvasTest.h"

#include <optional>

namespace qf {
namespace {

class RenderSystemTest : public CanvasTest {
protected:
    Paint paintOf(const char* name, Rgba color) {
        // The picture has to be published before the texture is created from its name.
        addImage(name, Image({2, 2}, color));
        return {m_system.createShaderByState(IStyle::STATE::Normal), m_system.createTexture2D(name, "test")};
    }

    void square(const Paint& paint, float x, float side = 8) {
        m_cache.addRect(paint, m_transform, {{x, 0, 0}, {side, side, 0}});
    }

    /// Draws a square that bypasses the cache.
    void flatSquare(VertexBuffer& buffer, float x) {
        ColorStyle("", {0, 0, 1, 1}).render(buffer, m_transform, {x, 0, 0}, {8, 8, 0}, {});
    }

    VertexCache& m_cache = *VertexCacheMgr::getInstance();
    // The paints can be made in member initialisers because the base fixture, with its files and
    // systems, is complete by then.
    const Paint m_red = paintOf("red.png", kRed);
    const Paint m_green = paintOf("green.png", kGreen);
};

TEST_F(RenderSystemTest, ABatchEndsOnlyWhereOneCallCannotDrawBoth) {
    // Draws two squares with one change between them and returns the draw calls: 1 means that both
    // shared a batch, 2 that the change split them.
    const auto drawCalls = [&](auto change) {
        frame([&] {
            Paint paint = m_red;
            square(paint, 0);
            change(paint);
            square(paint, 8);
        });
        return m_system.getLastFrameDrawCalls();
    };
    EXPECT_EQ(drawCalls([](Paint& paint) { paint.color.w = 0.5f; }), 1u);
    EXPECT_EQ(drawCalls([](Paint& paint) { paint.state = IStyle::STATE::Down; }), 1u);
    // Gray values this close count as equal, while the difference of 0.0001 in the next case does
    // not.
    EXPECT_EQ(drawCalls([](Paint& paint) { paint.gray -= 0.000005f; }), 1u);
    EXPECT_EQ(drawCalls([](Paint& paint) { paint.gray -= 0.0001f; }), 2u);
    EXPECT_EQ(drawCalls([](Paint& paint) { paint.state = IStyle::STATE::Disabled; }), 2u);
    EXPECT_EQ(drawCalls([&](Paint& paint) { paint = m_green; }), 2u);
    // Another shader is another call, even one built from the same sources and drawing alike.
    IShader* const alike = m_system.createShader(IShader::SHADER_CARD_RGBA_COLOR);
    ASSERT_NE(alike, nullptr);
    EXPECT_EQ(drawCalls([&](Paint& paint) { paint.shader = alike; }), 2u);
    EXPECT_EQ(drawCalls([&](Paint&) { m_system.enableClipRect({}, {9, 9, 0}); }), 2u);
}

TEST_F(RenderSystemTest, ChangingOnlyTheClipRectangleEndsABatchEvenWhereItCutsNothingOff) {
    m_system.setDeviceMapping({.screenHeight = kSize.height});
    const Vector3 whole{kSize.width, kSize.height, 0};
    // Half the surface is 64 by 32, which still holds both squares, as they end at x = 16 and y =
    // 8. A split can thus come only from the rectangle itself.
    const Vector3 half{kSize.width / 2.f, kSize.height / 2.f, 0};
    const struct {
        const char* what;
        std::optional<Vector3> first;
        std::optional<Vector3> second;
        unsigned drawCalls;
    } cases[] = {
        {"none, then one that holds it", {}, whole, 2},
        {"one, then another that holds it too", half, whole, 2},
        {"the same twice", whole, whole, 1},
        {"none twice", {}, {}, 1},
    };
    const auto clip = [&](const std::optional<Vector3>& size) {
        if (size)
            m_system.enableClipRect({}, *size);
        else
            m_system.disableClipRect();
    };
    for (const auto& [what, first, second, drawCalls] : cases) {
        const Image image = frame([&] {
            clip(first);
            square(m_red, 0);
            clip(second);
            square(m_red, 8);
        });
        EXPECT_EQ(m_system.getLastFrameDrawCalls(), drawCalls) << what;
        // The second square spans x 8 to 16, so this pixel shows that it was drawn whether or not
        // the batch was split.
        EXPECT_EQ(image.pixel(12, 4), kRed) << what;
    }
}

TEST_F(RenderSystemTest, ABatchIsDrawnUnderTheStateThatItBeganIn) {
    // The mapping applies to the clip rectangle but not to the squares, which go through
    // m_transform. The clip below starts at x = 10 + 2 * 1 = 12 and y = 4 + 2 * 1 = 6 and measures
    // 10 by 6 pixels, so it covers x 12 to 21 and y 6 to 11.
    m_system.setDeviceMapping({.origin = {10, 4, 0}, .scale = 2, .screenHeight = kSize.height});
    const Image image = frame([&] {
        square(m_red, 0, 64);
        // The red square is still waiting here. It must be drawn without the clip and the additive
        // blending that are set after it was added.
        m_system.pushRenderState();
        m_system.enableClipRect({1, 1, 0}, {5, 3, 0});
        m_system.setBlendMode(RenderState::BLEND_MODE::Additive);
        square(m_green, 0, 64);
        m_system.popRenderState();
        square(m_green, 60);
    });
    // The first and last pixel inside the clip, where green added to red gives yellow. The four
    // pixels in the loop below lie just outside it, one beyond each side.
    EXPECT_THAT(image.pixel(12, 6), IsRgb(255, 255, 0));
    EXPECT_THAT(image.pixel(21, 11), IsRgb(255, 255, 0));
    for (const auto& [x, y] : {std::pair{11, 6}, {12, 5}, {22, 11}, {21, 12}})
        EXPECT_EQ(image.pixel(x, y), kRed) << x << ", " << y;
    // Pure green beyond the clip shows that popping the state brought back both the old clip and
    // the old blending.
    EXPECT_EQ(image.pixel(61, 1), kGreen);
}

TEST_F(RenderSystemTest, AClipOfNegativeSizeHidesEverything) {
    const Image image = frame([&] {
        m_system.enableClipRect({}, {64, 64, 0});
        square(m_red, 0);
        // GL refuses a scissor box of negative width and keeps the one before it. Passed on as it
        // is, this clip would leave the 64 by 64 one in force and the green square would show.
        m_system.enableClipRect({}, {-5, 64, 0});
        square(m_green, 0);
    });
    EXPECT_EQ(image.pixel(1, 1), kRed);
}

TEST_F(RenderSystemTest, CullingDropsQuadsThatFaceAway) {
    const Image image = frame([&] {
        m_system.setCullMode(RenderState::CULL_MODE::Back);
        square(m_red, 0);
        // A width of -8 from x = 16 covers x 8 to 16 with the corners running the other way round,
        // so the quad shows its back.
        m_cache.addRect(m_red, m_transform, {{16, 0, 0}, {-8, 8, 0}});
    });
    EXPECT_EQ(image.pixel(4, 4), kRed);
    EXPECT_EQ(image.pixel(12, 4), kBlack);
}

TEST_F(RenderSystemTest, ABatchIsDrawnBeforeItsIndicesWrap) {
    // Indices have 16 bits and a quad takes four vertices, so 16384 quads use up 0 to 65535. One
    // more quad in the same batch would start at 65536, which wraps to 0 and would draw the first
    // quad's corners again.
    constexpr int kQuadsInAFullBatch = 65536 / 4;
    const Image image = frame([&] {
        for (int quad = 0; quad < kQuadsInAFullBatch; ++quad)
            square(m_red, 0, 1);
        square(m_red, 8);
    });
    // One call for the full batch and one for the square that no longer fitted.
    EXPECT_EQ(m_system.getLastFrameDrawCalls(), 2u);
    EXPECT_EQ(image.pixel(12, 4), kRed);
}

TEST_F(RenderSystemTest, FaultyGeometryDoesNotReachTheNextBatch) {
    // Three positions go with two texture coordinates, so the counts disagree. The triangle would
    // cover the pixel at (4, 4), which has to stay black.
    const Vector4 positions[] = {{0, 0}, {0, 60}, {60, 0}};
    const Vector2 uvs[2];
    const uint16_t indices[] = {0, 1, 2};
    const Image image = frame([&] {
        // A paint without a shader, the other kind of fault.
        square({.texture = m_red.texture}, 0);
        m_cache.addVerts(m_red, m_transform, positions, uvs, indices);
        square(m_red, 8);
    });
    EXPECT_EQ(image.pixel(4, 4), kBlack);
    EXPECT_EQ(image.pixel(12, 4), kRed);
}

TEST_F(RenderSystemTest, ATextureHandedBackInMidFrameIsStillDrawn) {
    const Image image = frame([&] {
        square(m_green, 0);
        // The square still waits in its batch and refers to the texture, so the texture must last
        // until that batch has been drawn.
        m_system.recycleTexture(m_green.texture);
    });
    EXPECT_EQ(image.pixel(4, 4), kGreen);
}

TEST_F(RenderSystemTest, AFrameIsTheSameAfterALostContext) {
    VertexBuffer buffer;
    buffer.setUseVBO(true);
    // The three squares overlap to show their order: red spans 0 to 8, blue 4 to 12 and green 10
    // to 18. The red batch has to be drawn before the buffer goes past the cache, or red would
    // cover blue at x = 6.
    const auto draw = [&] {
        square(m_red, 0);
        flatSquare(buffer, 4);
        square(m_green, 10);
    };
    const Image before = frame(draw);
    EXPECT_EQ(before.pixel(2, 4), kRed);
    EXPECT_EQ(before.pixel(6, 4), kBlue);
    EXPECT_EQ(before.pixel(11, 4), kGreen);

    ASSERT_TRUE(m_window->recreateContext());
    // Shaders and buffers are rebuilt only after the engine has been told of the new context, as
    // their GL objects belong to it.
    Engine::getInstance()->contextRecreated();
    m_system.reloadShaders();
    VertexBufferMgr::getInstance()->reloadVertexBuffers();
    EXPECT_TRUE(frame(draw) == before);
}

TEST_F(RenderSystemTest, AGlBufferKeepsItsGeometryUntilItIsDirtyOrChangesMode) {
    VertexBuffer buffer;
    // Sets the buffer up for a square at x and tells whether its middle turns blue. A buffer that
    // keeps its old geometry draws at the old place, and the answer is false.
    const auto isDrawnAt = [&](int x) { return frame([&] { flatSquare(buffer, x); }).pixel(x + 4, 4) == kBlue; };
    buffer.setUseVBO(true);
    EXPECT_TRUE(isDrawnAt(0));
    // The buffer still holds the square at 0, as nothing has marked it dirty.
    EXPECT_FALSE(isDrawnAt(10));
    buffer.setBufferState(VertexBuffer::Dirty, true);
    EXPECT_TRUE(isDrawnAt(20));
    // Switching between GL buffers and plain memory makes the geometry be taken up anew without
    // the dirty flag, in both directions.
    buffer.setUseVBO(false);
    EXPECT_TRUE(isDrawnAt(30));
    buffer.setUseVBO(true);
    EXPECT_TRUE(isDrawnAt(40));
}

TEST_F(RenderSystemTest, ABufferWhoseGlBuffersWentWithTheContextMakesNewOnesAtItsNextSetUp) {
    VertexBuffer lost;
    lost.setUseVBO(true);
    frame([&] { flatSquare(lost, 0); });
    ASSERT_TRUE(m_window->recreateContext());
    Engine::getInstance()->contextRecreated();
    m_system.reloadShaders();
    VertexBufferMgr::getInstance()->reloadVertexBuffers();
    // The new context may give its old buffer names to another buffer; each draws its own square all the same.
    VertexBuffer other;
    other.setUseVBO(true);
    const Image image = frame([&] {
        // Set up first, so that it is the one to get any name that the lost buffer had before.
        flatSquare(other, 40);
        flatSquare(lost, 0);
    });
    EXPECT_EQ(image.pixel(44, 4), kBlue);
    EXPECT_EQ(image.pixel(4, 4), kBlue);
}

TEST_F(RenderSystemTest, GlHearsOnlyOfChanges) {
    // Created before the stub takes the place of GL, since building a shader needs real answers.
    // The reset then gives the counts a known starting state.
    IShader& shader = *m_system.createShaderByState(IStyle::STATE::Disabled);
    m_system.reset();
    GlStub stub;
    const auto prepare = [&] {
        m_system.enableDepthTest();
        m_system.enableVertexAttribArray(3);
        shader.beginRender(true);
        shader.setFloat(IShader::U_GRAY_SCALE, 0.5f);
    };
    prepare();
    EXPECT_EQ(stub.calls("DepthFunc"), 1u);
    EXPECT_EQ(stub.calls("Uniform1f"), 1u);

    stub.resetCalls();
    prepare();
    // Everything asked for is already in force, so not a single call goes out.
    EXPECT_EQ(stub.totalCalls(), 0u);

    // Code that draws directly may change GL state unseen, so what was remembered no longer holds
    // and the same requests go out again.
    m_system.drawDirectly([] {});
    stub.resetCalls();
    prepare();
    EXPECT_EQ(stub.calls("UseProgram"), 1u);
    EXPECT_EQ(stub.calls("EnableVertexAttribArray"), 3u);
}

} // namespace
} // namespace qf
