/*
 * Follows textures through their life in the registry: created once per name, loaded at once or in
 * the background, released and loaded again, or deleted. Image textures outlive a release as
 * objects and lose only their GL side, while a text texture that is handed back is deleted. The
 * tests rely on the difference between asking for a texture, which may return before its image is
 * there, and asking for its handler, which is 0 as long as nothing is loaded.
 */
#include "gui/render/TextureRegistry.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/ImageCache.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Vector3 kPictureSize{4, 2, 0};
// Four by two texels of four bytes, 32 in all. The memory budgets below are multiples of it.
constexpr uint64_t kPictureBytes = 4 * 2 * 4;

class TextureRegistryTest : public testing::Test {
protected:
    TextureRegistryTest() {
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            m_files.add(name, pngOf({4, 2}, kGreen));
    }
    // The image cache belongs to the engine and outlives the fixture, so missing images are
    // cleared for the next test.
    ~TextureRegistryTest() override { m_images.takeMissing(); }

    ITexture* create(std::string_view name, uint32_t flags = 0) {
        return m_textures.createTexture2D(name, "test", ITexture::DEFAULT_TEXTURE_SIZE, flags);
    }

    // Plays one frame: asking for a handler between the two registry calls is what marks a texture
    // as drawn.
    void drawFrame(std::initializer_list<ITexture*> drawn) {
        m_textures.beginRecycling();
        for (ITexture* texture : drawn)
            texture->getHandler();
        m_textures.systemRecycleUnusedTextures();
    }

    // Declared before the registry, so that the textures are destroyed while the context still
    // exists.
    std::unique_ptr<GlWindow> m_window = GlWindow::open({.size = {8, 8}});
    MemoryFiles m_files;
    ImageCache& m_images = Engine::getInstance()->images();
    TextureRegistry m_textures;
};

TEST_F(TextureRegistryTest, AnImageLoadsOnceAndComesBackAfterARelease) {
    ITexture* texture = create("a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(create("a.png", TextureState::Persistent), texture);
    EXPECT_EQ(texture->getSize(), kPictureSize);

    // False because the texture object stays; only its GL texture and its memory are given up.
    EXPECT_FALSE(m_textures.recycleTexture(texture));
    EXPECT_EQ(texture->getHandler(), 0u);
    EXPECT_EQ(m_textures.getTotalTextureMemory(), 0u);

    // The first request after a release still answers false, and the next one finds the image
    // loaded.
    EXPECT_FALSE(texture->makeAvaiable());
    EXPECT_TRUE(texture->makeAvaiable());
    EXPECT_EQ(firstTexelOf(texture->getHandler()), kGreen);
}

TEST_F(TextureRegistryTest, ABackgroundLoadEndsInALaterFrame) {
    ITexture* texture = create("a.png", TextureState::Async);
    EXPECT_FALSE(texture->makeAvaiable());
    // Even the urgent request does not wait for a load that is already running in the background.
    EXPECT_FALSE(texture->makeAvaiableNow());
    EXPECT_EQ(texture->getSize(), ITexture::DEFAULT_TEXTURE_SIZE);

    m_images.waitUntilIdle();
    // The finished image is taken up by this request, and the size changes from the default to
    // that of the picture.
    EXPECT_TRUE(texture->makeAvaiable());
    EXPECT_EQ(texture->getSize(), kPictureSize);

    m_textures.releaseTexture("a.png");
    EXPECT_TRUE(texture->makeAvaiableNow());
}

TEST_F(TextureRegistryTest, ALoadThatOutlivesItsTextureIsHarmless) {
    create("a.png", TextureState::Async);
    // The load is still under way and has to end without touching the deleted texture or adding to
    // the memory count.
    m_textures.deleteAllTextures();
    m_images.waitUntilIdle();
    EXPECT_EQ(m_textures.getTotalTextureMemory(), 0u);
}

TEST_F(TextureRegistryTest, FailuresAreLoggedByName) {
    const ExpectedError now("loading texture failed now.png");
    EXPECT_FALSE(create("now.png"));
    EXPECT_FALSE(m_textures.findTexture("now.png"));

    // A background load that fails raises the box, and logs nothing of its own.
    const ExpectedError box("TextureImage_Impl function:onTextureLoaded line:150");
    ITexture* texture = create("later.png", TextureState::Async);
    m_images.waitUntilIdle();
    // A failed background load counts as finished, with a handler of 0. The file was read once, so
    // the failure is not tried again.
    EXPECT_TRUE(texture->makeAvaiable());
    EXPECT_EQ(texture->getHandler(), 0u);
    EXPECT_EQ(m_files.readCount("later.png"), 1);

    const ExpectedError text("create string texture failed text=tiny");
    EXPECT_FALSE(m_textures.createTexture2DFromString("tiny", {.fontSize = 0}));
}

TEST_F(TextureRegistryTest, ATextIsDrawnAgainAfterAReleaseAndDeletedWhenHandedBack) {
    ITexture* first = m_textures.createTexture2DFromString("Hello", {.fontSize = 20.9f, .boxWidth = 300});
    ITexture* second =
        m_textures.createTexture2DFromString("Hello", {.fontSize = 20, .boxWidth = 300, .style = TextStyle::Wrap});
    EXPECT_EQ(first->getName(), "string_texture_1000");
    // The font size loses its fraction, 20.9 becoming 20. Without wrapping the box width does not
    // matter either, while the wrapped text below takes all 300.
    EXPECT_EQ(first->getSize(), TextureRegistry::getTextSize("Hello", 20));
    EXPECT_EQ(second->getSize().x, 300);

    first->releaseTexture();
    // Unlike an image, a released text is drawn again as soon as its handler is asked for.
    EXPECT_TRUE(glIsTexture(first->getHandler()));

    EXPECT_TRUE(m_textures.recycleTexture(second));
    EXPECT_FALSE(m_textures.findTexture("string_texture_1001"));
}

TEST_F(TextureRegistryTest, ExceedingTheBudgetReleasesWhatTheNextFrameDoesNotDraw) {
    // The budget is 64 bytes. The first two pictures fill it exactly, which does not yet exceed
    // it.
    m_textures.setTextureMemoryLimit(2 * kPictureBytes);
    ITexture* idle = create("a.png");
    ITexture* persistent = create("b.png", TextureState::Persistent);
    drawFrame({});
    EXPECT_NE(idle->getHandler(), 0u);

    // A load checks the budget before it is counted itself: the one that crosses the budget is not what finds it
    // exceeded, the next load is.
    ITexture* drawn = create("c.png");
    drawFrame({});
    EXPECT_NE(idle->getHandler(), 0u);
    EXPECT_NE(drawn->getHandler(), 0u);

    // This load finds 96 bytes in use against 64, so the budget counts as exceeded and the next
    // frame releases what it does not draw.
    ITexture* next = create("d.png");
    drawFrame({drawn});
    // The picture drawn in the frame before survives this empty frame too, as its release has
    // brought the total back to 64 bytes.
    drawFrame({});
    EXPECT_EQ(idle->getHandler(), 0u);
    EXPECT_EQ(next->getHandler(), 0u);
    EXPECT_NE(persistent->getHandler(), 0u);
    EXPECT_NE(drawn->getHandler(), 0u);

    // A limit of 0 means no limit: the reloaded picture brings the total to 96 bytes, and an empty
    // frame releases none of them.
    m_textures.setTextureMemoryLimit(0);
    idle->makeAvaiableNow();
    drawFrame({});
    EXPECT_EQ(m_textures.getTotalTextureMemory(), 3 * kPictureBytes);
}

} // namespace
} // namespace qf
