#pragma once

#include "game/equip/model/EquipMateria.h"
#include "game/equip/view/MateriaHead.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class Sprite;

/// One materia of the ascend box's list, with the player's count; a tap makes it the one to ascend.
class PanelMaterSelectItem final : public Panel {
public:
    QF_RTTI(PanelMaterSelectItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(EquipMateriaConfig::EquipMateriaDef def);
    const EquipMateria& getMateria() const { return m_materia; }

private:
    void onBtnSelectClicked();

    MateriaHead m_head;
    Button* m_BtnComon = nullptr;
    Sprite* m_Sprite = nullptr;
    EquipMateria m_materia;
};

} // namespace qf
