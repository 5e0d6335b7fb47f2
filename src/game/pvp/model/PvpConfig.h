#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The arenas' static data: the ladder's rewards by rank, the peak arena's hourly rewards and limits, and the
/// real-time arena's timing values and segments. Four of the timing values follow each arena summary.
class PvpConfig : public ConfigTable<PvpConfig> {
public:
    QF_RTTI(PvpConfig, IBaseConfig);

    /// One reward row by ladder rank. A `maxRank` of 0 makes it the row of the single rank `minRank`.
    struct REWARD_ITEM_tag {
        std::string icon;
        int32_t minRank = 0;
        int32_t maxRank = 0;
        int32_t gold = 0;
        int32_t honor = 0;
        int32_t scroll = 0;
        int32_t extraHonor = 0;
        std::string rewardText;
        int32_t flag = 0;
    };

    /// The peak arena's hourly score for the ranks up to its key.
    struct SUPER_PVP_REWARD_ITEM_TAG {
        int32_t score = 0;
    };

    /// One grade of the real-time arena, from its RP score on.
    struct PVP_SEGMENT_INFO {
        int32_t level = 0;
        std::string name;
        std::string icon;
        std::string segmentText;
        int32_t span = 0; ///< The score between this grade and the one before.
        int32_t score = 0;
    };

    bool initialize() override;

    /// Null only without rows.
    const REWARD_ITEM_tag* findClassicRewardItem(int32_t rank) const { return findRewardItem(classicRewards, rank); }
    static const REWARD_ITEM_tag* findRewardItem(const std::vector<REWARD_ITEM_tag>& rows, int32_t rank);
    /// The best rank of a range earns the most.
    static int32_t calcExtraHonor(const REWARD_ITEM_tag& row, int32_t rank);
    const SUPER_PVP_REWARD_ITEM_TAG* getSuperPvpRewardByRank(int32_t rank) const;
    bool isEnableRand(int32_t rank) const { return randRanking < rank; }
    /// The grade of an RP score; the first for a score below them all; null without grades.
    const PVP_SEGMENT_INFO* getPvPSegmentInfo(int32_t score) const;
    /// The first grade whose level is at least that one.
    const PVP_SEGMENT_INFO* getPvPSegmentInfoByLev(int32_t level) const;

    std::vector<REWARD_ITEM_tag> classicRewards;
    std::vector<REWARD_ITEM_tag> pickRewards; ///< Kept as the file gives them.
    std::map<int32_t, SUPER_PVP_REWARD_ITEM_TAG> peakRewards;
    int32_t randRanking = 0;
    int32_t maxAwardsTake = 0;
    int32_t maxAwards = 0;
    int32_t thinkTime = 0;
    int32_t showTime = 0;
    int32_t maxTickets = 0;
    int32_t giveTicketTime = 0;
    int32_t matchOverTime = 0;
    std::vector<PVP_SEGMENT_INFO> segments;

private:
    bool loadLadderRewards();
    bool loadPeakArena();
    bool loadArena();
};

} // namespace qf
