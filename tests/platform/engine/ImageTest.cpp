#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/KeptTexels.h"
#include "platform/engine/SdlSurface.h"
#include "platform/engine/Texels.h"
#include "platform/gl/Gl.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <SDL_image.h>

#include <chrono>
#include <thread>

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

/// The bytes of a file without alpha, of one colour: a JPEG or a PNG of three channels.
std::string opaqueFileOf(PixelSize size, Rgba color, bool jpeg) {
    constexpr int kRgbBits = 24;
    constexpr int kJpegQuality = 95;
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, kRgbBits, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    const TempFolder folder;
    const std::string path = folder.path("image");
    EXPECT_EQ(jpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), path.c_str()),
              0);
    return folder.read("image");
}

TEST(Image, GivesFilesWithoutAlphaOpaquePixels) {
    constexpr Rgba kOrange{200, 100, 50, 255};
    constexpr int kJpegError = 4;
    for (const bool jpeg : {false, true}) {
        const auto image = Image::decode(asBytes(opaqueFileOf({5, 3}, kOrange, jpeg)));
        ASSERT_TRUE(image) << jpeg;
        EXPECT_EQ(image->size(), (PixelSize{5, 3}));
        for (const Rgba pixel : image->pixels()) {
            EXPECT_EQ(pixel.a, 255);
            EXPECT_NEAR(pixel.r, kOrange.r, jpeg ? kJpegError : 0);
            EXPECT_NEAR(pixel.b, kOrange.b, jpeg ? kJpegError : 0);
        }
    }
}

TEST(Image, ACopyOfADecodedImageHasPixelsOfItsOwn) {
    const auto decoded = Image::decode(asBytes(pngOf({2, 2}, kBlack)));
    ASSERT_TRUE(decoded);
    Image copy = *decoded;
    copy.pixel(1, 1) = kRed;
    EXPECT_EQ(decoded->pixel(1, 1), kBlack);

    Image moved = std::move(copy);
    EXPECT_EQ(moved.pixel(1, 1), kRed);
    copy = moved;
    EXPECT_EQ(copy, moved);
}

TEST(Texels, HoldGreyPicturesAsGreyAndAlphaUnlessOnePixelHasAColour) {
    constexpr Rgba kGrey{90, 90, 90, 40};
    const auto colouredAt = [&](PixelSize size, int x, int y, Rgba colour) {
        Image image(size, kGrey);
        image.pixel(x, y) = colour;
        return Texels(std::move(image));
    };
    // Pictures larger and smaller than a block of the scan, a colour in the first, a middle and the last pixel.
    for (const PixelSize size : {PixelSize{3, 2}, PixelSize{37, 29}}) {
        for (const auto [x, y] : {std::pair{0, 0}, std::pair{size.width / 2, size.height / 2},
                                  std::pair{size.width - 1, size.height - 1}}) {
            for (const Rgba colour : {Rgba{91, 90, 90, 40}, Rgba{90, 91, 90, 40}, Rgba{90, 90, 91, 40}})
                EXPECT_FALSE(colouredAt(size, x, y, colour).isGrey()) << x << "," << y;
            const Texels grey = colouredAt(size, x, y, Rgba{7, 7, 7, 200});
            ASSERT_TRUE(grey.isGrey());
            const auto* texels = static_cast<const GreyAlpha*>(grey.data());
            EXPECT_EQ(texels[y * size.width + x].grey, 7);
            EXPECT_EQ(texels[y * size.width + x].alpha, 200);
            EXPECT_EQ(texels[0].grey, x == 0 && y == 0 ? 7 : 90);
        }
    }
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

// The main thread decodes what it needs at once while the decoder works through the pictures wanted later; both
// come from files with and without alpha, which SDL decodes in pixel formats that its surfaces share.
TEST_F(ImageCacheTest, DecodesOnTheMainThreadWhileTheDecoderWorks) {
    constexpr int kPictures = 24;
    const std::string files[] = {pngOf({3, 3}, kRed), opaqueFileOf({3, 3}, kRed, false),
                                 opaqueFileOf({3, 3}, kRed, true)};
    std::vector<std::shared_ptr<GlTexture>> loaded;
    std::vector<ImageCache::Request> requests;
    for (int picture = 0; picture < kPictures; ++picture) {
        const std::string path = formatText("later/#0", picture);
        m_files.add(path, files[picture % std::size(files)]);
        requests.push_back(m_cache.loadInBackground(path, [&](auto texture) { loaded.push_back(texture); }));
    }
    for (int picture = 0; picture < kPictures; ++picture) {
        const auto image = Image::decode(asBytes(files[picture % std::size(files)]));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), (PixelSize{3, 3}));
    }
    m_cache.waitUntilIdle();
    EXPECT_EQ(loaded.size(), kPictures);
    EXPECT_THAT(loaded, testing::Each(testing::NotNull()));
}

// A picture loaded ahead is read once, behind the frames: its first load waits for it if it has not come, takes it as
// it is, and reads the file anew only when it could not be loaded. One that nobody asks for is let go when dropped.
TEST_F(ImageCacheTest, APictureLoadedAheadIsTakenByItsFirstLoad) {
    m_cache.loadAhead("red.png");
    m_cache.loadAhead("red.png");
    const auto texture = m_cache.load("red.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(firstTexelOf(texture->name()), kRed);
    EXPECT_EQ(m_files.readCount("red.png"), 1);
    EXPECT_TRUE(m_cache.isIdle());
    EXPECT_EQ(m_cache.load("red.png"), texture);

    m_cache.loadAhead("broken.png");
    EXPECT_FALSE(m_cache.load("broken.png"));
    EXPECT_EQ(m_files.readCount("broken.png"), 2);
    EXPECT_THAT(m_cache.takeMissing(), testing::ElementsAre("broken.png"));

    m_files.add("kept.png", pngOf({2, 2}, kRed));
    m_cache.loadAhead("kept.png");
    m_cache.waitUntilIdle();
    m_cache.dropAhead("kept.png");
    EXPECT_TRUE(m_cache.load("kept.png"));
    EXPECT_EQ(m_files.readCount("kept.png"), 2);
}

// Waiting for some background loads delivers those alone, in the order asked; the rest come with the frames.
TEST_F(ImageCacheTest, WaitingForSomeLoadsLeavesTheOthersToTheFrames) {
    std::vector<std::string> loaded;
    std::vector<ImageCache::Request> requests;
    for (const char* path : {"first.png", "second.png", "third.png"}) {
        m_files.add(path, pngOf({2, 2}, kRed));
        requests.push_back(m_cache.loadInBackground(path, [&loaded, path](auto texture) {
            EXPECT_TRUE(texture) << path;
            loaded.emplace_back(path);
        }));
    }
    m_cache.waitFor({"third.png", "absent.png", "first.png"});
    EXPECT_THAT(loaded, testing::ElementsAre("third.png", "first.png"));
    EXPECT_FALSE(m_cache.isIdle());

    m_cache.waitUntilIdle();
    EXPECT_THAT(loaded, testing::ElementsAre("third.png", "first.png", "second.png"));
}

// A picture loaded at once reads back what was kept of it, and so does its texture in a new context; one that it had
// to decode is kept by the decoding thread, so that the frame does not wait for the device.
TEST_F(ImageCacheTest, ALoadAtOnceReadsTheKeptPictureAndHasOneThatItDecodedKept) {
    constexpr Rgba kGreen{0, 255, 0, 255};
    const TempFolder folder;
    const std::string red = pngOf({256, 256}, kRed);
    m_files.add("large.png", red);
    m_cache.keepDecodedPictures(folder.path());
    const KeptTexels kept(folder.path("decoded"));
    ASSERT_TRUE(m_cache.load("large.png"));
    m_cache.waitUntilIdle();
    ASSERT_TRUE(kept.find("large.png", asBytes(red)));

    // Kept texels changed behind the cache's back show where it reads them.
    Texels green(Image({256, 256}, kGreen));
    ASSERT_TRUE(kept.keep("large.png", asBytes(red), green));
    ImageCache again;
    again.keepDecodedPictures(folder.path());
    const auto texture = again.load("large.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(firstTexelOf(texture->name()), kGreen);
    ASSERT_TRUE(m_window->recreateContext());
    Engine::getInstance()->contextRecreated();
    EXPECT_EQ(firstTexelOf(texture->name()), kGreen);

    // A small picture is decoded each time, as it is about as quick as reading it back.
    m_cache.load("red.png");
    m_cache.waitUntilIdle();
    EXPECT_FALSE(kept.find("red.png", asBytes(pngOf({4, 2}, kRed))));
}

/// What a texture of the current GL context holds, bottom row first.
Image texelsOf(const GlTexture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    Image texels = Image::readFrame(texture.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

/// Counts the bands of rows uploaded, and calls `onBand` before each.
class BandWatch {
public:
    explicit BandWatch(std::function<void()> onBand) : m_saved(gl.TexSubImage2D) {
        s_onBand = std::move(onBand);
        s_bands = 0;
        s_upload = m_saved;
        gl.TexSubImage2D = [](GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                              GLenum format, GLenum type, const void* pixels) {
            s_onBand();
            ++s_bands;
            s_upload(target, level, x, y, width, height, format, type, pixels);
        };
    }
    BandWatch(const BandWatch&) = delete;
    BandWatch& operator=(const BandWatch&) = delete;
    ~BandWatch() {
        gl.TexSubImage2D = m_saved;
        s_onBand = {};
    }

    int bands() const { return s_bands; }

private:
    static inline std::function<void()> s_onBand;
    static inline int s_bands = 0;
    static inline decltype(gl.TexSubImage2D) s_upload = nullptr;
    decltype(gl.TexSubImage2D) m_saved;
};

// A picture larger than a frame's upload goes up a band of rows a frame, and is seen by nobody until it is full; a
// wait for it uploads the rest at once. Either way it holds what a load at once gives.
TEST_F(ImageCacheTest, APictureLargerThanAFramesUploadGoesUpInBands) {
    constexpr PixelSize kSize{4, 6};
    constexpr int kRowsAFrame = 2;
    constexpr Rgba kGreen{0, 255, 0, 255};
    Image picture(kSize, kRed);
    for (int y = kSize.height / 2; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x)
            picture.pixel(x, y) = kGreen;
    }
    const TempFolder folder;
    ASSERT_TRUE(picture.savePng(folder.path("tall.png")));
    m_files.add("tall.png", folder.read("tall.png"));
    const Image whole = texelsOf(*m_cache.load("tall.png"));

    for (const bool waits : {false, true}) {
        ImageCache cache(kRowsAFrame * kSize.width * sizeof(Rgba));
        std::vector<std::shared_ptr<GlTexture>> loaded;
        const BandWatch watch([&] { EXPECT_THAT(loaded, testing::IsEmpty()); });
        const auto request = cache.loadInBackground("tall.png", [&](auto texture) { loaded.push_back(texture); });
        // Frames, until the decoder has done its part and the picture has gone up as far as asked.
        const auto runFramesUntil = [&cache](const std::function<bool()>& done) {
            constexpr int kMostFrames = 1000;
            for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                cache.deliver();
            }
        };
        runFramesUntil([&] { return watch.bands() > 0; });
        if (waits)
            cache.waitFor(std::vector<std::string>{"tall.png"});
        runFramesUntil([&] { return !loaded.empty(); });
        EXPECT_EQ(watch.bands(), waits ? 2 : kSize.height / kRowsAFrame) << waits;
        ASSERT_THAT(loaded, testing::ElementsAre(testing::NotNull()));
        EXPECT_EQ(texelsOf(*loaded[0]), whole);
        EXPECT_TRUE(cache.isIdle());
    }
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
