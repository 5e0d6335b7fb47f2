#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class GridList;
class PanelHeroTalentItem;
class PanelTalentView;
class RichLabel;

/// The talents that a slot of a hero may roll, beside the one it has; a tap shows a talent's details in a tip.
class MsgBoxHeroTalentView final : public MsgBox<MsgBoxHeroTalentView> {
public:
    QF_RTTI(MsgBoxHeroTalentView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/hero_talent_pre_view.ui";

    bool postAttachedFromXml() override;
    void setupUi(int heroTypeId, int slot, int currentTalent);

private:
    void onItemClicked(const IEvent& event);

    GridList* m_GridList = nullptr;
    RowList<PanelTalentView> m_talents;
    PanelHeroTalentItem* m_PanelCurrTalent = nullptr;
    Button* m_BtnTip = nullptr;
    IWindow* m_PanelTip = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblTrigger = nullptr;
    RichLabel* m_LblDes = nullptr;
};

} // namespace qf
