/*
 * Shows one item on a card and, at a press, asks for it to be worn in the position its type names.
 * Between the two it keeps just the item's id, so the press looks the item up again. Closing the
 * box also ends the screen or box it came from.
 */
#include "game/equip/view/MsgBoxEquipPrompt.h"

#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/MsgBoxEquipAscend.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxEquipPrompt::postAttachedFromXml() {
    bindButton("m_PicBg/m_BtnClose", &MsgBoxEquipPrompt::closeModal);
    bindButton("m_PicBg/m_Panel/m_BtnReplace", &MsgBoxEquipPrompt::onBtnReplace);
    m_card.bind(*bind("m_PicBg/m_Panel"));
    m_RLColor = bind<RichLabel>("m_PicBg/m_Panel/m_RLColor");
    return true;
}

bool MsgBoxEquipPrompt::setupUi(const Equip* item) {
    if (!item || !item->def || !item->type)
        return false;
    m_equipId = item->id;
    m_card.show(*item, {.attrNames = true});
    m_RLColor->setText(EquipConfig::getQualityName(item->def->quality));
    return true;
}

void MsgBoxEquipPrompt::onBtnReplace() {
    HandlerEquip& equipment = *HandlerEquip::getInstance();
    const Equip* item = equipment.getEquip(m_equipId);
    // An item that is gone by now sends nothing and leaves the box open.
    if (!item)
        return;
    equipment.requestSetEquip(item->type->position, item->id, true);
    closeModal();
}

void MsgBoxEquipPrompt::onClose() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The forge is popped only while it is the current screen; a screen opened over it stays.
    if (screens.getCurScreenId() == ScreenId::EquipForge)
        screens.popScreen();
    if (MsgBoxEquipAscend* ascend = MsgBoxEquipAscend::findInstance(); ascend && ascend->isShowing())
        ascend->closeModal();
}

} // namespace qf
