#pragma once

#include "protocol/messages/Mixing.h"
#include "protocol/records/Kinds.h"

#include <vector>

// The rules of card mixing that need no window: which formulas are listed, their countdowns, and which of the
// player's cards and heroes may serve as a material.

namespace qf::CardMixRules {

/// How a material names what it takes.
enum class MatchMode : int32_t { SameType = 2, SameStar = 3 };

/// The kind of a chosen material while its slot holds nothing.
constexpr int32_t kNothingPicked = 50;
/// The materials a formula takes; the last index of a slot.
constexpr int32_t kSlots = static_cast<int32_t>(MIX::Formula::kMaterials);

inline bool isMode(const MIX::Material& material, MatchMode mode) {
    return material.matchMode == static_cast<int32_t>(mode);
}
inline bool isKind(int32_t kind, ERewardItemType wanted) {
    return kind == static_cast<int32_t>(wanted);
}

/// Listed once its start has passed, until its end; both strict.
bool isListed(const MIX::ActFormula& formula, int64_t now);
/// Within the double-tip window: its start reached, its end not.
bool inDoubleWindow(int64_t doubleStart, int64_t doubleEnd, int64_t now);

/// What a formula's line shows: the double window's end while it runs, else the formula's.
struct Countdown {
    bool inDoubleWindow = false;
    int64_t secondsLeft = 0;
    /// False once the line is over.
    bool running = true;
};
Countdown countdownOf(int64_t doubleStart, int64_t doubleEnd, int64_t end, int64_t now);

/// The player's cards or heroes that may serve as the material, newest first: spare ones of the type, or of the
/// star whose usage is plain. Empty for a material of any other mode or kind.
std::vector<int32_t> candidatesOf(const MIX::Material& required);

} // namespace qf::CardMixRules
