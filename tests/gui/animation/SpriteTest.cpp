/*
 * Plays frame-by-frame sprites described by a short XML file and records what they report. Each
 * test passes its frames to show, which writes the file, loads the sprite and collects keys and
 * event names in one list, so their order can be compared. Frames last 100 milliseconds and a step
 * is 0.11 seconds, so each step moves on by one frame. Unlike the skeleton tests, stepping only
 * updates, because a sprite advances without being drawn.
 */
#include "gui/animation/AnimationParsers.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/render/ITextureProvider.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

namespace qf {
namespace {

using testing::ElementsAre;

class SpriteTest : public GuiTest {
protected:
    // A state of 1 has the sprite playing as soon as it is loaded, so the tests that pass an odd
    // state never call start. The scale_x of 2 doubles widths on the screen but not heights.
    Sprite* show(const std::string& frames, int state = 0) {
        files.add("sprites/a.xml", R"(<a imagePath="a.png" width="64" height="64" scale_x="2">)" + frames + "</a>");
        auto* sprite = load<Sprite>(R"(<Sprite x="100" y="100"><sprite_file value="sprites/a.xml"/>
                                       <sprite_state value=")" +
                                    std::to_string(state) + R"("/></Sprite>)");
        for (const auto& name : {SpriteEvent::ANIMATION_KEY, SpriteEvent::LOOP_COMPLETE, SpriteEvent::STOP}) {
            sprite->registerEvent(name, sprite, [this](const SpriteEvent& event) {
                // A key event is recorded by its key and the others by their name, so keys in
                // these tests must not be named like an event.
                events.emplace_back(event.key.empty() ? event.getName() : event.key);
            });
        }
        return sprite;
    }

    void step(int times, float seconds = 0.11f) {
        while (times-- > 0)
            ui().systemUpdate(seconds);
    }

    MemoryFiles files{{"sprites/a.png", pngOf({4, 4}, {255, 0, 0, 255})}};
    std::vector<std::string> events;
};

TEST_F(SpriteTest, PlaysItsPassesWithTheirKeysAndRestsOnTheLastFrame) {
    Sprite* sprite = show(R"(<sprite dr="100" key="a"/><sprite dr="100"/><sprite dr="100" key="b"/>)");
    EXPECT_TRUE(sprite->start(2));
    EXPECT_FALSE(sprite->start(5));
    step(1, 0.25f);
    // One update moves on by one frame at most, even though 0.25 seconds would cover two and a
    // half.
    EXPECT_EQ(sprite->getFrameIndex(), 1);
    step(8);
    EXPECT_THAT(events, ElementsAre("a", "b", "LOOP_COMPLETE", "a", "b", "LOOP_COMPLETE", "STOP"));
    EXPECT_EQ(sprite->getFrameIndex(), 2);
}

TEST_F(SpriteTest, ARestartWhilePlayingBeginsAgainAndBringsItsKeysAgain) {
    Sprite* sprite = show(R"(<sprite dr="100" key="a"/><sprite dr="100"/><sprite dr="100"/>)");
    EXPECT_TRUE(sprite->start(1));
    step(2);
    // Unlike start, which returns false while the sprite is playing, restart goes back to frame 0,
    // and the key of that frame is reported a second time.
    EXPECT_TRUE(sprite->restart(1));
    EXPECT_EQ(sprite->getFrameIndex(), 0);
    step(6);
    EXPECT_THAT(events, ElementsAre("a", "a", "LOOP_COMPLETE", "STOP"));
}

TEST_F(SpriteTest, JumpsBackForEverAtTheTimeScaleAndSurvivesABadIndex) {
    Sprite* sprite = show(R"(<sprite dr="100"/><sprite dr="100" nF="-7"/><sprite dr="100" nF="1"/>)", 1);
    SpriteMgr::getInstance()->setTimeScale(2);
    // At a time scale of 2 each step counts as 0.102 seconds, just over one frame. The index goes
    // 0, 1, 2 and back to 1: the -7 is treated as no jump, and the last frame jumps to 1.
    step(3, 0.051f);
    // The manager is shared, so the scale must be reset for the tests that follow.
    SpriteMgr::getInstance()->setTimeScale(1);
    EXPECT_EQ(sprite->getFrameIndex(), 1);
    sprite->setFrameIndex(99);
    step(9);
    EXPECT_TRUE(sprite->stop());
    step(1);
    // A movement that keeps jumping back never completes a pass, and stopping it by hand reports
    // nothing either.
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(sprite->getFrameIndex(), 0);
}

TEST_F(SpriteTest, AJumpPastTheEndEndsThePassWithoutTheKeysOfTheFramesItSkips) {
    // The last index is 2, so a jump to 3 ends the pass after its first frame.
    Sprite* sprite = show(R"(<sprite dr="100" key="a" nF="3"/><sprite dr="100" key="b"/><sprite dr="100" key="c"/>)");
    EXPECT_TRUE(sprite->start(2));
    step(3);
    EXPECT_THAT(events, ElementsAre("a", "LOOP_COMPLETE", "a", "LOOP_COMPLETE", "STOP"));
}

TEST_F(SpriteTest, OneWithoutFramesEndsAtOnce) {
    show("")->start(Sprite::kForever);
    step(2);
    EXPECT_THAT(events, ElementsAre("STOP"));
}

TEST_F(SpriteTest, DrawsATurnedFrameInItsScaledBoxUntilItStops) {
    Sprite* sprite = show(R"(<sprite r="y" w="40" h="20" oX="10" oW="120"/>)", 5);
    // The width is oW times the scale, 120 * 2 = 240.
    EXPECT_EQ(sprite->getSize(), (Vector3{240, 100, 0}));
    // A turned frame takes its first corner from the right end of its 40-pixel width in the
    // 64-pixel picture.
    EXPECT_EQ(sprite->getSpriteData()->getFrames()[0].uvs[0], (Vector2{40 / 64.0f, 0}));
    // Turned, the frame is 20 wide and 40 high, and scaling makes it 40 by 40. It starts at x =
    // 100 + 10 * 2 = 120, so this point is near its lower left corner; unturned, the frame would
    // end at y = 120.
    EXPECT_THAT(pixelAt(122, 138), IsColor(0xFF0000));
    EXPECT_EQ(countPixels(driver.frame(), *sprite, 0xFF0000), 40 * 40);
    step(2);
    EXPECT_THAT(pixelAt(122, 138), IsColor(0x000000));
}

TEST_F(SpriteTest, AStoppedSpriteToldToHideVanishesInTheNextFrame) {
    Sprite* sprite = show(R"(<sprite w="40" h="40"/>)");
    EXPECT_GT(countPixels(driver.frame(), *sprite, 0xFF0000), 0);
    sprite->setSpriteState(Sprite::HiddenWhenStopped, true);
    EXPECT_EQ(countPixels(driver.frame(), *sprite, 0xFF0000), 0);
}

TEST_F(SpriteTest, RetriesAFileThatFailedAndReadsAGoodOneOnce) {
    const ExpectedError missing("load sprite file failed sprites/b.xml"), malformed("parse sprite file failed");
    Sprite sprite;
    EXPECT_FALSE(sprite.setSpriteData("sprites/b.xml") || sprite.start());
    files.add("sprites/b.xml", "<a><b></a>");
    EXPECT_FALSE(sprite.setSpriteData(sprite.getSpriteFile()));
    files.add("sprites/b.xml", R"(<a imagePath="a.png"/>)");
    EXPECT_TRUE(sprite.setSpriteData("sprites/b.xml") && sprite.setSpriteData("sprites/b.xml") && sprite.start());
    // The absent, the malformed and the good file are read once each. The second call with the
    // good file reads nothing.
    EXPECT_EQ(files.readCount("sprites/b.xml"), 3);
}

TEST_F(SpriteTest, RefusesAPictureOutsideItsFolder) {
    const ExpectedError outside("outside the folder");
    files.add("sprites/c.xml", R"(<a imagePath="../../a.png"/>)");
    Sprite sprite;
    EXPECT_FALSE(sprite.setSpriteData("sprites/c.xml"));
}

TEST_F(SpriteTest, PlaysUnseenWhileItsProviderHasNoImage) {
    struct Pending final : ITextureProvider {
        ITexture* getTexture(const Vector3&, uint32_t) override { return nullptr; }
    } provider;
    SpriteParser::setTextureProviderCallback([&](const auto&, const auto&) { return &provider; });
    Sprite* sprite = show(R"(<sprite w="40" h="40"/>)", 1);
    // The callback is shared and refers to the local provider, so it is cleared as soon as the
    // sprite has been parsed.
    SpriteParser::setTextureProviderCallback({});

    EXPECT_EQ(countPixels(driver.frame(), *sprite, 0xFF0000), 0);
    step(3);
    EXPECT_THAT(events, ElementsAre("LOOP_COMPLETE", "STOP"));
    EXPECT_EQ(provider.getUseCount(), 1);
    screen().removeChild(sprite);
    // The provider is a local, so the sprite must have given up its use and every reference before
    // the test returns.
    EXPECT_EQ(provider.getUseCount() + provider.getReferenceCount(), 0);
}

} // namespace
} // namespace qf
