#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/CardEventRecords.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonCard;
class RichLabel;

/// The hub's special-piece tab: the card whose pieces are gathered in the window, the pieces held against those
/// needed, the window's dates, and the way to the card-piece screen where they are exchanged.
class PanelExchangeCard final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelExchangeCard, Panel);

    bool postAttachedFromXml() override;

    void refreshSpecialPiecesInfo(const SpecialPiecesInfo& info);
    /// Whether the info last shown had enough pieces.
    bool isExchangeable() const { return m_exchangeable; }

    bool isOffered() const override;
    int32_t getMarking() const override;

    /// The piece count as the label shows it: green once enough are held.
    static std::string countText(int32_t owned, int32_t needed);

private:
    void onCardPieceInfoUpdate();
    void onBtnExchangeClicked();
    void onCardClicked();

    ButtonCard* m_CardBig = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblExTime = nullptr;
    RichLabel* m_LblNum = nullptr;
    bool m_exchangeable = false;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
