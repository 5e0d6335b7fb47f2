#pragma once

#include "base/events/Callback.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/gem/model/HandlerGemEvent.h"

#include <set>

namespace qf {

class RichLabel;

class GemFastList;
class MoneyButton;
class ProgressBarH;
class ToggleButton;
struct FastListEvent;
struct MsgBoxGemFilterEvent;

struct PanelGemMaterialSelectEvent : Event<PanelGemMaterialSelectEvent> {
    QF_EVENT(GEM_MATERIAL_SELECT);

    /// The chosen materials, in ascending order.
    std::vector<int> ids;
};

/// Where the player chooses the gems that another eats to gain experience, with what that would cost and reach. OK
/// tells the caller; the way back drops the change.
class PanelGemMaterialSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelGemMaterialSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_material.ui";
    /// Under which the player's choice of filter is read.
    static constexpr int kFilterKind = 5;

    /// Null until the screens have been made.
    static PanelGemMaterialSelect* getInstance();
    static void show(int targetGemId, const std::set<int>& chosen,
                     const Callback<const PanelGemMaterialSelectEvent&>& onSelect);

    bool postAttachedFromXml() override;

    void updateUi();
    const std::vector<int64_t>& getListed() const;
    std::vector<int> getChosen() const;

private:
    void open(int targetGemId, const std::set<int>& chosen,
              const Callback<const PanelGemMaterialSelectEvent&>& onSelect);
    void updatePreView();
    void close();

    void onBtnItemClicked(const FastListEvent& event);
    void onSelectAll();
    void onGemUpdate(const HandlerGemEvent& event);
    void onBtnFliterClicked();
    void onMenuSelected(const MsgBoxGemFilterEvent& event);
    void onBtnOkClick();

    int m_targetGemId = 0;
    GameDefine::GEM_STARS m_starFilter = GameDefine::GEM_STARS::All;
    GameDefine::GEM_ORDER m_gemOrder{};
    Callback<const PanelGemMaterialSelectEvent&> m_onSelect;
    Subscriptions m_gems{*this};

    ToggleButton* m_SelectAll = nullptr;
    ToggleButton* m_UnUpgrade = nullptr;
    GemFastList* m_GridList = nullptr;
    IWindow* m_PanelNoGemTip = nullptr;
    MoneyButton* m_BtnConsume = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    RichLabel* m_LblCurrLvl = nullptr;
};

struct ScreenGemMaterialSelect final : PanelScreen<PanelGemMaterialSelect, ScreenId::GemMaterialSelect> {
    QF_RTTI(ScreenGemMaterialSelect, VykScreen);
};

} // namespace qf
