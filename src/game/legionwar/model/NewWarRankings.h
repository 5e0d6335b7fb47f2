#pragma once

// The stronghold war's exploit rankings as the server last sent them: the guilds, all players and the own guild's
// members, with the rank rewards of the first two. Plain data with the rules over it.

#include "game/legionwar/model/NewWarState.h"
#include "protocol/records/RankPage.h"

#include <map>
#include <vector>

namespace qf {

/// Which ranking; only the first two pay rank rewards.
enum E_GW_REWARDTYPE : int32_t {
    GW_REWARD_GUILD = 1,
    GW_REWARD_PERSON = 2,
    GW_REWARD_PERSON_IN_GUILD = 3,
};

class NewWarRankings {
public:
    /// Stores a part of a reward table.
    void applyRewardCfg(E_GW_REWARDTYPE type, const RewardTiersBody& tiers);
    /// Stores a ranking answer; "unchanged" keeps everything. The members' ranking comes out by score.
    void applyRankInfo(E_GW_REWARDTYPE type, const RankPageBody& page);
    void setClaimed(E_GW_REWARDTYPE type) { m_gwRewardGot[type] = true; }

    int32_t getMyRankGrade(E_GW_REWARDTYPE type) const;
    int32_t getMyRankExploit(E_GW_REWARDTYPE type) const;
    /// Sent back with the next request, so that the server may answer "unchanged".
    int32_t getRankVersion(E_GW_REWARDTYPE type) const;
    int32_t getRankListCount(E_GW_REWARDTYPE type) const;
    /// The entry whose rank field is `rank`, or the empty entry.
    const WQXUserBetScoreInfo& getUserInfoByRank(E_GW_REWARDTYPE type, int32_t rank) const;
    std::vector<WQXUserBetScoreInfo> getPersonInGuildList() const;
    const std::vector<WQXReward>& getChampionAwardByType(E_GW_REWARDTYPE type) const;
    /// The first stored range that covers the rank; an empty one when none does.
    WQXReward getAwardItemData(E_GW_REWARDTYPE type, int32_t rank) const;
    bool isCanGetAward(E_GW_REWARDTYPE type) const;
    /// 1 when the type's rank reward may be claimed in this stage, else 0.
    int32_t getGetHaveAward(E_GW_REWARDTYPE type, E_NEWWAR_STAGE stage) const;

private:
    std::map<E_GW_REWARDTYPE, std::vector<WQXReward>> m_gwRewardCfg;
    std::map<E_GW_REWARDTYPE, std::vector<WQXUserBetScoreInfo>> m_gwRankLists;
    std::map<E_GW_REWARDTYPE, int32_t> m_gwMyRank;
    std::map<E_GW_REWARDTYPE, int32_t> m_gwMyExploit;
    std::map<E_GW_REWARDTYPE, int32_t> m_gwRankVersion;
    std::map<E_GW_REWARDTYPE, bool> m_gwRewardGot;
    WQXUserBetScoreInfo m_gwEmptyRankInfo;
};

} // namespace qf
