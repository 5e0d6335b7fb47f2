#pragma once

#include "base/events/Hook.h"
#include "game/champion/model/ChampionRules.h"
#include "game/role/model/PlayerFormation.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/BettingTournament.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace qf {

struct DeckedInstances;
struct SystemEvent;

struct HandlerChampionEvent : Event<HandlerChampionEvent> {
    QF_EVENT(CHAMPION_SUMMARY);
    /// Leaving sign-up or the audition.
    QF_EVENT(CHAMPION_STAGE_CHANGE);
    /// Every second while the tournament runs, and after each summary: the panels' countdown.
    QF_EVENT(CHAMPION_SCHEDULE_UPDATE);
    QF_EVENT(CHAMPION_REGISTER_LIST);
    QF_EVENT(CHAMPION_AUDITION_LIST);
    QF_EVENT(CHAMPION_DIVISION_UPDATE);
    QF_EVENT(CHAMPION_PLAYER_UPDATE);
    QF_EVENT(CHAMPION_MY_BET_UPDATE);
    QF_EVENT(CHAMPION_CARD_GROUP);
    QF_EVENT(CHAMPION_RANK_REWARD_CFG);
    QF_EVENT(CHAMPION_SIGNAL_REWARD_CFG);
    QF_EVENT(CHAMPION_GET_REWARD);
    QF_EVENT(CHAMPION_BET_RANGE_LIST);
    QF_EVENT(CHAMPION_BET_SIGNAL_RANGE_LIST);
    QF_EVENT(CHAMPION_FINAL_RANK_LIST);
    /// When the tournament stops being enabled.
    QF_EVENT(CHAMPION_END);
};

/// The server-wide betting tournament: its stage and times, the players signed up, the own line-up, the audition, the
/// play-offs with their bets, odds and buffs, the player's bets, the rankings and their rewards.
class HandlerChampion final : public IMsgHandler {
public:
    QF_RTTI(HandlerChampion, IMsgHandler);

    enum E_WQX_STAGE : int32_t {
        STAGE_NONE = 0,
        STAGE_SIGN_UP = 1,
        STAGE_AUDITION = 2,
        STAGE_DIVISIONS = 3,
        STAGE_FINALS = 4,
        STAGE_RESULTS = 5,
        STAGE_FINISHED = 6,
    };

    /// 1 to 4 play sixteen-player brackets; the finals division holds the last four.
    enum E_WQX_FIGHT_DIV : int32_t { DIV_NONE = -1, DIV_FIRST = 1, DIV_LAST = 4, DIV_FINALS = 11 };
    /// A fight's place in its division: first fights 1 to 8, quarter-finals 11 to 14, semi-finals 21 and 22, the
    /// division final 31; in the finals the semi-finals 41 and 42 and the final 51.
    enum E_WQX_FIGHT_GROUP : int32_t {
        GROUP_FIRST = 1,
        GROUP_QUARTER = 11,
        GROUP_SEMI = 21,
        GROUP_DIVISION_FINAL = 31,
        GROUP_FINALS_SEMI = 41,
        GROUP_FINAL = 51,
    };

    /// A kind of reward, and the place of its claim flag.
    enum E_WQX_REWARDTYPE : int32_t {
        REWARD_FINAL_RANK = 1,
        REWARD_BET_RANK = 2,
        REWARD_SPECIAL = 3,
        REWARD_SCORE = 4
    };

    /// The final-rank grade whose reward is the special one.
    static constexpr int32_t kSpecialGrade = 7;
    /// Bet ranks that are rewarded.
    static constexpr int32_t kRewardedBetRanks = 100;
    /// The summary would be asked for again after so many seconds without a tournament message, but the server
    /// pushes it of its own accord.
    static constexpr int64_t kSummaryTicks = 60;
    static constexpr int kGroups = 3;

    struct Hooks {
        /// Shows a player's three groups, which nothing can change.
        Hook<void(const std::vector<PlayerFormation>& groups, const std::string& playerName)> showLineUps{
            "HandlerChampion.showLineUps"};
    } hooks;

    static HandlerChampion* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // Requests

    /// On entry to the lobby and the tournament, and at each step of the tournament. Neither sends anything: the
    /// summary comes from the server unasked.
    void requestChampion();
    void requestChampionSummary();
    bool requestGetRegisterList();
    bool requestGetAuditionReport();
    /// Nothing for DIV_NONE.
    bool requestGetDivision(int32_t division);
    bool requestSetBet(int32_t fightId, int64_t userId, int32_t stake);
    bool requestBetChampion(int64_t userId, int32_t stake);
    bool requestBetReward();
    bool requestGetBetChampionReward();
    bool requestGetAllPlayer();
    bool requestGetMyBet();
    bool requestGetRewardCfg(int32_t kind);
    bool requestGetRewardReq(int32_t kind);
    /// Claims one score step, counted from 0.
    bool requestGetSignalRewardReq(int32_t step);
    bool requestBetRangeListReq();
    bool requestGetFinalRangeReq();
    bool requestGetFinalRangeAwardReq();
    /// Sends nothing unless there are three heroes and three card lists. Artifacts are not sent.
    bool requestSetCardGroup(const std::vector<int32_t>& heroes, const std::vector<std::vector<int64_t>>& cards,
                             const std::vector<std::vector<int64_t>>& artifacts);
    /// Shows the user's groups, asking the server first when they are not held.
    void requestGetCardGroup(int64_t userId);
    /// With 0 also the four reward tables; then the final ranking, the bet ranking and the score steps.
    void requestRangeInitList(int32_t flag);

    // Queries

    bool isEnable() const;
    /// 4, 5 and 6 ask for the play-offs or later.
    bool isStage(int32_t stage) const;
    int32_t getStage() const { return m_stage; }
    int64_t getStartTime() const { return m_startTime; }
    int64_t getSignUpEndTime() const { return m_signUpEndTime; }
    int64_t getEndTime() const { return m_endTime; }
    int64_t getNextTime() const { return m_nextTime; }
    int64_t getAuditionFightTime() const { return m_auditionFightTime; }
    int32_t getMyDivision() const { return m_myDivision; }
    int32_t getStageRound() const { return m_stageRound; }
    int32_t getRequestedDivision() const { return m_requestedDivision; }
    bool isSignedUp() const { return m_signedUp; }
    int64_t getTicks() const { return m_ticks; }

    /// The own registered groups; empty once the line-up has been released.
    const std::vector<int32_t>& getSelfHero();
    const std::vector<std::vector<int32_t>>& getSelfCard();
    const std::vector<std::vector<int64_t>>& getSelfArtifact();

    const std::vector<WQXUserInfo>& getRegisterList() const { return m_registerList; }
    const std::vector<WQXAuditionFightReport>& getAuditionReports() const { return m_auditionReports; }
    const std::vector<WQXFightRecord>& getDivisionReport(int32_t division);
    const WQXFightRecord* getFightReport(int32_t division, int32_t group) const;
    const WQXFightRecord* getFightReport(int32_t fightId) const;
    /// The final's winner, or -1.
    int64_t getChampionUserId() const;
    const std::vector<WQXUserInfo>& getPlayers() const { return m_players; }
    const WQXUserInfo* getFighter(int64_t userId) const;
    const std::vector<WQXFightRecord>& getMyBets() const { return m_myBets; }
    const WQXFightRecord* getMyBet(int32_t fightId) const;
    int32_t getUserLastBet(int64_t userId) const;
    int32_t getUserLastOdds(int64_t userId) const;
    int32_t getUserLastBuff(int64_t userId) const;
    ChampionRules::Totals getTotalMyBet() const;
    ChampionRules::Totals getTotalChampionBet() const;
    int32_t getPendingBetReward() const { return m_pendingBetReward; }
    int32_t getPendingChampionBetReward() const { return m_pendingChampionBetReward; }
    int32_t getWinRounds() const { return m_winRounds; }

    int32_t getMyRankGrade() const { return m_myRankGrade; }
    int32_t getMyBetRank() const { return m_myBetRank; }
    int32_t getMyBetScore() const { return m_myBetScore; }
    int32_t getBetRangeListCount() const { return static_cast<int32_t>(m_betRankList.size()); }
    /// The all-zero row for a rank missing from the list.
    const WQXUserBetScoreInfo& getUserBetScoreInfoByRank(int32_t rank) const;
    /// 1 the champion, 2 the runner-up; a place not yet known has user id -1.
    const WQXUserInfo& getRankUserInfo(int32_t place);
    int32_t getChampionAwardCountByType(int32_t kind);
    const std::vector<WQXReward>& getChampionAwardByType(int32_t kind);
    /// All zero when nothing matches.
    WQXReward getChampionAwardItemData(int32_t kind, int32_t index) const;
    /// The last rewarded bet rank, or 0.
    int32_t getChampionBetAwardMaxCount() const;
    bool isCanGetSignalAwardState(uint32_t step) const;
    bool isCanGetAwardState(int32_t position) const;
    /// -1 while there is no champion; else 1 when the player has that reward's rank, else 0.
    int32_t isHaveAward(int32_t position) const;
    /// 0 all, 1 final rank, 2 bet rank, 4 score steps.
    int32_t getCanGetAwardCount(int32_t which) const;
    const std::vector<int32_t>& getBetRewardIds() const { return m_betRewardIds; }

    /// Tells the player the text of a result; false for success.
    static bool notifyMsg(E_WQX_RESULT result);
    /// The user's groups as they are held, and his name; false when none are held.
    bool getCardAndHero(int64_t userId, std::vector<PlayerFormation>& groups, std::string& name) const;

    // Timers
    void onCountDown(SystemEvent& event);
    void onChampionStart(SystemEvent& event);
    void onBroadCast(SystemEvent& event);

private:
    HandlerChampion();

    static int64_t now();
    void armStart(int64_t delay);
    void armTimers();
    void rebuildLastBets();
    void addBusyCards(std::set<int>& cards);
    void addDecked(DeckedInstances& decked);

    void onMsgChampionSummaryRes(const MsgWQXMain& summary);
    void onMsgChampionErrorRes(const MsgWQXErrorMsg& error);
    void onMsgChampionCardGroupRes(const MsgWQXCardGroup& groups);
    void onMsgChampionRegisterListRes(const MsgWQXRegisterList& list);
    void onMsgChampionAuditionReportRes(const MsgWQXAuditionInfo& info);
    void onMsgChampionDivisionRes(const MsgWQXPlayOffDivisionInfo& info);
    void onMsgChampionSetBetRes(const MsgWQXBetRes& answer);
    void onMsgChampionRegisterCardGroupRes(const MsgWQXCombatData& data);
    void onMsgChampionBetRewardRes(const MsgWQXGetBetRewardRes& answer);
    void onMsgChampionAllPlayerRes(const MsgWQXAllPlayOffPlayer& list);
    void onMsgChampionBetChampionRes(const MsgWQXChampionBetRes& answer);
    void onMsgChampionGetBetChampionRes(const MsgWQXGetChampionBetRewardRes& answer);
    void onMsgChampionGetMyBetRes(const MsgWQXMyBetList& list);
    void onMsgChampionRewardCfg(const MsgWQXRewardCfg& config);
    void onMsgChampionBetRangeListRes(const MsgWQXBetRangeList& list);
    void onMsgChampionFinalRangeRes(const MsgWQXFinalRange& range);
    void onMsgChampionGetRewardRes(const MsgWQXGetRewardRes& answer);
    void onMsgChampionFinalRangeAwardRes(const MsgWQXScoreRewardRes& answer);
    void storeFights(const std::vector<WQXFightRecord>& fights, int64_t nextTime, int32_t fallbackDivision);

    int32_t m_stage = STAGE_NONE;
    int64_t m_startTime = 0;
    int64_t m_signUpEndTime = 0;
    int64_t m_endTime = -1;
    int64_t m_nextTime = 0;
    int64_t m_auditionFightTime = 0;
    int32_t m_myDivision = DIV_NONE;
    int32_t m_stageRound = 1;
    int32_t m_requestedDivision = DIV_NONE;
    bool m_signedUp = false;
    bool m_lineUpReleased = false;
    bool m_wasEnabled = false;
    std::vector<int32_t> m_selfHeroes;
    std::vector<std::vector<int32_t>> m_selfCards;
    std::vector<std::vector<int64_t>> m_selfArtifacts;
    std::vector<WQXUserInfo> m_registerList;
    std::vector<WQXAuditionFightReport> m_auditionReports;
    ChampionDivisions m_divisions;
    std::vector<WQXUserInfo> m_players;
    std::vector<WQXFightRecord> m_myBets;
    std::map<int64_t, ChampionLastBet> m_lastBets;
    int32_t m_pendingBetReward = 0;
    int32_t m_pendingChampionBetReward = 0;
    std::vector<int32_t> m_betRewardIds;
    std::map<int32_t, std::vector<WQXReward>> m_rewardCfgs;
    std::map<int32_t, WQXUserInfo> m_finalRankUsers;
    int32_t m_myRankGrade = -1;
    int32_t m_myBetRank = -1;
    int32_t m_myBetScore = 0;
    int32_t m_winRounds = 0;
    std::vector<WQXUserBetScoreInfo> m_betRankList;
    int32_t m_betRankCursor = -1;
    std::vector<int32_t> m_scoreRewardStates;
    int32_t m_requestedScoreReward = 0;
    std::array<bool, 5> m_claimed{};
    std::map<int64_t, std::vector<PlayerCombatDataEx4>> m_lineUps;
    int64_t m_ticks = 1;
};

} // namespace qf
