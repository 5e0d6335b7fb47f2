#pragma once

#include "base/events/Callback.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class RichLabel;

class GemFastList;
class ProgressBarH;
class ToggleButton;
struct FastListEvent;
struct MsgBoxGemFilterEvent;

struct PanelGemSelectEvent : Event<PanelGemSelectEvent> {
    QF_EVENT(GEM_SELECT);

    /// The chosen gem, or none.
    std::vector<int> ids;
};

/// Where the player chooses the gem to level: any of the bag that can still gain a level, card gems and hero gems on
/// tabs of their own. OK tells the caller; the way back tells nobody.
class PanelGemSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelGemSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_select.ui";
    /// Under which the player's choice of filter is read.
    static constexpr int kFilterKind = 1;

    /// Null until the screens have been made.
    static PanelGemSelect* getInstance();
    /// Opens on `gemId`, or on none for 0.
    static void show(int gemId, const Callback<const PanelGemSelectEvent&>& onSelect);

    bool postAttachedFromXml() override;

    void updateUi();
    int getSelectedGemId() const { return m_selectedGemId; }
    const std::vector<int64_t>& getCardGems() const;
    const std::vector<int64_t>& getHeroGems() const;

private:
    void open(int gemId, const Callback<const PanelGemSelectEvent&>& onSelect);
    std::vector<int> listGems(bool heroGems, bool onlySet) const;
    void updateCardGem();
    void updateHeroGem();
    void showNoGemTip();
    void updatePreView();
    void close();

    void onBtnItemClicked(const FastListEvent& event);
    void onBtnFilterClicked();
    void onMenuSelected(const MsgBoxGemFilterEvent& event);
    void onBtnOkClick();
    /// Hands the chosen gem, or none, to the opener.
    void dispatchSelectEvent();

    int m_selectedGemId = 0;
    GameDefine::GEM_STARS m_starFilter = GameDefine::GEM_STARS::All;
    GameDefine::GEM_ORDER m_gemOrder{};
    Callback<const PanelGemSelectEvent&> m_onSelect;

    IWindow* m_Panel1 = nullptr;
    IWindow* m_Panel2 = nullptr;
    GemFastList* m_CardGems = nullptr;
    GemFastList* m_HeroGems = nullptr;
    ToggleButton* m_CardInUse = nullptr;
    ToggleButton* m_HeroInUse = nullptr;
    IWindow* m_PanelNoGemTip = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    RichLabel* m_LblCurrLvl = nullptr;
};

struct ScreenGemSelect final : PanelScreen<PanelGemSelect, ScreenId::GemSelect> {
    QF_RTTI(ScreenGemSelect, VykScreen);
};

} // namespace qf
