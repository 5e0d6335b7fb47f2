// The festival pieces, their ranking and the quests that the whole server shares, and the cross-promotion's tasks.

#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Giveaways.h"

#include <ranges>

namespace qf {
namespace {

using ExchangeResult = MsgZTRewardRes::Result;

// Task ids 0 to 31 have a place in the 32 bits of the reward mask; an id outside that range is
// never looked up in it.
constexpr size_t kMaskBits = 32;
constexpr int32_t kTaskRewarded = 2;
constexpr int32_t kTaskOpen = 0;

// Success has an entry too, so each answer to an exchange ends in a notice. A result absent from
// the table yields an empty key, and the caller then shows the numeric code instead.
constexpr ResultText<ExchangeResult> kExchangeNotices[] = {
    {ExchangeResult::Ok, "PELMORA_REWARD_EXCHANGE_C_SUCC"},
    {ExchangeResult::Failed, "PELMORA_REWARD_EXCHANGE_C_FAIL"},
    {ExchangeResult::AlreadyClaimed, "PELMORA_REWARD_EXCHANGE_C_Got"},
    {ExchangeResult::WrongSerial, "PELMORA_REWARD_EXCHANGE_C_WRONG_SERIAL"},
};

} // namespace

void HandlerActivity::subscribeFestival() {
    subscribe(&HandlerActivity::onMsgFestivalSummaryResult);
    subscribe(&HandlerActivity::onMsgFestivalRankingResult);
    subscribe(&HandlerActivity::onMsgFestivalMultiCfgResult);
    subscribe(&HandlerActivity::onMsgFestivalMultiRewardR);
    subscribe(&HandlerActivity::onMsgFestivalMultiEventPieceRank);
    subscribe(&HandlerActivity::onMsgFestivalSoloPieceAllPasv);
    subscribe(&HandlerActivity::onMsgFestivalSoloPieceOnePasv);
    subscribe(&HandlerActivity::onMsgZTRewardRes);
    subscribe(&HandlerActivity::onMsgPelmoraInfoRes);
}

bool HandlerActivity::requestEventPieceInfo() {
    return sendMessage(MsgFestivalSummaryReq{});
}

bool HandlerActivity::requestEventPieceRank() {
    return sendMessage(MsgFestivalRankingReq{});
}

// Sends the configuration version already held. Despite its name, festivalId carries that version:
// both the summary and the configuration answer write their cfgVersion into it, while the
// festival's own id is kept in the field called festival.
bool HandlerActivity::requestFestivalMultiCfg() {
    MsgFestivalMultiCfg request;
    request.cfgVersion = m_festival.festivalId;
    return sendMessage(request);
}

bool HandlerActivity::requestFestivalMultiEventPieceRank() {
    return sendMessage(MsgFestivalMultiPiece{});
}

// Changes nothing locally. The quest counts as claimed only when an Ok answer brings the new
// claimedMask.
bool HandlerActivity::requestFestivalMultiReward(int32_t quest) {
    MsgFestivalMultiReward request;
    request.questId = quest;
    return sendMessage(request);
}

void HandlerActivity::requestPelmoraInfo() {
    sendMessage(MsgZTRewardInfoReq{});
}

void HandlerActivity::requestPelmoraExchange(int32_t taskId, const std::string& serial) {
    MsgZTRewardReq request;
    request.taskId = taskId;
    request.serial = serial;
    sendMessage(request);
}

// The start is inside the window and the end is outside: with 100 and 200, time 100 is open, 199
// is open and 200 is closed. Before a summary with real times arrives, equal start and end values
// make an empty window, so the festival reads as closed.
bool HandlerActivity::isFestivalOpen() const {
    const int64_t time = now();
    return m_festival.festivalStart <= time && time < m_festival.festivalEnd;
}

// The ranking has its own window, half-open like the festival's, so one may be open while the
// other is closed.
bool HandlerActivity::isEventPieceRankOpen() const {
    const int64_t time = now();
    return m_festival.rankStart <= time && time < m_festival.rankEnd;
}

int32_t HandlerActivity::getAllSerMultiPiece(int32_t kind, int32_t defId) const {
    return ActivityRules::pieceCount(m_festival.serverPieces, kind, defId);
}

// Reads through getFestival() rather than m_festival, so pieces left by another player are never
// counted as the present player's.
int32_t HandlerActivity::getIndividualPiece(int32_t kind, int32_t defId) const {
    return ActivityRules::pieceCount(getFestival().ownPieces, kind, defId);
}

// Gives the stored state itself when the present player owns the personal counts, and otherwise a
// copy with those counts emptied. The copy lives in a member that is rewritten on each such call,
// so a reference kept by a caller shows the later contents. Being const, the method leaves
// m_festival and its owner alone; adoptFestival() is what really hands the state over.
const FestivalState& HandlerActivity::getFestival() const {
    if (m_festivalOwner == HandlerCommon::getInstance()->hooks.getPlayerId())
        return m_festival;
    // The festival is everyone's; the pieces counted as the player's are not another's.
    m_festivalOfOthers = m_festival;
    // Only the personal piece counts are blanked; the server totals, quests and times come over
    // from the full copy made just before.
    m_festivalOfOthers.ownPieceCount = 0;
    m_festivalOfOthers.ownPieces.clear();
    return m_festivalOfOthers;
}

// Must run before a handler stores personal pieces. Run afterwards, it would see the old owner and
// wipe what had just been stored; left out, the new pieces would stay under the previous player's
// id and getFestival() would hide them. For the same player it does nothing, so the counts build
// up across messages.
void HandlerActivity::adoptFestival() {
    const int64_t present = HandlerCommon::getInstance()->hooks.getPlayerId();
    if (m_festivalOwner == present)
        return;
    m_festivalOwner = present;
    m_festival.ownPieceCount = 0;
    m_festival.ownPieces.clear();
}

bool HandlerActivity::getIsGetReward(int32_t quest) const {
    return ActivityRules::maskBit(m_festival.claimedMask, static_cast<size_t>(quest));
}

// Both counts are taken for the quest's own piece kind and definition, and the claimed mask is
// passed along with them. The state is worked out afresh on each call, so nothing has to be
// recalculated when pieces or the mask change.
int32_t HandlerActivity::getRewardState(const FestivalMultiCfg::MultiQuest& quest) const {
    return static_cast<int32_t>(ActivityRules::questState(quest, getAllSerMultiPiece(quest.pieceKind, quest.pieceDefId),
                                                          getIndividualPiece(quest.pieceKind, quest.pieceDefId),
                                                          m_festival.claimedMask));
}

bool HandlerActivity::isPelmoraEnable() const {
    return isFeatureOn(Feature::Pelmora, false);
}

// Overwrites the shared description of the festival but leaves the ranking, the server totals and
// the player's pieces as they are, since those come in messages of their own. The event is raised
// last, so listeners read a complete summary.
void HandlerActivity::onMsgFestivalSummaryResult(const MsgFestivalSummaryResult& message) {
    FestivalState& festival = m_festival;
    festival.pieceDefId = message.pieceDefId;
    festival.rankStart = message.rankStart;
    festival.rankEnd = message.rankEnd;
    festival.festival = message.festivalId;
    festival.festivalStart = message.festivalStart;
    festival.festivalEnd = message.festivalEnd;
    festival.pieceKind = message.pieceKind;
    festival.questValue = message.questValue;
    festival.quests = message.quests;
    festival.claimedMask = message.claimedMask;
    festival.festivalId = message.cfgVersion;
    raise(HandlerActivityEvent::EVENT_PIECE_RANK_INIT);
}

// Rebuilds the ranking from nothing on each answer, so a player who dropped out of the list does
// not linger.
void HandlerActivity::onMsgFestivalRankingResult(const MsgFestivalRankingResult& message) {
    adoptFestival();
    FestivalState& festival = m_festival;
    festival.ranking.clear();
    festival.ownPieceCount = message.myPieceCount;
    // Minus one means that the player is not in the list, and the loop also uses it to tell
    // whether a rank has been found yet.
    festival.ownRank = -1;
    const int64_t playerId = HandlerRole::getInstance()->getPlayerId();
    int32_t rank = 0;
    // The server lists the best last.
    for (const auto& entry : message.entries | std::views::reverse) {
        // Ranks start at 1 and follow the reversed order: entries sent as C, B, A become A 1, B 2,
        // C 3.
        ++rank;
        festival.ranking.push_back({.name = entry.name.str(),
                                    .rank = rank,
                                    .level = entry.level,
                                    .pieceCount = entry.pieceCount,
                                    .portraitId = entry.portraitId});
        // The first match wins, so if the player's id came twice the better rank would be kept.
        if (festival.ownRank == -1 && entry.playerId == playerId)
            festival.ownRank = rank;
    }
    raise(HandlerActivityEvent::EVENT_PIECE_RANK_UPDATE);
}

// A refused answer leaves the held quests and version untouched and raises no event. An accepted
// one raises the same event as the summary, because both replace the quests.
void HandlerActivity::onMsgFestivalMultiCfgResult(const MsgFestivalMultiCfgR& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    m_festival.festivalId = answer.cfgVersion;
    m_festival.claimedMask = answer.claimedMask;
    m_festival.questValue = answer.questValue;
    m_festival.quests = answer.quests;
    raise(HandlerActivityEvent::EVENT_PIECE_RANK_INIT);
}

void HandlerActivity::onMsgFestivalMultiRewardR(const MsgFestivalMultiRewardR& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    // The answer's mask replaces the old one whole; getRewardState() reads it, so the claimed
    // quest changes state without any further bookkeeping.
    m_festival.claimedMask = answer.claimedMask;
    raise(HandlerActivityEvent::EVENT_PIECE_RAWARD_UPDATE);
}

// These totals belong to the whole server, so no change of owner is needed before storing them.
void HandlerActivity::onMsgFestivalMultiEventPieceRank(const MsgFestivalMultiPieceR& message) {
    m_festival.serverPieces = message.totals;
    raise(HandlerActivityEvent::EVENT_PIECE_RANK_UPDATE);
}

void HandlerActivity::onMsgFestivalSoloPieceAllPasv(const MsgFestivalSoloPieceAllPasv& message) {
    adoptFestival();
    m_festival.ownPieces = message.totals;
    raise(HandlerActivityEvent::EVENT_PIECE_RANK_UPDATE);
}

// Carries the total of a single kind of piece and updates the list in place. The owner is settled
// first, or this one total would be merged into another player's list.
void HandlerActivity::onMsgFestivalSoloPieceOnePasv(const MsgFestivalSoloPieceOnePasv& message) {
    adoptFestival();
    ActivityRules::updatePieceCount(m_festival.ownPieces, message.total);
    raise(HandlerActivityEvent::EVENT_PIECE_RANK_UPDATE);
}

void HandlerActivity::onMsgPelmoraInfoRes(const MsgZTRewardInfoRes& message) {
    // The list starts afresh from the configuration each time, so the states below are set for
    // each task and none survives from an earlier answer.
    m_crossPromotion.tasks = ActivityConfig::getInstance()->getCrossPromotionRewards();
    for (ActivityConfig::ZT_Reward& task : m_crossPromotion.tasks) {
        // The sign is tested before the cast, because a negative id turned into size_t would
        // become a huge index. Id 31 is looked up in the mask, while -1 and 32 are treated as
        // open.
        const bool inMask = task.taskId >= 0 && static_cast<size_t>(task.taskId) < kMaskBits;
        task.state = inMask && ActivityRules::maskBit(message.rewardedMask, static_cast<size_t>(task.taskId))
                         ? kTaskRewarded
                         : kTaskOpen;
    }
    raise(HandlerActivityEvent::PELMORA_UPDATE);
}

// On success the matching task is marked here without asking for the list again. The event is
// raised only when a task matches; the notice below is shown either way, for success as well as
// refusal.
void HandlerActivity::onMsgZTRewardRes(const MsgZTRewardRes& answer) {
    if (answer.result == ExchangeResult::Ok) {
        for (ActivityConfig::ZT_Reward& task : m_crossPromotion.tasks) {
            if (task.taskId != answer.taskId)
                continue;
            task.state = kTaskRewarded;
            raise(HandlerActivityEvent::PELMORA_UPDATE);
        }
    }
    const std::string_view key = findResultKey(kExchangeNotices, answer.result);
    noticeText(key.empty() ? trMarkup("PELMORA_REWARD_EXCHANGE_C_Fail_Code_#0", static_cast<int32_t>(answer.result))
                           : trMarkup(key),
               {.slideIn = false});
}

} // namespace qf
