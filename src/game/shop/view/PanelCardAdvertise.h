#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class PanelGameMall;
class RichLabel;

/// The card recruit page: the shop menus of the card draws, under the player's gold, scrolls and cash.
class PanelCardAdvertise final : public ScreenPanel {
public:
    QF_RTTI(PanelCardAdvertise, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_advertise.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    /// The last player's cells and purchase go; the menus come again with the next entry.
    void reset() override;

    PanelGameMall& gameMall() const { return *m_PanelGameMall; }

private:
    void showBalances();

    PanelGameMall* m_PanelGameMall = nullptr;
    RichLabel* m_LblGold = nullptr;
    RichLabel* m_LbMagicPiece = nullptr;
    RichLabel* m_LbCash = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
