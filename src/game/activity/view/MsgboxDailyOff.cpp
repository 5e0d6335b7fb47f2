/*
 * Sells a discounted bundle in a chosen quantity. Opening the box requests the offer, and an
 * answer, whether for the offer or for a purchase, refills everything through setupUi(), which
 * derives the price, the remaining personal limit and the end time that the other methods use. The
 * plus and minus buttons move the quantity within that limit, and buying checks the bags before it
 * goes on to payment. stillOnOffer() is the outside check that closes an expired box.
 */
#include "game/activity/view/MsgboxDailyOff.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelRebate.h"
#include "game/activity/view/PanelRebateAdwardItem.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/HandlerTrade.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using enum ERewardItemType;

constexpr float kPercent = 100.0f;
constexpr int32_t kWholePrice = 100;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

int32_t countOf(const std::vector<RewardItem>& rewards, ERewardItemType kind) {
    return static_cast<int32_t>(std::ranges::count(rewards, kind, &RewardItem::kind));
}

} // namespace

// The fraction is cut off, not rounded: 50 percent of 99 is 49.5 and gives 49.
int32_t MsgboxDailyOff::unitPrice(const DAILY_OFF_INFO_tag& offer) {
    // In single precision, as the server prices it.
    return static_cast<int32_t>(static_cast<float>(offer.discountPercent) / kPercent * static_cast<float>(offer.price));
}

// The result is the model's flag alone; the box's countdown decides just whether to ask again and
// close.
bool MsgboxDailyOff::stillOnOffer() {
    const bool open = activity().getDailyOff().flag;
    MsgboxDailyOff* box = findInstance();
    if (open && box && !box->updateCD()) {
        activity().requestDailyOff();
        box->closeModal();
    }
    return open;
}

bool MsgboxDailyOff::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgboxDailyOff::closeModal);
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_cells.bind(*this, "m_GridAdwards/m_PanelAdwardItem");
    m_LblOff = bind<RichLabel>("m_PanelOff/m_LblOff");
    m_LblOriginalCash = bind<RichLabel>("m_PanelOff/m_LblOriginalCash");
    m_PicLine = m_LblOriginalCash->bind<Picture>("m_PicLine");
    m_LblOffCash = bind<RichLabel>("m_PanelOff/m_LblOffCash");
    m_LblTotal = bind<RichLabel>("m_PanelInfo/m_LblTotal");
    m_EditBoxInput = bind<EditBox>("m_PanelInfo/m_EditBoxInput");
    // The field is display only, so the quantity changes through the buttons and no typed text has
    // to be parsed.
    m_EditBoxInput->setTouchable(false);
    m_LblMax = bind<RichLabel>("m_PanelInfo/m_LblMax");
    m_BtnAdd = bindButton("m_PanelInfo/m_BtnAdd", &MsgboxDailyOff::onBtnAdd);
    m_BtnSub = bindButton("m_PanelInfo/m_BtnSub", &MsgboxDailyOff::onBtnSub);
    m_BtnBuy = bindButton("m_PanelInfo/m_BtnBuy", &MsgboxDailyOff::onBtnBuy);
    return true;
}

void MsgboxDailyOff::onShow() {
    activity().requestDailyOff();
    whileShown().listen(*MsgBoxCardView::getInstance(), PanelCardViewEvent::CARD_VIEW_GOTO_MAP,
                        &MsgboxDailyOff::closeModal);
    whileShown().listen(activity(), HandlerActivityEvent::DAILY_OFF_INFO_UPDATE, &MsgboxDailyOff::onDailyOffUpdate);
    whileShown().listen(activity(), HandlerActivityEvent::DAILY_OFF_BUY_UPDATE, &MsgboxDailyOff::onDailyOffBuyUpdate);
}

void MsgboxDailyOff::onDailyOffUpdate() {
    setupUi(activity().getDailyOff());
}

void MsgboxDailyOff::onDailyOffBuyUpdate() {
    setupUi(activity().getDailyOff());
}

void MsgboxDailyOff::setupUi(const DAILY_OFF_INFO_tag& offer) {
    showRewardCells(m_cells, offer.rewards);
    m_rewards = offer.rewards;
    m_endTime = offer.endTime;
    m_unitPrice = unitPrice(offer);
    const bool discounted = offer.discountPercent < kWholePrice;
    m_LblOriginalCash->setInt(offer.price);
    m_LblOriginalCash->setVisible(discounted);
    const Vector3 line = m_PicLine->getSize();
    // The line takes the width of the price text, so the price must be set first.
    m_PicLine->setSize(m_LblOriginalCash->getTextSize().x, line.y, line.z);
    m_LblOffCash->setInt(m_unitPrice);
    // discountPercent is the share still paid, so 70 shows as 30 off; at 100 this label and the
    // full price are hidden.
    m_LblOff->setText(trMarkup("DAILY_OFF_OFF_NUM_#0", kWholePrice - offer.discountPercent));
    m_LblOff->setVisible(discounted);
    const int32_t stock = offer.totalLimit > 0 ? offer.totalLimit - offer.totalSold : kUnlimitedStock;
    m_LblTotal->setText(trMarkup("DAILY_OFF_TOTAL_NUM_#0", stock));
    // A personal limit of 3 with 1 bought leaves 2. With nothing left the quantity is 0 and buying
    // is disabled; otherwise each refill puts the quantity back to 1.
    m_maxQuantity = offer.personalLimit - offer.personalBought;
    m_LblMax->setInt(m_maxQuantity);
    m_BtnBuy->setEnabled(m_maxQuantity > 0);
    m_quantity = m_maxQuantity > 0 ? 1 : 0;
    updateBtn();
    updateCD();
}

void MsgboxDailyOff::updateBtn() {
    // kMostAtOnce is applied here, by disabling the plus button: with a limit of 50 it stops at
    // 30.
    m_BtnAdd->setEnabled(m_quantity < m_maxQuantity && m_quantity < kMostAtOnce);
    m_BtnSub->setEnabled(m_quantity > 1);
    m_EditBoxInput->setInt(m_quantity);
}

void MsgboxDailyOff::onBtnAdd() {
    m_quantity = std::min(m_quantity + 1, m_maxQuantity);
    updateBtn();
}

void MsgboxDailyOff::onBtnSub() {
    m_quantity = std::max(m_quantity - 1, 1);
    updateBtn();
}

void MsgboxDailyOff::onBtnBuy() {
    // Each bag is asked for room for every bundle, even one the bundle adds nothing to: a bag that already holds
    // more than it may stops the purchase. The first that is short says so.
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    // Two Card entries in the bundle and a quantity of 3 ask for 6 places in the card bag.
    for (const ERewardItemType kind : {Card, Hero, ERewardItemType::Gem}) {
        if (bags.checkMaxNum(kind, countOf(m_rewards, kind) * m_quantity))
            return;
    }
    // The whole purchase is checked, as the server charges it.
    const int64_t total = int64_t{m_unitPrice} * m_quantity;
    // The quantity is copied for the callback, because an answer arriving during payment runs
    // setupUi() and resets m_quantity.
    const int32_t quantity = m_quantity;
    pay(money_type::Cash, total, {this, [quantity] { activity().requestDailyOffBuy(quantity); }});
}

bool MsgboxDailyOff::updateCD() {
    if (m_endTime <= 0)
        return true;
    // The label is clamped at zero, while the result uses the raw difference: at exactly the end
    // time left is 0 and the offer counts as over.
    const int64_t left = saturatingSub(m_endTime, HandlerHeartbeat::getInstance()->getServerTime());
    m_LblTime->setText(TimeUtil::getLeftTimeFormatAuto(std::max<int64_t>(left, 0), {.ceilHours = true}));
    return left > 0;
}

} // namespace qf
