#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/Currency.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {

namespace {

/// The end of the decision on the cell.
constexpr int32_t kEndDecision = 0;
constexpr std::string_view kNoPrice;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

std::string_view priceIcon(const SecretShopSlot& slot) {
    return DefineConfig::getMoneyPieceByType(HandlerTrade::getMoneyType(static_cast<EShopMoney>(slot.moneyType)));
}

/// Whether the player's collection has room for one more of the goods; it tells the player if not. The collection's
/// checks answer true when the goods would not fit.
bool hasRoomInCollection(ERewardItemType kind) {
    const HandlerCardsInfo& cards = *HandlerCardsInfo::getInstance();
    switch (kind) {
    case ERewardItemType::Card: return !cards.checkMaxCardNum(1);
    case ERewardItemType::Hero: return !cards.checkMaxHeroNum(1);
    case ERewardItemType::Artifact: return !cards.checkMaxArtifactNum(1);
    case ERewardItemType::Gem: return !cards.checkMaxGemNum(1);
    default: return true;
    }
}

} // namespace

bool PanelMonoPolyBlockShopItem::postAttachedFromXml() {
    bind("m_LblItemNum");
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_BtnReward = bind<ButtonReward>("m_BtnReward");
    m_BtnExchange = bindButton("m_BtnExchange", &PanelMonoPolyBlockShopItem::onBtnBuy);
    bind("m_BtnExchange/m_Picture");
    return true;
}

void PanelMonoPolyBlockShopItem::setupUi(const SecretShopSlot& slot, int32_t index, bool isCellShop) {
    m_isCellShop = isCellShop;
    m_index = index;
    m_slot = slot;
    m_BtnExchange->setEnabled(isOnSale(slot));
    // A price in cash that cannot be paid offers at once the ways of getting more cash.
    const bool canPay = pay(static_cast<EShopMoney>(slot.moneyType), slot.price, {},
                            {.confirm = false, .offerCash = true, .showTip = false});
    const char* colour = canPay ? "cs_White" : "cs_RedColor";
    const auto kind = static_cast<ERewardItemType>(slot.rewardKind);
    // The goods are bought with the row's button: a press on them shows nothing.
    m_BtnReward->setData({.type = kind, .count = slot.count, .id = slot.itemId, .notify = true, .showCount = false});
    m_BtnExchange->setText(formatText("<image id=\"#0\" scale=\"0.5\" /><font color=\"#1\">#2</font>", priceIcon(slot),
                                      colour, slot.price));
    m_RichLabel->setText(DefineConfig::getRewardNameByKey(kind, slot.itemId));
}

bool PanelMonoPolyBlockShopItem::setupSold(int32_t index) {
    const bool isThis = index == m_index;
    if (isThis)
        m_slot.slotFlag = false;
    m_BtnExchange->setEnabled(isOnSale(m_slot));
    return isThis && m_slot.moneyType == static_cast<int32_t>(EShopMoney::MonopolyMoney);
}

void PanelMonoPolyBlockShopItem::onBtnBuy() {
    m_asked.hold(m_slot);
    pay(static_cast<EShopMoney>(m_slot.moneyType), m_slot.price, {this, &PanelMonoPolyBlockShopItem::askToBuy},
        {.confirm = false});
}

void PanelMonoPolyBlockShopItem::askToBuy() {
    if (!m_asked.isStillShown(m_slot))
        return;
    const auto kind = static_cast<ERewardItemType>(m_slot.rewardKind);
    if (m_isCellShop) {
        const HandlerActivity& handler = activity();
        if (kind == ERewardItemType::Card && handler.getMonoPolyBagCardCurr() >= handler.getMonoPolyBagCardMax()) {
            handler.notifyMonoPoly(E_Richman_RES::CardsFull);
            return;
        }
        if (kind == ERewardItemType::Hero && handler.getMonoPolyBagHeroCurr() >= handler.getMonoPolyBagHeroMax()) {
            handler.notifyMonoPoly(E_Richman_RES::HeroesFull);
            return;
        }
        confirm(tr("MSGBOX_MONOPOLY_BLOCK_SHOP_MAIN_BUY_CONFIRM_#0", m_slot.price),
                {this, &PanelMonoPolyBlockShopItem::buy});
        return;
    }
    if (!hasRoomInCollection(kind))
        return;
    confirm(trMarkup("MSGBOX_MONOPOLY_BLOCK_MAIN_BUY_CONFIRM_#0_#1", Markup{priceIcon(m_slot)}, m_slot.price),
            {this, &PanelMonoPolyBlockShopItem::buy});
}

// The server buys by the slot's place, and the shop renews itself when its time is up: a yes buys only while the slot
// still holds the goods that the question priced.
void PanelMonoPolyBlockShopItem::buy() {
    if (!m_asked.isStillShown(m_slot))
        return;
    if (m_isCellShop)
        activity().requestMonoPolyBlockShopBuy(m_index);
    else
        activity().requestMonoPolyShopBuy(m_index);
}

bool MsgBoxMonoPolyBlockShop::postAttachedFromXml() {
    m_PanelTime = bind("m_PanelTime");
    m_LblTime = bind<RichLabel>("m_PanelTime/m_LblTime");
    bindButton("m_PanelTime/m_BtnRefresh", &MsgBoxMonoPolyBlockShop::onBtnRefreshClicked);
    m_PanelScore = bind("m_PanelScore");
    m_LblScore = bind<RichLabel>("m_PanelScore/m_LblScore");
    m_PanelCash = bind("m_PanelCash");
    m_PanelGold = bind("m_PanelGold");
    m_LblGold = bind<RichLabel>("m_PanelGold/m_LblGold");
    bindButton("m_BtnClose", &MsgBoxMonoPolyBlockShop::onBtnClose);
    m_rows.bind(*this, "m_GridList/m_ItemTemplate");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    return true;
}

void MsgBoxMonoPolyBlockShop::setupUi(const std::vector<SecretShopSlot>& slots, const std::string& title,
                                      bool isCellShop) {
    m_isCellShop = isCellShop;
    m_PanelTime->setVisible(!isCellShop);
    m_PanelScore->setVisible(!isCellShop);
    m_PanelGold->setVisible(isCellShop);
    m_PanelCash->setVisible(isCellShop);
    m_LblTitle->setText(title);
    m_rows.fit(slots.size());
    for (size_t index = 0; index < slots.size(); ++index)
        m_rows[index].setupUi(slots[index], static_cast<int32_t>(index), isCellShop);
    showGold();
    m_LblScore->setText(std::to_string(Currency::of(money_type::MonopolyCoin).getBalance()));

    // New goods have a new time to count down to: once that is reached, they are asked for again.
    m_isRenewalAsked = false;
    if (!isCellShop && isShowing())
        onCountDown();
}

void MsgBoxMonoPolyBlockShop::showGold() {
    m_LblGold->setInt(activity().getMonoPolyGameMoney());
}

void MsgBoxMonoPolyBlockShop::setupSold(int32_t index) {
    for (PanelMonoPolyBlockShopItem* row : m_rows.all()) {
        if (!row->setupSold(index))
            continue;
        HandlerActivity::MONOPOLY_MAP_tag& map = activity().editMonoPolyMap();
        const auto own = std::ranges::find(map.players, int64_t{kOwnMonoPolyUser}, &RichmanUserInfo::playerId);
        if (own != map.players.end())
            own->gold -= row->getSlot().price;
    }
    showGold();
}

bool MsgBoxMonoPolyBlockShop::onKeyPressed(KEY_CODE key) {
    // A cell's shop is left only by its close button, which ends the decision.
    return m_isCellShop || PanelModal::onKeyPressed(key);
}

void MsgBoxMonoPolyBlockShop::onShow() {
    whileShown().listen(activity(), HandlerActivityEvent::MONOPOLY_SHOP_UPDATE, [this] { onDataUpdate(); });
    // Its own tick, which a restart that takes the box off the screen stops. The box is shown before it is filled,
    // so the shop it counts for is the one it holds at each tick; filling the lobby's shop counts at once.
    everySecondWhileShown({this, [this] {
                               if (!m_isCellShop)
                                   onCountDown();
                           }});
}

void MsgBoxMonoPolyBlockShop::onClose() {
    activity().requestMonoPolyInfo();
}

void MsgBoxMonoPolyBlockShop::onDataUpdate() {
    showGold();
    if (!m_isCellShop)
        setupUi(activity().getMonoPoly().lobbyShop, tr("MSGBOX_MONOPOLY_SHOP_U_TITLE"), false);
}

void MsgBoxMonoPolyBlockShop::onCountDown() {
    const int64_t left = std::max<int64_t>(
        0, saturatingSub(activity().getMonoPoly().lobbyShopTime, HandlerHeartbeat::getInstance()->getServerTime()));
    m_LblTime->setText(TimeUtil::getTimeDurationStringHMS(left));
    // The goods are due: renewed goods are asked for once, and their answer sets the box up again.
    if (left == 0 && !m_isRenewalAsked) {
        m_isRenewalAsked = true;
        activity().requestMonoPolyShopInfo(true);
    }
}

void MsgBoxMonoPolyBlockShop::onBtnClose() {
    if (m_isCellShop)
        confirm(tr("MSGBOX_MONOPOLY_BLOCK_SHOP_C_CLOSE_CONFIRM"), {this, &MsgBoxMonoPolyBlockShop::leaveCell});
    else
        closeModal();
}

void MsgBoxMonoPolyBlockShop::onBtnRefreshClicked() {
    // The question names no price: its placeholder stays empty.
    confirm(tr("MSGBOX_MONOPOLY_SHOP_C_REFRESH_CONFIRM_#0", kNoPrice), {this, &MsgBoxMonoPolyBlockShop::refresh});
}

void MsgBoxMonoPolyBlockShop::refresh() {
    activity().requestMonoPolyShopInfo(true);
}

void MsgBoxMonoPolyBlockShop::leaveCell() {
    activity().requestMonoPolyRoll(kEndDecision, kOwnMonoPolyUser, 0, true);
    closeModal();
}

} // namespace qf
