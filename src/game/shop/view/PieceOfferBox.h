#pragma once

#include "game/common/view/PanelModal.h"

namespace qf {

class IButtonCard;
class IButtonHero;
class MoneyButton;
class RichLabel;

/// What MsgBoxBuyPiece and MsgBoxSelectPvpGodsCard share: a card or a hero as pieces, and a price.
class PieceOfferBox : public PanelModal {
public:
    QF_RTTI(PieceOfferBox, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/suipian.ui";

    bool postAttachedFromXml() override;
    void reset() { closeModal(); }

protected:
    void showSubject(int defId, bool isHero);

    virtual void onBtnBuy() = 0;
    virtual void onBtnClose() = 0;

    MoneyButton* m_BtnBuy = nullptr;
    RichLabel* m_LblInfo = nullptr;
    RichLabel* m_LblNum = nullptr;

private:
    IButtonCard* m_BtnCardPiece = nullptr;
    IButtonHero* m_BtnHeroPiece = nullptr;
    RichLabel* m_HeroPieceName = nullptr;
};

} // namespace qf
