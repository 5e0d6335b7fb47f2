#pragma once

#include "game/common/view/MsgBox.h"
#include "game/equip/view/EquipFace.h"

namespace qf {

class RichLabel;

/// The materia that taking an item apart gave.
class MsgBoxEquipObtainMat final : public MsgBox<MsgBoxEquipObtainMat> {
public:
    QF_RTTI(MsgBoxEquipObtainMat, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_obtaining_material.ui";
    static constexpr size_t kSlots = 2;

    bool postAttachedFromXml() override;
    /// Materia definitions; those past the slots are counted but not shown.
    bool setupUi(const std::vector<int>& materiaDefIds);

private:
    struct ObtainMat {
        EquipFace face;
        RichLabel* name = nullptr;
        IWindow* button = nullptr;
        RichLabel* count = nullptr;

        void setVisible(bool visible) const;
    };

    std::array<ObtainMat, kSlots> m_slots{};
    RichLabel* m_RLAmount = nullptr;
};

} // namespace qf
