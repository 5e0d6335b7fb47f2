#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Button;
class Picture;
class PictureNewWarOrder;
class RichLabel;
struct HoldPointCfg;
struct RichLabelEvent;

/// One stronghold that the guild holds or fights at: its picture, its order, its state's time left and defence
/// places, and for the guild's own the officers' buttons.
class PanelLegionNewWarLegionHoldItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarLegionHoldItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HoldPointCfg* hold);
    void updateUi();

private:
    void onLinkClicked(const RichLabelEvent& event);

    int32_t m_holdId = 0;
    RichLabel* m_LblPosition = nullptr;
    Picture* m_PicHead = nullptr;
    PictureNewWarOrder* m_PicOrder = nullptr;
    RichLabel* m_LblProtect = nullptr;
    RichLabel* m_LblDefGroup = nullptr;
    Button* m_BtnAddProtect = nullptr;
    Button* m_BtnAddDefGroup = nullptr;
    Button* m_BtnAband = nullptr;
};

} // namespace qf
