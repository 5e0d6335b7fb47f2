#pragma once

#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHead;
class ButtonCardHeadPiece;
class ButtonHeroHead;
class ButtonHeroHeadPiece;
class Picture;
class RichLabel;

/// A cumulative-recharge award in the benefit box: the reward, what it needs, and whether it is received or reached.
class PanelRechargeRewardItem final : public Panel {
public:
    QF_RTTI(PanelRechargeRewardItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelRechargeRewardItem);

    bool postAttachedFromXml() override;
    /// Shows award row `index`.
    void updateData(int32_t index);
    /// Reached and not yet received.
    bool isReached() const { return m_isReached; }

private:
    /// A card and its pieces open the card's view; a hero and its pieces the hero's.
    void onBtnCardClicked();
    void onBtnCardPieceClicked();
    void onBtnHeroClicked();
    void onBtnHeroPieceClicked();

    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDes = nullptr;
    RichLabel* m_LblReceived = nullptr;
    ButtonCardHead* m_BtnCard = nullptr;
    ButtonHeroHead* m_BtnHero = nullptr;
    /// The icon of a reward that is neither a card nor a hero.
    Picture* m_PicOthers = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    RichLabel* m_LblNums = nullptr;
    int32_t m_index = -1;
    bool m_isReached = false;
};

} // namespace qf
