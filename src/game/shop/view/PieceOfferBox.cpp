/*
 * Shows either a hero or a card as the subject of an offer, and opens that subject's detail box
 * when its button is tapped. showSubject() fills the button and the name, while the derived class
 * decides what buying and closing do. The parts are bound in postAttachedFromXml(), which has to
 * run before a subject is shown.
 */
#include "game/shop/view/PieceOfferBox.h"

#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/view/MoneyButton.h"
#include "game/role/model/HandlerRole.h"

namespace qf {

bool PieceOfferBox::postAttachedFromXml() {
    m_LblInfo = bind<RichLabel>("m_LblInfo");
    m_LblNum = bind<RichLabel>("m_LblNum");
    m_HeroPieceName = bind<RichLabel>("m_HeroPieceName");
    // The card is read at the tap, so the detail box shows the latest subject.
    m_BtnCardPiece = bindButton<ButtonCardHeadPiece>("m_BtnCardPiece",
                                                     [this] { MsgBoxCardView::open(m_BtnCardPiece->getCardData()); });
    m_BtnHeroPiece = bindButton<ButtonHeroHeadPiece>("m_BtnHeroPiece",
                                                     [this] { MsgBoxHeroView::open(m_BtnHeroPiece->getHeroData()); });
    m_BtnBuy = bindButton<MoneyButton>("m_BtnBuy", &PieceOfferBox::onBtnBuy);
    bindButton("m_BtnClose", &PieceOfferBox::onBtnClose);
    return true;
}

void PieceOfferBox::showSubject(int defId, bool isHero) {
    m_BtnHeroPiece->setVisible(isHero);
    m_BtnCardPiece->setVisible(!isHero);
    if (isHero) {
        HeroData hero;
        // A hero is built at the player's current level, whereas a card needs only its id.
        hero.initWithHeroDefId(defId, HandlerRole::getInstance()->getLevel());
        m_BtnHeroPiece->setHeroData(hero, GameDefine::CARD_SIZE::Small);
        m_HeroPieceName->setText(hero.m_sName);
    } else {
        CardData card;
        card.initWithCardDefId(defId);
        m_BtnCardPiece->setCardData(card, GameDefine::CARD_SIZE::Small);
        m_HeroPieceName->setText(card.m_sDisplayName);
    }
}

} // namespace qf
