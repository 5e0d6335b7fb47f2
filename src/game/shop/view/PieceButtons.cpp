#include "game/shop/view/PieceButtons.h"

#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"

namespace qf {

void showPieceOn(IButtonCard& cardPiece, IButtonHero& heroPiece, E_PIECE_TYPE type, int32_t pieceDefId, int heroLevel) {
    cardPiece.setVisible(type == E_PIECE_TYPE::Card);
    heroPiece.setVisible(type == E_PIECE_TYPE::Hero);
    // A piece that no table holds shows an empty record, not what the reused row showed before.
    if (type == E_PIECE_TYPE::Card) {
        CardData card;
        card.initWithCardDefId(pieceDefId);
        cardPiece.setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
    }
    if (type == E_PIECE_TYPE::Hero) {
        HeroData hero;
        hero.initWithHeroDefId(pieceDefId, heroLevel);
        heroPiece.setHeroData(hero, GameDefine::CARD_SIZE::Small, HeroDisplay::Usual);
    }
}

} // namespace qf
