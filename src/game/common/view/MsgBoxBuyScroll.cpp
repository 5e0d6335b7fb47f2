/*
 * Sells one ticket or scroll for cash and counts down to the next free one. Each game mode
 * registers a Supplier for its item; setupUi picks the item and fills the labels from the
 * supplier's stock and the player's purchase record for today. While the box is shown, a tick each
 * second reads the supplier again, and at zero the box closes and the supplier is told. Yes goes
 * through the limit and payment checks and ends in buy, which sends the request. The ticks and the
 * clicks work on m_type, so setupUi has to name the item first.
 */
#include "game/common/view/MsgBoxBuyScroll.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/Currency.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Mall.h"

namespace qf {
namespace {

using BUY_TYPE = MsgBoxBuyScroll::BUY_TYPE;

struct Item {
    E_NORMAL_BUY_TYPE purchase;
    std::string_view titleKey;
    /// Both empty for the board game's ticket, which has those of its kind of reward.
    std::string_view nameKey;
    std::string_view icon;
    /// Whether the day's limit is checked here, or left to the server.
    bool checksLimit = false;
};

/// By BUY_TYPE.
constexpr Item kItems[] = {
    {E_NORMAL_BUY_TYPE::TowerFight, "TOWER_BATTLE_U_TITLE", "TOWER_BATTLE_SCROLL", "formal_icon_a269", true},
    {E_NORMAL_BUY_TYPE::PieceHuntReset, "CARD_PIECE_CHANCE_TITLE", "CARD_PIECE_SCROLL", "formal_icon_a314"},
    {E_NORMAL_BUY_TYPE::BattleTicket, "WAR_BATTLE_HORN_TITLE", "WAR_BATTLE_HORN", "formal_icon_a383"},
    {E_NORMAL_BUY_TYPE::PvpTicket, "MSGBOX_BUY_SCROLL_C_PVP_TICKET_TITLE", "MSGBOX_BUY_SCROLL_C_PVP_TICKET", "pvp_icon",
     true},
    {E_NORMAL_BUY_TYPE::BoardGameTicket, "MONOPOLY_TICKET_BUY_TITLE", {}, {}},
};

// Read with operator[], so a type that has no supplier yet gets a default one, whose stock is all
// zeros.
std::map<BUY_TYPE, MsgBoxBuyScroll::Supplier> g_suppliers;

// The enum value is the row's index, so the rows must keep the order of BUY_TYPE: ArenaTicket is 3
// and takes the fourth row, PvpTicket. A new type needs its row at the matching place.
const Item& itemOf(BUY_TYPE type) {
    return kItems[static_cast<size_t>(type)];
}

// The result can be null. describeCost then falls back on a default record, and Yes does nothing.
const NORMAL_BUY_COUNT_tag* findTodaysPurchases(BUY_TYPE type) {
    return HandlerCommon::getInstance()->findCountInfoByType(itemOf(type).purchase);
}

// The price turns red only when the balance is strictly below it: with a price of 50, a balance of
// 49 is red and one of 50 is white.
std::string describeCost(BUY_TYPE type, int cap) {
    const Item& item = itemOf(type);
    const NORMAL_BUY_COUNT_tag* found = findTodaysPurchases(type);
    const NORMAL_BUY_COUNT_tag today = found ? *found : NORMAL_BUY_COUNT_tag();
    const std::string cashIcon = DefineConfig::getRewardIconByKey(ERewardItemType::Cash);
    const std::string color = Currency::of(money_type::Cash).getBalance() < today.price ? "cs_RedColor" : "cs_White";
    const std::string name =
        item.nameKey.empty() ? DefineConfig::getRewardNameByKey(ERewardItemType::MonopolyTicket) : tr(item.nameKey);
    // Piece chances also show today's count against the limit, but a limit of 0 or less drops that
    // part and uses the shorter text.
    if (type == BUY_TYPE::PieceChance && today.limit > 0)
        return tr("TOWER_BATTLE_C_COST_BUY_NUM", cashIcon, today.price, cap, color, name, today.count, today.limit);
    return tr("TOWER_BATTLE_C_COST", cashIcon, today.price, cap, color, name);
}

} // namespace

void MsgBoxBuyScroll::supply(BUY_TYPE type, Supplier supplier) {
    g_suppliers[type] = std::move(supplier);
}

// Uses findInstance so that a change in a mode's numbers never builds the box. The whole box is
// filled again for the item already on offer.
void MsgBoxBuyScroll::onDataUpdate() {
    if (MsgBoxBuyScroll* box = findInstance(); box && box->isShowing())
        box->setupUi(box->m_type);
}

bool MsgBoxBuyScroll::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblScroll = bind<RichLabel>("m_LblScroll");
    m_LblCD = bind<RichLabel>("m_LblCD");
    m_LblCost = bind<RichLabel>("m_LblCost");
    m_Picture = bind<Picture>("m_Picture");
    bindButton("m_BtnYes", &MsgBoxBuyScroll::onBtnYesClicked);
    bindButton("m_BtnNo", &MsgBoxBuyScroll::closeModal);
    bindButton("m_BtnClose", &MsgBoxBuyScroll::closeModal);
    return true;
}

void MsgBoxBuyScroll::setupUi(BUY_TYPE type) {
    m_type = type;
    const Item& item = itemOf(type);
    // Taken once, so that the number held, the cap and the countdown below come from the same
    // moment.
    const Stock stock = g_suppliers[type].getStock();
    m_Picture->setPieceInfo(item.icon.empty() ? DefineConfig::getRewardIconByKey(ERewardItemType::MonopolyTicket)
                                              : std::string(item.icon));
    m_LblTitle->setText(tr(item.titleKey));
    m_LblScroll->setText(formatText("x#0", stock.held));
    m_LblCost->setText(describeCost(type, stock.cap));
    showCountdown(stock.secondsToFree);
}

void MsgBoxBuyScroll::onShow() {
    // Not tickWhileShown: callers say what is on offer only after showing the box.
    holdWhileShown(everySecond({this, &MsgBoxBuyScroll::onCountDown}));
}

void MsgBoxBuyScroll::showCountdown(int64_t seconds) {
    m_LblCD->setText(tr("TOWER_BATTLE_C_CD", TimeUtil::getTimeDurationStringHMS(seconds)));
}

// The time left is asked of the supplier on each tick rather than counted down here, so a change
// on its side shows within a second. At zero the box closes before the supplier is told; m_type
// outlives the close and still picks the right supplier.
void MsgBoxBuyScroll::onCountDown() {
    if (!isShowing()) // A restart has taken it off the screen.
        return closeModal();
    const int64_t seconds = g_suppliers[m_type].getStock().secondsToFree;
    showCountdown(seconds);
    if (seconds > 0)
        return;
    closeModal();
    // The tower scroll is the one item whose purchase asks a second question, so only here can one
    // be left open. The id names this box as the asker.
    if (m_type == BUY_TYPE::TowerScroll)
        MsgBoxCommon::getInstance()->closeIfAskedBy(getDispatcherId());
    g_suppliers[m_type].onFreeItemDue();
}

void MsgBoxBuyScroll::onBtnYesClicked() {
    if (m_type == BUY_TYPE::ArenaTicket && g_suppliers[m_type].getStock().held > 0) {
        g_suppliers[m_type].onStillHeld();
        return closeModal();
    }
    const NORMAL_BUY_COUNT_tag* today = findTodaysPurchases(m_type);
    if (!today)
        return;

    // With 3 bought of 3 the request goes out without a payment check; with 2 of 3 the purchase
    // goes on to pay. Items that leave the limit to the server skip this branch.
    if (itemOf(m_type).checksLimit && today->count >= today->limit) {
        HandlerCommon::getInstance()->requestNormalBuy(1, today->type); // It tells of the limit.
        closeModal();
    } else if (!pay(money_type::Cash, today->price, {}, {.confirm = false})) {
        closeModal();
    } else if (m_type == BUY_TYPE::TowerScroll && HandlerTrade::getChargeWarn()) {
        // The box stays open beneath the question; buy closes it if the answer is Yes.
        askToConfirm(today->price);
    } else {
        buy();
    }
}

void MsgBoxBuyScroll::askToConfirm(int price) {
    MsgBoxCommon::getInstance()->ask(
        {.message = tr("TOWER_BUY_SCROLL_C_CONFIRM_#0", price),
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Toggle,
         .noText = tr("NO"),
         .toggleText = tr("bu zai tan chu ci lei ti shi, ke zai xi tong she zhi zhong kai qi")},
        {this, &MsgBoxBuyScroll::onMsgBoxConfirmClicked});
}

// The toggle says "do not show again", so its value is inverted: ticking it sets the warning to
// false, and the next tower scroll is bought without the question. No matches neither branch and
// leaves this box open for another try.
void MsgBoxBuyScroll::onMsgBoxConfirmClicked(const MsgBoxEvent& answer) {
    if (answer.button == MsgBoxEvent::Yes)
        buy();
    else if (answer.button == MsgBoxEvent::Toggle)
        HandlerTrade::setChargeWarn(!answer.toggleChecked);
}

// Both the direct path and the confirmed one end here. The request carries a count of one and the
// kind of purchase, but no price.
void MsgBoxBuyScroll::buy() {
    closeModal();
    MsgNormalBuyReq request;
    request.count = 1;
    request.type = static_cast<int32_t>(itemOf(m_type).purchase);
    IMsgMgr::getInstance()->sendMessage(request);
}

} // namespace qf
