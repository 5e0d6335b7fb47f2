/*
 * Applies the time windows of mixing formulas and looks up which of the player's items fit a
 * material. The window functions depend only on the times passed in, whereas candidatesOf asks the
 * HandlerRole instance.
 */
#include "game/activity/model/CardMixRules.h"

#include "base/Saturating.h"
#include "game/role/model/HandlerRole.h"

namespace qf::CardMixRules {

bool isListed(const MIX::ActFormula& formula, int64_t now) {
    return saturatingSub(formula.endTime, now) > 0 && formula.startTime < now;
}

bool inDoubleWindow(int64_t doubleStart, int64_t doubleEnd, int64_t now) {
    // Unlike in isListed, the start second counts: a window from 100 to 200 holds for 100 to 199.
    return saturatingSub(doubleStart, now) <= 0 && saturatingSub(doubleEnd, now) > 0;
}

Countdown countdownOf(int64_t doubleStart, int64_t doubleEnd, int64_t end, int64_t now) {
    // The double window takes precedence, and end is not consulted while it runs.
    if (inDoubleWindow(doubleStart, doubleEnd, now))
        return {.inDoubleWindow = true, .secondsLeft = saturatingSub(doubleEnd, now), .running = true};
    // secondsLeft is not clamped at zero, so check running before showing it.
    return {.inDoubleWindow = false, .secondsLeft = saturatingSub(end, now), .running = saturatingSub(end, now) > 0};
}

std::vector<int32_t> candidatesOf(const MIX::Material& required) {
    const HandlerRole& role = *HandlerRole::getInstance();
    const bool sameType = isMode(required, MatchMode::SameType);
    if (!sameType && !isMode(required, MatchMode::SameStar))
        return {};
    // The mode decides what required.value means: a type to match or a star.
    if (isKind(required.itemKind, ERewardItemType::Card))
        return sameType ? role.getUnEquippedSameTypeCard(required.value)
                        : role.getUnEquippedSameStarCard(required.value);
    if (isKind(required.itemKind, ERewardItemType::Hero))
        return sameType ? role.getUnEquippedSameTypeHero(required.value)
                        : role.getUnEquippedSameStarHero(required.value);
    return {};
}

} // namespace qf::CardMixRules
