#pragma once

#include "game/shop/model/HandlerLootPiece.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class PictureCard;
class RichLabel;

/// A player who may be hunted for a piece: who they are, what a hunt takes and how likely it is to succeed.
class LootPieceTarget final : public Panel {
public:
    QF_RTTI(LootPieceTarget, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerLootPiece::_ST_LOOTABLE_TARGET& target, E_PIECE_TYPE type, int32_t pieceDefId);

private:
    void onBtnLootClicked();
    static void loot(int64_t playerId, E_PIECE_TYPE type, int32_t defId);
    void onBtnHeadClicked() const;

    PictureCard* m_PicCard = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblNum = nullptr;
    RichLabel* m_LblRate = nullptr;

    E_PIECE_TYPE m_pieceType = E_PIECE_TYPE::None;
    int32_t m_pieceDefId = 0;
    int64_t m_playerId = 0;
};

} // namespace qf
