#include "game/cards/view/ButtonMissionCard.h"

#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool ButtonMissionCard::postAttachedFromXml() {
    m_BtnHead = bindButton<ButtonCardHead>("m_BtnHead", [this] { MsgBoxCardView::open(m_BtnHead->getCardData()); });
    m_PicSkull = bind<Picture>("m_PicSkull");
    m_LblKilled = bind<RichLabel>("m_LblKilled");
    return true;
}

void ButtonMissionCard::setCardData(const CardData& card, GameDefine::CARD_SIZE size, uint32_t flags) {
    m_BtnHead->setCardData(card, size, flags | CardDisplay::HpInThousands);
    const bool isKilled = card.m_iHp <= 0 && !card.isArtifact() && (flags & CardDisplay::GrayWhenDead);
    m_BtnHead->setGrayed(isKilled);
    m_PicSkull->setVisible(isKilled);
    m_LblKilled->setVisible(isKilled);
}

} // namespace qf
