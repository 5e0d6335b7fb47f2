/*
 * Draws the fate of a request from one seeded generator, and words that fate for the log.
 */
#include "sandbox/server/Chaos.h"

namespace qf {

// One roll is held against a running sum of the chances: below 0.06 refuses, below 0.14 delays,
// below 0.16 loses the answer. So 0.15 loses it. A delay takes a second draw for its length.
Chaos::Decision Chaos::decide() {
    const double roll = std::uniform_real_distribution(0.0, 1.0)(m_random);
    double below = kRefuseChance;
    if (roll < below)
        return {Fate::Refuse};
    if (roll < (below += kDelayChance))
        return {Fate::Delay, std::uniform_int_distribution(1, kLongestDelay)(m_random)};
    if (roll < (below += kLoseAnswerChance))
        return {Fate::LoseAnswer};
    if (roll < (below += kCutChance / 2))
        return {Fate::HangUp};
    if (roll < (below += kCutChance / 2))
        return {Fate::Reset};
    return {};
}

const char* Chaos::describe(Fate fate) {
    switch (fate) {
    case Fate::Answer: return "answers";
    case Fate::Refuse: return "refuses";
    case Fate::Delay: return "delays";
    case Fate::LoseAnswer: return "loses the answer to";
    case Fate::HangUp: return "hangs up on";
    case Fate::Reset: return "resets the connection on";
    }
    return "";
}

} // namespace qf
