/*
 * Keeps a separate set of data for each ranking type: reward ranges, rows, the player's own
 * standing, the list version and whether the reward was taken. The two apply methods write it from
 * server answers, and the getters read it without adding entries, so a type not yet received reads
 * as 0, false or empty. Whether a reward can be claimed is worked out from the own rank, the
 * stored ranges, the taken flag and the war's stage.
 */
#include "game/legionwar/model/NewWarRankings.h"

#include <algorithm>

namespace qf {
namespace {

// Lives as long as the program, so getChampionAwardByType can return a reference to it when a type
// has no table.
const std::vector<WQXReward> kNoRanges;

template <class Row>
void store(std::vector<Row>& held, const std::vector<Row>& received, bool replace) {
    if (replace)
        held = received;
    else
        held.insert(held.end(), received.begin(), received.end());
}

template <class Value>
Value valueOf(const std::map<E_GW_REWARDTYPE, Value>& map, E_GW_REWARDTYPE type) {
    // Uses find because operator[] would insert an entry and cannot be called on a const map.
    const auto found = map.find(type);
    return found == map.end() ? Value{} : found->second;
}

} // namespace

int32_t NewWarRankings::getMyRankGrade(E_GW_REWARDTYPE type) const {
    return valueOf(m_gwMyRank, type);
}

int32_t NewWarRankings::getMyRankExploit(E_GW_REWARDTYPE type) const {
    return valueOf(m_gwMyExploit, type);
}

int32_t NewWarRankings::getRankVersion(E_GW_REWARDTYPE type) const {
    return valueOf(m_gwRankVersion, type);
}

bool NewWarRankings::isCanGetAward(E_GW_REWARDTYPE type) const {
    // A type with no answer yet counts as not taken, so this alone does not prove that there is a
    // reward; getGetHaveAward adds the other tests.
    return !valueOf(m_gwRewardGot, type);
}

void NewWarRankings::applyRewardCfg(E_GW_REWARDTYPE type, const RewardTiersBody& tiers) {
    // A table may come in several parts: only the first replaces.
    store(m_gwRewardCfg[type], tiers.tiers, !tiers.append);
}

void NewWarRankings::applyRankInfo(E_GW_REWARDTYPE type, const RankPageBody& page) {
    std::vector<WQXUserBetScoreInfo>& list = m_gwRankLists[type];
    // The version is stored with the rows it belongs to. Both stay untouched on "unchanged", so
    // the next request still names the list that is held.
    if (page.listMode != RankPageBody::Mode::Unchanged) {
        m_gwRankVersion[type] = page.listKey;
        m_gwMyRank[type] = page.myRank;
        m_gwMyExploit[type] = page.myScore;
        m_gwRewardGot[type] = page.rewardTaken;
        store(list, page.rows, page.listMode == RankPageBody::Mode::Replace);
    }
    // Sorted after each answer, since appended rows may belong higher up. Rows of equal score may
    // end up in any order.
    if (type == GW_REWARD_PERSON_IN_GUILD)
        std::ranges::sort(list, std::greater<>{}, &WQXUserBetScoreInfo::score);
}

int32_t NewWarRankings::getRankListCount(E_GW_REWARDTYPE type) const {
    const auto found = m_gwRankLists.find(type);
    return found == m_gwRankLists.end() ? 0 : static_cast<int32_t>(found->second.size());
}

// Searches by the rank field, not by position, so sorting the list does not affect it. The
// reference holds until that list next changes.
const WQXUserBetScoreInfo& NewWarRankings::getUserInfoByRank(E_GW_REWARDTYPE type, int32_t rank) const {
    const auto list = m_gwRankLists.find(type);
    if (list == m_gwRankLists.end())
        return m_gwEmptyRankInfo;
    const auto found = std::ranges::find(list->second, rank, &WQXUserBetScoreInfo::rank);
    return found == list->second.end() ? m_gwEmptyRankInfo : *found;
}

std::vector<WQXUserBetScoreInfo> NewWarRankings::getPersonInGuildList() const {
    const auto found = m_gwRankLists.find(GW_REWARD_PERSON_IN_GUILD);
    return found == m_gwRankLists.end() ? std::vector<WQXUserBetScoreInfo>{} : found->second;
}

const std::vector<WQXReward>& NewWarRankings::getChampionAwardByType(E_GW_REWARDTYPE type) const {
    const auto found = m_gwRewardCfg.find(type);
    return found == m_gwRewardCfg.end() ? kNoRanges : found->second;
}

WQXReward NewWarRankings::getAwardItemData(E_GW_REWARDTYPE type, int32_t rank) const {
    const std::vector<WQXReward>& ranges = getChampionAwardByType(type);
    // Both ends belong to the range: with ranges 1 to 1 and 2 to 5, rank 5 finds the second and
    // rank 6 finds none.
    const auto found = std::ranges::find_if(
        ranges, [rank](const WQXReward& range) { return range.rankFrom <= rank && rank <= range.rankTo; });
    return found == ranges.end() ? WQXReward{} : *found;
}

int32_t NewWarRankings::getGetHaveAward(E_GW_REWARDTYPE type, E_NEWWAR_STAGE stage) const {
    if (stage != NEWWAR_STAGE_REWARD && stage != NEWWAR_STAGE_OVER)
        return 0;
    const int32_t rank = getMyRankGrade(type);
    // A rank of 0 or less means unranked. A ranked player whose rank has no rewards has nothing to
    // claim either.
    if (rank <= 0 || getAwardItemData(type, rank).rewards.empty())
        return 0;
    return isCanGetAward(type) ? 1 : 0;
}

} // namespace qf
