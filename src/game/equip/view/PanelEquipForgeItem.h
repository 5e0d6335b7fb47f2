#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Button;
class Picture;
class RichLabel;
struct EquipDef;

/// One type of the forge list, shown by its colourless definition, with the way into the forge.
class PanelEquipForgeItem final : public Panel {
public:
    QF_RTTI(PanelEquipForgeItem, Panel);

    bool postAttachedFromXml() override;
    void setData(const EquipDef* def);

private:
    void onBtnForge();

    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_RLBasePropDesc = nullptr;
    Button* m_BtnForge = nullptr;
    Button* m_BtnView = nullptr;
    IWindow* m_PicBgAdvance = nullptr;
    IWindow* m_PicBgNormal = nullptr;
    const EquipDef* m_def = nullptr;
};

} // namespace qf
