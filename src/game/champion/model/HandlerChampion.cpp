/*
 * Holds the client's picture of the betting tournament and keeps it in step with the server. The
 * `request...` methods send messages; the answers arrive in the `onMsg...` handlers, which store
 * them and dispatch a `ChampionEvent`, upon which a listener can read the new state through the
 * getters. A summary sets the stage and its times and arms the timers: a one-second countdown, a
 * single shot for the next due moment and a repeating finals notice. `initialize` must run first,
 * since it makes the subscriptions, and `terminate` ends them.
 */
#include "game/champion/model/HandlerChampion.h"

#include "base/Saturating.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Chat.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;

constexpr float kSecond = 1.0F;
constexpr int kOnce = 1;
/// The finals notice goes to the system and the normal queues, and scrolls once.
constexpr int32_t kMarqueeKind = 0;
constexpr int32_t kMarqueeRepeats = 1;
constexpr std::string_view kFinalNotice = "NOTICE_WQX_FINAL";
/// The id of an empty place in a formation's cards and artifacts.
constexpr int32_t kEmptyPlace = 0;

// A code without a row here still gets a message: `notifyMsg` falls back to a general text that
// shows the number.
constexpr ResultText<E_WQX_RESULT> kResultTexts[] = {
    {E_WQX_RESULT::Failed, "CHAMPION_ERROR_RES_C_ERROR"},
    {E_WQX_RESULT::NoPlayer, "CHAMPION_ERROR_RES_C_NO_PLAYER"},
    {E_WQX_RESULT::BadRequest, "CHAMPION_ERROR_RES_C_BAD_REQUEST"},
    {E_WQX_RESULT::NotEnoughCash, "CHAMPION_ERROR_RES_C_NO_CASH"},
    {E_WQX_RESULT::LevelTooLow, "CHAMPION_ERROR_RES_C_NO_LEVEL"},
    {E_WQX_RESULT::OverLimit, "CHAMPION_ERROR_RES_C_UPLIMIT"},
    {E_WQX_RESULT::FinalOver, "CHAMPION_ERROR_RES_C_FINAL_FIGHT_OVER"},
    {E_WQX_RESULT::GroupFightOver, "CHAMPION_ERROR_RES_C_GROUP_FIGHT_OVER"},
    {E_WQX_RESULT::DivisionStarted, "CHAMPION_ERROR_RES_C_DIV_FIGHT_START"},
};

// It outlives the calls, so `getUserBetScoreInfoByRank` can return a reference even when the rank
// has no row.
const WQXUserBetScoreInfo kNoBetScore{};

bool isRunningStage(int32_t stage) {
    return stage == HandlerChampion::STAGE_DIVISIONS || stage == HandlerChampion::STAGE_FINALS;
}

} // namespace

HandlerChampion* HandlerChampion::getInstance() {
    static HandlerChampion instance;
    return &instance;
}

// Construction goes through `reset`, so a new handler and one that was reset start from the same
// values, including the -1 markers that the queries test for.
HandlerChampion::HandlerChampion() {
    reset();
}

int64_t HandlerChampion::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

bool HandlerChampion::initialize() {
    subscribe(&HandlerChampion::onMsgChampionCardGroupRes);
    subscribe(&HandlerChampion::onMsgChampionSummaryRes);
    subscribe(&HandlerChampion::onMsgChampionErrorRes);
    subscribe(&HandlerChampion::onMsgChampionRegisterListRes);
    subscribe(&HandlerChampion::onMsgChampionAuditionReportRes);
    subscribe(&HandlerChampion::onMsgChampionDivisionRes);
    subscribe(&HandlerChampion::onMsgChampionSetBetRes);
    subscribe(&HandlerChampion::onMsgChampionRegisterCardGroupRes);
    subscribe(&HandlerChampion::onMsgChampionBetRewardRes);
    subscribe(&HandlerChampion::onMsgChampionAllPlayerRes);
    subscribe(&HandlerChampion::onMsgChampionBetChampionRes);
    subscribe(&HandlerChampion::onMsgChampionGetBetChampionRes);
    subscribe(&HandlerChampion::onMsgChampionGetMyBetRes);
    subscribe(&HandlerChampion::onMsgChampionRewardCfg);
    subscribe(&HandlerChampion::onMsgChampionBetRangeListRes);
    subscribe(&HandlerChampion::onMsgChampionFinalRangeRes);
    subscribe(&HandlerChampion::onMsgChampionGetRewardRes);
    subscribe(&HandlerChampion::onMsgChampionFinalRangeAwardRes);
    // The registered groups keep their cards from being used up elsewhere.
    HandlerCardEvolve::getInstance()->supplyBusyCards({this, &HandlerChampion::addBusyCards});
    // Both suppliers call back into this object whenever they are asked, so the answers follow the
    // present stage and line-up and not those at start-up.
    HandlerRole::getInstance()->supplyModeDecks({this, &HandlerChampion::addDecked});
    return true;
}

void HandlerChampion::terminate() {
    // Timers and subscriptions go first, so that none of them calls in while the state is being
    // cleared. The hooks are dropped here and not in `reset`, so a plain reset keeps them.
    UiSystem::getInstance()->unscheduleUpdate(this);
    unsubscribeAll();
    clearAllEvents();
    hooks = Hooks{};
    reset();
}

bool HandlerChampion::reset() {
    UiSystem::getInstance()->unscheduleUpdate(this);
    m_stage = STAGE_NONE;
    m_startTime = m_signUpEndTime = 0;
    // `isEnable` reads an end of 0 or less as no end at all.
    m_endTime = -1;
    m_nextTime = m_auditionFightTime = 0;
    m_myDivision = DIV_NONE;
    m_stageRound = 1;
    m_requestedDivision = DIV_NONE;
    m_signedUp = m_lineUpReleased = m_wasEnabled = false;
    m_selfHeroes.clear();
    m_selfCards.clear();
    m_selfArtifacts.clear();
    m_registerList.clear();
    m_auditionReports.clear();
    m_divisions.clear();
    m_players.clear();
    m_myBets.clear();
    // Another account must not see this one's stakes.
    m_lastBets.clear();
    m_pendingBetReward = m_pendingChampionBetReward = 0;
    m_betRewardIds.clear();
    m_rewardCfgs.clear();
    m_finalRankUsers.clear();
    // -1 stands for no rank. Grade 0 is a real final grade, so 0 could not serve as the marker.
    m_myRankGrade = m_myBetRank = -1;
    m_myBetScore = m_winRounds = 0;
    m_betRankList.clear();
    // The first request for the bet ranking after a reset sends this -1; later ones send the key
    // that came with the last list.
    m_betRankCursor = -1;
    m_scoreRewardStates.clear();
    m_requestedScoreReward = 0;
    m_claimed = {};
    m_lineUps.clear();
    // `onCountDown` counts this up, and many of the server's answers put it back to 1, so the
    // count starts over when fresh data has arrived.
    m_ticks = 1;
    return true;
}

// Requests

// The summary is never asked for: the server pushes it whenever the tournament moves on.
void HandlerChampion::requestChampion() {}

void HandlerChampion::requestChampionSummary() {}

bool HandlerChampion::requestGetRegisterList() {
    return sendMessage(MsgWQXGetRegisterListReq{});
}

bool HandlerChampion::requestGetAuditionReport() {
    return sendMessage(MsgWQXGetAuditionInfoReq{});
}

bool HandlerChampion::requestGetDivision(int32_t division) {
    // Remembered before sending, because an answer without fights names no division; `storeFights`
    // then files it under this one. `DIV_NONE` is remembered too, though nothing is sent for it.
    m_requestedDivision = division;
    if (division == DIV_NONE)
        return false;
    MsgWQXGetPlayOffDivisionReq request;
    request.division = division;
    return sendMessage(request);
}

bool HandlerChampion::requestSetBet(int32_t fightId, int64_t userId, int32_t stake) {
    MsgWQXBetReq request;
    request.fightId = fightId;
    request.playerId = userId;
    request.amount = stake;
    return sendMessage(request);
}

bool HandlerChampion::requestBetChampion(int64_t userId, int32_t stake) {
    MsgWQXChampionBetReq request;
    request.playerId = userId;
    request.amount = stake;
    return sendMessage(request);
}

bool HandlerChampion::requestBetReward() {
    return sendMessage(MsgWQXGetBetRewardReq{});
}

bool HandlerChampion::requestGetBetChampionReward() {
    return sendMessage(MsgWQXGetChampionBetRewardReq{});
}

bool HandlerChampion::requestGetAllPlayer() {
    return sendMessage(MsgWQXGetAllPlayOffPlayer{});
}

bool HandlerChampion::requestGetMyBet() {
    return sendMessage(MsgWQXGetMyBetListReq{});
}

bool HandlerChampion::requestGetRewardCfg(int32_t kind) {
    MsgWQXGetRewardCfg request;
    request.rewardType = kind;
    return sendMessage(request);
}

bool HandlerChampion::requestGetRewardReq(int32_t kind) {
    MsgWQXGetRewardReq request;
    request.rewardType = kind;
    return sendMessage(request);
}

bool HandlerChampion::requestGetSignalRewardReq(int32_t step) {
    // The handler of the answer marks this remembered step as taken, so it must be stored before
    // the message goes out. The step counts from 0, as it indexes `m_scoreRewardStates`.
    m_requestedScoreReward = step;
    MsgWQXGetSignalRewardReq request;
    request.milestone = step;
    return sendMessage(request);
}

bool HandlerChampion::requestBetRangeListReq() {
    MsgWQXGetBetRangeReq request;
    // The key of the last list received goes along, and the answer says whether its rows replace
    // the list, extend it or leave it unchanged.
    request.listKey = m_betRankCursor;
    return sendMessage(request);
}

bool HandlerChampion::requestGetFinalRangeReq() {
    return sendMessage(MsgWQXGetFinalRangeReq{});
}

bool HandlerChampion::requestGetFinalRangeAwardReq() {
    return sendMessage(MsgWQXScoreRewardReq{});
}

bool HandlerChampion::requestSetCardGroup(const std::vector<int32_t>& heroes,
                                          const std::vector<std::vector<int64_t>>& cards,
                                          const std::vector<std::vector<int64_t>>& /*artifacts*/) {
    // Both lists need exactly `kGroups` entries, because the loop below indexes them by group
    // without a further check.
    if (heroes.size() != kGroups || cards.size() != kGroups)
        return false;
    MsgWQXSetCardGroupReq request;
    for (size_t group = 0; group < kWQXCardGroups; ++group) {
        request.groups[group].heroId = heroes[group];
        for (int64_t card : cards[group])
            request.groups[group].cardIds.push_back(static_cast<int32_t>(card));
    }
    return sendMessage(request);
}

void HandlerChampion::requestGetCardGroup(int64_t userId) {
    std::vector<PlayerFormation> groups;
    std::string name;
    // A line-up that was received before is shown at once and no message is sent. Otherwise the
    // answer's handler, `onMsgChampionRegisterCardGroupRes`, stores it and shows it through the
    // same hook.
    if (getCardAndHero(userId, groups, name)) {
        hooks.showLineUps(groups, name);
        return;
    }
    MsgWQXGetCombatData request;
    request.playerId = userId;
    sendMessage(request);
}

void HandlerChampion::requestRangeInitList(int32_t flag) {
    // A flag of 0 also loads the four reward tables; with another value only the rankings and the
    // score steps are asked for.
    if (flag == 0) {
        for (int32_t kind : {REWARD_FINAL_RANK, REWARD_BET_RANK, REWARD_SPECIAL, REWARD_SCORE})
            requestGetRewardCfg(kind);
    }
    requestGetFinalRangeReq();
    requestBetRangeListReq();
    requestGetFinalRangeAwardReq();
}

// Queries

bool HandlerChampion::isEnable() const {
    if (m_stage == STAGE_NONE || m_stage == STAGE_FINISHED)
        return false;
    const int64_t time = now();
    // The start counts as running and the end does not: with an end of 1000, the tournament is on
    // at 999 and over at 1000.
    return time >= m_startTime && (m_endTime <= 0 || time < m_endTime);
}

// The first four stages must match exactly. The last three are answered as one span from the
// divisions to the finish, so during the divisions `STAGE_FINALS` already gives true. The span
// relies on the order of the enum's values.
bool HandlerChampion::isStage(int32_t stage) const {
    switch (stage) {
    case STAGE_NONE:
    case STAGE_SIGN_UP:
    case STAGE_AUDITION:
    case STAGE_DIVISIONS: return m_stage == stage;
    case STAGE_FINALS:
    case STAGE_RESULTS:
    case STAGE_FINISHED: return m_stage >= STAGE_DIVISIONS && m_stage <= STAGE_FINISHED;
    default: return false;
    }
}

const std::vector<int32_t>& HandlerChampion::getSelfHero() {
    // Once a signed-up player's line-up is released, the list is emptied on the next read and not
    // when the summary arrives. This is why the three getters of the player's own line-up are not
    // const, and a reference taken earlier sees the list go empty.
    if (m_signedUp && m_lineUpReleased)
        m_selfHeroes.clear();
    return m_selfHeroes;
}

const std::vector<std::vector<int32_t>>& HandlerChampion::getSelfCard() {
    if (m_signedUp && m_lineUpReleased)
        m_selfCards.clear();
    return m_selfCards;
}

const std::vector<std::vector<int64_t>>& HandlerChampion::getSelfArtifact() {
    if (m_signedUp && m_lineUpReleased)
        m_selfArtifacts.clear();
    return m_selfArtifacts;
}

const std::vector<WQXFightRecord>& HandlerChampion::getDivisionReport(int32_t division) {
    // A division not yet received gets an empty entry here, so the caller has a valid reference.
    // `getFightReport` looks up without adding one.
    return m_divisions[division];
}

const WQXFightRecord* HandlerChampion::getFightReport(int32_t division, int32_t group) const {
    const auto found = m_divisions.find(division);
    if (found == m_divisions.end())
        return nullptr;
    return findRow(found->second, &WQXFightRecord::group, group);
}

// Searches the divisions received so far, so null may also mean that the fight's division has not
// been loaded. The pointer goes stale when `storeFights` replaces that division.
const WQXFightRecord* HandlerChampion::getFightReport(int32_t fightId) const {
    for (const auto& [division, fights] : m_divisions) {
        if (const WQXFightRecord* fight = findRow(fights, &WQXFightRecord::fightId, fightId))
            return fight;
    }
    return nullptr;
}

int64_t HandlerChampion::getChampionUserId() const {
    // The final must have been received as part of `DIV_FINALS` and have a winner; until then the
    // answer is -1, which callers treat as no champion.
    const WQXFightRecord* final = getFightReport(DIV_FINALS, GROUP_FINAL);
    return final && final->winnerId > 0 ? final->winnerId : -1;
}

const WQXUserInfo* HandlerChampion::getFighter(int64_t userId) const {
    return findRow(m_players, &WQXUserInfo::playerId, userId);
}

const WQXFightRecord* HandlerChampion::getMyBet(int32_t fightId) const {
    return findRow(m_myBets, &WQXFightRecord::fightId, fightId);
}

int32_t HandlerChampion::getUserLastBet(int64_t userId) const {
    const ChampionLastBet* last = findRow(m_lastBets, userId);
    // 0 covers both a user without a fight in the loaded divisions and one whose latest fight is
    // decided, as `lastBetsOf` clears the bet then.
    return last ? last->bet : 0;
}

int32_t HandlerChampion::getUserLastOdds(int64_t userId) const {
    const ChampionLastBet* last = findRow(m_lastBets, userId);
    return last ? last->odds : 0;
}

int32_t HandlerChampion::getUserLastBuff(int64_t userId) const {
    const ChampionLastBet* last = findRow(m_lastBets, userId);
    return last ? last->buff : 0;
}

ChampionRules::Totals HandlerChampion::getTotalMyBet() const {
    return ChampionRules::fightBetTotals(m_myBets);
}

ChampionRules::Totals HandlerChampion::getTotalChampionBet() const {
    return ChampionRules::championBetTotals(m_players, getChampionUserId());
}

const WQXUserBetScoreInfo& HandlerChampion::getUserBetScoreInfoByRank(int32_t rank) const {
    const WQXUserBetScoreInfo* row = findRow(m_betRankList, &WQXUserBetScoreInfo::rank, rank);
    return row ? *row : kNoBetScore;
}

const WQXUserInfo& HandlerChampion::getRankUserInfo(int32_t place) {
    const auto [entry, isNew] = m_finalRankUsers.try_emplace(place);
    if (isNew)
        entry->second =
            WQXUserInfo{.playerId = -1, .bet = -1, .odds = 0, .name = {}, .heroId = -1, .level = -1, .power = -1};
    return entry->second;
}

int32_t HandlerChampion::getChampionAwardCountByType(int32_t kind) {
    // Indexing adds an empty table for a kind that has not been received, so the count is 0 and
    // the method cannot be const.
    return static_cast<int32_t>(m_rewardCfgs[kind].size());
}

const std::vector<WQXReward>& HandlerChampion::getChampionAwardByType(int32_t kind) {
    return m_rewardCfgs[kind];
}

// The meaning of the index depends on the kind: a grade counted from 0 for the final rank, a rank
// for the bet ranking, a step counted from 1 for the score, and nothing for the special reward,
// which gives its first row. Whatever finds no row gives a default `WQXReward`.
WQXReward HandlerChampion::getChampionAwardItemData(int32_t kind, int32_t index) const {
    const auto found = m_rewardCfgs.find(kind);
    if (found == m_rewardCfgs.end() || found->second.empty())
        return {};
    const std::vector<WQXReward>& rows = found->second;
    switch (kind) {
    case REWARD_FINAL_RANK:
        if (index >= 0 && index < kSpecialGrade && index < static_cast<int32_t>(rows.size()))
            return rows[index];
        return {};
    case REWARD_BET_RANK: {
        // Both ends belong to the row: with a row for ranks 4 to 10, the ranks 4, 7 and 10 find it
        // and 11 does not.
        const auto covering = std::ranges::find_if(
            rows, [index](const WQXReward& row) { return row.rankFrom <= index && index <= row.rankTo; });
        return covering == rows.end() ? WQXReward{} : *covering;
    }
    case REWARD_SPECIAL: return rows.front();
    case REWARD_SCORE: {
        const WQXReward* step = findRow(rows, &WQXReward::rankFrom, index);
        return step ? *step : WQXReward{};
    }
    default: return {};
    }
}

int32_t HandlerChampion::getChampionBetAwardMaxCount() const {
    const auto found = m_rewardCfgs.find(REWARD_BET_RANK);
    // Takes the end of the last row, so it is the highest rewarded rank only if the rows come in
    // ascending order.
    return found == m_rewardCfgs.end() || found->second.empty() ? 0 : found->second.back().rankTo;
}

bool HandlerChampion::isCanGetSignalAwardState(uint32_t step) const {
    // A step beyond the received states counts as not claimable, so nothing can be claimed before
    // the states have arrived.
    return step < m_scoreRewardStates.size() && m_scoreRewardStates[step] <= 0;
}

bool HandlerChampion::isCanGetAwardState(int32_t position) const {
    if (position < 0 || static_cast<size_t>(position) >= m_claimed.size())
        return false;
    // For the bet ranking, the rank must also lie within the rewarded ones; the other positions
    // depend on the claimed mark alone, and `isHaveAward` tells whether there is something to
    // claim.
    if (position == REWARD_BET_RANK)
        return m_myBetRank >= 1 && m_myBetRank <= kRewardedBetRanks && !m_claimed[position];
    return !m_claimed[position];
}

// Three answers: -1 while there is no champion, so the ranks are not final; 0 when the player has
// earned nothing; 1 when he has.
int32_t HandlerChampion::isHaveAward(int32_t position) const {
    if (getChampionUserId() <= 0)
        return -1;
    if (position == REWARD_BET_RANK)
        return m_myBetRank >= 1 && m_myBetRank <= kRewardedBetRanks ? 1 : 0;
    return m_myRankGrade != -1 ? 1 : 0;
}

int32_t HandlerChampion::getCanGetAwardCount(int32_t which) const {
    constexpr int32_t kAll = 0;
    if (m_stage == STAGE_SIGN_UP || m_stage == STAGE_AUDITION)
        return 0;
    int32_t steps = 0;
    if (which == kAll || which == REWARD_SCORE) {
        const auto found = m_rewardCfgs.find(REWARD_SCORE);
        const size_t count = found == m_rewardCfgs.end() ? 0 : found->second.size();
        for (uint32_t step = 0; step < count; ++step) {
            // The states count from 0 and the rows from 1, so state 0 belongs to the row whose
            // `rankFrom` is 1. With thresholds of 100, 300 and 600 in `rankTo`, a score of 350 and
            // the first step taken, only the second counts.
            const WQXReward row = getChampionAwardItemData(REWARD_SCORE, static_cast<int32_t>(step) + 1);
            if (m_myBetScore >= row.rankTo && isCanGetSignalAwardState(step))
                ++steps;
        }
    }
    const auto claimable = [this](int32_t position) {
        WQXReward row;
        if (position == REWARD_FINAL_RANK && m_myRankGrade != -1)
            row = m_myRankGrade == kSpecialGrade ? getChampionAwardItemData(REWARD_SPECIAL, 0)
                                                 : getChampionAwardItemData(REWARD_FINAL_RANK, m_myRankGrade);
        else if (position == REWARD_BET_RANK && m_myBetRank != -1)
            row = getChampionAwardItemData(REWARD_BET_RANK, m_myBetRank);
        // The last condition keeps a rank from being counted while its reward table is not there
        // or grants nothing.
        return isHaveAward(position) == 1 && isCanGetAwardState(position) && !row.rewards.empty();
    };
    if (which == REWARD_FINAL_RANK || which == REWARD_BET_RANK)
        return claimable(which) ? 1 : 0;
    if (which == REWARD_SCORE)
        return steps;
    if (which == kAll)
        return steps + (claimable(REWARD_FINAL_RANK) ? 1 : 0) + (claimable(REWARD_BET_RANK) ? 1 : 0);
    return 0;
}

// True means that the result was an error and the user has been told, so a handler can return at
// once.
bool HandlerChampion::notifyMsg(E_WQX_RESULT result) {
    if (result == E_WQX_RESULT::Ok)
        return false;
    const std::string_view key = findResultKey(kResultTexts, result);
    if (key.empty())
        notice("CHAMPION_ERROR_RES_C_UNKNOW_CODE_#0", static_cast<int32_t>(result));
    else
        notice(key);
    return true;
}

namespace {

/// A tournament line-up shows only cards and artifacts of a definition: a place whose id is not above 0 is left
/// empty, and the places after it keep their own gems and skills.
PlayerCombatDataEx4 withDefinedPieces(PlayerCombatDataEx4 record) {
    for (CardInput& card : record.cards)
        card.cardDefId = std::max(card.cardDefId, kEmptyPlace);
    for (int32_t& artifact : record.artifactDefIds)
        artifact = std::max(artifact, kEmptyPlace);
    return record;
}

} // namespace

// Appends to `groups` without clearing it, so callers pass an empty list. A record without a hero
// is skipped but still sets the name, which ends up as the last record's. The answer is true for a
// stored line-up even if no group was added.
bool HandlerChampion::getCardAndHero(int64_t userId, std::vector<PlayerFormation>& groups, std::string& name) const {
    const auto found = m_lineUps.find(userId);
    if (found == m_lineUps.end())
        return false;
    for (const PlayerCombatDataEx4& record : found->second) {
        name = record.name.str();
        if (record.heroDefId <= 0)
            continue;
        groups.push_back(PlayerFormation::of(withDefinedPieces(record)));
    }
    return true;
}

void HandlerChampion::addBusyCards(std::set<int>& cards) {
    // Cards are held back only while the tournament runs; before its start and after its end they
    // are free again. A released line-up is empty, so it holds none either.
    if (!isEnable())
        return;
    for (const std::vector<int32_t>& group : getSelfCard())
        cards.insert(group.begin(), group.end());
}

void HandlerChampion::addDecked(DeckedInstances& decked) {
    if (!isEnable())
        return;
    for (const int32_t hero : getSelfHero()) {
        // A hero of 0 marks a group without one and must not be reported as in use.
        if (hero != 0)
            decked.heroes.insert(hero);
    }
    for (const std::vector<int32_t>& group : getSelfCard())
        decked.cards.insert(group.begin(), group.end());
    for (const std::vector<int64_t>& group : getSelfArtifact())
        decked.artifacts.insert(group.begin(), group.end());
}

// Timers

void HandlerChampion::armStart(int64_t delay) {
    // The old shot is cancelled first, so there is one at most and the latest delay counts. A
    // delay of 0 or less therefore just cancels it.
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerChampion::onChampionStart);
    if (delay > 0)
        UiSystem::getInstance()->scheduleUpdate(static_cast<float>(delay), this, &HandlerChampion::onChampionStart,
                                                kOnce);
}

// Rebuilds the timers from the stored times, so it must run after a summary has been taken over
// whole. Before the start it waits for the start alone, outside the running time it sets no timer,
// and otherwise it arms the next due moment, the countdown and the marquee.
void HandlerChampion::armTimers() {
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &HandlerChampion::onChampionStart);
    ui.unscheduleUpdate(this, &HandlerChampion::onCountDown);
    // The marquee is not taken back: one that is due still comes, and asks the stage then whether to come again.
    const int64_t time = now();
    if (time < m_startTime) {
        armStart(saturatingSub(m_startTime, time));
        dispatchEvent(ChampionEvent::CHAMPION_SUMMARY);
        return;
    }
    if (!isEnable()) {
        dispatchEvent(ChampionEvent::CHAMPION_SUMMARY);
        return;
    }
    // The next step of the server's is asked for a second after it is due, so that it has been taken.
    // The server's moments may be any: the delay holds at its longest rather than wrapping around.
    int64_t delay = 0;
    // The first moment still ahead is chosen. At time 1000, a sign-up that ends at 1060 gives 61
    // seconds; past the sign-up stage, a next round at 1030 gives 31; with neither ahead, an end
    // at 1090 gives 90, without the extra second.
    if (m_stage == STAGE_SIGN_UP && time < m_signUpEndTime)
        delay = saturatingAdd(saturatingSub(m_signUpEndTime, time), 1);
    else if (time < m_nextTime)
        delay = saturatingAdd(saturatingSub(m_nextTime, time), 1);
    else if (time < m_endTime)
        delay = saturatingSub(m_endTime, time);
    armStart(delay);
    SystemEvent tick;
    // Called directly to start the chain: it shows the first tick at once and schedules the
    // following one itself.
    onCountDown(tick);
    dispatchEvent(ChampionEvent::CHAMPION_SUMMARY);
    dispatchEvent(ChampionEvent::CHAMPION_SCHEDULE_UPDATE);
    // The marquee keeps its own rhythm: summaries come more often than it does, and one that is due keeps its time, so
    // that it is not handed to the scheduler again, which would refuse it with an error each time.
    const int interval = DefineConfig::getInstance()->WQXFinalNotice;
    if (interval != 0 && isRunningStage(m_stage) && !ui.isScheduled(this, &HandlerChampion::onBroadCast))
        ui.scheduleUpdate(static_cast<float>(interval), this, &HandlerChampion::onBroadCast, kOnce);
}

void HandlerChampion::onCountDown(SystemEvent& /*event*/) {
    // A shot is taken off before the next is set, because this method is also called directly from
    // `armTimers`. It sets itself anew for as long as the tournament runs.
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerChampion::onCountDown);
    if (isEnable()) {
        if (++m_ticks % kSummaryTicks == 0)
            requestChampionSummary();
        UiSystem::getInstance()->scheduleUpdate(kSecond, this, &HandlerChampion::onCountDown, kOnce);
    } else if (std::exchange(m_wasEnabled, false)) {
        dispatchEvent(ChampionEvent::CHAMPION_END);
    }
    dispatchEvent(ChampionEvent::CHAMPION_SCHEDULE_UPDATE);
}

void HandlerChampion::onChampionStart(SystemEvent& /*event*/) {
    requestChampionSummary();
}

void HandlerChampion::onBroadCast(SystemEvent& /*event*/) {
    MsgMarqueeNotify notify;
    notify.kind = kMarqueeKind;
    notify.repeatCount = kMarqueeRepeats;
    notify.text = kFinalNotice;
    notify.textMode = MsgMarqueeNotify::TextMode::Key;
    HandlerCommon::getInstance()->addMsgMarqueeNotify(notify);
    // The timer is taken off before it is set again, as the scheduler refuses one that it still
    // holds. The interval is read afresh each time, so 0 in the configuration ends the repetition.
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerChampion::onBroadCast);
    const int interval = DefineConfig::getInstance()->WQXFinalNotice;
    if (interval != 0 && isRunningStage(m_stage))
        UiSystem::getInstance()->scheduleUpdate(static_cast<float>(interval), this, &HandlerChampion::onBroadCast,
                                                kOnce);
}

void HandlerChampion::rebuildLastBets() {
    // The map is derived from `m_divisions` alone, so it has to be rebuilt after the fights
    // change; otherwise the last bets, odds and buffs shown would be the old ones.
    m_lastBets = ChampionRules::lastBetsOf(m_divisions);
}

// Messages

void HandlerChampion::onMsgChampionSummaryRes(const MsgWQXMain& summary) {
    // The old stage is kept because the assignments below overwrite it and the change is judged
    // afterwards.
    const int32_t oldStage = m_stage;
    m_myDivision = summary.myDivision;
    m_startTime = summary.startTime;
    m_signUpEndTime = summary.signUpEndTime;
    m_stage = summary.stage;
    m_endTime = summary.endTime;
    m_stageRound = summary.round;
    m_ticks = 1;
    m_lineUpReleased = summary.lineUpReleased == 1;
    m_signedUp = summary.signedUp == 1;
    // Only leaving one of the stages up to the audition is announced here; a change between later
    // stages goes without this event.
    if (oldStage >= STAGE_NONE && oldStage <= STAGE_AUDITION && oldStage != m_stage)
        dispatchEvent(ChampionEvent::CHAMPION_STAGE_CHANGE);
    // `isEnable` reads the stage and both times, so it is asked only after all of them are stored.
    // The end is announced when the mark goes from true to false, and not for a tournament that
    // was never seen running.
    const bool enabled = isEnable();
    if (std::exchange(m_wasEnabled, enabled) && !enabled)
        dispatchEvent(ChampionEvent::CHAMPION_END);
    armTimers();
}

void HandlerChampion::onMsgChampionErrorRes(const MsgWQXErrorMsg& error) {
    notifyMsg(error.result);
}

void HandlerChampion::onMsgChampionCardGroupRes(const MsgWQXCardGroup& groups) {
    m_selfHeroes.clear();
    m_selfCards.clear();
    for (const WQXCardGroup& group : groups.groups) {
        m_selfHeroes.push_back(group.heroId);
        m_selfCards.push_back(group.cardIds);
    }
    // The player's own line-up is also stored under his id, so `requestGetCardGroup` can show it
    // without asking the server.
    std::vector<PlayerCombatDataEx4>& lineUp = m_lineUps[HandlerRole::getInstance()->getPlayerId()];
    lineUp.assign(groups.formations.begin(), groups.formations.end());
    dispatchEvent(ChampionEvent::CHAMPION_CARD_GROUP);
}

void HandlerChampion::onMsgChampionRegisterListRes(const MsgWQXRegisterList& list) {
    m_registerList = list.players;
    m_ticks = 1;
    dispatchEvent(ChampionEvent::CHAMPION_REGISTER_LIST);
}

void HandlerChampion::onMsgChampionAuditionReportRes(const MsgWQXAuditionInfo& info) {
    m_auditionReports = info.reports;
    m_nextTime = info.nextRoundTime;
    m_auditionFightTime = info.auditionFightTime;
    m_ticks = 1;
    const int64_t time = now();
    // A moment already past leaves the present timer alone, whereas `armStart` with a delay of 0
    // would cancel it.
    if (time < m_nextTime)
        armStart(saturatingSub(m_nextTime, time));
    dispatchEvent(ChampionEvent::CHAMPION_AUDITION_LIST);
}

void HandlerChampion::storeFights(const std::vector<WQXFightRecord>& fights, int64_t nextTime,
                                  int32_t fallbackDivision) {
    m_nextTime = nextTime;
    m_ticks = 1;
    // Each record names its division: an answer that overtook a later request is still filed where it belongs.
    std::set<int32_t> answered;
    for (const WQXFightRecord& fight : fights)
        answered.insert(fight.division);
    if (answered.empty())
        answered.insert(fallbackDivision);
    // The divisions in the answer are emptied before the records are added, so that a repeated
    // answer replaces the fights instead of doubling them. If division 2 was requested but the
    // records are of division 1, only 1 is replaced.
    for (int32_t division : answered)
        m_divisions.erase(division);
    for (const WQXFightRecord& fight : fights)
        m_divisions[fight.division].push_back(fight);
    // An empty answer leaves an empty entry, so the fights held before for that division are gone.
    if (fights.empty())
        m_divisions[fallbackDivision];
    rebuildLastBets();
    const int64_t time = now();
    if (time < m_nextTime)
        armStart(saturatingSub(m_nextTime, time));
    dispatchEvent(ChampionEvent::CHAMPION_DIVISION_UPDATE);
}

void HandlerChampion::onMsgChampionDivisionRes(const MsgWQXPlayOffDivisionInfo& info) {
    storeFights(info.fights, info.nextRoundTime, m_requestedDivision);
}

void HandlerChampion::onMsgChampionSetBetRes(const MsgWQXBetRes& answer) {
    if (notifyMsg(answer.result))
        return;
    const WQXFightRecord& fight = answer.fight;
    // The new bet is shown at once, replacing the held record of the same fight so that it is not
    // counted twice in the totals. The two requests below then fetch the server's own list and the
    // division.
    if (auto held = std::ranges::find(m_myBets, fight.fightId, &WQXFightRecord::fightId); held != m_myBets.end())
        *held = fight;
    else
        m_myBets.push_back(fight);
    requestGetMyBet();
    requestGetDivision(fight.division);
    dispatchEvent(ChampionEvent::CHAMPION_MY_BET_UPDATE);
}

void HandlerChampion::onMsgChampionRegisterCardGroupRes(const MsgWQXCombatData& data) {
    // The stored line-up is replaced by this single record, and later requests for the same user
    // are answered from it.
    m_lineUps[data.playerId] = {data.combatData};
    std::vector<PlayerFormation> groups;
    std::string name;
    if (getCardAndHero(data.playerId, groups, name))
        hooks.showLineUps(groups, name);
}

void HandlerChampion::onMsgChampionBetRewardRes(const MsgWQXGetBetRewardRes& answer) {
    // The answer settles the winnings; only a payment is told of.
    if (answer.amount > 0)
        announce(AmountTip{.type = TipType::Cash, .amount = answer.amount});
    m_betRewardIds = answer.rewardIds;
    // The pending sum goes to 0 even when nothing was paid, so it is not offered again until the
    // next list of bets brings a new one.
    m_pendingBetReward = 0;
    dispatchEvent(ChampionEvent::CHAMPION_MY_BET_UPDATE);
}

void HandlerChampion::onMsgChampionAllPlayerRes(const MsgWQXAllPlayOffPlayer& list) {
    m_players = list.players;
    m_pendingChampionBetReward = list.championBetWinnings;
    m_ticks = 1;
    dispatchEvent(ChampionEvent::CHAMPION_PLAYER_UPDATE);
}

void HandlerChampion::onMsgChampionBetChampionRes(const MsgWQXChampionBetRes& answer) {
    auto player = std::ranges::find(m_players, answer.playerId, &WQXUserInfo::playerId);
    // Without the player in the list there is nothing to update, so no event is sent and the list
    // is not asked for again.
    if (player == m_players.end())
        return;
    player->bet = answer.amount;
    requestGetAllPlayer();
    dispatchEvent(ChampionEvent::CHAMPION_PLAYER_UPDATE);
}

void HandlerChampion::onMsgChampionGetBetChampionRes(const MsgWQXGetChampionBetRewardRes&) {
    // The sum comes from the last list of players and not from this answer, so it must be
    // announced before it is set to 0 below.
    if (m_pendingChampionBetReward > 0)
        announce(AmountTip{.type = TipType::Cash, .amount = m_pendingChampionBetReward});
    m_pendingChampionBetReward = 0;
    dispatchEvent(ChampionEvent::CHAMPION_MY_BET_UPDATE);
}

void HandlerChampion::onMsgChampionGetMyBetRes(const MsgWQXMyBetList& list) {
    m_ticks = 1;
    m_myBets = list.fights;
    m_pendingBetReward = list.betWinnings;
    // The won rounds arrive together with the bets, so they are only as recent as the last list of
    // bets.
    m_winRounds = list.scoreBuffPoints;
    dispatchEvent(ChampionEvent::CHAMPION_MY_BET_UPDATE);
}

void HandlerChampion::onMsgChampionRewardCfg(const MsgWQXRewardCfg& config) {
    std::vector<WQXReward>& rows = m_rewardCfgs[config.rewardType];
    // A table may come in several messages: one without `append` starts it anew, and those with it
    // add their rows in order of arrival. `getChampionAwardItemData` takes final-rank rows by
    // position, so this order matters.
    if (!config.append)
        rows.clear();
    rows.insert(rows.end(), config.tiers.begin(), config.tiers.end());
    if (config.rewardType == REWARD_FINAL_RANK)
        dispatchEvent(ChampionEvent::CHAMPION_RANK_REWARD_CFG);
    else if (config.rewardType == REWARD_SCORE)
        dispatchEvent(ChampionEvent::CHAMPION_SIGNAL_REWARD_CFG);
    else if (config.rewardType == REWARD_SPECIAL)
        dispatchEvent(ChampionEvent::CHAMPION_GET_REWARD);
}

void HandlerChampion::onMsgChampionBetRangeListRes(const MsgWQXBetRangeList& list) {
    // An unchanged list ends the handling before anything is stored: the score, rank and claimed
    // mark keep their values and no event is sent.
    if (list.listMode == RankPageBody::Mode::Unchanged)
        return;
    m_myBetScore = list.myScore;
    m_betRankCursor = list.listKey;
    m_myBetRank = list.myRank;
    m_claimed[REWARD_BET_RANK] = list.rewardTaken;
    // Only `Replace` starts the list over; the remaining mode adds its rows to those already held.
    if (list.listMode == RankPageBody::Mode::Replace)
        m_betRankList = list.rows;
    else
        m_betRankList.insert(m_betRankList.end(), list.rows.begin(), list.rows.end());
    dispatchEvent(ChampionEvent::CHAMPION_BET_RANGE_LIST);
}

void HandlerChampion::onMsgChampionFinalRangeRes(const MsgWQXFinalRange& range) {
    // These are the places that `getRankUserInfo` is asked for: 1 is the champion and 2 the
    // runner-up.
    m_finalRankUsers[1] = range.champion;
    m_finalRankUsers[2] = range.runnerUp;
    m_myRankGrade = range.rankGrade;
    m_claimed[REWARD_FINAL_RANK] = range.rankRewardTaken;
    dispatchEvent(ChampionEvent::CHAMPION_FINAL_RANK_LIST);
}

void HandlerChampion::onMsgChampionGetRewardRes(const MsgWQXGetRewardRes& answer) {
    using Result = MsgWQXGetRewardRes::Result;
    if (answer.result == Result::AlreadyClaimed) {
        notice("CHAMPION_RANK_RESULT_GET");
        return;
    }
    if (answer.result == Result::NoReward) {
        notice("CHAMPION_RANK_RESULT_NO_REWARD");
        return;
    }
    if (answer.result != Result::Ok)
        return;
    switch (answer.rewardType) {
    // The special reward stands in for the final-rank reward, so both are marked; otherwise
    // `isCanGetAwardState` would still offer the final rank.
    case REWARD_SPECIAL: m_claimed[REWARD_FINAL_RANK] = m_claimed[REWARD_SPECIAL] = true; break;
    case REWARD_SCORE:
        // The step is the one remembered by `requestGetSignalRewardReq`. It is checked against the
        // list, which is empty until the states have been received.
        if (m_requestedScoreReward >= 0 && static_cast<size_t>(m_requestedScoreReward) < m_scoreRewardStates.size())
            m_scoreRewardStates[m_requestedScoreReward] = 1;
        break;
    case 0:
    case REWARD_FINAL_RANK:
    case REWARD_BET_RANK: m_claimed[answer.rewardType] = true; break;
    default: break;
    }
    dispatchEvent(ChampionEvent::CHAMPION_GET_REWARD);
}

void HandlerChampion::onMsgChampionFinalRangeAwardRes(const MsgWQXScoreRewardRes& answer) {
    // The whole list is replaced, so marks set by single claims give way to the server's states.
    m_scoreRewardStates = answer.taken;
    dispatchEvent(ChampionEvent::CHAMPION_BET_SIGNAL_RANGE_LIST);
}

} // namespace qf
