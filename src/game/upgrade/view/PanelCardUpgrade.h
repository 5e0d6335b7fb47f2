#pragma once

#include "game/cards/model/CardConfig.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/ActionMgr.h"

namespace qf {

class PanelCardStrengthen;
class PanelSkillUpgrade;
class Picture;
class TabBar;
class TabButton;
struct TabBarEvent;

/// The two ways of growing a card, as tabs: levelling it with material cards, and upgrading one of its skills.
class PanelCardUpgrade final : public ScreenPanel {
public:
    QF_RTTI(PanelCardUpgrade, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_upgrade.ui";

    enum Tab : int { LevelUpTab, SkillTab };

    /// Null until the screens have been made.
    static PanelCardUpgrade* getInstance();
    /// Goes to the screen with both tabs cleared, the card (if any) in the tab, and that tab selected.
    static void open(Tab tab, int64_t cardId = 0, GameDefine::DECK_USAGE usage = GameDefine::DECK_USAGE::Card);

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    /// A restart: the last session's cards go, and with them any result that they were playing.
    void reset() override { clear(); }

    void selectTab(int index);
    /// Both tabs empty.
    void clear();
    PanelCardStrengthen& levelUp() const { return *m_PanelCardStrengthen; }
    PanelSkillUpgrade& skills() const { return *m_PanelSkillUpgrade; }
    /// While either tab plays a result.
    bool isBusy() const;

protected:
    bool onKeyPressed(KEY_CODE key) override;

private:
    void onBtnBack();
    void onTabChanged(const TabBarEvent& event);
    void onTabShown(int index);

    TabBar* m_TabBar = nullptr;
    TabButton* m_BtnSkillUpgrade = nullptr;
    PanelCardStrengthen* m_PanelCardStrengthen = nullptr;
    PanelSkillUpgrade* m_PanelSkillUpgrade = nullptr;
    Handle<Picture> m_arrow;
    const ActionId m_arrowActionId = ActionMgr::genId();
};

struct ScreenCardUpgrade final : PanelScreen<PanelCardUpgrade, ScreenId::CardUpgrade> {
    QF_RTTI(ScreenCardUpgrade, VykScreen);

protected:
    /// The panel's own way back, which waits for a result to end.
    bool onKeyPressed(KEY_CODE /*key*/) override { return false; }
};

} // namespace qf
