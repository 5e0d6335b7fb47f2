/*
 * Feeds server messages to the maze handler and checks the steps, board, lists and state it makes
 * of them. A roll answer and a batch of events turn into queued steps, which leave the queue
 * through popMovmentInfo, so reading them also uses them up. Info messages build the board, and a
 * fight's outcome or a direct call changes single cells. The handler is a singleton, so a test
 * starts on what the one before left, apart from what the fixture clears or replaces.
 */
#include "game/maze/model/HandlerMaze.h"

#include "net/IMsgMgr.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum E_MAZE_EVENT;

constexpr int16_t kCells = 14;

/// The handler as the message queue feeds it, with a board of 14 cells.
class HandlerMazeTest : public testing::Test {
protected:
    // The message manager comes up before the handler and goes down after it, so it is there for
    // the handler's whole run.
    HandlerMazeTest() {
        IMsgMgr::getInstance()->initialize();
        maze.initialize();
        // The singleton keeps the maze of the test before across a reset: a full answer of nothing replaces it.
        deliverMessage(MsgMazeInfo());
        MsgMazeStatus status;
        status.status = {.mazeId = 1, .state = 1, .cellTotal = kCells};
        deliverMessage(status);
    }

    ~HandlerMazeTest() override {
        maze.terminate();
        // terminate() leaves queued steps where they are; reset() is what keeps them from reaching
        // the next test through the singleton.
        maze.reset();
        IMsgMgr::getInstance()->terminate();
    }

    // The position is the cell the roll starts from, not the one it reaches: position 1 with 3
    // points leads to cell 4.
    void roll(int16_t position, uint8_t points, MsgMazeRollDice::Result result = MsgMazeRollDice::Result::Ok) {
        MsgMazeRollDice answer;
        answer.position = position;
        answer.points = points;
        answer.result = result;
        deliverMessage(answer);
    }

    void events(std::vector<std::pair<E_MAZE_EVENT, int32_t>> records) {
        MsgMazeEvent message;
        for (const auto [type, param] : records)
            message.events.push_back({.type = static_cast<int16_t>(type), .param = param});
        deliverMessage(message);
    }

    /// Every step still queued, as type and position.
    std::vector<std::pair<E_MAZE_EVENT, int32_t>> drain() {
        // Popping takes the steps away, so a second call straight after gives an empty list. A
        // step's param is not kept here.
        std::vector<std::pair<E_MAZE_EVENT, int32_t>> steps;
        for (MOVMENT_INFO_tag step; maze.popMovmentInfo(step);)
            steps.emplace_back(step.type, step.position);
        return steps;
    }

    HandlerMaze& maze = *HandlerMaze::getInstance();
};

TEST_F(HandlerMazeTest, ARollStopsOnTheLastCellAndARefusedOneQueuesNothing) {
    roll(2, 5, MsgMazeRollDice::Result::Silent);
    EXPECT_THAT(drain(), ElementsAre());

    // With 14 cells the last index is 13, so a roll of 5 from cell 11 is cut to 2 moves.
    roll(11, 5);
    MOVMENT_INFO_tag step;
    ASSERT_TRUE(maze.popMovmentInfo(step));
    EXPECT_EQ(step.type, Roll);
    EXPECT_EQ(step.param, 2);
    EXPECT_EQ(step.position, kCells - 1);

    // From the last cell the roll is still queued, with 0 moves.
    roll(kCells - 1, 3);
    ASSERT_TRUE(maze.popMovmentInfo(step));
    EXPECT_EQ(step.param, 0);
}

TEST_F(HandlerMazeTest, EventsBecomeStepsWithTheirEffectsAndTheRollGoesFirst) {
    // The events may come ahead of the answer: the positions are worked out again once it is here.
    events(
        {{MonsterFight, 0}, {NextDice, 4}, {Ignored1, 0}, {Forward, 2}, {RivalFight, 0}, {FightLost, 1}, {Chest, 3}});
    EXPECT_EQ(maze.getMazeInfo().nextDice, 4);
    // From cell 1 a 3 leads to cell 4, where the monster is met, and Forward by 2 puts the rest of
    // the batch on cell 6. NextDice and Ignored1 queue no step. Both fights and the chest get an
    // EventEffect step just ahead of them.
    roll(1, 3);
    EXPECT_TRUE(maze.hasState(static_cast<MAZE_STATE>(MAZE_STATE_ANSWERED | MAZE_STATE_EVENTS_RECEIVED)));
    EXPECT_THAT(drain(), ElementsAre(Pair(Roll, 4), Pair(EventEffect, 4), Pair(MonsterFight, 4), Pair(Forward, 6),
                                     Pair(RandomEffect, 6), Pair(EventEffect, 6), Pair(RivalFight, 6),
                                     Pair(FightLost, 6), Pair(EventEffect, 6), Pair(Chest, 6)));

    // Without an answer to follow, each step keeps the cell it was met on: a lost fight walks back from there.
    roll(0, 2);
    drain();
    // The lost fight is met on cell 2 and goes back 1, so the chest after it lies on cell 1. In
    // the batch above, whose positions were worked out again, the same loss left the chest on cell
    // 6. Wait queues nothing.
    events({{FightLost, 1}, {Chest, 2}, {Wait, 0}});
    EXPECT_EQ(maze.getState(), MAZE_STATE_READY);
    EXPECT_THAT(drain(), ElementsAre(Pair(FightLost, 2), Pair(EventEffect, 1), Pair(Chest, 1)));
}

TEST_F(HandlerMazeTest, ABeatenRivalLeavesTheCellThatTheEventsWalkedTo) {
    MsgMazeInfo info;
    info.mazeId = 1;
    // Both cells hold type 7, Random. The roll ends on 4 and Forward leads on to 6, so the win has
    // to empty 6; going by the roll's target alone would clear 4 instead.
    info.cells = {{4, 7}, {6, 7}};
    deliverMessage(info);
    roll(1, 3);
    events({{Forward, 2}, {RivalFight, 0}});
    MsgMazeChangeUserInfo won;
    won.changeFlag = static_cast<int32_t>(EMazeChangeFlag::Won);
    deliverMessage(won);
    EXPECT_EQ(maze.getRoadPointType(6, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::Empty);
    EXPECT_EQ(maze.getRoadPointType(4, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::Random);
}

TEST_F(HandlerMazeTest, GainsWaitInTheQueueUntilShownAndGoldAndExperienceAreTakenTogether) {
    events({});
    events({{Gold, 100}, {Energy, 2}, {Experience, 30}, {Gold, 50}});
    events({{Gold, 7}});
    // The total runs over all the waiting batches: 100 + 50 + 7.
    EXPECT_EQ(maze.getTotalRewardByEvent(Gold), 157);
    EXPECT_EQ(maze.getTotalRewardByEvent(Energy), 2);

    // The empty batch goes unseen; the gold and experience leave the first batch, the last first.
    MOVMENT_INFO_tag step;
    // This pop takes the 100. The 50 and 30 left in that batch are then collected together, while
    // its Energy stays queued, and so does the 7, which belongs to a later batch.
    ASSERT_TRUE(maze.popMovmentInfo(step));
    EXPECT_EQ(step.type, Gold);
    std::vector<int32_t> taken;
    for (const MOVMENT_INFO_tag& spoil : maze.getMazeEventGoldExp())
        taken.push_back(spoil.param);
    EXPECT_THAT(taken, ElementsAre(50, 30));
    EXPECT_THAT(drain(), ElementsAre(Pair(Energy, testing::_), Pair(Gold, testing::_)));
    EXPECT_EQ(maze.getTotalRewardByEvent(Gold), 0);
}

TEST_F(HandlerMazeTest, AnUpdateOfTheSameMazeMergesItsCellsAndKeepsTheNextFace) {
    MsgMazeInfo info;
    info.mazeId = 1;
    info.nextDiceFace = 3;
    info.cells = {{3, 2}, {6, 6}};
    deliverMessage(info);
    // The message is reused, so the maze id and the face 3 go out again unchanged. Cell 8 joins
    // the board.
    info.marker = BatchMarker::Middle;
    info.cells = {{8, 7}};
    deliverMessage(info);

    info.marker = BatchMarker::Last;
    // The handler stays with face 3 although 5 is offered, but it takes the position and the
    // cells: cell 3 goes from type 2 to type 1, Empty.
    info.nextDiceFace = 5;
    info.position = 3;
    info.cells = {{3, 1}, {10, 4}};
    deliverMessage(info);
    const MazeInfo& merged = maze.getMazeInfo();
    EXPECT_EQ(merged.nextDice, 3);
    EXPECT_EQ(merged.position, 3);
    EXPECT_EQ(maze.getRoadPointType(3, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::Empty);
    EXPECT_EQ(maze.getRoadPointType(8, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::Random);
    EXPECT_EQ(maze.getRoadPointType(10, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::Chest3);

    // Another maze id replaces the board even though the marker is still Last: cell 8 is gone, and
    // the face 5 is now accepted.
    info.mazeId = 2;
    info.cells = {{4, 8}};
    deliverMessage(info);
    EXPECT_EQ(maze.getMazeInfo().nextDice, 5);
    EXPECT_EQ(maze.getRoadPointType(8, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::None);

    // A changed cell remembers what it held, so that a lost fight can put it back.
    maze.changeRoadPoint(4, E_MAZE_CELL_TYPE::Empty, false);
    EXPECT_EQ(maze.getLastChangedCell(), 4);
    EXPECT_EQ(maze.getLastChangedCellType(), E_MAZE_CELL_TYPE::Boss);
    // Cell 9 is not on this board, so there is nothing to remember and the record of cell 4 stays.
    maze.changeRoadPoint(9, E_MAZE_CELL_TYPE::Empty, false);
    EXPECT_EQ(maze.getLastChangedCell(), 4);
}

TEST_F(HandlerMazeTest, TheResetListNamesTheHighestMazeThatCanBeReset) {
    const auto resets = [this](std::vector<KEY_VAL> counts) {
        MsgMazeResetInfo message;
        message.resetCounts = std::move(counts);
        deliverMessage(message);
        return maze.getLastMapIdReset();
    };
    // Where no maze has a count, the highest listed id is named. A maze with a count goes before a
    // higher one without, so 3 beats 5. Id 0 is passed over even with a count, which leaves 4.
    EXPECT_EQ(resets({}), 0);
    EXPECT_EQ(resets({{3, 0}, {5, 0}}), 5);
    EXPECT_EQ(resets({{3, 2}, {5, 0}}), 3);
    EXPECT_EQ(resets({{0, 1}, {4, 0}}), 4);
    // The last list stands alone: the total is its 1, without the 2 of the list before.
    EXPECT_EQ(maze.getTotalResetCount(), 1);
}

TEST_F(HandlerMazeTest, TheFirstListOfOpenedMazesIsKnownAndALaterOneMarksWhatIsNew) {
    MsgMazeOpenMap opened;
    opened.mazeIds = {1, 2};
    deliverMessage(opened);
    // Maze 3 is marked known ahead of the list that names it, so that list must leave the mark
    // alone and flag 4 only.
    maze.updateMazeStatus(3, HandlerMaze::kKnown);
    opened.mazeIds = {1, 2, 3, 4};
    deliverMessage(opened);
    EXPECT_THAT(maze.getOpenedMazes(), ElementsAre(Pair(1, HandlerMaze::kKnown), Pair(2, HandlerMaze::kKnown),
                                                   Pair(3, HandlerMaze::kKnown), Pair(4, HandlerMaze::kNewlyOpened)));
    maze.reset();
    opened.mazeIds = {4};
    deliverMessage(opened);
    EXPECT_THAT(maze.getOpenedMazes(), ElementsAre(Pair(4, HandlerMaze::kKnown)));
}

// A restart forgets the steps still to show and the lists that the next login brings again; the maze the player stood
// in, its board and its rival stay until the next answers replace them. Ending the game only stops the roll.
TEST_F(HandlerMazeTest, AResetForgetsTheStepsAndListsAndKeepsTheMazeAndItsRival) {
    MsgMazeInfo info;
    info.mazeId = 1;
    info.position = 5;
    info.cells = {{6, 6}};
    deliverMessage(info);
    MsgMazeChangeUserInfo rival;
    rival.changeFlag = static_cast<int32_t>(EMazeChangeFlag::Lost);
    rival.rivalHeroId = 7;
    deliverMessage(rival);
    MsgMazeOpenMap opened;
    opened.mazeIds = {1};
    deliverMessage(opened);
    MsgMazeResetInfo resets;
    resets.resetCounts = {{1, 2}};
    deliverMessage(resets);
    // The roll's target, cell 7, belongs to the queued step; the maze's own position is still 5
    // when it is checked below.
    roll(5, 2);
    events({{Gold, 10}});

    maze.reset();
    EXPECT_EQ(maze.getStatus().cellTotal, kCells);
    EXPECT_EQ(maze.getMazeInfo().position, 5);
    EXPECT_EQ(maze.getRoadPointType(6, E_MAZE_CELL_TYPE::None), E_MAZE_CELL_TYPE::Monster);
    EXPECT_EQ(maze.getChangeFlag(), EMazeChangeFlag::Lost);
    EXPECT_EQ(maze.getRivalInfo().heroDefId, 7);
    EXPECT_THAT(drain(), ElementsAre());
    EXPECT_THAT(maze.getOpenedMazes(), ElementsAre());
    EXPECT_EQ(maze.getTotalResetCount(), 0);

    events({{Gold, 10}});
    maze.gotoMazeState(MAZE_STATE_READY);
    maze.terminate();
    EXPECT_EQ(maze.getState(), MAZE_STATE_IDLE);
    EXPECT_EQ(maze.getTotalRewardByEvent(Gold), 10);
    // The destructor terminates the handler once more, so it is started again to keep the calls in
    // pairs.
    maze.initialize();
}

} // namespace
} // namespace qf
