#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class IWindow;
class PanelCardSell;
class PanelGemSell;
class PanelHeroSell;
class ScrollContainer;
class TabBar;
struct HandlerRoleEvent;

/// The sell screen's tabs, in their order on the bar.
enum class SellTab : int32_t { Cards, Heroes, Gems, Artifacts, Materials, Inheritors };

/// Where the player turns spare cards, artifacts, heroes and gems into gold and honour. It only routes: each tab's
/// panel lists and sells, and the screen shows the balance that the tab pays into.
class PanelSell final : public ScreenPanel {
public:
    QF_RTTI(PanelSell, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/sell.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    SellTab getTab() const;

private:
    void showMoneyType(bool gold);
    /// The card panel for a tab of cards or artifacts; false for another tab.
    bool showCardTab(SellTab tab, bool reset);
    void onTabChangeClicked();
    void onBtnFliterClicked();
    void onGemSellUpdate();

    ScrollContainer* m_ScrollContainer = nullptr;
    TabBar* m_TbrSell = nullptr;
    PanelCardSell* m_PanelCardSell = nullptr;
    PanelHeroSell* m_PanelHeroSell = nullptr;
    PanelGemSell* m_PanelGemSell = nullptr;
    IWindow* m_PanelCoin = nullptr;
    IWindow* m_PanelHonor = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

class ScreenSell final : public PanelScreen<PanelSell, ScreenId::Sell> {
public:
    QF_RTTI(ScreenSell, VykScreen);
};

} // namespace qf
