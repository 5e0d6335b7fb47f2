/*
 * Builds a small skeleton from in-memory files and follows one bone through it. Tests of the
 * parser read the converted key frames from ConnectionData, while tests of playing collect the
 * bone's x in xs and the sprite's events in events. A step is 0.2 seconds, or 12 frames, so the
 * 30-frame movement from 0 to 100 gives x values of 40, 80 and 100. The sprite advances only when
 * it is drawn, which is why step renders before it updates. Pictures are read by a worker, so the
 * files must outlive that work.
 */
#include "base/math/UiMath.h"
#include "gui/animation/ConnectionData.h"
#include "gui/animation/FlashSprite.h"
#include "gui/render/VertexCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// What a key frame leaves out matters here: the second frame of slide has no y and keeps 10, and
// the second frame of swap has no dr and keeps 10. The last dI of swap is 2, one past the two
// pieces of the bone.
constexpr const char* kDocument = R"(<skeleton>
  <TextureAtlas><SubTexture name="p" width="40" height="20" pY="5"/><SubTexture name="q"/></TextureAtlas>
  <armatures><armature name="arm"><b name="hand"><d name="p"/><d name="q"/></b></armature></armatures>
  <animations><animation name="arm">
    <mov name="slide" dr="30"><b name="hand"><f x="0" y="10" dr="30"/><f x="100"/></b><b name="empty"/></mov>
    <mov name="swap"><b name="hand"><f kX="30" kY="45" dr="10"/><f x="100" twR="1" dI="1"/><f dI="2"/></b></mov>
  </animation></animations></skeleton>)";
// The piece is trimmed from 40 to 30 wide. The offset of 5 puts all ten missing pixels on the
// left: (40 - 30) / 2 + 5 = 10. Being rotated, it takes 20 by 30 pixels and so fits the 32 by 32
// picture.
constexpr const char* kFrames = R"(<plist><dict><key>frames</key><dict><key>p.png</key><dict>
  <key>frame</key><string>{{0,0},{30,20}}</string> <key>rotated</key><true/>
  <key>offset</key><string>{5,0}</string> <key>sourceSize</key><string>{40,20}</string></dict></dict></dict></plist>)";

class SkeletonTest : public GuiTest {
protected:
    SkeletonTest() : GuiTest({1600, 960}) {
        screen().setPosition({});
        for (const auto& name : {FlashSpriteEvent::START, FlashSpriteEvent::LOOP_COMPLETE, FlashSpriteEvent::STOP})
            sprite->registerEvent(name, sprite, [this](const IEvent& event) { events.emplace_back(event.getName()); });
    }

    // A skeleton's picture may still be on its way: the worker must be done reading before the files go.
    ~SkeletonTest() override { Engine::getInstance()->images().waitUntilIdle(); }

    void play(std::string_view movement, int loops) {
        sprite->play(movement, loops);
        // Setting the callback again replaces the earlier one, so a test that plays twice still
        // gets one x for each step.
        sprite->callBackCurrBoneFrame("hand", sprite, [this](const Armature::BONE_tag& bone) { xs.push_back(bone.x); });
    }

    void step(int times, float seconds = 0.2f) {
        while (times-- > 0) {
            ui().systemRender();
            ui().systemUpdate(seconds);
        }
    }

    static auto near(float x) { return FloatNear(x, 0.01f); }

    MemoryFiles files{
        {"s/arm.xml", kDocument}, {"s/arm.plist", kFrames}, {"s/arm.png", pngOf({32, 32}, {255, 0, 0, 255})}};
    // Must stay below files, because members are initialised in order and loading the sprite reads
    // them. The extension is not used as given: the .xml, .plist and .png of the same name are
    // what is read.
    FlashSprite* sprite = load<FlashSprite>(
        R"(<FlashSprite x="250" y="150" width="100" height="100"><sprite_file value="s/arm.any"/></FlashSprite>)");
    std::vector<std::string> events;
    std::vector<float> xs;
};

TEST_F(SkeletonTest, KeyFramesAreConvertedAndInheritWhatTheyLeaveOut) {
    ConnectionData& cache = *ConnectionData::getInstance();
    ASSERT_TRUE(cache.parseAnimationFile("s/arm.xml"));
    // The pivot is measured from the top in the document and from the bottom in the anchor: 1 - 5
    // / 20 = 0.75.
    EXPECT_EQ(cache.findTextureData("p")->anchor, (Vector2{0, 0.75f}));
    const auto& frames = cache.findAnimationData("arm")->findMovementData("swap")->bones.at("hand").frames;
    // Angles go from degrees to radians, and kY changes its sign: 45 becomes -PI / 4.
    EXPECT_THAT(frames[0].skew.y, near(-UiMath::PI / 4));
    EXPECT_THAT(frames[1].skew.x, near(UiMath::PIX2));
    EXPECT_EQ(frames[2].x, 100);
    // The first two frames last 10 each, the second by inheritance, so the third starts at 20.
    EXPECT_EQ(frames[2].startFrame, 20);
    EXPECT_EQ(frames[2].display, nullptr);

    files.add("s/cut.xml", "<skeleton><armatures></skeleton>");
    EXPECT_FALSE(cache.parseAnimationFile("s/cut.xml"));

    // A value beyond a float's range, or one that is no number at all, would put the bone nowhere.
    files.add("s/odd.xml", R"(<skeleton><animations><animation name="odd"><mov name="m"><b name="hand">
      <f x="5" y="-5" dr="1"/><f x="1e300" y="nan" dr="1"/><f x="-inf"/></b></mov></animation></animations></skeleton>)");
    ASSERT_TRUE(cache.parseAnimationFile("s/odd.xml"));
    for (const auto& frame : cache.findAnimationData("odd")->findMovementData("m")->bones.at("hand").frames)
        EXPECT_EQ((Vector2{frame.x, frame.y}), (Vector2{5, 5}));
}

TEST_F(SkeletonTest, CountsItsPassesAndPausesWhileHidden) {
    play("slide", 2);
    step(1);
    sprite->setVisible(false);
    // None of these five steps adds an x, and the movement goes on from 40 to 80 afterwards. A
    // finished pass starts the next from its beginning, so the overshoot of six frames is dropped
    // and x is 40 again.
    step(5);
    sprite->setVisible(true);
    step(7);
    EXPECT_THAT(xs, ElementsAre(near(40), near(80), near(100), near(40), near(80), near(100)));
    EXPECT_THAT(events, ElementsAre("START", "LOOP_COMPLETE", "LOOP_COMPLETE", "STOP"));
    EXPECT_EQ(sprite->getCurrentName(), "");
}

TEST_F(SkeletonTest, AnEndlessMovementWrapsAndIsNotRestartedByAnotherPlay) {
    play("slide", FlashSprite::kForever);
    step(2);
    play("slide", 1);
    step(2);
    // The third step reaches frame 36, six past the end, which wraps to 20. Had the second play
    // restarted the movement, that value would be 40.
    EXPECT_THAT(xs, ElementsAre(near(40), near(80), near(20), near(40)));
    // There is no movement with index 7. The call still returns true, but it ends the one that was
    // playing.
    EXPECT_TRUE(sprite->play(7, 1));
    EXPECT_FALSE(sprite->isPlaying());
}

TEST_F(SkeletonTest, AChangeOfPieceIsNotBlended) {
    play("swap", 1);
    // Frame 5 lies halfway to x = 100, yet x stays 0 because the next key frame shows another
    // piece. At frame 25 the bone has no piece, so the callback is not called and only two values
    // arrive.
    for (const int frame : {5, 15, 25})
        sprite->gotoFrame(frame);
    EXPECT_THAT(xs, ElementsAre(0, 100));
}

TEST_F(SkeletonTest, DrawsATrimmedPieceFromTheAnchorMirroredOrTurned) {
    play("slide", 1);
    sprite->gotoFrame(15);
    // The pivot is at (350, 210), and the piece reaches from 10 to 40 right of it, and from 5 above to 15 below.
    EXPECT_THAT(pixelAt(362, 207), IsColor(0xFF0000));
    EXPECT_THAT(pixelAt(388, 223), IsColor(0xFF0000));
    EXPECT_THAT(pixelAt(358, 207), IsColor(0x000000));
    sprite->setRotation(UiMath::PI_2);
    // A quarter turn about the window's centre (300, 200) takes the pivot to (290, 250), and the
    // piece then covers 275 to 295 across and 260 to 290 down.
    EXPECT_THAT(pixelAt(285, 275), IsColor(0xFF0000));
    sprite->setRotation(0);
    sprite->setSpriteState(FlashSprite::FlipX | FlashSprite::FlipY, true);
    // Mirrored both ways, the pivot is at (250, 190) and the piece covers 210 to 240 across and
    // 175 to 195 down.
    EXPECT_THAT(pixelAt(225, 185), IsColor(0xFF0000));
}

TEST_F(SkeletonTest, ABoneCallbackMayDestroyTheWindowAndTheFramesGoWithIt) {
    sprite->play(0, 0);
    // The callback is registered for the screen, as the sprite is destroyed while it runs. The
    // second step must then get by without the sprite.
    sprite->callBackCurrBoneFrame("hand", &screen(), [this] { screen().removeChild(sprite); });
    EXPECT_NE(SpriteFrameCache::getInstance()->findFrame("s/arm.plist", "p.png"), nullptr);
    step(2);
    EXPECT_EQ(SpriteFrameCache::getInstance()->findFrame("s/arm.plist", "p.png"), nullptr);
}

TEST_F(SkeletonTest, WithoutItsPictureTheSkeletonPlaysNothing) {
    files.remove("s/arm.png");
    files.add("u/arm.xml", kDocument);
    files.add("u/arm.plist", kFrames);
    files.add("u/arm.png", "no picture");
    for (const auto* path : {"s/arm.any", "u/arm.any"}) {
        SCOPED_TRACE(path);
        sprite->setSpriteFile(path);
        EXPECT_FALSE(sprite->play(0, 1));
        play("slide", 1);
        step(3);
        EXPECT_THAT(events, IsEmpty());
        EXPECT_THAT(xs, IsEmpty());
    }
    ImageCache& images = Engine::getInstance()->images();
    // The list of missing pictures is complete only when the worker has finished. A file that
    // cannot be decoded is listed like one that is absent.
    images.waitUntilIdle();
    EXPECT_THAT(images.takeMissing(), ElementsAre("s/arm.png", "u/arm.png"));
}

// A frame in which no window changed is handed on without drawing any, as in a release build: a play must have the
// sprite drawn, or it would never advance.
TEST_F(SkeletonTest, APlayOnAStillScreenIsDrawnAndAdvances) {
    struct Unchecked {
        VertexCache& cache = *VertexCacheMgr::getInstance();
        const bool wasChecking = cache.isCheckingKept();
        Unchecked() { cache.setCheckingKept(false); }
        ~Unchecked() { cache.setCheckingKept(wasChecking); }
    } unchecked;
    files.add("t/arm.xml", kDocument);
    files.add("t/arm.plist", kFrames);
    files.add("t/arm.png", pngOf({32, 32}, {0, 255, 0, 255}));

    step(4);
    play("slide", 1);
    step(5);
    sprite->setSpriteFile("t/arm.xml");
    // These steps let the screen come to rest with the new skeleton, so that the play itself has
    // to cause the redraw.
    step(4);
    play("slide", 1);
    step(5);
    EXPECT_THAT(xs, ElementsAre(near(40), near(80), near(100), near(40), near(80), near(100)));
    EXPECT_THAT(events, ElementsAre("START", "LOOP_COMPLETE", "STOP", "START", "LOOP_COMPLETE", "STOP"));
}

} // namespace
} // namespace qf
