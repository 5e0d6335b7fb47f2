#pragma once

#include "game/shop/model/HandlerLootPiece.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonReward;
class RichLabel;

/// One of the plunder event's pieces: how many the player holds, needs, has lost and may lose, and the way to hunt
/// others for it. The first row also opens the ranking.
class PanelCardPieceActivityItem final : public Panel {
public:
    QF_RTTI(PanelCardPieceActivityItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerLootPiece::TS_PIECE_ACTIVITY_ITEM_tag& piece, int index);

private:
    void onBtnSecarckClicked();
    static void onBtnRankClicked();

    RichLabel* m_LblType = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblCurrNum = nullptr;
    RichLabel* m_LblLostNum = nullptr;
    RichLabel* m_LblTip = nullptr;
    ButtonReward* m_PicHead = nullptr;
    Button* m_BtnRank = nullptr;

    E_PIECE_TYPE m_pieceType = E_PIECE_TYPE::None;
    int32_t m_pieceDefId = 0;
};

} // namespace qf
