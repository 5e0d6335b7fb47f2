/*
 * Holds a chosen amount between the player's steps or typing and a most that start sets first.
 */
#include "game/activity/model/GiftCount.h"

#include <algorithm>

namespace qf {

void GiftCount::start(int32_t largest) {
    most = largest;
    chosen = largest > 0 ? 1 : largest;
}

void GiftCount::add() {
    chosen = std::min(chosen + 1, most);
}

void GiftCount::reduce() {
    --chosen;
    // A typed zero wraps too: with a most of 5, 0 falls to -1 and becomes 5.
    if (chosen <= 0)
        chosen = most;
}

void GiftCount::type(int32_t value) {
    chosen = std::min(value, most);
    if (most > 0 && chosen < 0)
        chosen = 0;
}

} // namespace qf
