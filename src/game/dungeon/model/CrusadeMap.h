#pragma once

#include "protocol/messages/Crusade.h"

#include <span>

namespace qf {

/// How the crusade's map shows a state of the chain: its adversaries, the boxes behind them, the progress and the
/// node that the view centres on.
namespace CrusadeMap {

enum class ChallengeState : int32_t { Locked = 0, Current = 1, Passed = 2 };
enum class TreasureState : int32_t { Locked = 0, Openable = 1, Opened = 2 };

struct Progress {
    int32_t passed = 0;
    int32_t total = 0;
};

/// A node of either kind; one past the last node means none.
struct Focus {
    int32_t node = 0;
    bool isTreasure = false;
};

Progress progressOf(const MsgGetCursadeStateResult& state);
/// Opened while its bit says so, openable once its adversary is beaten. Only nodes 0 to 31 have bits.
TreasureState treasureState(const MsgGetCursadeStateResult& state, int32_t node);
/// The current adversary waits while a box of a beaten one is still shut.
ChallengeState challengeState(const MsgGetCursadeStateResult& state, int32_t node, bool isBoxPending);
/// The lowest openable box of those on the map, else the current adversary if the map has it, else none.
Focus focusOf(const MsgGetCursadeStateResult& state, std::span<const int32_t> treasureNodes,
              std::span<const int32_t> challengeNodes);
/// Where a view moves once the state has been fetched again after a fight or a box: the box of the node just
/// beaten while one is pending, else the current adversary.
Focus nextFocusOf(const MsgGetCursadeStateResult& state);

} // namespace CrusadeMap

} // namespace qf
