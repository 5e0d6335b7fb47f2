#include "game/cards/view/ButtonMissionCard.h"

#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool ButtonMissionCard::postAttachedFromXml() {
    m_BtnHead = bindButton<ButtonCardHead>("m_BtnHead", &ButtonMissionCard::openCard);
    m_PicSkull = bind<Picture>("m_PicSkull");
    m_LblKilled = bind<RichLabel>("m_LblKilled");
    return true;
}

void ButtonMissionCard::setCardData(const CardData& card, GameDefine::CARD_SIZE size, uint32_t flags) {
    m_BtnHead->setCardData(card, size, flags | CardDisplay::HpInThousands);
    const bool isKilled = card.m_iHp <= 0 && (flags & CardDisplay::GrayWhenDead);
    m_BtnHead->setGrayed(isKilled);
    m_PicSkull->setVisible(isKilled);
    m_LblKilled->setVisible(isKilled);
}

void ButtonMissionCard::setViewOptions(uint32_t mode, uint32_t flags) {
    m_hasViewOptions = true;
    m_viewMode = mode;
    m_viewFlags = flags;
}

void ButtonMissionCard::openCard() {
    CardViewOptions options;
    if (m_hasViewOptions) {
        options.mode = m_viewMode;
        options.flags = m_viewFlags;
    }
    MsgBoxCardView::open(m_BtnHead->getCardData(), options);
}

} // namespace qf
