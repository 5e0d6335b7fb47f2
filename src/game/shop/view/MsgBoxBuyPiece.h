#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/PieceOfferBox.h"
#include "protocol/records/Kinds.h"

namespace qf {

struct MsgBoxBuyPieceEvent : Event<MsgBoxBuyPieceEvent> {
    /// Once for every closing.
    QF_EVENT(MSGBOXBUYPIECE_CONFIRM);

    bool confirmed = false;
};

/// Asks whether to buy pieces of a card or hero. It checks no money: the caller does, and buys.
class MsgBoxBuyPiece final : public MsgBox<MsgBoxBuyPiece, PieceOfferBox> {
public:
    QF_RTTI(MsgBoxBuyPiece, PieceOfferBox);

    bool postAttachedFromXml() override;

    void setupUi(int defId, int count, bool isHero, EShopMoney money, int price);
    /// For a price in sky-gate score.
    void setupUi(int defId, int count, bool isHero, int price);

protected:
    void onShow() override { m_isConfirmed = false; }
    void onClose() override;
    void onBtnBuy() override;
    void onBtnClose() override { closeModal(); }

private:
    void resetUi(int defId, int count, bool isHero);

    bool m_isConfirmed = false;
};

} // namespace qf
