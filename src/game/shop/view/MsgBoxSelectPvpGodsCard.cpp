/*
 * Fills the inherited piece-offer box with a card and a price, then hands the buy click to a
 * planting hook. A setupUi call stores the card, and in one form the slot, for onBtnBuy to read
 * later; the close button reports the card through an event instead of planting.
 */
#include "game/shop/view/MsgBoxSelectPvpGodsCard.h"

#include "base/Translate.h"
#include "game/common/view/MoneyButton.h"

namespace qf {

bool MsgBoxSelectPvpGodsCard::postAttachedFromXml() {
    PieceOfferBox::postAttachedFromXml();
    bind<RichLabel>("m_LblTitle")->setText(tr("PVP_GODS_SELECT_PIRCES_TITEL"));
    m_LblInfo->setText(tr("PVP_GODS_PROUCES_HINT"));
    m_BtnBuy->setFunctionText(tr("PVP_GODS_SELECT_PIRCES"));
    m_LblNum->setVisible(false);
    return true;
}

void MsgBoxSelectPvpGodsCard::setupUi(const TS_PVP_GODS_CARD_Tag& card, EShopMoney money, int price, int slot) {
    m_slot = slot;
    m_BtnBuy->setNum(price, money, {.forceVisible = true});
    resetUi(card);
}

void MsgBoxSelectPvpGodsCard::setupUi(const TS_PVP_GODS_CARD_Tag& card, int price) {
    m_BtnBuy->setNum(price, {.forceVisible = true});
    resetUi(card);
}

void MsgBoxSelectPvpGodsCard::resetUi(const TS_PVP_GODS_CARD_Tag& card) {
    m_card = card;
    showSubject(card.defId, false);
}

// Built on the first call and shared by every box, so whoever plants the card can attach before a
// box exists.
MsgBoxSelectPvpGodsCard::Hooks& MsgBoxSelectPvpGodsCard::hooks() {
    static Hooks hooks;
    return hooks;
}

void MsgBoxSelectPvpGodsCard::onBtnBuy() {
    hooks().plant(m_slot, m_card.defId);
    closeModal();
}

void MsgBoxSelectPvpGodsCard::onBtnClose() {
    dispatchEvent(MsgBoxSelectPvpGodsCardEvent::MSGBOXSELECTPIECE_CONFIRM, {.card = m_card});
    closeModal();
}

} // namespace qf
