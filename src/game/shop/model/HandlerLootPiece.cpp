/*
 * Keeps the client's side of the piece-hunt event: its time window and pieces, the player's
 * chances and protection, the defending group, the targets, the log and the ranking. Requests only
 * send; the state changes when the onMsg handlers take the answers, and these then dispatch an
 * event for the views. Other handlers reach the defending group through hooks and suppliers set in
 * initialize(). The window decides what can be read: outside it the group's getters first drop the
 * player's part of the state.
 */
#include "game/shop/model/HandlerLootPiece.h"

#include "base/Saturating.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/System.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

using LootEvent = HandlerLootPieceEvent;
constexpr auto kSource = GameDefine::INSTANCE_SRC_LOOT_PIECE;

// Windows, countdowns and ages are measured against this clock and not the device's, as the times
// they are compared with come from the server.
int64_t serverNow() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// Compared as doubles, so that a rate of 0.8 sent as a float, a little above, reads as above 0.8.
constexpr struct {
    // A bound that the rate must exceed. The rows have to run from the highest bound down, because
    // the first match wins: 0.7 fails 0.8 and passes 0.6, so it gets the second band.
    double above;
    LootRateBand band;
} kRateBands[] = {
    {0.8, {"LOOT_PIECE_RATE_EXTREME_HIGH", "cs_yellowTxt"}},
    {0.6, {"LOOT_PIECE_RATE_HIGH", "cs_PurpleTxt"}},
    {0.4, {"LOOT_PIECE_RATE_MID", "cs_line_color_05"}},
    {0.2, {"LOOT_PIECE_RATE_LOW", "cs_GreenTxt"}},
};
constexpr LootRateBand kVeryLowRate{"LOOT_PIECE_RATE_VERY_LOW", "cs_White"};

} // namespace

// Kinds other than card and hero fall to kUnnamedPieceReward, so a value cast from a message still
// gets an answer.
ERewardItemType rewardKindOf(E_PIECE_TYPE type) {
    switch (type) {
    case E_PIECE_TYPE::Card: return ERewardItemType::CardPiece;
    case E_PIECE_TYPE::Hero: return ERewardItemType::HeroPiece;
    default: return kUnnamedPieceReward;
    }
}

LootRateBand describeLootRate(float rate) {
    const double wide = rate;
    for (const auto& [above, band] : kRateBands) {
        if (wide > above)
            return band;
    }
    return kVeryLowRate; // Also for a rate that is not a number.
}

// Made on first use and never deleted, so terminate() does the clearing up and not a destructor.
HandlerLootPiece* HandlerLootPiece::getInstance() {
    static auto* instance = new HandlerLootPiece;
    return instance;
}

HandlerLootPiece::HandlerLootPiece() {
    reset();
}

// The hooks and suppliers capture `this` and call back at times of their owners' choosing. A hook
// added here needs its counterpart in terminate(), which sets the hooks to null again.
bool HandlerLootPiece::initialize() {
    subscribe(&HandlerLootPiece::onMsgQueryHuntInfoResult);
    subscribe(&HandlerLootPiece::onMsgPieceHuntCounterUpdate);
    subscribe(&HandlerLootPiece::onMsgPieceProtectTimeUpdate);
    subscribe(&HandlerLootPiece::onMsgGetCardPieceHuntListResult);
    subscribe(&HandlerLootPiece::onMsgHuntForCardPieceResult);
    subscribe(&HandlerLootPiece::onMsgQueryMyDefendGroupResult);
    subscribe(&HandlerLootPiece::onMsgSetupMyDefendGroupResult);
    subscribe(&HandlerLootPiece::onMsgQueryMyPlunderedLogResult);
    subscribe(&HandlerLootPiece::onMsgPieceActivityInfo);
    subscribe(&HandlerLootPiece::onMsgPieceActivityRank);

    InstanceSources::supply(kSource, *this);
    // The settings come by way of HandlerCommon, which holds the hook, and not through a
    // subscription of this handler.
    HandlerCommon::getInstance()->hooks.takePlunderSettings = [this](const MsgQueryGlobalConfigResult& config) {
        takeSettings(config);
    };
    HandlerCardEvolve& evolution = *HandlerCardEvolve::getInstance();
    // Goes through the getter and not the member, so that after the event no card counts as a
    // defender any more.
    evolution.hooks.getPlunderDefenders = [this] { return getDefendCards(); };
    // Adds to the set that is passed in, and leaves what others have put there.
    evolution.supplyBusyCards({this, [this](std::set<int>& busy) {
                                   const auto& cards = getDefendCards();
                                   busy.insert(cards.begin(), cards.end());
                               }});
    // What defends the player's pieces may be neither sold nor fed to another card.
    HandlerRole::getInstance()->supplyModeDecks({this, [this](DeckedInstances& decked) {
                                                     decked.add(getDefendHero(), getDefendCards(), getDefendArtifact());
                                                 }});
    return true;
}

// Goes further than reset(): the event's own data, which outlives a reset, is cleared here as
// well.
void HandlerLootPiece::terminate() {
    unsubscribeAll();
    InstanceSources::withdraw(kSource);
    HandlerCommon::getInstance()->hooks.takePlunderSettings = nullptr;
    HandlerCardEvolve::getInstance()->hooks.getPlunderDefenders = nullptr;
    reset();
    m_activityId = 0;
    m_activityStart = m_activityEnd = 0;
    m_activityPieces.clear();
    m_ranking.clear();
    m_activityOpenLevel = 0;
}

// Until takeSettings() brings the server's value, the cap of chances is the default one.
bool HandlerLootPiece::reset() {
    forgetPlayersPart();
    // The event's window, pieces, counts and ranking stay: the next login's answers replace them before they are shown.
    m_chanceCap = kDefaultChanceCap;
    return true;
}

// Also runs in the middle of a session, through forgetOutsideActivity(). Whatever must outlast the
// event's end, such as the cap or the ranking, must therefore not be cleared here.
void HandlerLootPiece::forgetPlayersPart() {
    m_defendHero = 0;
    m_huntChances = 0;
    m_nextFreeTime = 0;
    m_protectEnd = 0;
    m_defendCards.clear();
    m_defendArtifacts.clear();
    m_targets.clear();
    m_lootLog.clear();
}

// Requests

bool HandlerLootPiece::lootTargetPiece(int64_t playerId, E_PIECE_TYPE type, int32_t pieceDefId) {
    // The return value tells only about the sending. The hunt's outcome comes later as
    // LOOT_TARGET_PIECE_RET.
    MsgHuntForCardPieceReq request;
    request.playerId = playerId;
    request.pieceDefId = pieceDefId;
    request.pieceType = static_cast<int32_t>(type);
    // A hunt sent while the fight of an earlier one is on is the server's to refuse ("in combat").
    return sendMessage(request);
}

// The new group is not stored here. The members change only when the server's answer has led to a
// fresh query and that has been answered too.
bool HandlerLootPiece::setMyDefendGroup(int32_t heroId, const std::vector<int32_t>& cardIds) {
    MsgSetupMyDefendGroupReq request;
    request.heroId = heroId;
    request.cardIds = cardIds;
    return sendMessage(request);
}

bool HandlerLootPiece::queryLootBaseInfo() {
    return sendMessage(MsgQueryHuntInfoReq());
}

// The list replaces the earlier targets when it arrives, whichever piece those were for.
bool HandlerLootPiece::queryLootableTargetList(E_PIECE_TYPE type, int32_t pieceDefId) {
    MsgGetCardPieceHuntListReq request;
    request.pieceType = static_cast<int32_t>(type);
    request.pieceDefId = pieceDefId;
    return sendMessage(request);
}

bool HandlerLootPiece::queryMyDefendGroup() {
    return sendMessage(MsgQueryMyDefendGoupReq());
}

bool HandlerLootPiece::queryBeLootedLog() {
    return sendMessage(MsgQueryMyPlunderedLogReq());
}

bool HandlerLootPiece::queryPieceActivify() {
    return sendMessage(MsgQueryCurrentHuntActivityReq());
}

bool HandlerLootPiece::queryPieceActivifyRandk() {
    return sendMessage(MsgQueryHuntPieceRankReq());
}

// Reads

int64_t HandlerLootPiece::getLeftFreeTime() const {
    // Seconds until the next free chance, never negative: with the time at 1000 it is 60 at 940,
    // and 0 from 1000 on.
    return std::max<int64_t>(m_nextFreeTime - serverNow(), 0);
}

int64_t HandlerLootPiece::getRemainProtectTime() const {
    return std::max<int64_t>(m_protectEnd - serverNow(), 0);
}

bool HandlerLootPiece::PieceActivityIsStart() const {
    const int64_t now = serverNow();
    // The start belongs to the window and the end does not. Before any activity is known both are
    // 0, which no time satisfies, so the event counts as not running.
    return m_activityStart <= now && now < m_activityEnd;
}

// The most chances is the server's setting, which comes once a login: an event that is over keeps it for the next.
// The pieces' counts and the ranking are the event's final figures, and stay with the same account.
void HandlerLootPiece::forgetOutsideActivity() {
    // More than the group goes: the chances, the protection, the targets and the log are cleared
    // with it.
    if (!PieceActivityIsStart())
        forgetPlayersPart();
}

// Not const, since a read outside the event clears the group first. The result refers to the
// member itself, so a later answer or clearing changes what the caller holds; copy it to keep it.
const std::vector<int32_t>& HandlerLootPiece::getDefendCards() {
    forgetOutsideActivity();
    return m_defendCards;
}

int32_t HandlerLootPiece::getDefendHero() {
    forgetOutsideActivity();
    return m_defendHero;
}

const std::vector<int64_t>& HandlerLootPiece::getDefendArtifact() {
    forgetOutsideActivity();
    return m_defendArtifacts;
}

// Any index outside the group gives 0, negative ones included, so callers can walk fixed positions
// without asking for the size. Being const, it does not clear an ended event's group, and reads
// what is there.
int32_t HandlerLootPiece::getCardInsIdByIndex(int32_t index) const {
    return index >= 0 && index < std::ssize(m_defendCards) ? m_defendCards[index] : 0;
}

int64_t HandlerLootPiece::getArtifactInsIdByIndex(int32_t index) const {
    // The same bounds as for cards, but an empty position is kNoArtifact.
    return index >= 0 && index < std::ssize(m_defendArtifacts) ? m_defendArtifacts[index] : kNoArtifact;
}

void HandlerLootPiece::takeSettings(const MsgQueryGlobalConfigResult& config) {
    // The codec names these after what they were once; the event reads the first as its cap of hunt chances and the
    // second as the level from which it opens.
    m_chanceCap = config.piecePlunderChancesPerBuy;
    m_activityOpenLevel = config.cardPieceOpenLevel;
}

// The source of the defence deck

int HandlerLootPiece::getDeckedInstance(InstanceKind kind, int position) const {
    // Outside the event the group reads empty, as the getters' reset leaves it.
    if (!PieceActivityIsStart())
        return 0;
    // The group's one hero is read at whatever position is asked.
    if (kind == InstanceKind::Hero)
        return m_defendHero;
    // Positions count from 0 through the cards, and one past the last of them reads as 0.
    return getCardInsIdByIndex(position);
}

// Messages

void HandlerLootPiece::onMsgQueryHuntInfoResult(const MsgQueryHuntInfoResult& info) {
    // A refusal leaves the earlier figures in place and sends no event, so views go on showing
    // what they had.
    if (info.result != PlainResult::Ok) {
        alert(formatText("MsgQueryHuntInfoResult::EResult = #0", static_cast<int32_t>(info.result)));
        return;
    }
    m_huntChances = info.huntChances;
    m_protectEnd = info.protectEndTime;
    m_nextFreeTime = info.nextFreeChanceTime;
    // The counts come without ids and are matched to the pieces by index, so the activity's pieces
    // must have arrived first. The shortest list sets the limit: 5 lost counts, 4 owned counts and
    // 3 pieces fill 3 pieces, and no pieces fill none.
    const size_t counted = std::min({info.lostCounts.size(), info.ownedCounts.size(), m_activityPieces.size()});
    for (size_t i = 0; i < counted; ++i) {
        m_activityPieces[i].ownCount = info.ownedCounts[i];
        m_activityPieces[i].lostCount = info.lostCounts[i];
    }
    dispatchEvent(LootEvent::LOOT_BASE_INFO);
}

void HandlerLootPiece::onMsgPieceHuntCounterUpdate(const MsgPieceHuntCounterUpdate& update) {
    // A smaller update than the full answer: the protection and the pieces' counts are left alone,
    // yet it sends the same event, so views need only one listener.
    m_huntChances = update.huntChances;
    m_nextFreeTime = update.nextFreeChanceTime;
    dispatchEvent(LootEvent::LOOT_BASE_INFO);
}

void HandlerLootPiece::onMsgPieceProtectTimeUpdate(const MsgPieceProtectTimeUpdate& update) {
    m_protectEnd = update.protectEndTime;
    dispatchEvent(LootEvent::LOOT_BASE_INFO);
}

void HandlerLootPiece::onMsgGetCardPieceHuntListResult(const MsgGetCardPieceHuntListResult& list) {
    // Each answer replaces the whole list, so an empty one leaves no targets.
    m_targets.clear();
    for (const auto& target : list.targets) {
        m_targets.push_back({.name = target.name,
                             .playerId = target.playerId,
                             .headId = target.heroId,
                             .level = target.level,
                             .power = target.power,
                             .successRate = target.successRate,
                             .minPieces = target.minPieces,
                             .maxPieces = target.maxPieces});
    }
    dispatchEvent(LootEvent::LOOTABLE_TARGET_LIST_RET);
}

void HandlerLootPiece::onMsgHuntForCardPieceResult(const MsgHuntForCardPieceResult& answer) {
    // Sent for failures as well as successes; the listener has to look at the result.
    invokeEvent(LootEvent::LOOT_TARGET_PIECE_RET, {.result = static_cast<int32_t>(answer.result)});
}

void HandlerLootPiece::onMsgQueryMyDefendGroupResult(const MsgQueryMyDefendGoupResult& group) {
    // On failure the group known so far is kept, but the event still goes out, with the result to
    // tell the two cases apart.
    if (group.result == PlainResult::Ok) {
        m_defendHero = group.heroId;
        m_defendCards = group.cardIds;
    }
    dispatchEvent(LootEvent::DEFEND_CARD_GROUP_RET, {.result = static_cast<int32_t>(group.result)});
}

void HandlerLootPiece::onMsgSetupMyDefendGroupResult(const MsgSetupMyDefendGroupResult& answer) {
    dispatchEvent(LootEvent::SET_DEFEND_CARD_GROUP_RET, {.result = static_cast<int32_t>(answer.result)});
    // Asked whatever the result, so the members end up with what the server holds. A listener of
    // the event above still reads the old group; the new one is there at DEFEND_CARD_GROUP_RET.
    queryMyDefendGroup();
}

void HandlerLootPiece::onMsgQueryMyPlunderedLogResult(const MsgQueryMyPlunderedLogResult& log) {
    m_lootLog.clear();
    // Read once, so that the ages of all entries are taken from the same moment.
    const int64_t now = serverNow();
    // Walked backwards, so the server's last entry comes first. An entry's age is the time passed
    // since it: 60 for one of 940 read at 1000. The subtraction saturates, so an extreme time from
    // the server cannot overflow it.
    for (const PlunderLogEntry& entry : log.entries | std::views::reverse) {
        m_lootLog.push_back({.name = entry.name,
                             .playerId = entry.playerId,
                             .headId = entry.heroId,
                             .pieceDefId = entry.pieceDefId,
                             .pieceCount = entry.pieceCount,
                             .pieceType = E_PIECE_TYPE{entry.pieceType},
                             .age = saturatingSub(now, entry.time)});
    }
    dispatchEvent(LootEvent::LOOT_PIECE_LOG_LIST_RET);
}

void HandlerLootPiece::onMsgPieceActivityInfo(const MsgQueryCurrentHuntActivityResult& activity) {
    const PieceHuntActivityData& data = activity.activity;
    m_activityId = data.activityId;
    m_activityStart = data.startTime;
    m_activityEnd = data.endTime;
    // The pieces are built anew, so their owned and lost counts start from the defaults until the
    // next onMsgQueryHuntInfoResult() fills them.
    m_activityPieces.clear();
    for (const HuntActivityPiece& piece : data.pieces)
        pushPiece(E_PIECE_TYPE{piece.pieceType}, piece.pieceDefId, piece.maxLost);
    // Needs the window set above. An empty group may just not have been fetched yet, so it is
    // asked for; one that is known is not asked for again.
    if (PieceActivityIsStart() && m_defendCards.empty())
        queryMyDefendGroup();
    dispatchEvent(LootEvent::LOOT_PIECE_ACITVITY);
}

void HandlerLootPiece::pushPiece(E_PIECE_TYPE type, int32_t pieceDefId, int32_t maxLost) {
    const HandlerMall& mall = *HandlerMall::getInstance();
    // Stays null for another type or when the mall has no such piece, and the exchange count is
    // then 0.
    const PieceStock::ST_CARD_PIECE_tag* row = nullptr;
    if (type == E_PIECE_TYPE::Card)
        row = mall.getCardPieceByDefId(pieceDefId, GameDefine::DECK_USAGE::Card);
    else if (type == E_PIECE_TYPE::Hero)
        row = mall.getHeroPieceByDefId(pieceDefId);
    // Added even without a row, because the counts are matched by index: leaving one out would
    // shift the counts of the pieces after it.
    m_activityPieces.push_back(
        {.pieceType = type, .pieceDefId = pieceDefId, .exchangeCount = row ? row->exchangeNum : 0, .maxLost = maxLost});
}

void HandlerLootPiece::onMsgPieceActivityRank(const MsgQueryHuntPieceRankResult& ranking) {
    m_ranking = ranking.ranks;
    // Highest count first, so 3, 9, 5 becomes 9, 5, 3. The sort is not stable, so players with
    // equal counts may come in any order.
    std::ranges::sort(m_ranking, std::ranges::greater(), &RankItem::currentCount);
    dispatchEvent(LootEvent::LOOT_PIECE_ACITVITY_RANK);
}

} // namespace qf
