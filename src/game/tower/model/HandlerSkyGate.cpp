/*
 * Sends the sky gate's requests, keeps the latest answers and raises an event for each message
 * received. Six of the answers share one owner id: the handlers that store them call claimAnswers
 * first, and the getters hand out an empty answer when the present player is not that owner.
 * Rankings, score and the last ladder buff lie outside this guard and are cleared by reset
 * instead. SkyGateRules holds the decisions as plain functions on values passed in, and the
 * methods of the handler supply the live facts.
 */
#include "game/tower/model/HandlerSkyGate.h"

#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "game/tower/model/SkygateConfig.h"

namespace qf {

namespace SkyGateRules {

// Gate 33 is bit 32, found in word 1 at position 0. The range is checked before the word is read,
// so gate 0, a negative gate or one past the mask gives false without touching the array.
bool hasPassedGate(const MsgZetaTauriInfoRes& info, int gate) {
    constexpr int kBitsAWord = 32;
    const int bit = gate - 1;
    if (bit < 0 || bit >= kBitsAWord * static_cast<int>(info.passedGates.size()))
        return false;
    return (info.passedGates[bit / kBitsAWord] >> (bit % kBitsAWord)) & 1U;
}

// With 4 passed and a best of 10 the result is 5; with 9 passed it is 0, since gate 10 is the best
// itself and not below it.
int getNextChallengeGate(const MsgZetaTauriInfoRes& info) {
    return info.curGateId + 1 < info.bestGateId ? info.curGateId + 1 : 0;
}

// With 10 gates and 9 passed only gate 10 may be fought; with 10 passed, gate 11 lies outside the
// table and no gate is left.
bool mayFight(const MsgZetaTauriInfoRes& info, int gateCount, int gate) {
    return gate <= gateCount && gate == info.curGateId + 1;
}

// A curGateId other than 0 means that the climb has begun, which rules a sweep out. The test
// against 1 still refuses a player with no best gate when the table's minimum is 0 or less.
bool maySweep(const SweepFacts& facts) {
    if (facts.bestGateId < facts.minSweepGate || facts.curGateId != 0 || facts.bestGateId < 1)
        return false;
    // An expired VIP does not refuse the sweep here; it only drops to the level test below, so a
    // player at sweepLevel or above may sweep all the same.
    if (facts.isSweepOpen && !facts.isVipExpired)
        return true;
    return facts.level >= facts.sweepLevel;
}

} // namespace SkyGateRules

HandlerSkyGate* HandlerSkyGate::getInstance() {
    static auto* instance = new HandlerSkyGate;
    return instance;
}

bool HandlerSkyGate::initialize() {
    subscribe(&HandlerSkyGate::onMsgInfo);
    subscribe(&HandlerSkyGate::onMsgFight);
    subscribe(&HandlerSkyGate::onMsgSweep);
    subscribe(&HandlerSkyGate::onMsgAwards);
    subscribe(&HandlerSkyGate::onMsgNormalBuy);
    subscribe(&HandlerSkyGate::onMsgFightLogs);
    subscribe(&HandlerSkyGate::onMsgRank);
    // The lambdas in this list keep nothing: the answer lives only in the event, so a listener
    // must take what it needs from there.
    subscribe([this](const MsgBuyLadderBuffResult& answer) {
        dispatchEvent(HandlerSkyGateEvent::SKYGATE_LADDERBUFFBUYRES, {.m_ladderBuffBuyRes = answer});
    });
    subscribe([this](const MsgRefreshLadderBuffShopResult& answer) {
        dispatchEvent(HandlerSkyGateEvent::SKYGATE_LADDERBUFFREFRESH, {.m_ladderShopRefreshRes = answer});
    });
    subscribe(&HandlerSkyGate::onMsgLadderShop);
    subscribe([this](const MsgBuyLadderScoreResult& answer) {
        dispatchEvent(HandlerSkyGateEvent::SKYGATE_LADDERBUFFSCORERES, {.m_ladderScoreRes = answer});
    });
    subscribe([this](const MsgBuyLadderShopRefleshTimeResult& answer) {
        dispatchEvent(HandlerSkyGateEvent::SKYGATE_LADDERBUFFTIME, {.m_ladderShopTimeRes = answer});
    });
    subscribe(&HandlerSkyGate::onMsgPieceShop);
    subscribe([this](const MsgZetaPieceShopRefreshRes& answer) {
        dispatchEvent(HandlerSkyGateEvent::SKYGATE_PIECESHOPREFRESH, {.m_pieceShopRefreshRes = answer});
    });
    subscribe([this](const MsgZetaPieceShopBuyRes& answer) {
        dispatchEvent(HandlerSkyGateEvent::SKYGATE_PIECESHOPBUYRES, {.m_pieceShopBuyRes = answer});
    });
    return true;
}

// The answers under the owner id outlive this call, because reset leaves them alone.
void HandlerSkyGate::terminate() {
    unsubscribeAll();
    reset();
}

// The getters return these fields without comparing the player, so they must be cleared here or
// the next account would see them. The constructor runs this too.
bool HandlerSkyGate::reset() {
    m_rankList.clear();
    m_myRank = 0;
    m_rankType = -1;
    m_score = 0;
    m_lastLadderBuffId = 0;
    m_infoSinceFight = false;
    m_awardsSinceFight = false;
    return true;
}

// Compared afresh at each call, so a change of player hides the kept answers at once, without a
// reset.
bool HandlerSkyGate::ownsAnswers() const {
    return m_answersOwner == HandlerCommon::getInstance()->hooks.getPlayerId();
}

// Must run before an answer is stored, since for a new owner it would wipe that answer as well.
// All six are emptied together because one id speaks for them all: any left over would pass as the
// new player's.
void HandlerSkyGate::claimAnswers() {
    if (ownsAnswers())
        return;
    m_info = {};
    m_fightRes = {};
    m_sweepRes = {};
    m_awardsInfo = {};
    m_fightLogInfos = {};
    m_pieceShop = {};
    m_answersOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
}

void HandlerSkyGate::requestZetaTauriInfo() {
    sendMessage(MsgZetaTauriInfoReq());
}

void HandlerSkyGate::requestZetaTauriFight(int gateId) {
    // Lowered before the request goes out, so that whatever arrives in reply can raise them again.
    m_infoSinceFight = false;
    m_awardsSinceFight = false;
    MsgZetaTauriFightReq request;
    request.gateId = gateId;
    sendMessage(request);
}

void HandlerSkyGate::requestZetaTauriSweet() {
    sendMessage(MsgZetaTauriSweetReq());
}

void HandlerSkyGate::requestZetaTauriFightLogInfo(int gateId) {
    MsgReqZetaTauriFightLogInfo request;
    request.gateId = gateId;
    sendMessage(request);
}

void HandlerSkyGate::requestZetaTauriRank(int rankType) {
    MsgZetaTauriRankInfoReq request;
    request.rankType = rankType;
    sendMessage(request);
}

void HandlerSkyGate::requestNormalBuy() {
    // The purchase goes out through the common handler, but its answer is also received here, in
    // onMsgNormalBuy.
    HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::SkyGateRevive, 0);
}

void HandlerSkyGate::requestLadderBuffFresh() {
    sendMessage(MsgRefreshLadderBuffShopReq());
}

void HandlerSkyGate::requestLadderBuffBuy(int buffId) {
    // Set before sending, so it is in place when the result event is raised. A refused purchase
    // does not clear it; only the next purchase or reset changes it.
    m_lastLadderBuffId = buffId;
    MsgBuyLadderBuffReq request;
    request.buffId = buffId;
    sendMessage(request);
}

void HandlerSkyGate::requestLadderScore() {
    sendMessage(MsgBuyLadderScoreReq());
}

void HandlerSkyGate::requestLadderUpdate() {
    sendMessage(MsgQueryLadderBuffShopStatReq());
}

void HandlerSkyGate::requestLadderShopTime() {
    sendMessage(MsgBuyLadderShopRefleshTimeReq());
}

void HandlerSkyGate::requestPieceShopStat() {
    sendMessage(MsgZetaPieceShopStatReq());
}

void HandlerSkyGate::requestPieceShopRefresh() {
    sendMessage(MsgZetaPieceShopRefreshReq());
}

void HandlerSkyGate::requestPieceShopBuy(int goodsIndex) {
    MsgZetaPieceShopBuyReq request;
    request.goodsIndex = goodsIndex;
    sendMessage(request);
}

bool HandlerSkyGate::isAllowedCombatting(int gate) const {
    return SkyGateRules::mayFight(getSkyGateInfo(), SkygateConfig::getInstance()->getGateCount(), gate);
}

// Collects the facts at the time of the call and leaves the decision to maySweep. The VIP's expiry
// is read from the notice type that the chat handler holds.
bool HandlerSkyGate::isAllowedSweeping() const {
    const bool isSweepOpen = FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::SkyGateSweep);
    return SkyGateRules::maySweep({
        .curGateId = getSkyGateInfo().curGateId,
        .bestGateId = getSkyGateInfo().bestGateId,
        .minSweepGate = SkygateConfig::getInstance()->getMinSkyClearId(),
        .isSweepOpen = isSweepOpen,
        .isVipExpired = HandlerChat::getInstance()->getVipNoticeType() == HandlerChat::kVipExpired,
        .level = HandlerRole::getInstance()->getLevel(),
        .sweepLevel = DefineConfig::getInstance()->ZetaTauriSweetLevReq,
    });
}

void HandlerSkyGate::onMsgInfo(const MsgZetaTauriInfoRes& message) {
    claimAnswers();
    m_info = message;
    // Raised before the event, so a listener that asks hasInfoSinceFight already gets true;
    // onMsgAwards keeps the same order.
    m_infoSinceFight = true;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURIINFORES, {.m_info = message});
}

void HandlerSkyGate::onMsgFight(const MsgZetaTauriFightRes& answer) {
    claimAnswers();
    m_fightRes = answer;
    // The answer is stored first because listeners run within this call and may read getFightRes.
    // They also hear of a refused fight, while the action below follows only a successful one.
    invokeEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURIFIGHTRES, {.m_fightRes = answer});
    if (answer.result == PlainResult::Ok)
        HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::SkyGateFightEnded, 0, {}, 0);
}

void HandlerSkyGate::onMsgSweep(const MsgZetaTauriSweetRes& answer) {
    claimAnswers();
    m_sweepRes = answer;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURISWEETRES, {.m_sweepRes = answer});
}

void HandlerSkyGate::onMsgAwards(const MsgZetaTauriAwardsInfo& message) {
    claimAnswers();
    m_awardsInfo = message;
    m_awardsSinceFight = true;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURIAWARDSINFO, {.m_awardsInfo = message});
}

// Relays the answer whatever was bought; nothing here narrows it to the revive that
// requestNormalBuy asks for.
void HandlerSkyGate::onMsgNormalBuy(const MsgNormalBuyRes& answer) {
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_NORMALBUYRES, {.m_normalBuyRes = answer});
}

void HandlerSkyGate::onMsgFightLogs(const MsgZetaTauriFightlogInfos& message) {
    claimAnswers();
    m_fightLogInfos = message;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURIFIGHTLOGINFOS, {.m_fightLogInfos = message});
}

// The event carries no rows, so all three fields must be set before it is raised. Each answer
// replaces the whole list, whatever ranking type was held before.
void HandlerSkyGate::onMsgRank(const MsgZetaTauriRankInfoRes& answer) {
    m_myRank = answer.ownRank;
    m_rankType = answer.rankType;
    m_rankList = answer.rows;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_ZETATAURIRANKLIST);
}

// Only the score is kept from this message; the shop's contents travel in the event alone.
void HandlerSkyGate::onMsgLadderShop(const MsgLadderBuffShopUpdate& message) {
    m_score = message.score;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_LADDERBUFFSHOPUPDATE, {.m_ladderShop = message});
}

void HandlerSkyGate::onMsgPieceShop(const MsgZetaPieceShopStatRes& message) {
    claimAnswers();
    m_pieceShop = message;
    // The same field that the ladder shop's update writes, so getScore gives whichever of the two
    // messages came last.
    m_score = message.score;
    dispatchEvent(HandlerSkyGateEvent::SKYGATE_PIECESHOPINFO, {.m_pieceShop = message});
}

} // namespace qf
