#pragma once

#include "base/events/Hook.h"
#include "game/pvp/model/PvpArenaState.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Tournament.h"
#include "protocol/records/Formation.h"

#include <map>

namespace qf {

struct HandlerCombatEvent;
struct HandlerCommonEvent;
struct MsgGetHuntTargetDetailResult;

struct HandlerPvpEvent : Event<HandlerPvpEvent> {
    QF_EVENT(PVP_INFO_INITIALIZED);
    QF_EVENT(PVP_TOUNAMENT_ERROR);
    QF_EVENT(PVP_CHALLENGE_USER_LIST_UPDATE);
    QF_EVENT(PVP_CHALLENGE_USER_RESULT);
    QF_EVENT(PVP_RANKING_LIST_UPDATE);
    QF_EVENT(CHARGE_SIMULATE_RESULT);
    QF_EVENT(CHARGE_RESULT);
    QF_EVENT(PVP_LOG_LIST_UPDATE);
    QF_EVENT(PLAYER_INFO_UPDATE);
    QF_EVENT(PVP_ROB_SEARCH_RESULT);
    QF_EVENT(PVP_ROB_RESULT);
    QF_EVENT(PVP_REVENGE_RESULT);
    QF_EVENT(PVP_SUMMARY_INFO);
    QF_EVENT(PVP_RANK_INFO);
    QF_EVENT(PVP_AWARD_INFO);
    QF_EVENT(PVP_FIGHT_INFO);
    QF_EVENT(PVP_COMBAT_SHOWOVER);

    /// The arena's video list, as PVP_LOG_LIST_UPDATE names it beside the two kinds of fight log.
    static constexpr int32_t kArenaVideos = 3;

    int32_t value = 0; ///< A result, a list kind or seconds, by event.
    int32_t rankType = 0;
    int64_t playerId = 0;
    int32_t rank = 0;   ///< -1 where the answer has none.
    int32_t honor = -1; ///< -1 where the answer has none.
    PlayerCombatDataEx4 combatData;
    int32_t chargeType = static_cast<int32_t>(MsgChargeTounament::CHARGE_TYPE::ClassicCount);
    int32_t price = 0;
};

/// The fights against other players, but for the peak arena's own: the ladder with its four opponents, counts and
/// cool-down; robbing and revenge; other players' details for the profile box; and the real-time arena's season,
/// standing, rewards and turns. It also keeps the peak arena's count and cool-down, which come with the ladder's.
class HandlerPvp final : public IMsgHandler {
public:
    QF_RTTI(HandlerPvp, IMsgHandler);

    using CHARGE_TYPE = MsgChargeTounament::CHARGE_TYPE;
    using VIDEO_TYPE = MsgRequestTounamentVidieo::VIDEO_TYPE;
    using E_PVP_AWARD_TYPE = PvpArenaState::E_PVP_AWARD_TYPE;

    /// A ladder list, sent as one byte.
    enum RANK_TYPE : uint8_t { RANK_TYPE_SELF = 1, RANK_TYPE_TOP = 2, RANK_TYPE_OTHER = 3 };
    /// An arena ranking.
    enum E_PVP_RANK_TYPE : int32_t { PVP_RANK_BP = 0, PVP_RANK_RP = 1 };

    struct RANK_DATA_tag {
        RANK_TYPE type = RANK_TYPE_SELF;
        std::vector<ChallengeUserRankInfo> entries;
    };

    /// A fight log as the server sends it, with the flag that follows all of them.
    using PVP_LOG_INFO_tag = MsgTounamentVidieos::Log;

    /// What the handler asks of the views: the battle screen's side of an arena turn.
    struct Hooks {
        /// The turn has changed: the field scrolls, clips and redraws; the player's own turn may play itself.
        Hook<void(bool playOwnTurn)> showArenaTurn{"HandlerPvp.showArenaTurn"};
    } hooks;

    static HandlerPvp* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // The ladder
    bool requestChallengeUserList();
    /// The caller starts the battle once it is sent.
    bool requestChallengeUser(int64_t playerId, int32_t rank);
    /// Empties that list at once.
    bool requestRankList(RANK_TYPE type);
    bool requestTounamentCash(CHARGE_TYPE kind, bool buy);
    bool requestLogList(VIDEO_TYPE kind);
    const std::vector<ChallengeUserRankInfo>& getRankListByType(RANK_TYPE type) const;
    int32_t getRank(RANK_TYPE type) const;

    // Robbing
    bool requestSearchRobTarget();
    bool requestRobTarget();
    bool requestRevenge(int64_t logId);

    // Other players
    bool requestPlayerInfo(int64_t playerId);
    bool requestPlayerInfoByPlayerId(int64_t playerId);
    bool requestPlayerInfoByVideoId(int64_t videoId);
    bool queryLootableTargetDetail(int64_t playerId);
    bool requestGodRuinsGetVideo(int64_t first, int64_t second);

    // The real-time arena
    bool requestPvPSummary();
    bool requestPvPInfo();
    bool requestPvPRank(E_PVP_RANK_TYPE type);
    /// Once the tables are known, only tells that they are.
    bool requestPvPRewardCfg();
    /// A battle reward's index is its identifier less PvpArenaState::kFirstBattleRewardId.
    bool requestPvPGetReward(E_PVP_AWARD_TYPE kind, int32_t index);
    bool requestPvPSurrender(int32_t value);
    /// From the battle handler, once a turn has been shown.
    bool requestPvPShowOver();
    bool requestPvPCancelFight();
    bool requestPvPVideoList();

    bool isEnablePvP() const;
    int64_t getPvPTime() const;
    int64_t getPvPTicketCD() const;
    bool isEnablePvPCrazy() const;
    int64_t getPvpCrazyLeftTime() const;
    int32_t getPvPRank(E_PVP_RANK_TYPE type) const;
    const ScoreAward* getPvPRPFightAward(int32_t id) const { return m_arena.getPvPRPFightAward(id, now()); }
    int32_t getPvPBattleRewardCount() const { return m_arena.getPvPBattleRewardCount(now()); }
    const ScoreAward* getPvPRPSegmentAward() const { return m_arena.getPvPRPSegmentAward(segmentLevel(), now()); }
    const RankAward* getPvPBPRankAward() const { return m_arena.getPvPBPRankAward(now()); }
    bool canClaimPvPReward(int32_t kind) const { return m_arena.canClaimPvPReward(kind, segmentLevel(), now()); }
    int32_t getPvPRewardCount() const { return m_arena.getPvPRewardCount(segmentLevel(), now()); }
    bool isRoundSelf() const;
    int64_t updatePvPRoundThinkTime();
    /// Shows the text of an arena result; false for a success, which shows nothing.
    static bool notifyPvP(E_PVP_RES code, std::string_view text = {});

    const PvpArenaState& arena() const { return m_arena; }
    /// Whether the season is in its fighting time, when matches are played and a running battle may come back.
    bool isFightingTime() const { return m_arena.isFightingPhase(now()); }
    const std::vector<TowerUserRankInfo>& getPvPRankList(E_PVP_RANK_TYPE type) const;
    const std::vector<PVPFightVideo>& getVideos() const { return m_videos; }
    int64_t getRoundDeadline() const { return roundDeadline; }
    int32_t getSelfSeat() const { return selfSeat; }
    void setSelfSeat(int32_t seat) { selfSeat = seat; }
    /// An arena battle has begun or come back: a break that takes it asks for it again on the reconnect.
    void noteBattleInPlay() { battleInPlay = true; }

    // The counts, times and lists of the ladder and robbing
    bool pvpEnabled = true; ///< The server list's switch.
    int32_t ladderChallengesLeft = 0;
    int64_t ladderCooldownEnd = 0;
    int32_t peakChallengesLeft = 0;
    int64_t peakCooldownEnd = 0;
    int32_t robCountLeft = 0;
    int64_t robProtectEnd = 0;
    int32_t revengeUsed = 0;
    int32_t revengeFree = 0;
    int64_t revengeCost = 0;
    int32_t ownLadderRank = 0;
    int32_t ownLadderRank3 = 0;
    /// Shown once by the ladder screen, which sets it back to 0.
    int32_t newTopRankReward = 0;
    std::vector<ChallengeUserRankInfo> challengeCandidates;
    MsgPlunderTargetInfo::Summary robTargetSummary;
    PlayerCombatDataEx4 robTargetData;
    int32_t robSearchOutcome = 0; ///< 0: nobody was found.
    std::vector<PVP_LOG_INFO_tag> ladderLogs;
    std::vector<PVP_LOG_INFO_tag> robLogs;

    /// The arena's state, for a test.
    PvpArenaState& arenaForTest() { return m_arena; }

private:
    HandlerPvp() { reset(); }

    static int64_t now();
    int32_t segmentLevel() const;

    void onMsgInitTounamentPlayerInfo(const MsgInitPlayerTounamentInfo& info);
    void onMsgTounamentErrorGs(const MsgTounamentError&);
    void onMsgChallengeUserListInfo(const MsgChallengUserInfo& list);
    void onMsgChallengUserRs(const MsgChallengUserRs& answer);
    void onMsgRankList(const MsgTounamentRankingEx& list);
    void onMsgRankChargeSimulateResult(const MsgChargeTounamentCash& price);
    void onMsgChargeResult(const MsgChargeTounamentRS& answer);
    void onMsgPvpLogList(const MsgTounamentVidieos& logs);
    void onMsgPlayerInfo(const MsgGetChallengeDetailResult& detail);
    void onMsgRevengePlayerInfo(const MsgGetRevengeTargetInfoResult& detail);
    void onMsgNewTopRankNotify(const MsgNewTopRankNotify& notify);
    void onMsgSearchRobTargetResult(const MsgPlunderTargetInfo& target);
    void onMsgRobTargetResult(const MsgPlunderTargetRs& answer);
    void onMsgRobProtectTime(const MsgPlunderProtectTime& protection);
    void onMsgRobChargeSimulateResult(const MsgPlunderProTimesCash& price);
    void onMsgRevengeResult(const MsgPlunderRevengeResult& answer);
    void onMsgPlayerInfoRes(const MsgGetPlayerDetailResult& detail);
    void onMsgPlayerInfoError(const MsgGetPlayerDetailError& error);
    void onMsgGetHuntTargetDetailResult(const MsgGetHuntTargetDetailResult& detail);
    void onMsgPvPSummaryRes(const MsgPVPSummaryRes& summary);
    void onMsgPvPRankRes(const MsgPVPRankListRes& list);
    void onMsgPvPRewardCfgRes(const MsgPVPAwardCfgRes& config);
    void onMsgPvPGetRewardRes(const MsgPVPGetAwardRes& answer);
    void onMsgPvPInfoRes(const MsgPVPInfoRes& info);
    void onMsgPvPSurrenderRes(const MsgPVPSurrenderRes& answer);
    void onMsgPvPShowOverRes(const MsgPVPShowOverRes& answer);
    void onMsgPvPVideoListRes(const MsgPVPVideoListRes& list);
    void onNormalBuyUpdate(const HandlerCommonEvent& event);
    void onReconnectedToGame();
    void onCombatEnd(const HandlerCombatEvent& event);

    void raisePlayerInfo(int64_t playerId, int32_t rank, int32_t honor, const PlayerCombatDataEx4& formation);

    PvpArenaState m_arena;
    std::map<E_PVP_RANK_TYPE, std::vector<TowerUserRankInfo>> pvpRankLists;
    std::map<E_PVP_RANK_TYPE, int32_t> pvpOwnRanks;
    int64_t roundDeadline = 0;
    int32_t selfSeat = -1;
    bool infoReceived = false;
    /// From the match or the resume of an arena battle until its end or its cancel; a battle that a break cancelled
    /// stays in play.
    bool battleInPlay = false;
    std::vector<PVPFightVideo> m_videos;
    std::map<RANK_TYPE, RANK_DATA_tag> ladderRankLists;
};

} // namespace qf
