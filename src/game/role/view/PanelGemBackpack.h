#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/gem/model/HandlerGemEvent.h"
#include "gui/actions/CompositeActions.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class RichLabel;

class GemFastList;
class PanelGemEquipBoard;
class ToggleButton;
class VisibleForverLabel;
struct FastListEvent;
struct MsgBoxGemFilterEvent;
struct PanelGemEquipBoardEvent;

struct ScreenGemBackpackEvent : Event<ScreenGemBackpackEvent> {
    /// The page is entered afresh, so its list starts over.
    QF_EVENT(RESET_FILTER);
};

/// The gem bag: the player's gems against the bag's limit, narrowed and ordered as the player chose, and, once a card
/// or hero is chosen, its slots, into which gems of the bag are set.
class PanelGemBackpack final : public ScreenPanel {
public:
    QF_RTTI(PanelGemBackpack, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_beibao.ui";
    /// Under which the player's choice of filter is stored.
    static constexpr int kFilterKind = 4;

    ~PanelGemBackpack() override;

    bool postAttachedFromXml() override;
    bool initialize() override;
    void terminate() override;
    void reset() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void onBtnReturnClicked();
    void updateAll();
    void resetFilter() { updateGemList(); }

    const HandlerGemEvent::SelectCard& getSelection() const { return m_selection; }
    /// What the visible list shows.
    const std::vector<int64_t>& getShownGems() const;

private:
    void updateGemNum();
    void updateSelectCard();
    void updateGemList();
    void updateGemBtnState();
    void placeFilterLabel(size_t shown);
    PanelGemEquipBoard* getSelectedBoard() const;

    void onSelectCard(const HandlerGemEvent& event);
    void onGemUpdate(const HandlerGemEvent& event);
    void onGemsChanged();
    void onBtnFliterClicked();
    void onUpdateFilter(const MsgBoxGemFilterEvent& event);
    void onEquipGemChecked(const FastListEvent& event);
    void onBoardLocked();

    HandlerGemEvent::SelectCard m_selection;
    GameDefine::GEM_STARS m_starFilter = GameDefine::GEM_STARS::All;
    GameDefine::GEM_ORDER m_gemOrder{};
    ActionCombine m_wiggle{this};
    WindowPropCache m_atRest;
    Subscriptions m_shown{*this};
    Subscriptions m_life{*this};

    GemFastList* m_ListGems = nullptr;
    GemFastList* m_ListEquipGems = nullptr;
    IWindow* m_PicSelectCardHint = nullptr;
    ToggleButton* m_BtnSelectCard = nullptr;
    IWindow* m_PanelNoGemTip = nullptr;
    IWindow* m_PanelDrawGemTip = nullptr;
    PanelGemEquipBoard* m_PanelGemEquipCard = nullptr;
    PanelGemEquipBoard* m_PanelGemEquipHero = nullptr;
    RichLabel* m_LblNumOfGems = nullptr;
    std::unique_ptr<IWindow> m_filterLabel;
    VisibleForverLabel* m_LblFilter = nullptr;
};

/// Entered with a true "GEM_BACKPACK_RESET_FLITER", the list starts over. The back key is the page's way back.
class ScreenGemBackpack final : public PanelScreen<PanelGemBackpack, ScreenId::GemBackpack> {
public:
    QF_RTTI(ScreenGemBackpack, VykScreen);

    bool onKeyPressed(KEY_CODE key) override;

protected:
    void onPreEnterScreen() override;
};

} // namespace qf
