/*
 * Checks the functions that turn a crusade state message into what the map shows: a box's state, a
 * fight's state, the node in focus and the progress. Each test builds a state with chainOf and
 * passes it straight in, so no handler, table or message delivery is needed. A state gives the
 * first and last node, the node to beat next and a mask in which bit n marks the box of node n as
 * opened.
 */
#include "game/dungeon/model/CrusadeMap.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using CrusadeMap::ChallengeState;
using CrusadeMap::Focus;
using CrusadeMap::TreasureState;

MsgGetCursadeStateResult chainOf(int first, int last, int current, uint32_t opened) {
    MsgGetCursadeStateResult state;
    state.firstNode = first;
    state.lastNode = last;
    state.currentNode = current;
    state.openedBoxes = opened;
    return state;
}

constexpr int32_t kNodes[] = {1, 2, 3, 4, 5};

TEST(CrusadeMap, EachNodeShowsHowFarTheChainHasComeAndTheFocusIsWhatComesNext) {
    const struct {
        const char* what;
        MsgGetCursadeStateResult state;
        TreasureState box2;
        ChallengeState adversary3;
        Focus focus;
        // With boxes 1 and 2 both waiting, the focus is box 1 and next is box 2, the one that
        // follows it. In the other cases no box waits and the two agree.
        Focus next;
    } cases[] = {
        {"at the start", chainOf(1, 5, 1, 0), TreasureState::Locked, ChallengeState::Locked, {1, false}, {1, false}},
        {"two beaten, no box opened: the lowest box first",
         chainOf(1, 5, 3, 0),
         TreasureState::Openable,
         ChallengeState::Locked,
         {1, true},
         {2, true}},
        {"two beaten, both opened: the third adversary",
         chainOf(1, 5, 3, 0b110),
         TreasureState::Opened,
         ChallengeState::Current,
         {3, false},
         {3, false}},
        {"all beaten and opened: nothing",
         chainOf(1, 5, 6, 0b111110),
         TreasureState::Opened,
         ChallengeState::Passed,
         {6, false},
         {6, false}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        // A waiting box holds back the current fight: with current 3 and boxes 1 and 2 closed,
        // node 3 is Locked, and with 0b110 it is Current.
        const bool isPending = example.focus.isTreasure;
        EXPECT_EQ(CrusadeMap::treasureState(example.state, 2), example.box2);
        EXPECT_EQ(CrusadeMap::challengeState(example.state, 3, isPending), example.adversary3);
        const Focus focus = CrusadeMap::focusOf(example.state, kNodes, kNodes);
        EXPECT_EQ(focus.node, example.focus.node);
        EXPECT_EQ(focus.isTreasure, example.focus.isTreasure);
        const Focus next = CrusadeMap::nextFocusOf(example.state);
        EXPECT_EQ(next.node, example.next.node);
        EXPECT_EQ(next.isTreasure, example.next.isTreasure);
    }
}

TEST(CrusadeMap, ProgressCountsTheBeatenOfTheWholeChain) {
    EXPECT_EQ(CrusadeMap::progressOf(chainOf(1, 15, 1, 0)).passed, 0);
    EXPECT_EQ(CrusadeMap::progressOf(chainOf(1, 15, 1, 0)).total, 15);
    // A finished chain has its current node one past the last, so 16 - 1 gives 15 beaten.
    EXPECT_EQ(CrusadeMap::progressOf(chainOf(1, 15, 16, 0)).passed, 15);
}

TEST(CrusadeMap, ANodeWithoutABitIsNeverShownOpened) {
    const MsgGetCursadeStateResult state = chainOf(30, 40, 35, ~0u);
    EXPECT_EQ(CrusadeMap::treasureState(state, 31), TreasureState::Opened);
    // The mask has 32 bits, so node 32 has none and stays Openable although all bits are set.
    EXPECT_EQ(CrusadeMap::treasureState(state, 32), TreasureState::Openable);
    // A map without the current adversary's node has no focus.
    const int32_t far[] = {39, 40};
    // Node 36 is not on this map, so the answer is lastNode + 1 = 41, the value a finished chain
    // would give.
    EXPECT_EQ(CrusadeMap::focusOf(chainOf(30, 40, 36, ~0u), far, far).node, 41);
}

} // namespace
} // namespace qf
