/*
 * Derives what the crusade map displays from one state message, without keeping anything of its
 * own. Nodes below the current one are beaten, and a bit for each node in openedBoxes tells
 * whether its box has been taken; the states of boxes and adversaries follow from these two facts.
 * focusOf builds on those states for the nodes that a map holds, while nextFocusOf takes the next
 * step from HandlerCrusade.
 */
#include "game/dungeon/model/CrusadeMap.h"

#include "game/dungeon/model/HandlerCrusade.h"

#include <algorithm>

namespace qf::CrusadeMap {

Progress progressOf(const MsgGetCursadeStateResult& state) {
    // With first node 1, current node 4 and last node 10, 3 of 10 are passed. A current node of 11
    // gives 10 of 10.
    return {.passed = state.currentNode - state.firstNode, .total = state.lastNode - state.firstNode + 1};
}

TreasureState treasureState(const MsgGetCursadeStateResult& state, int32_t node) {
    // The range is tested before the shift, since shifting a 32-bit value by a negative count or
    // by 32 and more is undefined.
    if (node >= 0 && node <= HandlerCrusade::kLastBoxNode && (state.openedBoxes & (1u << static_cast<unsigned>(node))))
        return TreasureState::Opened;
    return node < state.currentNode ? TreasureState::Openable : TreasureState::Locked;
}

ChallengeState challengeState(const MsgGetCursadeStateResult& state, int32_t node, bool isBoxPending) {
    if (node < state.currentNode)
        return ChallengeState::Passed;
    return node == state.currentNode && !isBoxPending ? ChallengeState::Current : ChallengeState::Locked;
}

Focus focusOf(const MsgGetCursadeStateResult& state, std::span<const int32_t> treasureNodes,
              std::span<const int32_t> challengeNodes) {
    // One past the last node lies above every node of the chain, so it serves both as the start
    // for std::min and as the answer for none.
    const int32_t none = state.lastNode + 1;
    int32_t focus = none;
    bool isPending = false;
    for (const int32_t node : treasureNodes) {
        if (treasureState(state, node) == TreasureState::Openable) {
            isPending = true;
            focus = std::min(focus, node);
        }
    }
    if (!isPending) {
        for (const int32_t node : challengeNodes) {
            if (challengeState(state, node, false) == ChallengeState::Current)
                focus = std::min(focus, node);
        }
    }
    return {.node = focus, .isTreasure = isPending};
}

Focus nextFocusOf(const MsgGetCursadeStateResult& state) {
    const bool isBox = HandlerCrusade::getNextActionType(state) == HandlerCrusade::NextAction::OpenBox;
    // After the last adversary the current node is one past the last, which a Focus reads as none.
    return {.node = isBox ? state.currentNode - 1 : state.currentNode, .isTreasure = isBox};
}

} // namespace qf::CrusadeMap
