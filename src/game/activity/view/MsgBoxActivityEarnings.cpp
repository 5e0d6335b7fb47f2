/*
 * Shows the cash and the cards of a fund payout in a modal box. The fund's event leads to
 * onPayout(), which in the lobby goes on to showPayout() and elsewhere waits for the current
 * screen to leave and then checks again. showPayout() copies the figures from HandlerFinancial
 * into the box and then resets them there.
 */
#include "game/activity/view/MsgBoxActivityEarnings.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool ActivityEarningsItem::postAttachedFromXml() {
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    m_RLName = bind<RichLabel>("m_RLName");
    return true;
}

void ActivityEarningsItem::setData(const RewardItem& reward) {
    CardData card;
    // The card's name comes from its definition, so without one there is nothing to write.
    if (!card.initWithCardDefId(reward.id))
        return;
    m_PanelReward->setData(card, {.count = 0, .notify = false, .showCount = false});
    m_RLName->setText(formatMarkup("#0X#1", card.m_sDisplayName, reward.count));
}

MsgBoxActivityEarnings::MsgBoxActivityEarnings() = default;
MsgBoxActivityEarnings::~MsgBoxActivityEarnings() = default;

void MsgBoxActivityEarnings::showPayout() {
    HandlerFinancial& fund = *HandlerFinancial::getInstance();
    // Cash decides alone: a payout of cards without cash opens no box and is not reset here.
    if (fund.getReceivedCash() <= 0)
        return;
    MsgBoxActivityEarnings& box = *getInstance();
    // Has to come before resetRewards() below, which clears what is read here.
    box.setupUi(fund.getReceivedCash(), fund.getReceivedRewards());
    box.showModal();
    fund.resetRewards();
}

bool MsgBoxActivityEarnings::postAttachedFromXml() {
    m_List = bind<List>("m_Panel/m_List");
    m_PanelCash = bind("m_Panel/m_List/m_PanelCash");
    m_RLCash = m_PanelCash->bind<RichLabel>("m_RLCash");
    m_cards.bind(*this, "m_Panel/m_List/m_PanelCard");
    bindButton("m_Panel/m_BtnOk", &MsgBoxActivityEarnings::closeModal);
    bindButton("m_Panel/m_BtnClose", &MsgBoxActivityEarnings::closeModal);
    // Listens from the moment the layout is attached, not from the first showing, so a payout is
    // noticed while the box is closed.
    m_handlerEvents.listen(*HandlerFinancial::getInstance(), HandlerFinancialEvent::BONUS_ALL_RECEIVED,
                           &MsgBoxActivityEarnings::onPayout);
    return true;
}

void MsgBoxActivityEarnings::onPayout() {
    // The lobby shows it whenever it is entered, whether or not the connection is up: each screen that comes on top
    // before it is waited out in turn.
    ScreenMgr& screens = *ScreenMgr::getInstance();
    if (screens.getCurScreenId() == ScreenId::Lobby) {
        m_untilLobby = {};
        showPayout();
    } else if (HandlerFinancial::getInstance()->getReceivedCash() > 0) {
        // Assigning replaces the previous wait, so one watch at most is held.
        m_untilLobby = screens.watchLeavingTop(screens.getCurScreenId(), {this, &MsgBoxActivityEarnings::onPayout});
    }
}

void MsgBoxActivityEarnings::setupUi(int32_t cash, const std::vector<RewardItem>& rewards) {
    // The cash row may still be in the list from an earlier payout. Taking it out moves its
    // ownership to m_cashRow, and m_PanelCash goes on pointing to the same window.
    if (!m_cashRow && m_PanelCash->getParent() == m_List)
        m_cashRow = m_List->takeChild(m_PanelCash);
    std::vector<RewardItem> cards;
    for (const RewardItem& reward : rewards) {
        if (reward.kind == ERewardItemType::Card)
            cards.push_back(reward);
    }
    m_cards.clear();
    // Put back after the old card rows are cleared and before the new ones are shown. With no cash
    // the row stays in m_cashRow for a later payout.
    if (cash >= 1 && m_cashRow) {
        m_RLCash->setInt(cash);
        m_List->addChild(std::move(m_cashRow));
    }
    m_cards.show(cards, &ActivityEarningsItem::setData);
    m_List->requestLayout();
}

} // namespace qf
