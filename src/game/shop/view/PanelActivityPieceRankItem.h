#pragma once

#include "game/shop/model/HandlerLootPiece.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonReward;
class Picture;
class PictureCard;
class RichLabel;

/// One line of the plunder event's ranking: the place, the player, and the pieces they hold and have gathered.
class PanelActivityPieceRankItem final : public Panel {
public:
    QF_RTTI(PanelActivityPieceRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelActivityPieceRankItem);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerLootPiece::RankItem& entry, int index);

private:
    void onPicHeadClicked() const;

    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    ButtonReward* m_BtnCardPiece = nullptr;
    RichLabel* m_LblNumPiece = nullptr;
    RichLabel* m_LblTotalNum = nullptr;
    PictureCard* m_PicHead = nullptr;
    int64_t m_playerId = 0;
};

} // namespace qf
