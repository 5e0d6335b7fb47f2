#pragma once

#include "game/shop/model/HandlerLootPiece.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class PictureCard;
class RichLabel;

/// One plunder that the player suffered: who, how long ago, and what they took.
class LootPieceLogItem final : public Panel {
public:
    QF_RTTI(LootPieceLogItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerLootPiece::_ST_BE_LOOTED_LOG& entry);

private:
    PictureCard* m_PicCard = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDate = nullptr;
    RichLabel* m_LblNum = nullptr;
};

} // namespace qf
