#include "game/pvp/view/PanelPvPLobby.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

PvpConfig::PVP_SEGMENT_INFO segment(int32_t level, int32_t score, int32_t span) {
    return {.level = level, .name = "grade", .span = span, .score = score};
}

TEST(SegmentProgressTest, TheBarCountsWithinTheSegmentAndStopsShortOfFull) {
    PvpConfig table;
    const struct {
        std::vector<PvpConfig::PVP_SEGMENT_INFO> segments;
        int32_t score;
        int32_t value;
        int32_t maximum;
        int32_t percent;
    } cases[] = {
        // The second of three segments: 51 of the next one's 200.
        {{segment(1, 0, 0), segment(2, 100, 100), segment(3, 300, 200)}, 150, 51, 200, 25},
        // The bar is full, yet the text waits for the next segment.
        {{segment(5, 100, 100), segment(6, 300, 200)}, 299, 200, 200, 99},
        // From the first segment, which starts at 0, the score counts as it stands.
        {{segment(1, 0, 0), segment(2, 100, 100)}, 40, 40, 100, 40},
        // Past the last segment the bar runs to the score itself.
        {{segment(1, 0, 0), segment(21, 100, 100)}, 180, 81, 81, 100},
    };
    for (const auto& row : cases) {
        table.segments = row.segments;
        const SegmentProgress progress = SegmentProgress::of(row.score, table);
        EXPECT_EQ(progress.value, row.value) << row.score;
        EXPECT_EQ(progress.maximum, row.maximum) << row.score;
        EXPECT_EQ(progress.percent, row.percent) << row.score;
    }

    // Without segments nothing is current, and the score is the bar.
    table.segments.clear();
    const SegmentProgress none = SegmentProgress::of(70, table);
    EXPECT_EQ(none.current, nullptr);
    EXPECT_EQ(none.value, 70);
    EXPECT_EQ(none.maximum, 70);
}

} // namespace
} // namespace qf
