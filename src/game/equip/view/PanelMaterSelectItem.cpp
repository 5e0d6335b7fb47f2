/*
 * Shows one materia as a button and marks it when its id equals the selection kept in
 * HandlerEquipMateria. A tap only writes that selection; the marker follows the next time setupUi
 * runs.
 */
#include "game/equip/view/PanelMaterSelectItem.h"

#include "base/StringBuilder.h"
#include "game/common/model/Prompts.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"

namespace qf {

bool PanelMaterSelectItem::postAttachedFromXml() {
    m_BtnComon = bindButton("m_BtnComon", &PanelMaterSelectItem::onBtnSelectClicked);
    m_head.bind(*m_BtnComon);
    m_Sprite = bind<Sprite>("m_Sprite");
    m_Sprite->setVisible(false);
    return true;
}

void PanelMaterSelectItem::setupUi(EquipMateriaConfig::EquipMateriaDef def) {
    m_materia.initWithEquipMateriaItem(def.id, 0);
    m_head.show(m_materia, true);
    m_BtnComon->setTip(m_materia.name);
    const bool isSelected = HandlerEquipMateria::getInstance()->getEquipMateriaUpdateSelect() == def.id;
    m_Sprite->setVisible(isSelected);
    if (isSelected)
        m_Sprite->start();
    else
        m_Sprite->stop();
}

void PanelMaterSelectItem::onBtnSelectClicked() {
    // Orange is turned away with a notice, and the former selection stays.
    if (m_materia.def && m_materia.def->quality == EquipMateriaConfig::Quality::Orange)
        return notice("EQUIP_MATER_UPGRADE_SELECT_MAX_QUALITY");
    // A row whose materia has no definition passes 0 as the id.
    HandlerEquipMateria::getInstance()->setEquipMateriaUpdateSelect(m_materia.def ? m_materia.def->id : 0);
}

} // namespace qf
