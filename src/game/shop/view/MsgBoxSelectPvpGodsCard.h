#pragma once

#include "base/events/Hook.h"
#include "game/common/view/MsgBox.h"
#include "game/role/model/RoleSelections.h"
#include "game/shop/view/PieceOfferBox.h"
#include "protocol/records/Kinds.h"

namespace qf {

struct MsgBoxSelectPvpGodsCardEvent : Event<MsgBoxSelectPvpGodsCardEvent> {
    /// Only the close button raises it.
    QF_EVENT(MSGBOXSELECTPIECE_CONFIRM);

    TS_PVP_GODS_CARD_Tag card;
    bool confirmed = false;
};

/// Offers to plant a card on a resource slot in God Ruins, and sends the request itself.
class MsgBoxSelectPvpGodsCard final : public MsgBox<MsgBoxSelectPvpGodsCard, PieceOfferBox> {
public:
    QF_RTTI(MsgBoxSelectPvpGodsCard, PieceOfferBox);

    /// God Ruins stands above the stores, and plants the card that the box sells.
    struct Hooks {
        Hook<void(int slot, int cardDefId)> plant{"MsgBoxSelectPvpGodsCard.plant"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;

    void setupUi(const TS_PVP_GODS_CARD_Tag& card, EShopMoney money, int price, int slot);
    /// For a price in sky-gate score, and the slot of the last offer.
    void setupUi(const TS_PVP_GODS_CARD_Tag& card, int price);

protected:
    void onBtnBuy() override;
    void onBtnClose() override;

private:
    void resetUi(const TS_PVP_GODS_CARD_Tag& card);

    TS_PVP_GODS_CARD_Tag m_card;
    int m_slot = 0;
};

} // namespace qf
