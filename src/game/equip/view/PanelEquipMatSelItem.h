#pragma once

#include "game/equip/view/EquipFace.h"
#include "gui/controls/Button.h"

namespace qf {

class RichLabel;

/// One choice of the forge's picker: a materia with the player's count, or an item with its level.
class PanelEquipMatSelItem final : public Button {
public:
    QF_RTTI(PanelEquipMatSelItem, Button);

    bool postAttachedFromXml() override;
    void setData(int materiaDefId);
    void setData(const Equip* item);
    void setSelect(bool selected) const;

    /// Null for a materia.
    const Equip* getEquip() const;
    int getMateriaDefId() const { return m_materiaDefId; }
    const std::string& getTipText() const { return m_tipText; }

private:
    EquipFace m_face;
    RichLabel* m_RLDesc = nullptr;
    IWindow* m_PicEquip = nullptr;
    // Optional
    Button* m_BtnSearch = nullptr;
    IWindow* m_PicSelect = nullptr;
    int m_materiaDefId = 0;
    int64_t m_equipId = 0;
    std::string m_tipText;
};

} // namespace qf
