#pragma once

#include "base/events/Hook.h"
#include "game/combat/model/CombatRewards.h"
#include "game/tower/model/TowerSeason.h"
#include "net/IMsgHandler.h"

#include <map>
#include <optional>

namespace qf {

struct HandlerCommonEvent;

struct HandlerTowerEvent : Event<HandlerTowerEvent> {
    QF_EVENT(TOWER_CLEAR);
    QF_EVENT(TOWER_COUNT_DOWN);
    QF_EVENT(TOWER_START);
    QF_EVENT(TOWER_BATTER_END);
    QF_EVENT(TOWER_END);
    QF_EVENT(TOWER_SUMMARY);
    QF_EVENT(TOWER_RANK_LIST);
    QF_EVENT(TOWER_AWARD_CFG);
    QF_EVENT(TOWER_AWARD_UPDATE);
    QF_EVENT(TOWER_FIGHT_RESULT);
    QF_EVENT(TOWER_BATTLE_INFO);
    /// The server refused the fight, and its notice is shown; or the battle could not begin.
    QF_EVENT(TOWER_FIGHT_REFUSED);

    static constexpr int32_t kRankAward = 0;
    static constexpr int32_t kScoreAward = 1;

    int32_t awardKind = -1; ///< On TOWER_AWARD_UPDATE.
    int64_t seconds = 0;    ///< On TOWER_COUNT_DOWN and TOWER_START.
};

/// The timed tower: a season that opens, fights behind three doors for score while its battle phase lasts, and then
/// lets the player claim one award by final rank. Score awards are claimed on the way, once each. The handler keeps
/// what the server said of the season and the player, counts the season down and sends every request.
class HandlerTower final : public IMsgHandler {
public:
    QF_RTTI(HandlerTower, IMsgHandler);

    static constexpr int32_t kNotRanked = MsgTowerSummaryRes::kNotRanked;
    /// What the scroll purchase box asks for one scroll until the server's price is known.
    static constexpr int32_t kScrollPrice = 5;

    enum RANK_TYPE : int32_t { RANK_TYPE_OTHER = 0, RANK_TYPE_CURRENT = 1 };
    enum E_TOWER_ROOM_TYPE : int32_t { ROOM_0 = 0, ROOM_1 = 1, ROOM_2 = 2 };
    using AWARD_STATUS = TowerAwardStatus;

    struct FightResult {
        bool isPresent = false;
        int32_t score = 0;
        int32_t scoreAddition = 0; ///< Hundredths of a percent.
        int32_t gold = 0;
        int32_t exp = 0;
        E_ITEM_DROP_ADJUST_TYPE dropAdjustType = E_ITEM_DROP_ADJUST_TYPE::Experience;
        int32_t dropAdjustPercent = 0;
        int32_t expBonus = 0; ///< Percent.
        bool isFever = false;
    };

    /// The notices of what a fight or a grace award gave, which the views show.
    struct Hooks {
        Hook<void(const MsgTowerFightResult&)> announceFightResult{"HandlerTower.announceFightResult"};
        Hook<void(const ExtraAwards&)> announceGraceAward{"HandlerTower.announceGraceAward"};
    } hooks;

    static HandlerTower* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the season and the player's place in it, so that the next account starts from what the server says. The
    /// season's score awards stay until the next configuration replaces them, and the last fight result stays for the
    /// same player's return.
    bool reset() override;

    // Requests
    void requestTowerSummary();
    void requestTowerRankList(int32_t type);
    /// Once until the next reset.
    void requestTowerAwardCfg();
    void requestTowerRankAward();
    void requestTowerScroeAward(int32_t awardId);
    void requestTowerBattleInfo();
    void requestTowerFigth(int32_t door);
    /// The summary, the award configuration and the battle info.
    void requestTower();

    // The season, now
    bool isTowerEnable() const { return m_season.isTowerEnable(now()); }
    bool isBattleEnable() const { return m_season.isBattleEnable(now()); }
    bool isAwardEnable() const { return m_season.isAwardEnable(now()); }
    /// The season comes within its notice, or runs; and the bonuses of cards are known.
    bool isNoticeEnable() const;
    int64_t getTowerLeftTime() const { return m_season.getTowerLeftTime(now()); }
    int64_t getLeftBattleTime() const { return m_season.getLeftBattleTime(now()); }
    int64_t getLeftAwardTime() const { return m_season.getLeftAwardTime(now()); }
    int64_t getLeftFreeTime() const;
    int64_t getLeftFeverTime() const { return m_season.getLeftFeverTime(now(), m_feverEnd); }
    const TowerSeason& getSeason() const { return m_season; }

    // The player
    int32_t getRank() const { return m_rank; }
    int32_t getScore() const { return m_score; }
    int32_t getScrolls() const { return m_scrolls; }
    int32_t getScrollPrice() const { return m_scrollPrice; }
    int32_t getClaimedAwards() const { return m_claimedAwards; }
    AWARD_STATUS getRankAwardStatus() const;
    AWARD_STATUS getScoreAwardStatus(int32_t awardId) const;
    const TowerRankAwardEx* getCurrentRankAward() const;
    /// Stores an empty list under a type that has none yet.
    const std::vector<TowerUserRankInfo>& getRankList(int32_t type);

    const std::vector<TowerRankAwardEx>& getRankAwards() const { return m_rankAwards; }
    const std::vector<TowerScoreAwardEx>& getScoreAwards() const { return m_scoreAwards; }
    bool isAdditionCfgReceived() const { return m_isAdditionReceived; }
    /// Another account's reads as none.
    const FightResult& getFightResult() const;
    /// Gold, experience and score, as a result panel lists them.
    std::vector<CombatReward> getFightRewards() const;

private:
    HandlerTower() = default;

    static int64_t now();
    static int32_t rankTypeOf(int32_t type) { return type == RANK_TYPE_CURRENT ? RANK_TYPE_CURRENT : RANK_TYPE_OTHER; }

    void onMsgTowerSummaryRes(const MsgTowerSummaryRes& summary);
    void onMsgTowreRankListRes(const MsgTowerRankListRes& list);
    void onMsgTowerAwardCfgRes(const MsgTowerAwardCfgRes& config);
    void onMsgTowerRankAwardRes(const MsgTowerGetRankAwardRes& answer);
    void onMsgTowerScoreAwardRes(const MsgTowerGetScoreAwardRes& answer);
    void onMsgTowerInfoRes(const MsgTowerInfoRes& info);
    void onMsgTowerFightRes(const MsgTowerFightRes& answer);
    void onMsgTowerFightResultRes(const MsgTowerFightResult& result);
    void onMsgTowerCardAdditionCfgRes(const MsgTowerAdditionCards& additions);
    void onMsgTowerGraceAwardRes(const MsgTowerGraceAward& awards);
    void onCountDown();
    void onNormalBuyUpdate(const HandlerCommonEvent& event);
    /// True for a claim that failed; it has told the player why.
    static bool notifyMsg(TowerAwardResult result);
    void scheduleTick(int64_t seconds);

    TowerSeason m_season;
    int32_t m_rank = 0;
    int32_t m_score = 0;
    int32_t m_scrolls = 0;
    int64_t m_nextFreeScrollTime = 0;
    int64_t m_feverEnd = 0;
    int32_t m_claimedAwards = 0;
    int32_t m_scrollPrice = kScrollPrice;
    bool m_isAwardCfgRequested = false;
    bool m_isAdditionReceived = false;
    /// The server time of the last tick, or of the summary that started the countdown.
    ClockWatch m_ticks;
    std::map<int32_t, std::vector<TowerUserRankInfo>> m_rankLists;
    std::vector<TowerRankAwardEx> m_rankAwards;
    std::vector<TowerScoreAwardEx> m_scoreAwards;
    FightResult m_fightResult;
    /// The player whom the last fight result was for.
    int64_t m_fightResultOwner = 0;
    /// The battles that had failed when the last fight was asked for: one more, and its battle was refused.
    uint32_t m_failuresAtFight = 0;
};

} // namespace qf
