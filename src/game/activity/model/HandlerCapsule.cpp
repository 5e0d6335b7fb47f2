/*
 * Keeps the capsule event's state from server messages and answers questions about prices, counts
 * and the opening window from it. The static requests only send; the replies arrive in the onMsg
 * methods, which update m_info or the preview lists. All of those but the preview one then
 * dispatch an event, after the new values are stored, so a listener can read them at once. m_info
 * is stamped with the player it came for: figures personal to a player go through getMainInfo,
 * while event-wide ones such as the discount are read from m_info directly.
 */
#include "game/activity/model/HandlerCapsule.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Capsule.h"

#include <algorithm>

namespace qf {

namespace {

// The preview's kinds of prize, as the shared preview box draws them.
constexpr int32_t kPreviewCard = 2;
constexpr int32_t kPreviewCardPiece = 9;
constexpr int32_t kPreviewHeroPiece = 10;
constexpr int32_t kPreviewHero = 11;

// Splits the discount into its whole part and its single decimal.
constexpr int32_t kDiscountDigits = 10;

int64_t serverNow() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// The exchange and buy replies both pass the difference between the new key total and the stored
// one, so this has to run on a gain worked out before the stored total is replaced.
void announceKeys(int32_t gained) {
    announce(AmountTip{.type = TipType::MazeKey, .amount = gained});
}

} // namespace

void MazeTreasureMainInfo::init(const MsgMazeTreasureMain& message) {
    startTime = message.startTime;
    endTime = message.endTime;
    initialCount = message.initialBoxCount;
    if (message.pointsPerKey != 0)
        pointsPerKey = message.pointsPerKey;
    keyPrice = message.unused1;
    cashBaseCount = message.openCostBase;
    featuredCardId = message.featuredCardId;
    sixthValue = message.unused2;
    openedCount = message.openedCount;
    totalCount = message.openLimit;
    points = message.points;
    keys = message.keys;
    eleventhValue = message.unused3;
    keysBoughtToday = message.keysBoughtToday;
    discount = message.buyDiscount;
    discountedKeysPerDay = message.discountedKeysPerDay;
    // Subtracted in 64 bits and clamped, because the difference of two arbitrary 32-bit figures
    // may not fit in 32 bits.
    remaining = clampToInt32(int64_t{totalCount} - openedCount);
}

// Whole keys only: 250 points at 100 a key give 2. A rate of 0 is taken as 1, which keeps the
// division defined.
int32_t MazeTreasureMainInfo::getExchangeMaxCount() const {
    return points / (pointsPerKey == 0 ? 1 : pointsPerKey);
}

// The lower of keys held and openings left: a limit of 10 with 7 opened and 5 keys gives 3. It
// refreshes remaining first, since the open and buy replies change the counts without touching
// that field. The handler calls this on a temporary copy, so the refresh there does not reach
// m_info.
int32_t MazeTreasureMainInfo::getOpenCount() {
    remaining = clampToInt32(int64_t{totalCount} - openedCount);
    if (remaining <= 0 || keys <= 0)
        return 0;
    return std::min(keys, remaining);
}

int32_t MazeTreasureMainInfo::getTreasureLastCount() {
    remaining = clampToInt32(int64_t{totalCount} - openedCount);
    return remaining;
}

// Both ends of the window count as open. With the default times of -1, any positive server time
// reads as closed.
bool MazeTreasureMainInfo::isOpenMazeTreasure() const {
    const int64_t now = serverNow();
    return startTime <= now && now <= endTime;
}

HandlerCapsule* HandlerCapsule::getInstance() {
    static HandlerCapsule instance;
    return &instance;
}

bool HandlerCapsule::initialize() {
    subscribe(&HandlerCapsule::onMsgMazeTreasureMainResult);
    subscribe(&HandlerCapsule::onMsgMazeTreasureOpenResult);
    subscribe(&HandlerCapsule::onMsgMazeTreasureExchangeKeyResult);
    subscribe(&HandlerCapsule::onMsgMazeTreasureBuyKeyResult);
    subscribe(&HandlerCapsule::onMsgUniversalPieceResult);
    subscribe(&HandlerCapsule::onMsgUniversalPieceChangeResult);
    subscribe(&HandlerCapsule::onMsgMazeTreasurePreViewResult);
    return true;
}

// Unsubscribes before clearing, and sets the owner back to 0 along with the state it belongs to.
void HandlerCapsule::terminate() {
    unsubscribeAll();
    clearAllEvents();
    m_info = MazeTreasureMainInfo{};
    m_infoOwner = 0;
    m_preview.clear();
    m_previewCardPieces.clear();
}

bool HandlerCapsule::reset() {
    // The state outlasts a restart until the next reply replaces it; the event's window, prices and prizes are the
    // same for every player.
    return true;
}

// Any player other than the owner gets a shared default record, whose counts are -1, and never the
// previous player's figures. The reference to m_info stays the same object, so its contents change
// with the next reply; copy it to keep a snapshot.
const MazeTreasureMainInfo& HandlerCapsule::getMainInfo() const {
    static const MazeTreasureMainInfo kNone;
    return m_infoOwner == HandlerCommon::getInstance()->hooks.getPlayerId() ? m_info : kNone;
}

bool HandlerCapsule::requestMazeTreasureMainInfo() {
    return sendMessage(MsgMazeTreasureMainReq());
}

bool HandlerCapsule::requestMazeTreasureOpenInfo() {
    return sendMessage(MsgMazeTreasureOpenReq());
}

// The count goes out unchecked. The result tells only about the sending; keys and points change
// when the reply comes.
bool HandlerCapsule::requestMazeExchangeKeyInfo(int32_t count) {
    MsgMazeTreasureExchangeKeyReq request;
    request.keyCount = count;
    return sendMessage(request);
}

bool HandlerCapsule::requestMazeBuyKeyInfo(int32_t count) {
    MsgMazeTreasureBuyKeyReq request;
    request.keyCount = count;
    return sendMessage(request);
}

bool HandlerCapsule::requestUniversalPieceInfo() {
    return sendMessage(MsgUniversalPieceQuery());
}

bool HandlerCapsule::requestMazeTreasurePreViewInfo() {
    return sendMessage(MsgMazeTreasurePreViewReq());
}

// Only the keys still left in the day's discounted allowance get the lower price. With a price of
// 100, a discount of 85, 5 discounted keys a day and 3 already bought, 4 keys cost 2 * 100 * 85 /
// 100 = 170 plus 2 * 100 = 200, so 370. Multiplying before dividing keeps the precision, and the
// fraction is dropped at the end.
int32_t HandlerCapsule::getBuyNeedCost(int32_t count, int32_t price) const {
    const int64_t bought = getMainInfo().keysBoughtToday;
    const int64_t discounted = m_info.discountedKeysPerDay;
    const int64_t factor = m_info.discount;
    const int64_t percent = MazeTreasureMainInfo::kPercent;
    if (bought + count <= discounted)
        return static_cast<int32_t>(int64_t{count} * price * factor / percent);
    // Held at 0 once the allowance is used up, so that every key is then charged in full.
    const int64_t atDiscount = std::max<int64_t>(0, discounted - bought);
    return static_cast<int32_t>(price * atDiscount * factor / percent + (count - atDiscount) * price);
}

std::string HandlerCapsule::getBuyDiscountText() const {
    return formatText("#0.#1", m_info.discount / kDiscountDigits, m_info.discount % kDiscountDigits);
}

void HandlerCapsule::onMsgMazeTreasureMainResult(const MsgMazeTreasureMain& message) {
    m_info.init(message);
    // Set before the event goes out; otherwise listeners calling getMainInfo would still be
    // matched against the old owner.
    m_infoOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_MAIN_INFO);
}

void HandlerCapsule::onMsgMazeTreasureOpenResult(const MsgMazeTreasureOpenRes& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    m_info.openedCount = answer.openedCount;
    m_info.totalCount = answer.openLimit;
    m_info.keys = answer.keys;
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_OPEN);
}

void HandlerCapsule::onMsgMazeTreasureExchangeKeyResult(const MsgMazeTreasureExchangeKeyRes& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    // Must be taken before m_info.keys is overwritten, as the gain is found by comparing the two
    // totals.
    const int32_t gained = answer.keys - m_info.keys;
    announceKeys(gained);
    // The points spent are derived from the gain: going from 1 key to 3 at 100 points each takes
    // 200 off the stored points.
    m_info.points -= gained * m_info.pointsPerKey;
    m_info.keys = answer.keys;
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_EXCHANGE);
}

void HandlerCapsule::onMsgMazeTreasureBuyKeyResult(const MsgMazeTreasureBuyKeyRes& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    const int32_t gained = answer.keys - m_info.keys;
    announceKeys(gained);
    m_info.keysBoughtToday += gained;
    m_info.keys = answer.keys;
    // The opening limit is taken from this reply too, so getOpenCount works with the new limit and
    // the new keys together.
    m_info.totalCount = answer.openLimit;
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_BUY);
}

void HandlerCapsule::onMsgUniversalPieceResult(const MsgUniversalPiece& list) {
    logDebug("HandlerCapsule::onMsgUniversalPieceResult %d", static_cast<int>(list.pieces.size()));
    HandlerRole::getInstance()->changeUniversalPiece(list.pieces);
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_UNIVE_PICES);
}

// Takes the same path as the full list: the player model is updated first, then the same event
// tells listeners to read it again.
void HandlerCapsule::onMsgUniversalPieceChangeResult(const MsgUniversalPieceChange& change) {
    HandlerRole::getInstance()->changeUniversalPiece(change.pieces);
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_UNIVE_PICES);
}

void HandlerCapsule::onMsgMazeTreasurePreViewResult(const MsgMazeTreasurePreViewRes& preview) {
    // This list keeps the ids just as they came, while m_preview below leaves out ids of 0 or
    // less.
    m_previewCardPieces = preview.cardPieceIds;
    m_preview.clear();
    const auto add = [this](int32_t kind, const std::vector<int32_t>& ids) {
        for (const int32_t id : ids)
            if (id > 0)
                m_preview.push_back({.kind = kind, .defId = id});
    };
    // The order of these calls is the order of the prizes in m_preview: cards, card pieces,
    // heroes, hero pieces.
    add(kPreviewCard, preview.cardIds);
    add(kPreviewCardPiece, preview.cardPieceIds);
    add(kPreviewHero, preview.heroIds);
    add(kPreviewHeroPiece, preview.heroPieceIds);
}

} // namespace qf
