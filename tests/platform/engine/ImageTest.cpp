#include "base/StringUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/ImageCache.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

#include <gmock/gmock.h>

namespace qf {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

TEST(Image, KeepsStraightAlphaThroughAPngAndRefusesDamagedFiles) {
    constexpr Rgba kFaint{200, 100, 50, 10};
    const std::string png = pngOf({3, 2}, kFaint);
    EXPECT_EQ(Image::decode(asBytes(png)), Image({3, 2}, kFaint));

    for (const std::string& damaged : {std::string(), std::string("no image"), png.substr(0, png.size() / 2)})
        EXPECT_FALSE(Image::decode(asBytes(damaged)));
}

TEST(Image, ReadsTheFrameTopRowFirst) {
    const auto window = GlWindow::open({.size = {8, 5}});
    ASSERT_TRUE(window);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    Image expected({8, 5}, kBlack);
    expected.pixel(0, 4) = kRed;
    EXPECT_EQ(Image::readFrame(window->size()), expected);
}

class ImageCacheTest : public testing::Test {
protected:
    std::unique_ptr<GlWindow> m_window = GlWindow::open({.size = {8, 8}});
    MemoryFiles m_files{{"red.png", pngOf({4, 2}, kRed)}, {"broken.png", "?"}};
    ImageCache m_cache;
};

TEST_F(ImageCacheTest, SharesATextureForAsLongAsItIsHeld) {
    auto texture = m_cache.load("red.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(m_cache.load("red.png"), texture);
    EXPECT_EQ(m_files.readCount("red.png"), 1);

    const unsigned name = texture->name();
    texture.reset();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(ImageCacheTest, CompletesBackgroundLoadsOnDeliveryUnlessTheyWereDropped) {
    std::vector<std::shared_ptr<GlTexture>> loaded;
    const auto collect = [&](std::shared_ptr<GlTexture> texture) { loaded.push_back(std::move(texture)); };
    const auto first = m_cache.loadInBackground("red.png", collect);
    auto dropped = m_cache.loadInBackground("red.png", collect);
    const auto second = m_cache.loadInBackground("red.png", collect);
    const auto broken = m_cache.loadInBackground("broken.png", collect);
    dropped.reset();
    EXPECT_THAT(loaded, testing::IsEmpty());

    m_cache.waitUntilIdle();
    const auto red = m_cache.load("red.png");
    EXPECT_THAT(loaded, testing::ElementsAre(red, red, nullptr));
    EXPECT_EQ(m_files.readCount("red.png"), 1);

    EXPECT_FALSE(m_cache.load("absent.png"));
    EXPECT_THAT(m_cache.takeMissing(), testing::ElementsAre("absent.png", "broken.png"));
}

TEST_F(ImageCacheTest, TexturesComeBackInANewContext) {
    const auto texture = m_cache.load("red.png");
    ASSERT_TRUE(m_window->recreateContext());
    EXPECT_EQ(texture->name(), 0u);

    Engine::getInstance()->contextRecreated();
    EXPECT_EQ(firstTexelOf(texture->name()), kRed);
}

} // namespace
} // namespace qf
