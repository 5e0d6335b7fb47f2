#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardListRules.h"
#include "game/common/view/PanelScreen.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Button;
class CardFastList;
class RichLabel;
class ToggleButton;
struct FastListEvent;
struct HandlerRoleEvent;
struct MsgBoxFilterMenuEvent;
struct PanelCardViewEvent;

/// Turns the player's skill cards into skill points. The selection and the filter last while the page stays in the
/// stack of screens, and are cleared when it leaves it.
class PanelSkillSell final : public ScreenPanel {
public:
    QF_RTTI(PanelSkillSell, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/skills_upgrade_points.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPreExitScreen() override;
    /// A restart empties the stack of screens without the page leaving it.
    void reset() override { forgetChoice(); }

private:
    void forgetChoice();
    void updateUi();
    void updatePreView();
    std::vector<int> selectedIds() const;

    void onBtnShowPicClicked(const FastListEvent& event);
    void onBtnCardItemClicked(const FastListEvent& event);
    void onBtnSelectAllClicked();
    void onBtnFliterClicked();
    void onSkillMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onBtnSellClicked();
    void doSellCard();
    void onBtnCardLock(const PanelCardViewEvent& event);
    void onCardSkilSellUpdate(const HandlerRoleEvent& event);

    CardFastList* m_GridList = nullptr;
    Button* m_BtnSell = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    RichLabel* m_LbSellPrice = nullptr;
    IWindow* m_PanelTip = nullptr;
    WindowPropCache m_propCache;
    CardListRules::TS_SORTPARAM_tag m_sortParam;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

class ScreenSkillSell final : public PanelScreen<PanelSkillSell, ScreenId::SkillSell> {
public:
    QF_RTTI(ScreenSkillSell, VykScreen);
};

} // namespace qf
