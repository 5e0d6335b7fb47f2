// The money boxes, which fill with cash while the player recharges, and the trader's orders. Their configurations
// are read once a session; later requests only refresh the state.

#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "protocol/messages/MoneyBox.h"
#include "protocol/messages/Trader.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

using OpenResult = MsgMoneyBoxOpenRes::Result;

// Ok has no entry, so looking it up gives an empty key and no notice.
constexpr ResultText<OpenResult> kOpenRefusals[] = {
    {OpenResult::Failed, "MONEY_BOX_RES_FAIL"},       {OpenResult::DatabaseError, "MONEY_BOX_RES_FAIL_DB"},
    {OpenResult::Closed, "MONEY_BOX_RES_FAIL_CLOSE"}, {OpenResult::AlreadyOpen, "MONEY_BOX_RES_FAIL_OPEN"},
    {OpenResult::NoBox, "MONEY_BOX_RES_FAIL_NOTBOX"},
};

/// The box's own answers stand where they are, without sliding in.
constexpr RewardShowOptions kInPlace{.slideIn = false};

} // namespace

void HandlerActivity::subscribeMoneyBoxes() {
    subscribe(&HandlerActivity::onMsgMoneyBoxCfgRes);
    subscribe(&HandlerActivity::onMsgMoneyBoxStatusRes);
    subscribe(&HandlerActivity::onMsgMoneyBoxOpenRes);
    subscribe(&HandlerActivity::onMsgTraderCfgRes);
    subscribe(&HandlerActivity::onMsgTraderSummaryRes);
}

// The flag is set when the question is sent, not when the answer comes, so calls in between ask
// only for the status. The configuration handler asks for the status by itself, so a first call
// leads to both.
void HandlerActivity::requestMoneyBoxCfg() {
    if (m_offers.moneyBoxes.configAsked) {
        requestMoneyBoxStatus();
        return;
    }
    m_offers.moneyBoxes.configAsked = true;
    sendMessage(MsgMoneyBoxCfgReq{});
}

void HandlerActivity::requestMoneyBoxStatus() {
    sendMessage(MsgMoneyBoxStatusReq{});
}

void HandlerActivity::requestMoneyBoxOpen(E_MoneyBox_Type boxType) {
    MsgMoneyBoxOpenReq request;
    request.boxType = boxType;
    sendMessage(request);
}

// Unlike the money boxes, this waits for the configuration to arrive: calls made before the answer
// ask for it again, later ones only for the summary.
void HandlerActivity::requestTraderCfg() {
    if (m_offers.trader.configReceived)
        requestTraderSummary();
    else
        sendMessage(MsgMysteryCfgReq{});
}

void HandlerActivity::requestTraderSummary() {
    sendMessage(MsgMysteryInfoReq{});
}

// The pointer leads into the stored map and is null for an unknown type. It must not be kept,
// because the next configuration clears the map.
const MONEY_BOX_INFO* HandlerActivity::findMoneyBoxByType(E_MoneyBox_Type boxType) const {
    const auto box = m_offers.moneyBoxes.boxes.find(boxType);
    return box == m_offers.moneyBoxes.boxes.end() ? nullptr : &box->second;
}

const MONEY_BOX_INFO* HandlerActivity::findMoneyBoxByItem(int32_t productId) const {
    return ActivityRules::findMoneyBoxByItem(m_offers.moneyBoxes, productId);
}

// The null test comes first, as the status is read through the pointer. The end time itself is
// already too late: with an end of 500, time 499 passes and 500 does not.
bool HandlerActivity::canBuyMoneyBox(int32_t productId) const {
    const MONEY_BOX_INFO* box = findMoneyBoxByItem(productId);
    return box && now() < m_offers.moneyBoxes.endTime && isFeatureOn(Feature::MoneyBox) &&
           box->status == MONEY_BOX_INFO::NotBought;
}

bool HandlerActivity::isMoneyBoxEnable() const {
    return ActivityRules::isMoneyBoxEnable(m_offers.moneyBoxes, isFeatureOn(Feature::MoneyBox), now());
}

// Counts boxes that are bought and not yet opened; with full set, only those that have reached
// their limit. Two such boxes at 300 of 500 and 500 of 500 give 2 without the flag and 1 with it.
int32_t HandlerActivity::getMoneyBoxCount(bool full) const {
    return static_cast<int32_t>(std::ranges::count_if(m_offers.moneyBoxes.boxes | std::views::values, [&](auto& box) {
        return box.status == MONEY_BOX_INFO::Filling && (!full || box.currentCash >= box.fullCash);
    }));
}

// The order must be among those now offered and must also have a limit with room left: 2 bought of
// 3 passes, 3 of 3 does not. An order without a limit entry cannot be bought.
bool HandlerActivity::canBuyTraderOrder(int32_t orderId) const {
    const TraderState& trader = m_offers.trader;
    if (std::ranges::find(trader.orders, orderId, &SC_MYSTERY_ORDER::orderId) == std::ranges::end(trader.orders))
        return false;
    const auto limit = trader.limits.find(orderId);
    return limit != trader.limits.end() && limit->second.bought < limit->second.limit;
}

bool HandlerActivity::isTraderEnable() const {
    return isFeatureOn(Feature::Trader);
}

int32_t HandlerActivity::getFavorAddtion(int32_t favorType) const {
    return ActivityRules::favorAddition(m_offers.trader, favorType);
}

// Rebuilds the boxes from nothing, which also loses their collected cash and status. That is why
// it ends by asking for the status.
void HandlerActivity::onMsgMoneyBoxCfgRes(const MsgMoneyBoxCfgRes& message) {
    MoneyBoxState& state = m_offers.moneyBoxes;
    state.endTime = message.endTime;
    state.configAsked = true;
    state.boxes.clear();
    for (const SC_MoneyBoxCfg& config : message.boxes) {
        // Taken before the box is inserted, the map's size serves as the index of its preview
        // text: the first box takes text 0, the next type text 1.
        const size_t textIndex = state.boxes.size();
        MONEY_BOX_INFO box{.boxType = config.boxType,
                           .baseCash = config.baseCash,
                           .fullCash = config.fullCash,
                           .starTaskCash = config.starTaskCash,
                           .chargeTaskCash = config.chargeTaskCash};
        // There may be fewer texts than boxes; a box without one keeps its default preview.
        if (textIndex < message.previewTexts.size())
            box.preview = ActivityRules::parsePreviewText(message.previewTexts[textIndex]);
        for (const BoxArriveAward& milestone : config.milestones)
            box.milestones.push_back({.ratio = milestone.ratio,
                                      .value = milestone.unused,
                                      .text = ActivityRules::milestoneText(milestone.text)});
        // Has to come before the insertion, which moves the box away.
        ActivityRules::dressMoneyBox(box);
        state.boxes.insert_or_assign(config.boxType, std::move(box));
    }
    // Products are attached after all boxes exist, since each looks up its box by type. A product
    // of an unknown type is skipped, and one listed twice for the same box is added once.
    for (const auto& [productId, boxType] : message.products) {
        const auto box = state.boxes.find(boxType);
        if (box != state.boxes.end() &&
            std::ranges::find(box->second.productIds, productId) == std::ranges::end(box->second.productIds))
            box->second.productIds.push_back(productId);
    }
    requestMoneyBoxStatus();
}

// Updates known boxes only. A status that arrives before the configuration finds no boxes and
// changes just the end time, though the event is still raised.
void HandlerActivity::onMsgMoneyBoxStatusRes(const MsgMoneyBoxStatusRes& message) {
    MoneyBoxState& state = m_offers.moneyBoxes;
    state.endTime = message.endTime;
    for (const MoneyBoxStatusItem& record : message.states) {
        const auto found = state.boxes.find(record.boxType);
        if (found == state.boxes.end())
            continue;
        MONEY_BOX_INFO& box = found->second;
        // Capped at the box's limit: 700 collected in a box of 500 is stored as 500, which still
        // counts as full in getMoneyBoxCount().
        box.currentCash = std::min(record.collectedCash, box.fullCash);
        // A purchase time of zero means not bought, whatever the opened flag says. Otherwise the
        // flag chooses between opened and filling.
        box.status = MONEY_BOX_INFO::NotBought;
        if (record.buyTime != 0)
            box.status = record.opened ? MONEY_BOX_INFO::Opened : MONEY_BOX_INFO::Filling;
    }
    raise(HandlerActivityEvent::MONEY_BOX_SUMMARY);
}

void HandlerActivity::onMsgMoneyBoxOpenRes(const MsgMoneyBoxOpenRes& answer) {
    // The box waits for the answer with the queue of boxes closed: a refusal must reach it too.
    const auto box = m_offers.moneyBoxes.boxes.find(answer.boxType);
    // An Ok for a box not held here also takes this path: it shows no text, as Ok is not in the
    // table, but the event with flag 0 still goes out.
    if (answer.result != OpenResult::Ok || box == m_offers.moneyBoxes.boxes.end()) {
        if (const std::string_view refusal = findResultKey(kOpenRefusals, answer.result); !refusal.empty())
            noticeText(trMarkup(refusal), kInPlace);
        raise(HandlerActivityEvent::MONEY_BOX_OPEN, {.flag = 0});
        return;
    }
    // Set before the event, so a listener that counts or looks up boxes already sees this one as
    // opened.
    box->second.status = MONEY_BOX_INFO::Opened;
    announce(AmountTip{.type = TipType::Cash, .amount = answer.cash}, kInPlace);
    raise(HandlerActivityEvent::MONEY_BOX_OPEN, {.flag = 1});
}

void HandlerActivity::onMsgTraderCfgRes(const MsgMysteryCfgRes& message) {
    TraderState& trader = m_offers.trader;
    trader.celebrateMultiple = message.celebrationFactor;
    trader.firstOrderMultiple = message.firstOrderFactor;
    trader.bonusBase = message.bonusBase;
    trader.favorLevels = message.favorLevels;
    trader.favorBonuses = message.favorBonuses;
    // From here on requestTraderCfg() asks only for the summary.
    trader.configReceived = true;
    requestTraderSummary();
}

void HandlerActivity::onMsgTraderSummaryRes(const MsgMysteryInfoRes& message) {
    TraderState& trader = m_offers.trader;
    trader.favor = message.favor;
    trader.firstOrderUsed = message.ordersBought;
    trader.stage = message.stage;
    trader.favorTrend = message.favorTrend;
    trader.orders = message.orders;
    // The limits are keyed by the ids of the previous orders, so they are cleared before the new
    // ones go in.
    trader.limits.clear();
    // Orders and additions are matched by position, and the loop stops at the shorter list. With 3
    // orders and 2 additions the third order gets no limit, so canBuyTraderOrder() refuses it.
    for (size_t index = 0; index < message.additions.size() && index < trader.orders.size(); ++index)
        trader.limits.try_emplace(trader.orders[index].orderId, message.additions[index]);
    raise(HandlerActivityEvent::TRADER_SUMMARY);
}

} // namespace qf
