#include "gui/core/ModalFlags.h"
#include "gui/core/Panel.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/ITexture.h"
#include "gui/render/ITextureProvider.h"
#include "gui/style/ImageInfo.h"
#include "gui/style/PieceInfo.h"
#include "gui/style/StyleMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/ImageCache.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

constexpr uint32_t kGold = 0xF5D27A; // cs_gold
constexpr int kTolerance = 8;

/// A picture that is decoded only when the test lets it come.
class LateTexture final : public ITexture {
public:
    QF_RTTI(LateTexture, ITexture);

    explicit LateTexture(ITexture& real) : ITexture(real.getName(), real.getSize()), m_real(real) {}

    void arrive() {
        m_real.makeAvaiableNow();
        setPixelSize({static_cast<int>(m_real.getSize().x), static_cast<int>(m_real.getSize().y)});
        setTexState(TextureState::Created, true);
    }

    unsigned getHandler() override { return hasTexState(TextureState::Created) ? m_real.getHandler() : 0; }
    bool createTexture() override { return false; }
    void releaseTexture() override {}
    bool makeAvaiable() override { return hasTexState(TextureState::Created); }
    bool makeAvaiableNow() override { return hasTexState(TextureState::Created); }
    size_t getTexMemoryDataSize() const override { return 0; }

private:
    ITexture& m_real;
};

/// Hands out the late picture: the file is on the device, but its texture answers late.
class LateProvider final : public ITextureProvider {
public:
    QF_RTTI(LateProvider, ITextureProvider);

    explicit LateProvider(ITexture& real) : m_texture(real) { setReady(true); }

    ITexture* getTexture(const Vector3&, uint32_t) override { return &m_texture; }
    void arrive() { m_texture.arrive(); }

private:
    LateTexture m_texture;
};

class FirstDrawTest : public GuiTest {
protected:
    static std::unique_ptr<Panel> panel(const char* style, const Vector3& size) {
        auto panel = std::make_unique<Panel>();
        panel->setBgStyle(style);
        panel->setSize(size);
        return panel;
    }

    /// A frame as the engine draws it.
    static Rgba drawnAt(float x, float y) {
        Engine& engine = *Engine::getInstance();
        engine.draw();
        return colorAt(Image::readFrame(engine.frameSize()), x, y);
    }

    /// Declares the style "late_ember", the picture of "bg_ember" through a provider that answers late.
    LateProvider& declareLateStyle() {
        StyleMgr& styles = *StyleMgr::getInstance();
        const PieceInfo& ember = *styles.findPieceInfo("bg_ember");
        const ImageInfo& sheet = *ember.getImageInfo();
        ITexture& real = *IRenderSystem::getInstance()->createTexture2D(sheet.getPath(), "test", sheet.getSize(), 0);
        m_provider = std::make_unique<LateProvider>(real);
        const std::string directory = sheet.getPath().substr(0, sheet.getPath().rfind('/'));
        const std::string file = sheet.getPath().substr(directory.size() + 1);
        const auto number = [](float value) { return std::to_string(static_cast<int>(value)); };
        EXPECT_TRUE(styles.parseImagePieceFromXml(
            directory,
            "<list><ImageList><Image id='late_sheet' file_name='" + file + "' width='" + number(sheet.getSize().x) +
                "' height='" + number(sheet.getSize().y) + "'/></ImageList><PieceList><Piece id='late_piece' " +
                "image_id='late_sheet' x='" + number(ember.getPosition().x) + "' y='" + number(ember.getPosition().y) +
                "' width='" + number(ember.getSize().x) + "' height='" + number(ember.getSize().y) +
                "'/></PieceList></list>",
            "test", [this](const std::string&, const std::string&) { return m_provider.get(); }));
        EXPECT_TRUE(styles.parseBitmapStyleFromXml(
            "<list><BitmapStyle id='late_ember'><normal piece_id='late_piece'/></BitmapStyle></list>"));
        return *m_provider;
    }

    std::unique_ptr<LateProvider> m_provider;
};

// The screen change draws the new screen in the very next frame, whatever its pictures: one still on its way is
// left out of the frames that come before it, and the screen takes touches from the start.
TEST_F(FirstDrawTest, ANewScreenIsDrawnAndTouchedInTheVeryNextFrame) {
    load(R"(<Panel style="cs_gold" width="960" height="640"/>)");
    driver.frame();
    LateProvider& late = declareLateStyle();

    Screen next;
    Panel* background = next.addChild(panel("late_ember", {960, 640, 0}));
    ui().setCurrentScreen(&next);
    ui().systemUpdate(0); // The change of screens ends: no action plays.
    ASSERT_FALSE(ui().isScreenChanging());
    const Rgba withoutPicture = drawnAt(480, 320);
    EXPECT_FALSE(isNearColor(withoutPicture, kGold, kTolerance));
    EXPECT_EQ(ui().findTouchTarget({480, 320, 0}), background);

    late.arrive();
    const Rgba withPicture = drawnAt(480, 320);
    EXPECT_NE(withPicture, withoutPicture);
    EXPECT_FALSE(isNearColor(withPicture, kGold, kTolerance));
    ui().setCurrentScreen(&screen());
}

TEST_F(FirstDrawTest, ANewBoxTakesTouchesAtOnceAndShowsItsPictureOnceItHasCome) {
    load(R"(<Panel style="cs_gold" width="960" height="640"/>)");
    driver.frame();
    LateProvider& late = declareLateStyle();
    const std::unique_ptr<Panel> box = panel("late_ember", {300, 200, 0});
    ui().showModalWindow(box.get(), MODAL_KEEP_POSITION);
    EXPECT_THAT(drawnAt(150, 100), IsColor(kGold, kTolerance));
    EXPECT_EQ(ui().findTouchTarget({150, 100, 0}), box.get());

    late.arrive();
    EXPECT_FALSE(isNearColor(drawnAt(150, 100), kGold, kTolerance));
    ui().closeModalWindow(box.get());
}

// A picture that no texture holds yet is loaded in the draw that first needs it, with no screen held back for it.
TEST_F(FirstDrawTest, APictureIsLoadedInItsFirstDraw) {
    Screen shown;
    shown.addChild(panel("bg_lobby", {960, 640, 0}));
    ui().setCurrentScreen(&shown);
    driver.frame();
    const PieceInfo& ember = *StyleMgr::getInstance()->findPieceInfo("bg_ember");
    ASSERT_EQ(IRenderSystem::getInstance()->findTexture(ember.getImageInfo()->getPath()), nullptr);

    Screen next;
    next.addChild(panel("bg_ember", {960, 640, 0}));
    ui().setCurrentScreen(&next);
    ui().systemUpdate(0);
    const Rgba first = drawnAt(480, 320);
    ITexture* const texture = IRenderSystem::getInstance()->findTexture(ember.getImageInfo()->getPath());
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->hasTexState(TextureState::Created));
    EXPECT_EQ(first, drawnAt(480, 320));
    ui().setCurrentScreen(&screen());
}

TEST_F(FirstDrawTest, AScreenWithNoneDrawnBeforeItShowsItsPicturesOnItsFirstFrame) {
    ui().setCurrentScreen(nullptr);
    const Rgba empty = drawnAt(480, 320);
    Screen first;
    first.addChild(panel("bg_lobby", {960, 640, 0}));
    ui().setCurrentScreen(&first);
    const Rgba onFirstFrame = drawnAt(480, 320);
    EXPECT_EQ(onFirstFrame, colorAt(driver.frame(), 480, 320));
    EXPECT_NE(onFirstFrame, empty);
    ui().setCurrentScreen(&screen());
}

// Recycling armed in a frame runs at that frame's end: the pictures of the screen that left, not drawn in it, go.
TEST_F(FirstDrawTest, RecyclingArmedInAFrameLetsGoAtItsEndOfWhatItDidNotDraw) {
    Screen leaving;
    leaving.addChild(panel("bg_lobby", {960, 640, 0}));
    ui().setCurrentScreen(&leaving);
    driver.frame();
    ITexture* const lobby = StyleMgr::getInstance()->findPieceInfo("bg_lobby")->getTexture();
    ASSERT_TRUE(lobby && lobby->hasTexState(TextureState::Created));

    declareLateStyle();
    Screen next;
    next.addChild(panel("late_ember", {960, 640, 0}));
    ui().setCurrentScreen(&next);
    ui().systemUpdate(0);
    IRenderSystem::getInstance()->requestRecycling();
    drawnAt(480, 320);
    EXPECT_FALSE(lobby->hasTexState(TextureState::Created));
    ui().setCurrentScreen(&screen());
}

} // namespace
} // namespace qf
