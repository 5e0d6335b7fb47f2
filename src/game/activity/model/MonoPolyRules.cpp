/*
 * Answers questions on the board-game event from the values passed in and keeps no state, so calls
 * may come in any order. The event's phase comes from a chain of checks, failure texts and reward
 * rows from a search, and throws and fights from digit arithmetic and seat comparisons.
 */
#include "game/activity/model/MonoPolyRules.h"

#include "game/activity/model/MonoPolyRecords.h"
#include "game/common/model/ResultText.h"

namespace qf::MonoPolyRules {
namespace {

using enum E_Richman_RES;

constexpr ResultText<E_Richman_RES> kResultTexts[] = {
    {None, "MONOPOLY_RES_FAIL_NONE"},
    {Failed, "MONOPOLY_RES_FAIL"},
    {Closed, "MONOPOLY_RES_FAIL_CLOSE"},
    {ServerClosed, "MONOPOLY_RES_FAIL_SERVER_CLOSE"},
    {NoUser, "MONOPOLY_RES_FAIL_NOT_USER"},
    {NotJoined, "MONOPOLY_RES_FAIL_UNJOIN"},
    {SystemError, "MONOPOLY_RES_FAIL_SYS"},
    {NeedContinue, "MONOPOLY_RES_FAIL_NEED_CONTINUE"},
    {NeedProp, "MONOPOLY_RES_FAIL_NEED_PROPERTY"},
    {WrongTiming, "MONOPOLY_RES_FAIL_TIMING"},
    {NoDeck, "MONOPOLY_RES_FAIL_PLZ_SET_CARDGROUP"},
    {WrongFloor, "MONOPOLY_RES_FAIL_DEPTH"},
    {WrongParam, "MONOPOLY_RES_FAIL_PARAM"},
    {WrongTarget, "MONOPOLY_RES_FAIL_TARGET"},
    {AlreadyClaimed, "MONOPOLY_RES_FAIL_GET"},
    {NoReward, "MONOPOLY_RES_FAIL_NO_REWARD"},
    {RewardTaken, "MONOPOLY_RES_FAIL_TAKE_REWARD"},
    {NotQualified, "MONOPOLY_RES_FAIL_NO_QUALIFICATIONS"},
    {NoTicket, "MONOPOLY_RES_FAIL_TICKET"},
    {WrongCellType, "MONOPOLY_RES_FAIL_CELL_TYPE"},
    {ClientError, "MONOPOLY_RES_FAIL_CLIENT"},
    {TicketsFull, "MONOPOLY_RES_FAIL_CLIENT_MAX_TICKET"},
    {CardsFull, "MONOPOLY_RES_FAIL_CLIENT_MAX_CARD"},
    {HeroesFull, "MONOPOLY_RES_FAIL_CLIENT_MAX_HERO"},
};

constexpr std::string_view kOtherResultKey = "MONOPOLY_RES_FAIL_CODE_#0";

constexpr int32_t kDecimal = 10;
/// A throw of this value or more was made with three dice.
constexpr int32_t kThreeDice = 100;

} // namespace

// The first check that matches wins, so a player whose function is locked still learns that the
// event has not started or has ended.
Status status(bool enabled, bool functionOpen, const Times& times, int64_t now) {
    if (!enabled)
        return Status::Disabled;
    if (now < times.start)
        return Status::NotStarted;
    if (now > times.end)
        return Status::Ended;
    if (!functionOpen)
        return Status::Locked;
    return now > times.reward ? Status::Rewarding : Status::Running;
}

std::string_view resultTextKey(E_Richman_RES result) {
    // Ok has no row in the table, so without this check success would get the fallback key.
    if (result == Ok)
        return {};
    return findResultKey(kResultTexts, result, kOtherResultKey);
}

// Where rows overlap, the earlier one wins. The result points into `rows` and is valid only while
// that vector is unchanged.
const RankAward* findAward(const std::vector<RankAward>& rows, int32_t value) {
    for (const RankAward& row : rows) {
        if (row.rankFrom <= value && row.rankTo >= value)
            return &row;
    }
    return nullptr;
}

bool isDouble(int32_t faces) {
    if (faces < kDecimal)
        return true;
    const int32_t units = faces % kDecimal;
    const int32_t tens = faces / kDecimal % kDecimal;
    if (units != tens)
        return false;
    // A throw of 33 passes on two digits; 233 has equal units and tens, but its hundreds digit, 2,
    // makes it no double.
    return faces < kThreeDice || faces / (kDecimal * kDecimal) % kDecimal == units;
}

bool isOwnSuccess(int16_t owner, int16_t target, int32_t outcome) {
    constexpr int32_t kWon = 1;
    if (owner == kOwnMonoPolyUser && outcome == kWon)
        return true;
    if (owner == kOwnMonoPolyUser && target != kOwnMonoPolyUser)
        return false;
    // The own player was attacked: the attacker's loss is the player's win.
    if (target == kOwnMonoPolyUser)
        return outcome == 0;
    // Only fights between two other seats get here, so the flag is read from the owner's side.
    return outcome == kWon;
}

} // namespace qf::MonoPolyRules
