/*
 * Draws one card of a hand together with its glow and its chosen mark. The item passes both marks
 * on to its PanelActiveEffect child, and just before drawing it picks front or back from its own
 * rotation. The child windows are bound once, and the methods then use them without a check, so
 * binding has to come first.
 */
#include "game/combat/view/PanelCardCandidateItem.h"

#include "game/cards/view/ButtonCards.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"

#include <cmath>

namespace qf {

bool PanelActiveEffect::postAttachedFromXml() {
    m_Sprite = bind<Sprite>("m_Sprite");
    m_PicUnload = bind<Picture>("m_PicUnload");
    return true;
}

void PanelActiveEffect::start() {
    m_Sprite->setVisible(true);
    m_Sprite->start(Sprite::kForever);
}

void PanelActiveEffect::stop() {
    m_Sprite->setVisible(false);
    m_Sprite->stop();
}

// Showing the mark ends the glow, but hiding it does not bring the glow back; that takes another
// start.
void PanelActiveEffect::showPicUnload(bool show) {
    if (show)
        stop();
    m_PicUnload->setVisible(show);
}

bool PanelCardCandidateItem::postAttachedFromXml() {
    m_PanelActive = bind<PanelActiveEffect>("m_PanelActive");
    m_BtnCard = bind<ButtonCardHead>("m_BtnCard");
    m_PicBack = find("m_PicBack");
    showActiveEffect(false);
    m_PanelActive->showPicUnload(false);
    return true;
}

void PanelCardCandidateItem::setCard(const CardData& card) {
    using namespace CardDisplay;
    m_BtnCard->setCardData(card, GameDefine::CARD_SIZE::Small, ColoredHp | HpInThousands | PlainAttack | PlainHp);
    m_BtnCard->setTouchable(true);
    showActiveEffect(false);
    showChosen(false);
}

const CardData& PanelCardCandidateItem::getCard() const {
    return m_BtnCard->getCardData();
}

void PanelCardCandidateItem::showActiveEffect(bool show) {
    m_PanelActive->setVisible(show);
    show ? m_PanelActive->start() : m_PanelActive->stop();
}

void PanelCardCandidateItem::showChosen(bool isChosen) {
    m_BtnCard->setGrayed(isChosen);
    m_BtnCard->visibleData(!isChosen);
    m_PanelActive->showPicUnload(isChosen);
}

void PanelCardCandidateItem::preRender(const RenderData& data) {
    if (m_PicBack) {
        // The cosine is 1 unturned and -1 at a half turn, so the back appears past a quarter turn:
        // 2 radians give about -0.42.
        m_PicBack->setVisible(std::cos(getRotation().y) < 0);
        m_BtnCard->setWindowState(WINDOW_STATE_NOT_DRAWN, m_PicBack->isVisible());
    }
    Panel::preRender(data);
}

} // namespace qf
