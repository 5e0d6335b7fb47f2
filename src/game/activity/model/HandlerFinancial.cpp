/*
 * Runs the fund's client side: it holds the products the server lists, works out each one's state
 * from the server clock, and reports changes as events. An info reply rebuilds the product list
 * and starts a one-second clock; buy and take replies then adjust single products in place. Each
 * product caches its last reported state, and the clock dispatches STATE_UPDATE when a fresh
 * calculation differs from it or when the fund's start or end is passed. The final payout is kept
 * apart, tagged with its player, and outlasts reset.
 */
#include "game/activity/model/HandlerFinancial.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ServerTextNames.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Fund.h"

#include <algorithm>

namespace qf {
namespace {

// How often onTimer looks for state changes, and so roughly how late one can be noticed.
constexpr float kTickSeconds = 1.0f;
// Turns the ratio of return to price into a whole percentage.
constexpr int64_t kPercent = 100;

} // namespace

HandlerFinancial::Product::State HandlerFinancial::Product::getState(int64_t now) const {
    int64_t remaining = 0;
    return getState(now, remaining);
}

// The order of the tests matters: a product with every instalment claimed is Finished whatever its
// next claim time says, and a time of 0 or less means not bought. With 2 of 7 claimed and the next
// claim at 1000, a clock of 940 gives Waiting with 60 remaining, and 1000 gives Claimable. The
// remaining time is 0 in every state but Waiting.
HandlerFinancial::Product::State HandlerFinancial::Product::getState(int64_t now, int64_t& remaining) const {
    remaining = 0;
    if (claimedCount >= instalmentCount)
        return Finished;
    if (nextClaimTime <= 0)
        return NotBought;
    if (saturatingSub(nextClaimTime, now) <= 0)
        return Claimable;
    remaining = saturatingSub(nextClaimTime, now);
    return Waiting;
}

HandlerFinancial* HandlerFinancial::getInstance() {
    // Allocated once and never deleted, so no destructor runs at exit and late callers still find
    // the object.
    static auto* instance = new HandlerFinancial;
    return instance;
}

bool HandlerFinancial::initialize() {
    subscribe(&HandlerFinancial::onMsgZaruvFundInfo);
    subscribe(&HandlerFinancial::onMsgZaruvFundBuy);
    subscribe(&HandlerFinancial::onMsgZaruvFundTake);
    subscribe(&HandlerFinancial::onMsgZaruvFundAllReward);
    subscribe(&HandlerFinancial::onMsgZaruvFundDropDescInfo);
    // The lookup runs on each call against the current list, so a product missing from it, as
    // after reset, yields no name. The callback holds this, which is why terminate withdraws it.
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::FundProduct,
                                           [this](int id) -> std::optional<std::string> {
                                               const Product* product = getProduct(id);
                                               return product ? std::optional(product->name) : std::nullopt;
                                           });
    return true;
}

// reset leaves the payout alone, so it is cleared separately here.
void HandlerFinancial::terminate() {
    unsubscribeAll();
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::FundProduct, nullptr);
    reset();
    resetRewards();
}

bool HandlerFinancial::reset() {
    // The fund is asked for again at the next login; a payout not yet shown waits for its player's return.
    stopClock();
    m_open = false;
    m_startTime = 0;
    m_endTime = 0;
    m_fundId = 0;
    m_top = {};
    m_products.clear();
    m_previews.clear();
    m_ticks.restart(0);
    return true;
}

int64_t HandlerFinancial::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

bool HandlerFinancial::requestData() {
    return sendMessage(MsgZaruvFundInfoReq{});
}

// Uses the fund id from the latest info reply, so that reply must have come first; after reset the
// id is 0.
bool HandlerFinancial::requestBuy(int32_t productId) {
    MsgZaruvFundBuyReq request;
    request.fundId = m_fundId;
    request.productId = productId;
    return sendMessage(request);
}

bool HandlerFinancial::requestTake(int32_t productId) {
    MsgZaruvFundTakeReq request;
    request.fundId = m_fundId;
    request.productId = productId;
    return sendMessage(request);
}

// The bonus id travels as packId and comes back in the reply, where it becomes the key that
// findBonusPreview looks up.
bool HandlerFinancial::requestBonusPreview(int32_t bonusId) {
    MsgZaruvFundDropDescInfoReq request;
    request.packId = bonusId;
    return sendMessage(request);
}

// The start moment is inside the window and the end moment is outside it, since at m_endTime the
// remaining time is already 0.
bool HandlerFinancial::isOpen() const {
    return m_open && now() >= m_startTime && getTimeRemaining() > 0;
}

// Goes negative once the end has passed; callers that display it need to allow for that.
int64_t HandlerFinancial::getTimeRemaining() const {
    return saturatingSub(m_endTime, now());
}

// True when no product has an instalment to claim now or later. Products not bought and finished
// ones both pass, and so does an empty list.
bool HandlerFinancial::hasClaimAll() const {
    const int64_t time = now();
    return std::ranges::none_of(m_products, [time](const Product& product) {
        const Product::State state = product.getState(time);
        return state == Product::Claimable || state == Product::Waiting;
    });
}

int32_t HandlerFinancial::getClaimEnableCount() const {
    const int64_t time = now();
    return static_cast<int32_t>(std::ranges::count_if(
        m_products, [time](const Product& product) { return product.getState(time) == Product::Claimable; }));
}

// The pointer leads into m_products, so it must not be kept across reset or an info reply, both of
// which clear the list.
const HandlerFinancial::Product* HandlerFinancial::getProduct(int32_t productId) const {
    const auto product = std::ranges::find(m_products, productId, &Product::productId);
    return product == m_products.end() ? nullptr : &*product;
}

HandlerFinancial::Product* HandlerFinancial::findProduct(int32_t productId) {
    const auto product = std::ranges::find(m_products, productId, &Product::productId);
    return product == m_products.end() ? nullptr : &*product;
}

// Null means no reply for this id is stored, whereas a reply without cards gives a pointer to an
// empty list.
const std::vector<int32_t>* HandlerFinancial::findBonusPreview(int32_t bonusId) const {
    const auto preview = m_previews.find(bonusId);
    return preview == m_previews.end() ? nullptr : &preview->second;
}

void HandlerFinancial::resetRewards() {
    m_receivedCash = 0;
    m_receivedRewards.clear();
    m_payoutOwner = 0;
}

// Both ids must be known, that is non-zero, for the payout to count as someone else's. With no
// payout owner or no present player the answer is false.
bool HandlerFinancial::isAnotherPlayersPayout() const {
    const int64_t present = HandlerCommon::getInstance()->hooks.getPlayerId();
    return m_payoutOwner != 0 && present != 0 && m_payoutOwner != present;
}

// Another player sees an empty list, but the stored rewards stay in place for their owner.
const std::vector<RewardItem>& HandlerFinancial::getReceivedRewards() const {
    static const std::vector<RewardItem> kNone;
    return isAnotherPlayersPayout() ? kNone : m_receivedRewards;
}

// Leaves cachedState to the caller, which has the time needed to work it out.
HandlerFinancial::Product HandlerFinancial::makeProduct(const ZaruvFundClientInfo& record) {
    Product product;
    product.name = tr("FUND_NAME_#0", record.fundType);
    product.productId = record.productId;
    product.grade = record.fundType;
    product.price = record.price;
    product.spare = record.unused;
    product.instalmentCount = record.instalments;
    product.instalmentAmount = record.instalmentAmount;
    product.claimedCount = record.claimedCount;
    // The server's figures may be any: products are taken in 64 bits, and a hundred times the whole return, which
    // may pass even those, holds at their end.
    product.claimedTotal = clampToInt32(int64_t{record.instalmentAmount} * record.claimedCount);
    const int64_t totalReturn = saturatingMul(int64_t{record.instalmentAmount} * record.instalments, kPercent);
    // Ten instalments of 150 for a price of 1000 return 1500, so 150000 / 1000 gives a rate of
    // 150. A price below 1 is taken as 1 to keep the division defined.
    product.rebateRate = clampToInt32(totalReturn / std::max(record.price, 1));
    product.nextClaimTime = record.nextClaimTime;
    product.bonusKind = static_cast<ERewardItemType>(record.bonusType);
    product.bonusId = record.bonusId;
    product.bonusCount = record.bonusCount;
    product.bonusLevel = record.bonusGrade;
    return product;
}

void HandlerFinancial::startClock() {
    // The exchange sets the flag and returns its old value in one step, so repeated info replies
    // do not schedule a second timer.
    if (std::exchange(m_clockRunning, true))
        return;
    UiSystem::getInstance()->scheduleUpdate(kTickSeconds, this, [this](const SystemEvent&) { onTimer(); });
}

// Unschedules only if the clock was running, so reset may call it at any time. Clearing the flag
// lets the next info reply start the clock again.
void HandlerFinancial::stopClock() {
    if (std::exchange(m_clockRunning, false))
        UiSystem::getInstance()->unscheduleUpdate(this);
}

void HandlerFinancial::onTimer() {
    const int64_t time = now();
    // An edge counts once the clock has passed it, whichever second the tick fell on.
    const ClockSpan span = m_ticks.look(time);
    bool due = span.reaches(m_startTime) || span.reaches(m_endTime);
    // Goes through all products without stopping at the first change, so that every cached state
    // is current and several changes in one tick lead to a single event.
    for (Product& product : m_products) {
        const Product::State state = product.getState(time);
        if (state != product.cachedState) {
            product.cachedState = state;
            due = true;
        }
    }
    if (due)
        dispatchEvent(HandlerFinancialEvent::STATE_UPDATE);
}

void HandlerFinancial::onMsgZaruvFundInfo(const MsgZaruvFundInfoRes& message) {
    m_open = message.enabled;
    m_startTime = message.startTime;
    m_endTime = message.endTime;
    m_fundId = message.fundId;
    const int64_t time = now();
    m_products.clear();
    for (const ZaruvFundClientInfo& record : message.products) {
        // The reference holds only until the next emplace_back, which may move the elements, so it
        // is not used beyond this pass of the loop.
        Product& product = m_products.emplace_back(makeProduct(record));
        // Seeds the cache with the present state; otherwise the first tick could report a change
        // that the event below has already covered.
        product.cachedState = product.getState(time);
        // Only products of the top grade feed the summary in m_top.
        if (product.grade != kTopGrade)
            continue;
        m_top.extraFigure = record.helpValue;
        m_top.instalmentCount = product.instalmentCount;
        m_top.rebateRate = product.rebateRate;
        if (product.bonusKind == ERewardItemType::Card)
            m_top.bonusCardId = product.bonusId;
    }
    // Start and end edges are watched from this moment on, as the event below already reflects the
    // window as it stands now.
    m_ticks.restart(time);
    startClock();
    // The rows and the hub's tab show what the server sent, which may come unasked.
    dispatchEvent(HandlerFinancialEvent::STATE_UPDATE);
}

void HandlerFinancial::onMsgZaruvFundBuy(const MsgZaruvFundBuyRes& answer) {
    // A reply for a fund other than the one now held is dropped without a message or an event.
    if (answer.fundId != m_fundId)
        return;
    if (answer.result != PlainResult::Ok) {
        alert(trMarkup("FINANCIAL_PURCHASE_FAILED_#0", static_cast<int32_t>(answer.result)));
        return;
    }
    if (Product* product = findProduct(answer.productId)) {
        product->nextClaimTime = answer.nextClaimTime;
        // Refreshed along with the claim time, so the next tick does not announce the same change
        // again.
        product->cachedState = product->getState(now());
        HandlerFinancialEvent event;
        event.amount = product->instalmentAmount;
        event.productName = product->name;
        invokeEvent(HandlerFinancialEvent::PURCHASE_SUCCEED, event);
    }
    dispatchEvent(HandlerFinancialEvent::STATE_UPDATE);
}

void HandlerFinancial::onMsgZaruvFundTake(const MsgZaruvFundTakeRes& answer) {
    if (answer.result != PlainResult::Ok) {
        alert(trMarkup("FINANCIAL_CLAIM_FAILED_#0", static_cast<int32_t>(answer.result)));
        return;
    }
    if (Product* product = findProduct(answer.productId)) {
        // The count is advanced here by one for each successful reply, and the total is then
        // recalculated from it instead of being added to.
        product->claimedCount = clampToInt32(int64_t{product->claimedCount} + 1);
        product->claimedTotal = clampToInt32(int64_t{product->instalmentAmount} * product->claimedCount);
        product->nextClaimTime = answer.nextClaimTime;
        product->cachedState = product->getState(now());
        HandlerFinancialEvent event;
        event.amount = product->instalmentAmount;
        // The first claim is tested before the last, so a product with a single instalment reports
        // FIRST_CLAIM. With three instalments the claims report FIRST_CLAIM, MIDDLE_CLAIM and
        // LAST_CLAIM in turn.
        if (product->claimedCount == 1) {
            event.bonusKind = static_cast<uint8_t>(product->bonusKind);
            if (product->bonusKind == ERewardItemType::Card) {
                CardData card;
                // If the card definition cannot be loaded, the event goes out without a card name.
                if (card.initWithCardDefId(product->bonusId))
                    event.cardName = card.m_sDisplayName;
            } else {
                event.count = product->bonusCount;
            }
            invokeEvent(HandlerFinancialEvent::FIRST_CLAIM, event);
        } else if (product->claimedCount == product->instalmentCount) {
            event.productName = product->name;
            invokeEvent(HandlerFinancialEvent::LAST_CLAIM, event);
        } else {
            invokeEvent(HandlerFinancialEvent::MIDDLE_CLAIM, event);
        }
    }
    dispatchEvent(HandlerFinancialEvent::STATE_UPDATE);
}

void HandlerFinancial::onMsgZaruvFundAllReward(const MsgZaruvFundAllReward& message) {
    m_receivedCash = message.totalEarned;
    m_receivedRewards = message.rewards;
    // Recorded before the event, so that listeners reading getReceivedRewards are checked against
    // the right owner. The data request afterwards brings the products up to date with the payout.
    m_payoutOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
    dispatchEvent(HandlerFinancialEvent::BONUS_ALL_RECEIVED);
    requestData();
}

void HandlerFinancial::onMsgZaruvFundDropDescInfo(const MsgZaruvFundDropDescInfoRes& answer) {
    // A repeated reply replaces the stored list, and the event carries the id so that a listener
    // can tell which preview arrived.
    m_previews.insert_or_assign(answer.packId, answer.cardDefIds);
    HandlerFinancialEvent event;
    event.previewKey = answer.packId;
    dispatchEvent(HandlerFinancialEvent::BONUS_CARDS_PREVIEW, event);
}

} // namespace qf
