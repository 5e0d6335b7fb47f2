/*
 * Holds the client's state for the ladder, for robbing and for the real-time arena, and exchanges
 * it with the server. Requests mostly fill one message and send it; the answers come back to
 * subscribed methods, which store the data and then raise a HandlerPvpEvent for the views. For the
 * arena, a summary answer leads to an info request, and the first info answer may ask for a battle
 * that was still running. Seat, round deadline and the flag for a battle in play are shared with
 * the hooks that ArenaFights sets on the combat handler. initialize and terminate must mirror each
 * other, since subscriptions and hooks point back to this object.
 */
#include "game/pvp/model/HandlerPvp.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/HandlerLogin.h"
#include "game/pvp/model/ArenaFights.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/PieceHunt.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;
using ACTION_TYPE = MsgLocAction::ACTION_TYPE;

constexpr int32_t kClockHour = 10000;
constexpr int32_t kClockMinute = 100;

struct ArenaResultText {
    E_PVP_RES code;
    std::string_view key;
};

// Several codes may share one text, as Failed and SystemError do. The table is searched from the
// front, so each code should appear once; a code without a row is shown by its number in
// notifyPvP.
constexpr ArenaResultText kArenaResults[] = {
    {E_PVP_RES::Failed, "PVP_RES_FAILE_C_SYS"},
    {E_PVP_RES::SystemError, "PVP_RES_FAILE_C_SYS"},
    {E_PVP_RES::Closed, "PVP_RES_FAILE_C_CLOSE"},
    {E_PVP_RES::ServerClosed, "PVP_RES_FAILE_C_SERVER_CLOSE"},
    {E_PVP_RES::Matching, "PVP_RES_FAILE_C_MATCHING"},
    {E_PVP_RES::InRoom, "PVP_RES_FAILE_C_IN_ROOM"},
    {E_PVP_RES::TooFewPlayers, "PVP_RES_FAILE_C_LESS_PEOPLE"},
    {E_PVP_RES::NoOpponent, "PVP_RES_FAILE_C_LESS_PEOPLE"},
    {E_PVP_RES::RoomLimit, "PVP_RES_FAILE_C_ROOM_COUNT"},
    {E_PVP_RES::NoFreeFights, "PVP_RES_FAILE_C_FREE_COUNT"},
    {E_PVP_RES::NotEnoughCash, "PVP_RES_FAILE_C_CASH"},
    {E_PVP_RES::WrongRoom, "PVP_RES_FAILE_C_ERR_ROOM"},
    {E_PVP_RES::NotInRoom, "PVP_RES_FAILE_C_NOT_IN_ROOM"},
    {E_PVP_RES::NoUser, "PVP_RES_FAILE_C_NOT_USER"},
    {E_PVP_RES::WrongState, "PVP_RES_FAILE_C_ERR_STATE"},
    {E_PVP_RES::FunctionLocked, "PVP_RES_FAILE_C_FUNC_LOCK"},
    {E_PVP_RES::NotFighting, "PVP_RES_FAILE_C_NOT_FIGHTING"},
    {E_PVP_RES::AlreadyClaimed, "PVP_RES_FAILE_C_GET"},
    {E_PVP_RES::RewardTaken, "PVP_RES_FAILE_C_TAKE_REWARD"},
    {E_PVP_RES::NotQualified, "PVP_RES_FAILE_C_NO_QUALIFICATIONS"},
    {E_PVP_RES::NoNeedToBuy, "PVP_RES_FAILE_C_NONEED_BUY"},
    {E_PVP_RES::TicketsFull, "PVP_RES_FAILE_C_CLIENT_MAX_TICKET"},
};

/// The clock value HHMMSS of a server time, in the server's zone.
int32_t clockOf(int64_t time) {
    const ZoneTime zone =
        TimeUtil::getServerTimeOfZone(time, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    // 18:05:30 becomes 180000 + 500 + 30 = 180530. Such values sort like times of day but can't be
    // subtracted as seconds: 180000 - 175959 is 4041, though only one second lies between them.
    return zone.hour * kClockHour + zone.minute * kClockMinute + zone.second;
}

/// The arena battle on the screen, or null.
CombatData* arenaBattle() {
    // A battle of another kind counts as none, so a late arena answer can't change it.
    CombatData* battle = HandlerCombat::getInstance()->getCombatData();
    return battle && battle->isArena() ? battle : nullptr;
}

} // namespace

// Created on first use and never deleted, so the pointer stays valid until the program ends.
HandlerPvp* HandlerPvp::getInstance() {
    static auto* instance = new HandlerPvp;
    return instance;
}

// Subscribes to the server's messages first and to the other handlers' events after them, then
// sets the arena hooks. Each registration with another handler carries this object as its
// receiver, which is how terminate takes it back; one with a further handler needs its counterpart
// there.
bool HandlerPvp::initialize() {
    subscribe(&HandlerPvp::onMsgInitTounamentPlayerInfo);
    subscribe(&HandlerPvp::onMsgTounamentErrorGs);
    subscribe(&HandlerPvp::onMsgChallengeUserListInfo);
    subscribe(&HandlerPvp::onMsgChallengUserRs);
    subscribe(&HandlerPvp::onMsgRankList);
    subscribe(&HandlerPvp::onMsgRankChargeSimulateResult);
    subscribe(&HandlerPvp::onMsgChargeResult);
    subscribe(&HandlerPvp::onMsgPvpLogList);
    subscribe(&HandlerPvp::onMsgPlayerInfo);
    subscribe(&HandlerPvp::onMsgRevengePlayerInfo);
    subscribe(&HandlerPvp::onMsgNewTopRankNotify);
    subscribe(&HandlerPvp::onMsgSearchRobTargetResult);
    subscribe(&HandlerPvp::onMsgRobTargetResult);
    subscribe(&HandlerPvp::onMsgRobProtectTime);
    subscribe(&HandlerPvp::onMsgRobChargeSimulateResult);
    subscribe(&HandlerPvp::onMsgRevengeResult);
    subscribe(&HandlerPvp::onMsgPlayerInfoRes);
    subscribe(&HandlerPvp::onMsgPlayerInfoError);
    subscribe(&HandlerPvp::onMsgGetHuntTargetDetailResult);
    subscribe(&HandlerPvp::onMsgPvPSummaryRes);
    subscribe(&HandlerPvp::onMsgPvPRankRes);
    subscribe(&HandlerPvp::onMsgPvPRewardCfgRes);
    subscribe(&HandlerPvp::onMsgPvPGetRewardRes);
    subscribe(&HandlerPvp::onMsgPvPInfoRes);
    subscribe(&HandlerPvp::onMsgPvPSurrenderRes);
    subscribe(&HandlerPvp::onMsgPvPShowOverRes);
    subscribe(&HandlerPvp::onMsgPvPVideoListRes);
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, this,
                                                &HandlerPvp::onNormalBuyUpdate);
    HandlerLogin::getInstance()->registerEvent(HandlerLoginEvent::RECONNECTED_TO_GAME, this,
                                               &HandlerPvp::onReconnectedToGame);
    HandlerCombat::getInstance()->registerEvent(HandlerCombatEvent::COMBAT_END, this, &HandlerPvp::onCombatEnd);
    ArenaFights::connect(*this);
    return true;
}

// Cuts the incoming messages, hooks and events before the state is cleared, so that nothing
// arriving from them can fill it again.
void HandlerPvp::terminate() {
    unsubscribeAll();
    ArenaFights::disconnect();
    HandlerCommon::getInstance()->unregisterEvent(this);
    HandlerLogin::getInstance()->unregisterEvent(this);
    HandlerCombat::getInstance()->unregisterEvent(this);
    // The views' own registrations, made with the handler as their receiver.
    unregisterEvent(this);
    hooks = {};
    reset();
}

// Returns the fields to their values before any answer, without sending or raising anything. Views
// that are open aren't told.
bool HandlerPvp::reset() {
    pvpEnabled = true;
    m_arena = {};
    pvpRankLists = {{PVP_RANK_BP, {}}, {PVP_RANK_RP, {}}};
    // The two kinds entered here are the ones whose own rank is kept: onMsgPvPRankRes updates
    // existing entries and adds none.
    pvpOwnRanks = {{PVP_RANK_BP, 0}, {PVP_RANK_RP, 0}};
    roundDeadline = 0;
    // A negative seat means that none is known yet, and isRoundSelf answers false for it.
    selfSeat = -1;
    battleInPlay = false;
    // Lets the next info answer ask once more for a battle still running.
    infoReceived = false;
    m_videos.clear();
    ladderChallengesLeft = 0;
    ladderCooldownEnd = 0;
    peakChallengesLeft = 0;
    peakCooldownEnd = 0;
    robCountLeft = 0;
    robProtectEnd = 0;
    revengeUsed = 0;
    revengeFree = 0;
    revengeCost = 0;
    ladderRankLists.clear();
    ownLadderRank = 0;
    ownLadderRank3 = 0;
    newTopRankReward = 0;
    challengeCandidates.clear();
    robTargetSummary = {};
    robTargetData = {};
    robSearchOutcome = 0;
    ladderLogs.clear();
    robLogs.clear();
    return true;
}

int64_t HandlerPvp::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// A score for which the configuration has no segment counts as level 0.
int32_t HandlerPvp::segmentLevel() const {
    const PvpConfig::PVP_SEGMENT_INFO* segment = PvpConfig::getInstance()->getPvPSegmentInfo(m_arena.rpScore);
    return segment ? segment->level : 0;
}

// The ladder

bool HandlerPvp::requestChallengeUserList() {
    return sendMessage(MsgRequestTounamentInfos());
}

bool HandlerPvp::requestChallengeUser(int64_t playerId, int32_t rank) {
    MsgChallengUser request;
    request.playerId = playerId;
    request.rank = rank;
    return sendMessage(request);
}

// Empties the stored list before asking, so the old entries aren't read as current while the
// answer is on its way. Indexing the map creates the list on the first request for a type.
bool HandlerPvp::requestRankList(RANK_TYPE type) {
    RANK_DATA_tag& list = ladderRankLists[type];
    list.type = type;
    list.entries.clear();
    MsgRequestTounamentRanking request;
    request.rankType = type;
    return sendMessage(request);
}

// One message serves both for asking the price and for paying; the mode alone tells them apart, so
// a wrong flag turns a question into a purchase.
bool HandlerPvp::requestTounamentCash(CHARGE_TYPE kind, bool buy) {
    MsgChargeTounament request;
    request.type = kind;
    request.mode = buy ? MsgChargeTounament::Mode::Buy : MsgChargeTounament::Mode::AskPrice;
    return sendMessage(request);
}

bool HandlerPvp::requestLogList(VIDEO_TYPE kind) {
    MsgRequestTounamentVidieo request;
    request.type = kind;
    return sendMessage(request);
}

// A type without a stored list gets a shared empty one, which keeps the lookup from adding entries
// to the map. The returned reference follows the stored list: a new request for the type empties
// it.
const std::vector<ChallengeUserRankInfo>& HandlerPvp::getRankListByType(RANK_TYPE type) const {
    static const std::vector<ChallengeUserRankInfo> kNone;
    const auto found = ladderRankLists.find(type);
    return found == ladderRankLists.end() ? kNone : found->second.entries;
}

// Reads the two rank fields, not the lists; other types give 0.
int32_t HandlerPvp::getRank(RANK_TYPE type) const {
    switch (type) {
    case RANK_TYPE_SELF: return ownLadderRank;
    case RANK_TYPE_OTHER: return ownLadderRank3;
    default: return 0;
    }
}

// Robbing and other players

bool HandlerPvp::requestSearchRobTarget() {
    return sendMessage(MsgSearchPlunderTarget());
}

bool HandlerPvp::requestRobTarget() {
    return sendMessage(MsgPlunderTarget());
}

bool HandlerPvp::requestRevenge(int64_t logId) {
    MsgPlunderRevengeRequest request;
    request.logId = logId;
    return sendMessage(request);
}

bool HandlerPvp::requestPlayerInfo(int64_t playerId) {
    MsgGetPlayerDetailReqeust request;
    request.playerId = playerId;
    return sendMessage(request);
}

bool HandlerPvp::requestPlayerInfoByPlayerId(int64_t playerId) {
    MsgGetChallengeDetailReqeust request;
    request.playerId = playerId;
    return sendMessage(request);
}

bool HandlerPvp::requestPlayerInfoByVideoId(int64_t videoId) {
    MsgGetRevengeTargetInfoReq request;
    request.logId = videoId;
    return sendMessage(request);
}

bool HandlerPvp::queryLootableTargetDetail(int64_t playerId) {
    MsgGetHuntTargetDetailReq request;
    request.playerId = playerId;
    return sendMessage(request);
}

bool HandlerPvp::requestGodRuinsGetVideo(int64_t first, int64_t second) {
    MsgGodRuinsGetVideo request;
    request.videoId = first;
    request.fightTime = second;
    return sendMessage(request);
}

// The real-time arena

bool HandlerPvp::requestPvPSummary() {
    return sendMessage(MsgPVPSummaryReq());
}

bool HandlerPvp::requestPvPInfo() {
    return sendMessage(MsgPVPInfoReq());
}

bool HandlerPvp::requestPvPRank(E_PVP_RANK_TYPE type) {
    MsgPVPRankListReq request;
    request.rankType = type;
    return sendMessage(request);
}

// Once the segment awards are stored, no message is sent: the event is raised before this method
// returns, so a caller has to be listening already. With an empty segment list the server is asked
// again.
bool HandlerPvp::requestPvPRewardCfg() {
    if (!m_arena.segmentAwards.empty()) {
        dispatchEvent(PvpEvent::PVP_AWARD_INFO);
        return true;
    }
    return sendMessage(MsgPVPAwardCfgReq());
}

bool HandlerPvp::requestPvPGetReward(E_PVP_AWARD_TYPE kind, int32_t index) {
    MsgPVPGetAwardReq request;
    request.awardType = kind;
    request.index = index;
    return sendMessage(request);
}

bool HandlerPvp::requestPvPSurrender(int32_t value) {
    MsgPVPSurrenderReq request;
    request.unused = value;
    return sendMessage(request);
}

// Returns false and sends nothing unless an arena battle is on the screen.
bool HandlerPvp::requestPvPShowOver() {
    CombatData* battle = arenaBattle();
    if (!battle)
        return false;
    // Marks the battle as waiting before the request goes out. onMsgPvPShowOverRes clears the
    // mark, and plays the player's turn automatically only if it was set.
    battle->setCombatState(CombatData::AwaitsShowOver, true);
    return sendMessage(MsgPVPShowOverReq());
}

bool HandlerPvp::requestPvPCancelFight() {
    return sendMessage(MsgPVPCancelFightReq());
}

bool HandlerPvp::requestPvPVideoList() {
    return sendMessage(MsgPVPVideoListReq());
}

// All four conditions must hold: the handler's own switch, the feature switch, the unlocked
// function and a running season.
bool HandlerPvp::isEnablePvP() const {
    return pvpEnabled && isFeatureOn(Feature::Pvp) &&
           FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::PvpLobby) && m_arena.isInSeason(now());
}

// Seconds until the season ends, or 0 whenever the arena isn't open, whatever the reason.
int64_t HandlerPvp::getPvPTime() const {
    return isEnablePvP() ? saturatingSub(m_arena.seasonEnd, now()) : 0;
}

// Never negative: with the next ticket at 500, time 440 gives 60, and from 500 on the result is 0.
int64_t HandlerPvp::getPvPTicketCD() const {
    const int64_t time = now();
    return time < m_arena.nextTicketTime ? saturatingSub(m_arena.nextTicketTime, time) : 0;
}

// Compares only the time of day with the windows; the season plays no part here.
bool HandlerPvp::isEnablePvPCrazy() const {
    return PvpArenaState::isInCrazyWindow(m_arena.crazyWindows, clockOf(now()));
}

// Unlike isEnablePvPCrazy, this also needs an open arena and a fighting period that isn't over.
int64_t HandlerPvp::getPvpCrazyLeftTime() const {
    // The time is read once, so the test against the end and the window's clock value refer to the
    // same moment. At exactly fightEnd the window still counts.
    const int64_t time = now();
    if (!isEnablePvP() || time > m_arena.fightEnd)
        return 0;
    return PvpArenaState::crazyLeftTime(m_arena.crazyWindows, clockOf(time));
}

// Gives 0 for a kind that has no entry, the same value that reset sets.
int32_t HandlerPvp::getPvPRank(E_PVP_RANK_TYPE type) const {
    const auto found = pvpOwnRanks.find(type);
    return found == pvpOwnRanks.end() ? 0 : found->second;
}

// Falls back to a shared empty list for an unknown kind, as getRankListByType does.
const std::vector<TowerUserRankInfo>& HandlerPvp::getPvPRankList(E_PVP_RANK_TYPE type) const {
    static const std::vector<TowerUserRankInfo> kNone;
    const auto found = pvpRankLists.find(type);
    return found == pvpRankLists.end() ? kNone : found->second;
}

bool HandlerPvp::isRoundSelf() const {
    // The player sits on the first side, in the seat that the pre-fight info or the resumed battle gave.
    const CombatData* battle = arenaBattle();
    // The seat is tested before it is turned into a side, so -1 never reaches sideOfSeat. The last
    // comparison makes the result false when the battle's first side belongs to somebody else.
    return battle && selfSeat >= 0 && battle->getRoundSide() == battle->sideOfSeat(selfSeat) &&
           battle->getPlayer(CombatSide::Own).userID == HandlerRole::getInstance()->getPlayerId();
}

// Starts the thinking time afresh from the server's clock: at 1,000 with 30 seconds to think, the
// deadline is 1,030. The length is the one the last arena summary put into PvpConfig, and the
// combat handler reads the deadline through the arena mode.
int64_t HandlerPvp::updatePvPRoundThinkTime() {
    roundDeadline = now() + PvpConfig::getInstance()->thinkTime;
    return roundDeadline;
}

// The result says whether a text was shown: false for Ok and None, which stay silent, and true for
// every other code.
bool HandlerPvp::notifyPvP(E_PVP_RES code, std::string_view /*text*/) {
    if (code == E_PVP_RES::Ok || code == E_PVP_RES::None)
        return false;
    const auto found = std::ranges::find(kArenaResults, code, &ArenaResultText::code);
    // Without a row in the table, the code's number goes into a general text, so a new server code
    // still tells the player something.
    noticeText(found != std::end(kArenaResults) ? tr(found->key)
                                                : trMarkup("PVP_RES_FAILE_C_FAILE_CODE_#0", static_cast<int32_t>(code)),
               {.slideIn = false});
    return true;
}

// Answers of the ladder

void HandlerPvp::onMsgInitTounamentPlayerInfo(const MsgInitPlayerTounamentInfo& info) {
    ladderChallengesLeft = info.ladderChallengesLeft;
    ladderCooldownEnd = info.ladderCooldownEnd;
    peakChallengesLeft = info.peakChallengesLeft;
    peakCooldownEnd = info.peakCooldownEnd;
    robCountLeft = info.robCountLeft;
    dispatchEvent(PvpEvent::PVP_INFO_INITIALIZED);
}

// The message's content isn't read; listeners learn only that an error came.
void HandlerPvp::onMsgTounamentErrorGs(const MsgTounamentError&) {
    dispatchEvent(PvpEvent::PVP_TOUNAMENT_ERROR);
}

void HandlerPvp::onMsgChallengeUserListInfo(const MsgChallengUserInfo& list) {
    ownLadderRank = list.ownRank;
    challengeCandidates.assign(list.opponents.begin(), list.opponents.end());
    dispatchEvent(PvpEvent::PVP_CHALLENGE_USER_LIST_UPDATE);
}

void HandlerPvp::onMsgChallengUserRs(const MsgChallengUserRs& answer) {
    // Listeners are told of every result, while the action after it is requested for Ok alone.
    dispatchEvent(PvpEvent::PVP_CHALLENGE_USER_RESULT, {.value = static_cast<int32_t>(answer.result)});
    if (answer.result == LadderChallengeResultBody::Result::Ok)
        HandlerMisc::requestAction(ACTION_TYPE::ArenaChallengeAnswered);
}

void HandlerPvp::onMsgRankList(const MsgTounamentRankingEx& list) {
    const auto type = static_cast<RANK_TYPE>(list.rankType);
    // The answer replaces the list instead of adding to it, so a repeated answer leaves no
    // duplicates. The type comes from the message, and a list nobody asked for is created here.
    RANK_DATA_tag& data = ladderRankLists[type];
    data.type = type;
    data.entries.clear();
    for (const ChallengeUserRankInfo& entry : list.entries) {
        data.entries.push_back(entry);
        if (type == RANK_TYPE_SELF)
            ownLadderRank = entry.rank;
        else if (type == RANK_TYPE_OTHER)
            ownLadderRank3 = entry.rank;
    }
    dispatchEvent(PvpEvent::PVP_RANKING_LIST_UPDATE, {.rankType = type});
}

// onMsgRobChargeSimulateResult raises the same event, so listeners need chargeType to know which
// price they got.
void HandlerPvp::onMsgRankChargeSimulateResult(const MsgChargeTounamentCash& price) {
    dispatchEvent(PvpEvent::CHARGE_SIMULATE_RESULT,
                  {.chargeType = static_cast<int32_t>(price.type), .price = price.price});
}

void HandlerPvp::onMsgChargeResult(const MsgChargeTounamentRS& answer) {
    dispatchEvent(PvpEvent::CHARGE_RESULT,
                  {.value = static_cast<int32_t>(answer.result), .chargeType = static_cast<int32_t>(answer.type)});
}

// Both kinds of log bring the revenge figures, so those always come from the latest answer,
// whichever list it filled.
void HandlerPvp::onMsgPvpLogList(const MsgTounamentVidieos& logs) {
    const auto kind = static_cast<VIDEO_TYPE>(logs.type);
    // Another kind is dropped before anything is stored, so it can't overwrite the revenge figures
    // either.
    if (kind != VIDEO_TYPE::Ladder && kind != VIDEO_TYPE::Rob)
        return;
    std::vector<PVP_LOG_INFO_tag>& list = kind == VIDEO_TYPE::Ladder ? ladderLogs : robLogs;
    revengeUsed = logs.revengesUsed;
    revengeFree = logs.freeRevenges;
    revengeCost = logs.revengeCost;
    list = logs.logs;
    // The value names the kind of log. The arena's videos raise this event too, with kArenaVideos
    // in its place.
    dispatchEvent(PvpEvent::PVP_LOG_LIST_UPDATE, {.value = logs.type});
}

// Only stores the reward and raises no event, so a view has to look for it.
void HandlerPvp::onMsgNewTopRankNotify(const MsgNewTopRankNotify& notify) {
    newTopRankReward = notify.reward;
}

// Answers about other players

void HandlerPvp::raisePlayerInfo(int64_t playerId, int32_t rank, int32_t honor, const PlayerCombatDataEx4& formation) {
    // The answers about a player all end in this one event, whichever request asked for them.
    // Callers pass -1 for a rank or honor that their message doesn't bring, so listeners must not
    // show that as a figure.
    dispatchEvent(PvpEvent::PLAYER_INFO_UPDATE,
                  {.playerId = playerId, .rank = rank, .honor = honor, .combatData = formation});
}

void HandlerPvp::onMsgPlayerInfo(const MsgGetChallengeDetailResult& detail) {
    raisePlayerInfo(detail.playerId, detail.rank, -1, detail.formation);
}

void HandlerPvp::onMsgRevengePlayerInfo(const MsgGetRevengeTargetInfoResult& detail) {
    raisePlayerInfo(detail.playerId, detail.rank, detail.honor, detail.formation);
}

void HandlerPvp::onMsgPlayerInfoRes(const MsgGetPlayerDetailResult& detail) {
    raisePlayerInfo(detail.playerId, -1, -1, detail.formation);
}

void HandlerPvp::onMsgGetHuntTargetDetailResult(const MsgGetHuntTargetDetailResult& detail) {
    raisePlayerInfo(detail.playerId, -1, -1, detail.combatData);
}

void HandlerPvp::onMsgPlayerInfoError(const MsgGetPlayerDetailError& /*error*/) {
    // Only told: the profile box that asked keeps its loading picture until the player closes it.
    noticeText(tr("ROLE_INFO_ERROR"));
}

// Answers of robbing

void HandlerPvp::onMsgSearchRobTargetResult(const MsgPlunderTargetInfo& target) {
    // The target is stored before the event, which carries no data itself: listeners read it from
    // the handler.
    robTargetSummary = target.summary;
    robSearchOutcome = target.outcome;
    robTargetData = target.formation;
    dispatchEvent(PvpEvent::PVP_ROB_SEARCH_RESULT);
}

void HandlerPvp::onMsgRobTargetResult(const MsgPlunderTargetRs& answer) {
    invokeEvent(PvpEvent::PVP_ROB_RESULT, {.value = static_cast<int32_t>(answer.result)});
    if (answer.result == MsgPlunderTargetRs::Result::Ok)
        HandlerMisc::requestAction(ACTION_TYPE::PlunderTargetAnswered);
}

void HandlerPvp::onMsgRobProtectTime(const MsgPlunderProtectTime& protection) {
    // The server sends a remaining time, kept here as an end time: 600 seconds left at 1,000 gives
    // 1,600. The value then needs no ticking down.
    robProtectEnd = now() + protection.secondsLeft;
}

void HandlerPvp::onMsgRobChargeSimulateResult(const MsgPlunderProTimesCash& price) {
    // The event carries seconds: 30 minutes become 1,800. The 64-bit factor matters for the clamp,
    // as 35,791,395 minutes already give 2,147,483,700, which is more than an int32_t can hold.
    constexpr int64_t kSecondsAMinute = 60;
    // A length beyond what the event holds reads as the longest (or shortest) it can hold.
    dispatchEvent(PvpEvent::CHARGE_SIMULATE_RESULT, {.value = clampToInt32(price.minutes * kSecondsAMinute),
                                                     .chargeType = static_cast<int32_t>(CHARGE_TYPE::RobTime),
                                                     .price = price.price});
}

void HandlerPvp::onMsgRevengeResult(const MsgPlunderRevengeResult& answer) {
    invokeEvent(PvpEvent::PVP_REVENGE_RESULT, {.value = static_cast<int32_t>(answer.result)});
}

// Answers of the real-time arena

void HandlerPvp::onMsgPvPSummaryRes(const MsgPVPSummaryRes& summary) {
    // The arena's state is complete only after the info answer, so no event is raised here;
    // onMsgPvPInfoRes does that.
    m_arena.seasonBegin = summary.startTime;
    m_arena.fightEnd = summary.fightEndTime;
    m_arena.seasonEnd = summary.endTime;
    // These lengths go into the shared configuration, not into this handler, so reset leaves them
    // as they are.
    PvpConfig& config = *PvpConfig::getInstance();
    config.thinkTime = summary.thinkTime;
    config.showTime = summary.showTime;
    config.giveTicketTime = summary.ticketInterval;
    config.matchOverTime = summary.matchTime;
    // Asked for last, because the info answer compares the time with the season's begin and the
    // fighting end stored above.
    requestPvPInfo();
}

void HandlerPvp::onMsgPvPInfoRes(const MsgPVPInfoRes& info) {
    m_arena.nextTicketTime = info.nextTicketTime;
    m_arena.tickets = info.tickets;
    m_arena.bpScore = info.battlePoints;
    m_arena.bpRank = info.battlePointRank;
    m_arena.rpScore = info.rankPoints;
    m_arena.rpRank = info.rankPointRank;
    m_arena.claimedRewards = info.collected;
    m_arena.crazyWindows = info.bonusWindows;
    dispatchEvent(PvpEvent::PVP_SUMMARY_INFO);
    // Both bounds of the test below are strict: at exactly seasonBegin or fightEnd no battle is
    // asked for.
    const int64_t time = now();
    // A battle that was running when the client lost it is resumed once a restart.
    if (!infoReceived && m_arena.seasonBegin < time && time < m_arena.fightEnd)
        sendMessage(MsgPVPCombatInitInfoReq());
    // Set whether or not a battle was asked for. Later info answers, such as those after a ticket
    // purchase, then only refresh the figures.
    infoReceived = true;
}

// The first test reads battleInPlay and clears it in one step, so the flag is used up even when a
// later condition stops the request. A second break asks again only if a battle has been noted as
// in play since.
void HandlerPvp::onReconnectedToGame() {
    // The break took the battle off the screen, while the server kept it going: it is asked for, as after a restart.
    // Without a battle in play the request stays the login's alone. One that comes back is in play again.
    if (!std::exchange(battleInPlay, false) || !infoReceived || !isFightingTime() ||
        HandlerCombat::getInstance()->isCombatRunning())
        return;
    sendMessage(MsgPVPCombatInitInfoReq());
}

// Works together with onReconnectedToGame: an end caused by a break leaves the flag set for it to
// find, and any other end clears it.
void HandlerPvp::onCombatEnd(const HandlerCombatEvent& event) {
    // Only a battle that a break took goes on at the server's; one that ended, or was cancelled for any other reason,
    // is not asked for again.
    if (!event.byBreak)
        battleInPlay = false;
}

void HandlerPvp::onMsgPvPRankRes(const MsgPVPRankListRes& list) {
    const auto type = static_cast<E_PVP_RANK_TYPE>(list.rankType);
    // The own rank is stored only for the kinds entered in reset, whereas the list below is stored
    // for any kind.
    if (const auto own = pvpOwnRanks.find(type); own != pvpOwnRanks.end())
        own->second = list.myRank;
    pvpRankLists[type] = list.entries;
    dispatchEvent(PvpEvent::PVP_RANK_INFO);
}

// The awards kept here let requestPvPRewardCfg answer later calls without the server, as long as
// the segment list isn't empty.
void HandlerPvp::onMsgPvPRewardCfgRes(const MsgPVPAwardCfgRes& config) {
    m_arena.setAwards(config.rankAwards, config.segmentAwards, config.fightAwards);
    dispatchEvent(PvpEvent::PVP_AWARD_INFO);
}

void HandlerPvp::onMsgPvPGetRewardRes(const MsgPVPGetAwardRes& answer) {
    notifyPvP(answer.result);
    // AlreadyClaimed marks the reward as well: the server knows of a claim that this client may
    // not show yet. The player still gets the notice for that code.
    if (answer.result == E_PVP_RES::Ok || answer.result == E_PVP_RES::AlreadyClaimed)
        m_arena.markClaimed(answer.awardType, answer.index);
    // Raised after failures too, so views redraw from the stored claims whatever the answer was.
    dispatchEvent(PvpEvent::PVP_SUMMARY_INFO);
}

// An accepted surrender changes nothing here and shows no text.
void HandlerPvp::onMsgPvPSurrenderRes(const MsgPVPSurrenderRes& answer) {
    notifyPvP(answer.result);
}

void HandlerPvp::onMsgPvPShowOverRes(const MsgPVPShowOverRes& answer) {
    // The battle may have left the screen since the request; its answer is then dropped whole,
    // without moving the deadline or raising the event.
    CombatData* battle = arenaBattle();
    if (!battle)
        return;
    // The battle names its sides as they are shown, as its steps do; the server names the seat.
    const CombatSide seat = battle->sideOfSeat(answer.currentPlayer);
    // A repeated answer for the same turn within the thinking time keeps the deadline.
    if (seat != battle->getRoundSide() || now() > roundDeadline || answer.round != battle->getRound())
        updatePvPRoundThinkTime();
    // Must follow the deadline test above, which compares the answer with the old round and side.
    // Set earlier, the round would match itself and a new turn would keep the old deadline.
    battle->setRound(answer.round, seat);
    logInfo("onMsgPvPShowOverRes Round:%d currPlayer:%d selfPlayer:%d", answer.round, answer.currentPlayer, selfSeat);
    // Reads the side just set by setRound, so it can't move above that call.
    const bool isOwnTurn = isRoundSelf();
    // The battle counts as busy for as long as the turn is the opponent's.
    battle->setCombatState(CombatData::Busy, !isOwnTurn);
    bool playOwnTurn = false;
    // Set by requestPvPShowOver and cleared here, so each request leads to at most one automatic
    // turn. An answer that comes without the mark still updates round and deadline.
    if (battle->checkCombatState(CombatData::AwaitsShowOver)) {
        battle->setCombatState(CombatData::AwaitsShowOver, false);
        // An automatic turn needs three things: it is the player's turn, automatic play is on, and
        // the battle's end hasn't been received yet.
        playOwnTurn = isOwnTurn && battle->checkCombatState(CombatData::ArenaAuto) &&
                      !battle->checkCombatState(CombatData::EndReceived);
        if (playOwnTurn)
            logInfo("PanelCombat->autoSimulatorCombat");
    }
    // By now round, deadline and battle flags are all up to date, so both the hook and the event's
    // listeners see the new turn.
    hooks.showArenaTurn(playOwnTurn);
    dispatchEvent(PvpEvent::PVP_COMBAT_SHOWOVER);
}

// Replaces the stored videos whole, then raises the event shared with the ladder and robbing logs.
void HandlerPvp::onMsgPvPVideoListRes(const MsgPVPVideoListRes& list) {
    m_videos = list.videos;
    dispatchEvent(PvpEvent::PVP_LOG_LIST_UPDATE, {.value = PvpEvent::kArenaVideos});
}

// A bought ticket isn't counted here. The summary request leads to an info request, and that
// answer brings the new ticket count; purchases of other types are ignored.
void HandlerPvp::onNormalBuyUpdate(const HandlerCommonEvent& event) {
    if (event.type == E_NORMAL_BUY_TYPE::PvpTicket)
        requestPvPSummary();
}

} // namespace qf
