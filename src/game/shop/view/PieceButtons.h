#pragma once

#include "game/shop/model/HandlerLootPiece.h"

namespace qf {

class IButtonCard;
class IButtonHero;

/// Shows a card's piece on the one button or a hero's, at that level, on the other, and hides the button that does not
/// fit. A type that names no piece hides both.
void showPieceOn(IButtonCard& cardPiece, IButtonHero& heroPiece, E_PIECE_TYPE type, int32_t pieceDefId, int heroLevel);

} // namespace qf
