#pragma once

#include "base/events/Callback.h"
#include "game/cards/model/CardListRules.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

#include <set>
#include <string>
#include <vector>

namespace qf {

class HeroFastList;
class ProgressBarH;
class RichLabel;
class ToggleButton;
struct FastListEvent;
struct MsgBoxFilterMenuEvent;

struct PanelHeroSelectEvent : Event<PanelHeroSelectEvent> {
    QF_EVENT(HERO_SELECT);

    /// The chosen ids, in ascending order.
    std::vector<int> ids;
};

/// The list from which another screen chooses one or more of the player's heroes; OK tells the caller, the way
/// back tells nobody. For the hero upgrade it previews the target's skill with the chosen heroes as material.
class PanelHeroSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelHeroSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/hero_select.ui";

    enum SHOW_TYPE : int {
        SHOW_TYPE_UPGRADE,
        SHOW_TYPE_DECK, ///< Shows the deck toggle, which changes nothing.
        SHOW_TYPE_MIX,  ///< Materials: no preview, no fresh-only toggle, locked heroes disabled.
    };
    static constexpr int kNoPreview = -1;

    struct Request {
        std::vector<int> ids;
        std::set<int> selected;
        /// The hero whose skill is previewed, and to which the list scrolls; 0 for none.
        int targetId = 0;
        int previewSlot = 0;
        bool showSelectAll = false;
        SHOW_TYPE mode = SHOW_TYPE_UPGRADE;
        /// Translated.
        std::string title;
        std::string subTitle;
        Callback<const PanelHeroSelectEvent&> onSelect;
    };

    /// Null until the screens have been made.
    static PanelHeroSelect* getInstance();

    bool postAttachedFromXml() override;
    void show(Request request);
    static void close();

    const std::set<int64_t>& getSelection() const;
    int getTargetId() const { return m_request.targetId; }

private:
    bool isEnableWhenLocked() const { return m_request.mode == SHOW_TYPE_UPGRADE; }
    void updateUi();
    void updatePreView();
    void scrollToSelectId(int id);

    void onBtnItemClicked(const FastListEvent& event);
    void onBtnShowPicClicked(const FastListEvent& event);
    void onSelectAllHeros();
    void onBtnFliterClicked();
    void onMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onBtnOkClick();

    Request m_request;
    CardListRules::TS_SORTPARAM_tag m_sort;

    RichLabel* m_LblTitle = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    ToggleButton* m_UnUpgrade = nullptr;
    ToggleButton* m_EditorCard = nullptr;
    HeroFastList* m_GridList = nullptr;
    IWindow* m_PanelBar = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    ProgressBarH* m_ProgressBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    RichLabel* m_LblCurrLvl = nullptr;
    RichLabel* m_LblSubTitle = nullptr;
};

struct ScreenHeroSelect final : PanelScreen<PanelHeroSelect, ScreenId::HeroSelect> {
    QF_RTTI(ScreenHeroSelect, VykScreen);
};

} // namespace qf
