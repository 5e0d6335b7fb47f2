#include "game/common/view/MsgboxMgr.h"

#include "game/common/view/PanelModal.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <limits>
#include <memory>

namespace qf {
namespace {

using testing::ElementsAre;

class MsgboxMgrTest : public testing::Test {
protected:
    ~MsgboxMgrTest() override {
        boxes.terminate();
        boxes.reopen(); // The tests after this one build their boxes again.
    }

    void push(BoxType type, const std::string& name, bool shows = true, int32_t times = 1) {
        boxes.pushMsgbox(
            type, owner,
            [=, this] {
                shown.push_back(name);
                return shows;
            },
            times);
    }
    void closeAll() {
        while (boxes.next(owner)) {
        }
    }

    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    IEventDispatcher owner;
    std::vector<std::string> shown;
};

/// A box class as the list names it, without a layout.
struct ListedBox final : PanelModal {
    QF_RTTI(ListedBox, PanelModal);
    static bool initialize() {
        if (!instance)
            instance = std::make_unique<ListedBox>();
        return true;
    }
    static void terminate() { instance.reset(); }
    static ListedBox* findInstance() { return instance.get(); }
    static ListedBox* getInstance() { return initialize(), instance.get(); }
    void onGameReset() {}

    static inline std::unique_ptr<ListedBox> instance;
};

TEST_F(MsgboxMgrTest, FindsAListedBoxByItsClassNameAndBuildsItOnlyWhenItIsToOpen) {
    boxes.initialize([](MsgboxMgr& listed) { listed.add<ListedBox>(); });
    EXPECT_EQ(boxes.findBox("ListedBox"), nullptr) << "closing or refreshing builds nothing";
    PanelModal* box = boxes.getBox("ListedBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, ListedBox::findInstance());
    EXPECT_EQ(boxes.findBox("ListedBox"), box);

    const ExpectedError unlisted("No box class MsgBoxUnlisted is listed");
    EXPECT_EQ(boxes.getBox("MsgBoxUnlisted"), nullptr);
}

TEST_F(MsgboxMgrTest, ShowsTheLowestTypeFirstAndSkipsWhatHasNothingToShow) {
    push(BoxType::LevelUp, "level");
    push(BoxType::MazeOver, "maze 1");
    push(BoxType::MazeOver, "maze 2");
    push(BoxType::CombatResult, "nothing", false);
    EXPECT_THAT(shown, ElementsAre("level"));

    EXPECT_FALSE(boxes.next(IEventDispatcher())) << "only the owner advances the queue";
    boxes.next(owner);
    closeAll();
    EXPECT_THAT(shown, ElementsAre("level", "nothing", "maze 1", "maze 2"));
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());
}

// A box that shows outside the queue while another's entry is showing: closing it must not retire that entry, and
// its own waiting entry must not show it a second time.
TEST_F(MsgboxMgrTest, ABoxShownOutsideTheQueueDropsItsWaitingEntryAndRetiresNoOther) {
    IEventDispatcher booty;
    push(BoxType::LevelUp, "level");
    boxes.pushMsgbox(BoxType::SelectBooty, booty, [this] {
        shown.push_back("booty");
        return true;
    });
    boxes.pushMsgbox(BoxType::SelectBooty, booty, [this] {
        shown.push_back("booty again");
        return true;
    });
    EXPECT_TRUE(boxes.drop(booty));
    EXPECT_FALSE(boxes.next(booty)) << "the showing entry is another's";
    EXPECT_FALSE(boxes.drop(booty)) << "nothing of it waits any more";
    closeAll();
    EXPECT_THAT(shown, ElementsAre("level"));
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());
}

// A box taken off the modal layer without its own close, as the store takes every box away: the queue goes on past a
// box, but a showing entry whose owner is no window waits for that owner.
TEST_F(MsgboxMgrTest, ABoxTakenAwayCountsAsClosedButAnOwnerThatIsNoWindowIsWaitedFor) {
    ListedBox taken;
    boxes.pushMsgbox(BoxType::FirstReward, taken, [this] {
        shown.push_back("taken");
        return true;
    });
    push(BoxType::LevelUp, "level");
    EXPECT_TRUE(boxes.moveOnFromTakenBox());
    EXPECT_FALSE(boxes.moveOnFromTakenBox()) << "the level-up's owner is no window";
    EXPECT_FALSE(boxes.isMsgBoxMgrEmpty());
    closeAll();
    EXPECT_THAT(shown, ElementsAre("taken", "level"));
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());
}

TEST_F(MsgboxMgrTest, GuardsNestAndOnlyALeadingTutorialPassesThem) {
    Guard fight = boxes.holdClosed();
    Guard draw = boxes.holdClosed();
    push(BoxType::Tutorial, "first tutorial");
    boxes.next(owner);
    push(BoxType::LevelUp, "level");
    push(BoxType::Tutorial, "second tutorial");
    fight.release();
    EXPECT_THAT(shown, ElementsAre("first tutorial"));

    draw = {};
    closeAll();
    EXPECT_THAT(shown, ElementsAre("first tutorial", "level", "second tutorial"));
}

TEST_F(MsgboxMgrTest, APausedTypeIsHeldUntilItResumesAndARestartKeepsThePauseAndWhatItHolds) {
    boxes.pauseMsgbox(BoxType::LevelUp);
    push(BoxType::LevelUp, "held");
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());
    EXPECT_FALSE(boxes.hasMsgBoxByType(BoxType::LevelUp));
    EXPECT_TRUE(boxes.resumeMsgbox(BoxType::LevelUp));
    EXPECT_FALSE(boxes.resumeMsgbox(BoxType::LevelUp)) << "no longer paused";
    closeAll();

    // A restart forgets the queue, not the pauses nor the entries that they hold.
    boxes.pauseMsgbox(BoxType::FunctionUnlock);
    Guard pause = boxes.holdPaused(BoxType::LevelUp);
    push(BoxType::LevelUp, "held by the guard");
    push(BoxType::FunctionUnlock, "held by the pause");
    push(BoxType::Achievement, "queued");
    boxes.reset();
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());
    EXPECT_TRUE(boxes.isPauseMsgBoxByType(BoxType::LevelUp));
    EXPECT_TRUE(boxes.isPauseMsgBoxByType(BoxType::FunctionUnlock));
    push(BoxType::LevelUp, "pushed after the restart");
    pause.release();
    closeAll();
    boxes.resumeMsgbox(BoxType::FunctionUnlock);
    closeAll();
    EXPECT_THAT(shown,
                ElementsAre("held", "queued", "held by the guard", "pushed after the restart", "held by the pause"));
}

// A reward of many copies shows one box after another in its place, and costs one entry however many there are.
TEST_F(MsgboxMgrTest, AnEntryOfSeveralShowingsShowsThemInItsPlaceOneAfterAnother) {
    push(BoxType::LevelUp, "copy", true, 3);
    push(BoxType::LevelUp, "later");
    EXPECT_TRUE(boxes.pushMsgbox(BoxType::FunctionUnlock, owner, [] { return true; }, 0)) << "a push never fails";
    EXPECT_TRUE(boxes.pushMsgbox(BoxType::FunctionUnlock, owner, [] { return true; }, -1));
    push(BoxType::MazeOver, "failing", false, 2);
    EXPECT_THAT(shown, ElementsAre("copy"));
    boxes.next(owner);
    closeAll();
    EXPECT_THAT(shown, ElementsAre("copy", "failing", "copy", "copy", "later"))
        << "a box that has nothing to show is not asked again";
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());

    shown.clear();
    push(BoxType::LevelUp, "countless", true, std::numeric_limits<int32_t>::max());
    boxes.next(owner);
    EXPECT_THAT(shown, ElementsAre("countless", "countless"));
    EXPECT_TRUE(boxes.drop(owner)) << "the showings left go, the showing one stays";
    closeAll();
    EXPECT_THAT(shown, ElementsAre("countless", "countless"));
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty());
}

} // namespace
} // namespace qf
