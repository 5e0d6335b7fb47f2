#pragma once

#include "game/equip/view/EquipFace.h"
#include "gui/controls/Button.h"

namespace qf {

class RichLabel;

/// A spare item that may go into the ascend box: its picture, its level and whether it is worn.
class PanelEquipAscendMatItem final : public Button {
public:
    QF_RTTI(PanelEquipAscendMatItem, Button);

    bool postAttachedFromXml() override;
    void setData(const Equip& item);
    int64_t getEquipId() const { return m_equipId; }

private:
    EquipFace m_face;
    RichLabel* m_RLDesc = nullptr;
    IWindow* m_PicEquip = nullptr;
    int64_t m_equipId = 0;
};

} // namespace qf
