/*
 * Loads the arenas' XML tables into memory and answers lookups by rank, score or level. initialize
 * runs the three loaders in turn and stops at the first that fails, keeping what was loaded before
 * it. The lookups return pointers into the loaded containers, and several of them depend on the
 * rows standing in ascending order in the files.
 */
#include "game/pvp/model/PvpConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {
namespace {

PvpConfig::REWARD_ITEM_tag rewardRowOf(const XmlRow& row) {
    PvpConfig::REWARD_ITEM_tag item;
    // The keys are the file's own attribute names, so "horous" and "exthorous" must keep this
    // spelling.
    row.readAttributes("icon", item.icon, "minrank", item.minRank, "maxrank", item.maxRank, "gold", item.gold, "horous",
                       item.honor, "scroll", item.scroll, "exthorous", item.extraHonor, "rewardText", item.rewardText,
                       "flag", item.flag);
    return item;
}

} // namespace

bool PvpConfig::initialize() {
    return loadLadderRewards() && loadPeakArena() && loadArena();
}

bool PvpConfig::loadLadderRewards() {
    const XmlTable table("configs/TounamentReward.xml", {.readFailed = "read TounamentReward.xml failed",
                                                         .parseFailed = "parse TounamentReward.xml failed"});
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("ZoneRewardItem"))
        classicRewards.push_back(rewardRowOf(row));
    for (const XmlRow& row : table.rows("PickRewardItem"))
        pickRewards.push_back(rewardRowOf(row));
    return true;
}

bool PvpConfig::loadPeakArena() {
    const XmlTable table("configs/PeakArena.xml",
                         {.readFailed = "read PeakArena.xml failed", .parseFailed = "parse PeakArena.xml failed"});
    if (!table)
        return false;
    int32_t level = 0; // A row without a level repeats the one before.
    for (const XmlRow& row : table.section("PeakArenaAwards").rows("Awards")) {
        row.field("Level").read(level);
        // The first row of a level wins; a later one with the same level is ignored.
        peakRewards.try_emplace(level, SUPER_PVP_REWARD_ITEM_TAG{.score = row.field("Score").toInt()});
    }
    int32_t interval = 0;
    for (const XmlRow& row : table.rows("Interval")) {
        row.field("RandInterval").read(interval);
        // Stops at the first positive interval, before its ranking is read, so randRanking keeps
        // the ranking of the row before. Intervals 0, 0, 5 with rankings 10, 20, 30 leave 20, and
        // isEnableRand then holds from rank 21.
        if (interval > 0)
            break;
        row.field("Ranking").read(randRanking);
    }
    if (const XmlRow limit = table.section("PeakArenaAwardsLimit"))
        limit.readFields("MaxAwardsTake", maxAwardsTake, "MaxAwards", maxAwards);
    return true;
}

bool PvpConfig::loadArena() {
    const XmlTable table("configs/PVP.xml",
                         {.readFailed = "read PvP.xml failed", .parseFailed = "parse PvP.xml failed"});
    if (!table)
        return false;
    table.section("Global").readFields("ThinkTime", thinkTime, "ShowTime", showTime, "MaxTickets", maxTickets,
                                       "GiveTicketTime", giveTicketTime, "MatchOverTime", matchOverTime);
    segments.clear();
    int32_t previousScore = 0;
    for (const XmlRow& row : table.rows("Grade")) {
        PVP_SEGMENT_INFO segment;
        row.readFields("eLv", segment.level, "Score", segment.score, "Icon", segment.icon);
        segment.name = tr(row.field("Name").toString());
        const std::string text = row.field("Segment").toString();
        // The name is already translated, so the fallback takes it as it is.
        segment.segmentText = text.empty() ? segment.name : tr(text);
        // Scores 0, 100 and 250 give spans 0, 100 and 150; the first is measured from 0.
        segment.span = segment.score - previousScore;
        previousScore = segment.score;
        segments.push_back(std::move(segment));
    }
    return true;
}

const PvpConfig::REWARD_ITEM_tag* PvpConfig::findRewardItem(const std::vector<REWARD_ITEM_tag>& rows, int32_t rank) {
    if (rows.empty())
        return nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const REWARD_ITEM_tag& row = rows[i];
        if (row.maxRank == 0) {
            if (rank == row.minRank)
                return &row;
            // The rank fell between rows, so the better row before it applies: with single ranks
            // 1, 2 and 5, rank 3 gets the row of 2. A rank that no row settles ends at the last
            // row.
            if (rank < row.minRank)
                return &rows[i == 0 ? 0 : i - 1];
        } else if (row.minRank <= rank && rank <= row.maxRank) {
            return &row;
        }
    }
    return &rows.back();
}

int32_t PvpConfig::calcExtraHonor(const REWARD_ITEM_tag& row, int32_t rank) {
    if (row.minRank > 0 && row.maxRank == 0 && row.minRank == rank)
        return row.extraHonor;
    // findRewardItem can return a row that does not cover the rank; such a rank earns no extra
    // honour.
    if (rank < row.minRank || rank > row.maxRank)
        return 0;
    // For ranks 11 to 20 with an extra of 5, rank 11 earns 5 * 10 = 50 and rank 20 earns 5.
    return row.extraHonor * (row.maxRank - rank + 1);
}

const PvpConfig::SUPER_PVP_REWARD_ITEM_TAG* PvpConfig::getSuperPvpRewardByRank(int32_t rank) const {
    if (rank <= 0)
        return nullptr;
    // Each key is the last rank of its band: with keys 1, 10 and 100, rank 5 takes the entry of
    // 10, and rank 101 has none.
    const auto found = peakRewards.lower_bound(rank);
    return found == peakRewards.end() ? nullptr : &found->second;
}

const PvpConfig::PVP_SEGMENT_INFO* PvpConfig::getPvPSegmentInfo(int32_t score) const {
    if (segments.empty())
        return nullptr;
    const PVP_SEGMENT_INFO* found = &segments.front();
    // The last match wins, so the grades must ascend by score: with 0, 100 and 250, a score of 180
    // gets the grade of 100.
    for (const PVP_SEGMENT_INFO& segment : segments) {
        if (segment.score <= score)
            found = &segment;
    }
    return found;
}

const PvpConfig::PVP_SEGMENT_INFO* PvpConfig::getPvPSegmentInfoByLev(int32_t level) const {
    for (const PVP_SEGMENT_INFO& segment : segments) {
        // Levels may have gaps: with 1, 3 and 5, level 2 gets the grade of 3, and level 6 gets
        // null.
        if (segment.level >= level)
            return &segment;
    }
    return nullptr;
}

} // namespace qf
