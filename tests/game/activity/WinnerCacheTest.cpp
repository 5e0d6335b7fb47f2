/*
 * Checks that winner entries survive the trip to text and back, that a cache keeps only its newest
 * entries, and how many days of shaking a time window leaves. The cache test pushes through one
 * object and loads through a second on the same key, so what it sees has gone through the
 * settings.
 */
#include "game/activity/model/WinnerCache.h"

#include "game/activity/view/PanelCashCow.h"
#include "platform/settings/Cache.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using Entry = WinnerCache::Entry;

TEST(WinnerCacheTest, TheStoredTextKeepsItsFormAndANameCannotSplitOrJoinEntries) {
    // The form that earlier runs wrote, with an empty part and an entry without a reward line.
    // An empty reward line and no reward line at all are told apart, and written back as they were.
    constexpr char kEarlier[] = "A won&30 gems||B won|C won&|";
    const std::vector<Entry> earlier = WinnerCache::parse(kEarlier);
    EXPECT_THAT(earlier,
                testing::ElementsAre(Entry{"A won", "30 gems"}, Entry{"B won", "", false}, Entry{"C won", ""}));
    EXPECT_EQ(WinnerCache::join(earlier), "A won&30 gems|B won|C won&|");
    // A separator inside a part is escaped, and so is % itself: were "50%" written bare, its sign
    // would look like the start of an escape on reading.
    const std::vector<Entry> tricky{{"Pip|&Co won", "50%"}, {"Ann", "x&y"}};
    EXPECT_EQ(WinnerCache::join(tricky), "Pip%7C%26Co won&50%25|Ann&x%26y|");
    EXPECT_THAT(WinnerCache::parse(WinnerCache::join(tricky)), testing::ElementsAreArray(tricky));
}

TEST(WinnerCacheTest, TheTenNewestAreKept) {
    constexpr char kKey[] = "WINNER_CACHE_TEST";
    Cache::setString(kKey, "");
    WinnerCache cache(kKey);
    cache.load();
    // Twelve pushes into ten places drop 0 and 1, so the oldest one left is 2, at the front.
    for (int winner = 0; winner < 12; ++winner)
        cache.push({std::to_string(winner), "r"});
    WinnerCache again(kKey);
    const std::vector<Entry>& kept = again.load();
    ASSERT_EQ(kept.size(), WinnerCache::kMaxEntries);
    EXPECT_EQ(kept.front().winner, "2");
    EXPECT_EQ(kept.back().winner, "11");
}

TEST(MoneyTreeTest, TheLastDayAndTheTimesOutsideTheWindowCannotShake) {
    constexpr int64_t kDay = 24 * 60 * 60;
    constexpr int64_t kStart = 1'000'000;
    struct Case {
        int64_t begin;
        int64_t end;
        int64_t now;
        int64_t days;
    };
    // Whole days count: 30 hours leave 1 and 23 hours none. A begin and a now of 0 give 0, though
    // that window would hold eleven days.
    for (const Case& test : {Case{kStart, kStart + 3 * kDay, kStart, 3}, Case{kStart, kStart + 30 * 3600, kStart, 1},
                             Case{kStart, kStart + 23 * 3600, kStart, 0}, Case{kStart, kStart + kDay, kStart - 1, 0},
                             Case{kStart, kStart + 2 * kDay, kStart + 2 * kDay + 1, 0}, Case{0, kStart, 0, 0}})
        EXPECT_EQ(PanelCashCow::daysToShake(test.begin, test.end, test.now), test.days) << test.end - test.now;
}

} // namespace
} // namespace qf
