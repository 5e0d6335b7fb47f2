/*
 * Checks the plain rules of the guild: each function takes values and returns a result, with no
 * handler, message or table involved. Many cases sit right at a limit, where a changed comparison
 * or rounding would show first.
 */
#include "game/legion/model/LegionRules.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using namespace LegionRules;
using enum MemberMenuEntry;

// Level 1 also stands for no match at all, so such a name still has a rank. The empty key begins
// every name and gives 2.
TEST(LegionRules, ANameMatchesAKeyExactlyByItsStartOrNotAtAll) {
    EXPECT_EQ(matchLevel("ab", "ab"), 3);
    EXPECT_EQ(matchLevel("abc", "ab"), 2);
    EXPECT_EQ(matchLevel("xab", "ab"), 1);
    EXPECT_EQ(matchLevel("AB", "ab"), 1); // Bytes as they are, so case counts.
    EXPECT_EQ(matchLevel("anything", ""), 2);
}

// Both ends are allowed, and bytes are counted, not characters: six characters of three bytes make
// 18 and pass, seven make 21 and fail. An empty result means that the name fits.
TEST(LegionRules, ANewNameHasFourToEighteenBytes) {
    const struct {
        std::string name;
        std::string_view problem;
    } cases[] = {
        {"abc", "LEGION_CREATE_SHORT_NAME"},
        {"abcd", ""},
        {std::string(18, 'a'), ""},
        {std::string(19, 'a'), "LEGION_CREATE_LONG_NAME"},
        {"\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5", ""}, // Six three-byte characters.
        {"\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5\xe5\x85\xb5",
         "LEGION_CREATE_LONG_NAME"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(nameLengthProblem(expected.name), expected.problem) << expected.name;
}

// Text after the number is ignored, so 30x is 30, while text that does not begin with a number is
// refused and not taken as 1. A number too large for the type is refused as well.
TEST(LegionRules, AJoinLevelIsOneWhenEmptyAndMustLieFromOneToAHundred) {
    const struct {
        std::string_view text;
        std::optional<int32_t> level;
    } cases[] = {
        {"", 1},
        {"1", 1},
        {"100", 100},
        {"0", std::nullopt},
        {"101", std::nullopt},
        {"abc", std::nullopt},
        {"+25", 25},
        {"-5", std::nullopt},
        {"30x", 30},
        {"99999999999", std::nullopt},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(parseJoinLevel(expected.text), expected.level) << expected.text;
}

// A day counts from its start, so exactly 24 hours already give 2. Minutes are rounded up instead:
// 3541 seconds are 59 minutes and 1 second, thus 60 minutes or 1:00, and an exact 3600 gains none.
TEST(LegionRules, TheChiefVoteCountsStartedDaysAndTheCooldownStartedMinutes) {
    constexpr int64_t kHour = 3600;
    EXPECT_EQ(chiefVoteDays(25 * kHour), 2);
    EXPECT_EQ(chiefVoteDays(24 * kHour), 2);
    EXPECT_EQ(chiefVoteDays(23 * kHour), 1);
    EXPECT_EQ(cooldownHoursMinutes(0), (std::pair<int64_t, int64_t>{0, 0}));
    EXPECT_EQ(cooldownHoursMinutes(1), (std::pair<int64_t, int64_t>{0, 1}));
    EXPECT_EQ(cooldownHoursMinutes(3541), (std::pair<int64_t, int64_t>{1, 0}));
    EXPECT_EQ(cooldownHoursMinutes(3600), (std::pair<int64_t, int64_t>{1, 0}));
}

// Flags left out of a case are false, and the order of the entries counts because whole lists are
// compared. An unknown duty such as 7 gives an empty menu even to the chief.
TEST(LegionRules, TheMemberMenuOffersWhatTheDutiesAllow) {
    using namespace LegionDuty;
    const struct {
        MenuAsker asker;
        std::vector<MemberMenuEntry> entries;
    } cases[] = {
        {{.duty = Chief, .isSelf = true, .targetDuty = Chief}, {Disband}},
        {{.duty = Chief, .targetDuty = Member}, {Details, AddFriend, Promote, Dismiss, HandOver}},
        {{.duty = Chief, .targetDuty = ViceChief}, {Details, AddFriend, Demote, Dismiss, HandOver}},
        {{.duty = Chief, .targetDuty = 7}, {}},
        {{.duty = Member, .isSelf = true, .targetDuty = Member}, {Leave}},
        {{.duty = ViceChief, .targetDuty = Chief, .chiefVoteRunning = true}, {Details, AddFriend, ApplyForChief}},
        {{.duty = ViceChief, .targetDuty = Chief}, {Details, AddFriend}},
        {{.duty = ViceChief, .targetDuty = Member}, {Details, AddFriend, Promote, Dismiss}},
        {{.duty = ViceChief, .targetDuty = Member, .isFriend = true}, {Details, Promote, Dismiss}},
        {{.duty = Member, .targetDuty = ViceChief}, {Details, AddFriend}},
        {{.duty = None, .targetDuty = Member}, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "duty " << expected.asker.duty << " target " << expected.asker.targetDuty);
        EXPECT_EQ(menuEntries(expected.asker), expected.entries);
    }
    EXPECT_TRUE(isChiefAmongOthers(Chief, true, 2));
    EXPECT_FALSE(isChiefAmongOthers(Chief, true, 1));
    EXPECT_FALSE(isChiefAmongOthers(ViceChief, true, 2));
}

// The ratio keeps its fraction: 40 and 39 over 100 land in sectors 3 and 4, which whole division
// would make equal. Sector 0 needs more than 3, so 300 over 100 is sector 1, while 4 over 0 counts
// as 4 / 1 and gets 0.
TEST(LegionRules, TheWheelStopsByTheRatioAndADivisorOfZeroCountsAsOne) {
    const struct {
        int32_t value;
        int32_t divisor;
        int sector;
    } cases[] = {
        {301, 100, 0}, {300, 100, 1}, {150, 100, 1}, {149, 100, 2}, {80, 100, 2},
        {40, 100, 3},  {39, 100, 4},  {0, 100, 4},   {4, 0, 0},     {1, 0, 2},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(wheelSector(expected.value, expected.divisor), expected.sector)
            << expected.value << " / " << expected.divisor;
}

// For others the number goes by bands, with one ship for 1 to 10 convoys and five from 81, but a
// count of 0 or less shows two. The own side shows its count instead, so 0 shows none, and -1
// shows five.
TEST(LegionRules, AConvoyShowsShipsByItsCount) {
    const struct {
        int32_t convoys;
        bool isOwn;
        int ships;
    } cases[] = {
        {0, false, 2},  {-3, false, 2}, {1, false, 1}, {10, false, 1}, {11, false, 2}, {30, false, 2}, {50, false, 3},
        {80, false, 4}, {81, false, 5}, {0, true, 0},  {4, true, 4},   {5, true, 5},   {-1, true, 5},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(convoyShips(expected.convoys, expected.isOwn), expected.ships) << expected.convoys;
}

} // namespace
} // namespace qf
