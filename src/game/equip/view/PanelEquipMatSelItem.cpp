/*
 * Shows one choice of the picker and remembers what it stands for. When a setData overload fills
 * the row, it sets one of two ids and zeroes the other, so a row reused for the other kind does
 * not answer for both. The item is kept by id and looked up at each getEquip call.
 */
#include "game/equip/view/PanelEquipMatSelItem.h"

#include "base/Translate.h"
#include "game/common/model/SkillConfig.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/EquipItemCard.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelEquipMatSelItem::postAttachedFromXml() {
    m_face.bind(*this);
    m_RLDesc = bind<RichLabel>("m_RLDesc");
    m_PicEquip = bind("m_PicEquip");
    m_BtnSearch = find<Button>("m_BtnSearch");
    m_PicSelect = find("m_PicSelect");
    if (m_PicSelect)
        m_PicSelect->setVisible(false);
    return true;
}

void PanelEquipMatSelItem::setData(int materiaDefId) {
    if (m_BtnSearch)
        m_BtnSearch->setVisible(false);
    m_tipText.clear();
    // With the id at 0 getEquip yields no item, which is how the picker tells a materia row from
    // an item row.
    m_equipId = 0;
    m_materiaDefId = materiaDefId;
    EquipMateria materia;
    if (!materia.initWithEquipMateriaItem(materiaDefId, 0))
        return;
    m_face.show(materia);
    m_RLDesc->setInt(materia.count);
    m_PicEquip->setVisible(false);
}

void PanelEquipMatSelItem::setData(const Equip* item) {
    m_tipText.clear();
    if (!item)
        return;
    m_equipId = item->id;
    m_materiaDefId = 0;
    // Definition and type must both be present here; the picker filters out items without them.
    m_face.show(*item->def);
    m_RLDesc->setText(trMarkup("EQUIP_LEV_#0", item->type->level));
    m_PicEquip->setVisible(item->dressed);
    // The tip is shown through this optional button, so without it no text is built and getTipText
    // stays empty.
    if (!m_BtnSearch)
        return;
    const EquipConfig& table = *EquipConfig::getInstance();
    for (const auto& [attrId, value] : item->getAttrs()) {
        m_tipText += trMarkup("EQUIP_FORGE_SEL_ITEM_C_TIP_#0_#1_#2", tr("EQUIP_ATTR"), EquipConfig::getAttrName(attrId),
                              EquipItemCard::valueText(table.getAttrValType(attrId), value));
    }
    // Only the first skill is described. With no skill, or one the table does not know, the tip
    // holds the attributes alone.
    const auto* skill = item->skills.empty() ? nullptr : SkillConfig::getInstance()->getSkillDef(item->skills.front());
    if (skill)
        m_tipText += trMarkup("EQUIP_FORGE_SEL_ITEM_C_TIP_SKILL_#0_#1", tr("EQUIP_SKILL_DESC"), skill->desc);
    m_BtnSearch->setVisible(true);
    m_BtnSearch->setTip(m_tipText);
}

void PanelEquipMatSelItem::setSelect(bool selected) const {
    if (m_PicSelect)
        m_PicSelect->setVisible(selected);
}

const Equip* PanelEquipMatSelItem::getEquip() const {
    return HandlerEquip::getInstance()->getEquip(m_equipId);
}

} // namespace qf
