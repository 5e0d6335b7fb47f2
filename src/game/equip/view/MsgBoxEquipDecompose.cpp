/*
 * Shows one item with the number of materia it would give, and asks the equipment handler to take
 * it apart once the player confirms. setupUi keeps the item's id, which onBtnConfirm resolves
 * again for the request. The outcome arrives later as DECOMPOSE_SUCCEED and opens another box with
 * the ids from the event.
 */
#include "game/equip/view/MsgBoxEquipDecompose.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/MsgBoxEquipObtainMat.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

// The division drops a remainder: a list of 5 materia types gives 2, and a list of 1 gives 0.
int MsgBoxEquipDecompose::decomposeYield(const Equip& item) {
    // A plain item counts the materia of the advanced forge, and an advanced one those of the plain forge.
    return static_cast<int>(item.type->getMateriaTypes(!item.def->advance).size() / 2);
}

bool MsgBoxEquipDecompose::postAttachedFromXml() {
    bindButton("m_PicBg/m_Panel/m_BtnConfirm", &MsgBoxEquipDecompose::onBtnConfirm);
    bindButton("m_PicBg/m_BtnClose", &MsgBoxEquipDecompose::closeModal);
    m_face.bind(*bind("m_PicBg/m_Panel/m_BtnEquip"));
    m_RLName = bind<RichLabel>("m_PicBg/m_Panel/m_RLName");
    m_RLAmount = bind<RichLabel>("m_PicBg/m_Panel/m_RLAmount");
    m_RLDesc = bind<RichLabel>("m_PicBg/m_Panel/m_RLDesc");
    m_handlerEvents.listen(*HandlerEquip::getInstance(), HandlerEquipEvent::DECOMPOSE_SUCCEED,
                           &MsgBoxEquipDecompose::onDecomposeSucceed);
    return true;
}

bool MsgBoxEquipDecompose::setupUi(const Equip* item) {
    // decomposeYield needs both def and type, so an item lacking either is refused before anything
    // on the box changes.
    if (!item || !item->def || !item->type)
        return false;
    m_equipId = item->id;
    m_face.show(*item->def);
    const int yield = decomposeYield(*item);
    m_RLDesc->setText(trMarkup("EQUIP_DECOMPOSE_DESC_#0_#1", yield, EquipConfig::getQualityName(item->def->quality)));
    m_RLName->setText(item->def->name);
    m_RLAmount->setText(formatText("X #0", yield));
    return true;
}

void MsgBoxEquipDecompose::onBtnConfirm() {
    HandlerEquip& equipment = *HandlerEquip::getInstance();
    equipment.requestEquipDecompose(equipment.getEquip(m_equipId));
    // Closes without waiting for the answer; onDecomposeSucceed is registered at attach time and
    // still receives it.
    closeModal();
}

void MsgBoxEquipDecompose::onDecomposeSucceed(const HandlerEquipEvent& event) {
    MsgBoxEquipObtainMat* box = MsgBoxEquipObtainMat::getInstance();
    box->setupUi(event.ids);
    box->showModal();
}

} // namespace qf
