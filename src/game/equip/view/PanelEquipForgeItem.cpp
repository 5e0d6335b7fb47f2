/*
 * Fills one row of the forge list from an equipment definition and leads from that row into the
 * forge. setData has to run before a tap is of use, because the click handler passes on the
 * definition remembered there. Whether the type can be forged decides which of two buttons is
 * visible, and both run the same handler.
 */
#include "game/equip/view/PanelEquipForgeItem.h"

#include "base/Translate.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/ScreenEquipForge.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelEquipForgeItem::postAttachedFromXml() {
    bind("m_PanelEquip/m_BtnEquip");
    m_PicIcon = bind<Picture>("m_PanelEquip/m_BtnEquip/m_PicIcon");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_RLBasePropDesc = bind<RichLabel>("m_RLBasePropDesc");
    m_BtnForge = bindButton("m_BtnForge", &PanelEquipForgeItem::onBtnForge);
    m_BtnView = bindButton("m_BtnView", &PanelEquipForgeItem::onBtnForge);
    m_PicBgAdvance = bind("m_PicBgAdvance");
    m_PicBgNormal = bind("m_PicBgNormal");
    return true;
}

void PanelEquipForgeItem::setData(const EquipDef* def) {
    if (!def)
        return;
    m_def = def;
    m_PicIcon->setPieceInfo(def->icon);
    m_LblName->setText(def->name);
    const EquipType* type = EquipConfig::getInstance()->getType(def->typeId);
    // Level, backgrounds and buttons all depend on the type record, so without one only the icon
    // and the name change.
    if (!type)
        return;
    m_LblLevel->setText(trMarkup("EQUIP_LEV_#0", type->level));
    if (!def->mainAttrs.empty())
        m_RLBasePropDesc->setText(tr(formatText("EQUIP_BASE_PROP_DESC#0", def->mainAttrs.front().attrId)));
    m_PicBgNormal->setVisible(!def->advance);
    m_PicBgAdvance->setVisible(def->advance);
    const bool canForge = HandlerEquip::getInstance()->canForge(type, def->advance);
    m_BtnForge->setVisible(canForge);
    m_BtnView->setVisible(!canForge);
}

void PanelEquipForgeItem::onBtnForge() {
    HandlerEquipMateria::getInstance()->requestEquipmentMaterialGet();
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The push comes before the lookup, which is meant to find the screen just opened; its panel
    // then starts again with this row's definition.
    screens.pushScreen(ScreenId::EquipForge);
    if (ScreenEquipForge* forge = screens.getScreen<ScreenEquipForge>())
        forge->panel().setEquipDef(m_def);
}

} // namespace qf
