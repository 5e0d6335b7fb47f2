#pragma once

#include "game/activity/model/ActivityRecords.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class Picture;
class PictureCard;
class RichLabel;

/// One line of the festival's ranking: medal or place, the player's head, name and level, and the pieces collected.
class PanelEventPieceRankItem final : public Panel {
public:
    QF_RTTI(PanelEventPieceRankItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const EVENT_PIECE_RANK_tag& line);

private:
    PictureCard* m_PicHead = nullptr;
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    RichLabel* m_LblNumPiece = nullptr;
};

} // namespace qf
