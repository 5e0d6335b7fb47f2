#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class DataSourceLabel;
class PanelEvolveCard;
class PanelInheritCard;
class TabBar;

/// Evolution on the first tab, inheritance on the second.
class PanelEvolveMain final : public ScreenPanel {
public:
    QF_RTTI(PanelEvolveMain, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_evolve_inherit.ui";

    enum Tab : int { kEvolveTab, kInheritTab };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    void reset() override;

    void selectTab(int tab);
    /// Both empty, then the card on its tab; -1 for none.
    void setupUiEvolve(int card);
    void setupUiInherit(int card);

    PanelEvolveCard& evolveTab() const { return *m_PanelEvolveCard; }
    PanelInheritCard& inheritTab() const { return *m_PanelInheritCard; }

private:
    void onTabChanged(const struct TabBarEvent& event);
    void setAutoUpdate(bool follows);

    TabBar* m_TabBar = nullptr;
    DataSourceLabel* m_LblCash = nullptr;
    DataSourceLabel* m_LblCoin = nullptr;
    PanelEvolveCard* m_PanelEvolveCard = nullptr;
    PanelInheritCard* m_PanelInheritCard = nullptr;
};

/// Opened with the tab in "setup" and, if wanted, the card in "cardId".
class ScreenCardEvolve final : public PanelScreen<PanelEvolveMain, ScreenId::CardEvolve> {
public:
    QF_RTTI(ScreenCardEvolve, VykScreen);

    static constexpr std::string_view INTENT_KEY_SETUP = "setup";
    static constexpr std::string_view INTENT_KEY_CARDID = "cardId";
    static constexpr std::string_view FIELD_EVOLVE = "evolve";
    static constexpr std::string_view FIELD_INHERIT = "inherit";
};

} // namespace qf
