/*
 * Sells the travelling merchant's packs and keeps the goods current while the box is open. Opening
 * it asks for the goods; each MONOPOLY_SHOP_UPDATE refills the rows and arms one timer for the
 * next renewal, while a second timer rewrites the time left every second. A purchase runs in
 * steps: the price is checked, then the room in the bag, then the player is asked, and only then
 * does the request go out. The goods may change between these steps, so each row remembers which
 * item the purchase began with.
 */
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {

namespace {

constexpr float kSecond = 1.0f;
/// The renewal is asked for this long after its time, when the server has surely made the new goods.
constexpr float kRenewalGrace = 1.0f;
constexpr int kForever = 2147483647;
constexpr int kOnce = 1;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

int64_t serverNow() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// Never negative: once the renewal time has passed, the countdown stays at zero until new goods
// bring a later time.
int64_t secondsToRefresh() {
    return std::max<int64_t>(0, saturatingSub(activity().getMonoPoly().merchantTime, serverNow()));
}

/// Whether a pack gives cards, or heroes, to the event's bag.
bool givesKind(const DefineConfig::GIFT_INFO_tag& pack, ERewardItemType own, ERewardItemType event) {
    // One matching item is enough, and a pack without items gives neither kind.
    return std::ranges::any_of(
        pack.items, [=](const DefineConfig::GiftItem& item) { return item.kind == own || item.kind == event; });
}

} // namespace

bool PanelMonoPolyShopItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    bind("m_PicIcon");
    bind("m_PicTitle");
    bindButton("m_BtnPreView", &PanelMonoPolyShopItem::onBtnPreViewClicked);
    m_BtnBuy = bindButton("m_BtnBuy", &PanelMonoPolyShopItem::onBtnBuy);
    return true;
}

void PanelMonoPolyShopItem::setupUi(const RICHMAN_SHOP_ITEM& item) {
    // The clicks come later and work from this copy, so they act on what the row shows.
    m_item = item;
    const bool forSale = activity().getMonoPolyGameShopItemState(item.itemId);
    m_BtnBuy->setEnabled(forSale);
    if (forSale) {
        const auto money = static_cast<money_type>(item.moneyType);
        // With no callback, and with the question, the cash offer and the tip switched off, the
        // call only tells whether the price can be paid. The answer picks the colour; the button
        // stays enabled either way, so that a click can lead on to pay's own handling.
        const bool canPay = pay(money, item.price, {}, {.confirm = false, .offerCash = false, .showTip = false});
        const char* colour = canPay ? "cs_White" : "cs_RedColor";
        m_BtnBuy->setText(formatText("<image id=\"#0\" scale=\"0.4\" /><font color=\"#1\">#2</font>",
                                     DefineConfig::getMoneyPieceByType(money), colour, item.price));
    } else {
        m_BtnBuy->setText(tr("SOLD"));
    }
    // For a gift id that the table lacks, the label keeps the text it had.
    if (const auto* pack = DefineConfig::getInstance()->getGiftInfoById(item.giftId))
        m_LblName->setText(tr(pack->m_desc));
}

void PanelMonoPolyShopItem::onBtnBuy() {
    // Held before pay, because the callback askToBuy compares the row with it.
    m_asked.hold(m_item);
    pay(static_cast<money_type>(m_item.moneyType), m_item.price, {this, &PanelMonoPolyShopItem::askToBuy},
        {.confirm = false});
}

void PanelMonoPolyShopItem::askToBuy() {
    // The row may have been refilled with other goods since the click; the purchase then ends
    // without a question.
    if (!m_asked.isStillShown(m_item))
        return;
    const auto* pack = DefineConfig::getInstance()->getGiftInfoById(m_item.giftId);
    if (pack && !pack->items.empty()) {
        const HandlerActivity& handler = activity();
        // A full bag ends the purchase before the question, with 50 cards of 50 for instance.
        // Cards are checked first, so a pack with both kinds and no room for either reports the
        // cards alone. A pack that is unknown or empty goes straight to the question.
        if (givesKind(*pack, ERewardItemType::Card, ERewardItemType::CardVariant) &&
            handler.getMonoPolyBagCardCurr() >= handler.getMonoPolyBagCardMax()) {
            handler.notifyMonoPoly(E_Richman_RES::CardsFull);
            return;
        }
        if (givesKind(*pack, ERewardItemType::Hero, ERewardItemType::HeroVariant) &&
            handler.getMonoPolyBagHeroCurr() >= handler.getMonoPolyBagHeroMax()) {
            handler.notifyMonoPoly(E_Richman_RES::HeroesFull);
            return;
        }
    }
    confirm(tr("MSGBOX_MONOPOLY_SHOP_MAIN_BUY_CONFIRM_#0", m_item.price), {this, &PanelMonoPolyShopItem::buy});
}

// Last step of onBtnBuy and askToBuy, reached by a yes.
void PanelMonoPolyShopItem::buy() {
    // The merchant may restock while the player is asked: a yes is for the goods that the question priced.
    if (m_asked.isStillShown(m_item))
        activity().requestMonoPolyGameShopBuy(m_item.itemId);
}

void PanelMonoPolyShopItem::onBtnPreViewClicked() {
    const auto* pack = DefineConfig::getInstance()->getGiftInfoById(m_item.giftId);
    if (!pack)
        return;
    std::vector<_AwardBagPreviewItem> items;
    // The item's count travels in the preview's field named unused.
    for (const DefineConfig::GiftItem& item : pack->items)
        items.push_back({.kind = static_cast<int32_t>(item.kind), .defId = item.id, .unused = item.count});
    MsgBoxCardPackPreview* preview = MsgBoxCardPackPreview::getInstance();
    preview->setupUI(items, tr("MSGBOX_MONOPOLY_SHOP_ITEM_PREVIEW"));
    preview->showModal();
}

bool MsgBoxMonoPolyShop::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMonoPolyShop::closeModal);
    // Bound, so that its handler is in place, but kept hidden here.
    bindButton("m_BtnHelp", &MsgBoxMonoPolyShop::onBtnHelpClicked)->setVisible(false);
    m_rows.bind(*this, "m_ListOrder/m_ItemTemplate");
    bind("m_PanelTime")->setVisible(true);
    m_LblTime = bind<RichLabel>("m_PanelTime/m_LblTime");
    bindButton("m_PanelTime/m_BtnRefresh", &MsgBoxMonoPolyShop::onBtnRefreshClicked)->setVisible(true);
    return true;
}

void MsgBoxMonoPolyShop::setupUi(const std::vector<RICHMAN_SHOP_ITEM>& goods) {
    m_rows.show(goods, &PanelMonoPolyShopItem::setupUi);
}

void MsgBoxMonoPolyShop::onShow() {
    whileShown().listen(activity(), HandlerActivityEvent::MONOPOLY_SHOP_UPDATE, [this] { onDataUpdate(); });
    UiSystem& ui = *UiSystem::getInstance();
    // Cleared before it is armed again, so that showing the box anew cannot leave two countdowns
    // running.
    ui.unscheduleUpdate(this, &MsgBoxMonoPolyShop::onCountDown);
    ui.scheduleUpdate(kSecond, this, &MsgBoxMonoPolyShop::onCountDown, kForever);
    // False asks for the current goods without a refresh; the renewal and the refresh button pass
    // true.
    activity().requestMonoPolyGameShopInfo(false);
}

void MsgBoxMonoPolyShop::onClose() {
    UiSystem& ui = *UiSystem::getInstance();
    // Both timers call into this box, so neither may outlive its showing.
    ui.unscheduleUpdate(this, &MsgBoxMonoPolyShop::onRefresh);
    ui.unscheduleUpdate(this, &MsgBoxMonoPolyShop::onCountDown);
    activity().requestMonoPolyInfo();
}

void MsgBoxMonoPolyShop::showGoods(const std::vector<RICHMAN_SHOP_ITEM>& goods) {
    // The rows are filled first, so the box opens with these goods; the answer to the request made
    // in onShow draws them again.
    setupUi(goods);
    showModal();
}

void MsgBoxMonoPolyShop::onDataUpdate() {
    setupUi(activity().getMonoPoly().merchantGoods);
    UiSystem& ui = *UiSystem::getInstance();
    // Each answer replaces the renewal armed by the one before, so only the latest renewal time
    // counts.
    ui.unscheduleUpdate(this, &MsgBoxMonoPolyShop::onRefresh);
    const int64_t left = saturatingSub(activity().getMonoPoly().merchantTime, serverNow());
    // With 90 seconds left the timer is set to 91, the grace included. With none left there is
    // nothing to wait for, and the renewal is asked for at once.
    if (left <= 0) {
        onRefresh();
        return;
    }
    ui.scheduleUpdate(static_cast<float>(left) + kRenewalGrace, this, &MsgBoxMonoPolyShop::onRefresh, kOnce);
}

void MsgBoxMonoPolyShop::onCountDown() {
    m_LblTime->setText(
        trMarkup("MSGBOX_MONOPOLY_SHOP_REFRESH_TIME_#0", TimeUtil::getTimeDurationString(secondsToRefresh())));
}

// The goods' renewal at their time is the free refresh of the merchant.
void MsgBoxMonoPolyShop::onRefresh() {
    activity().requestMonoPolyGameShopInfo(true);
}

void MsgBoxMonoPolyShop::onBtnHelpClicked() {
    MsgBoxHelp::getInstance()->setupUi(ConfigHelp::HELP_MODE::Monopoly);
    MsgBoxHelp::getInstance()->showModal();
}

void MsgBoxMonoPolyShop::onBtnRefreshClicked() {
    // The first of three steps: pay checks the cash, askToRefresh puts the question, and refresh
    // sends the request. Pay's own question is off because askToRefresh asks with its own text.
    pay(money_type::Cash, MonoPolyConfig::getInstance()->ShopRefreshCost, {this, &MsgBoxMonoPolyShop::askToRefresh},
        {.confirm = false});
}

void MsgBoxMonoPolyShop::askToRefresh() {
    confirm(tr("MSGBOX_MONOPOLY_SHOP_ITEM_REFRESH_CONFIRM_#0", MonoPolyConfig::getInstance()->ShopRefreshCost),
            {this, &MsgBoxMonoPolyShop::refresh});
}

void MsgBoxMonoPolyShop::refresh() {
    activity().requestMonoPolyGameShopInfo(true);
}

} // namespace qf
