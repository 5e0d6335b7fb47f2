#pragma once

#include "game/cards/model/CardListRules.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class CardListSupportGray;
class HeroListSupportGray;
class RichLabel;
class TabBar;
class ToggleButton;
struct FastListEvent;
struct MsgBoxFilterMenuEvent;

/// The board game's own cards and heroes, a tab each, filtered and sorted as the player chooses. Those that the player
/// selects, one by one or all at once, are dropped from the bag once the player confirms; the event deck's are grey.
class PanelMonoPolyBag final : public ScreenPanel {
public:
    QF_RTTI(PanelMonoPolyBag, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/monopoly_bag.ui";

    using Choice = CardListRules::TS_SORTPARAM_tag;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;
    void updateUi();

private:
    bool isCardTab() const;
    void onTabChanged();
    void onBtnFilterClicked();
    void onFilterChosen(const MsgBoxFilterMenuEvent& event);
    void onCardToggled(const FastListEvent& event);
    void onHeroToggled(const FastListEvent& event);
    void onBtnCheckAllClicked();
    void onBtnAbandonClicked();
    void doAbandon();
    void resetChoices();

    RichLabel* m_LblCount = nullptr;
    TabBar* m_TbrTar = nullptr;
    CardListSupportGray* m_cards = nullptr;
    HeroListSupportGray* m_heroes = nullptr;
    ToggleButton* m_ToggleBtnAll = nullptr;
    Choice m_cardChoice;
    Choice m_heroChoice;
};

struct ScreenMonoPolyBag final : PanelScreen<PanelMonoPolyBag, ScreenId::MonoPolyBag, PanelLife::Start> {
    QF_RTTI(ScreenMonoPolyBag, VykScreen);
};

} // namespace qf
