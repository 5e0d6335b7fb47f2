/*
 * Shows one item and routes its buttons: lock and wear go to the equipment handler as requests,
 * while decomposing and ascending hand the item to another box. The item is held by id and looked
 * up again when a button needs its data. While the box is shown, equipment updates run setupUi
 * again, which redraws the card and the button states.
 */
#include "game/equip/view/MsgBoxEquipDetail.h"

#include "game/common/model/Prompts.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/MsgBoxEquipAscend.h"
#include "game/equip/view/MsgBoxEquipDecompose.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

HandlerEquip& equipment() {
    return *HandlerEquip::getInstance();
}

// Each instantiation has the plain function signature that handOver takes, so both boxes can be
// opened by the same path.
template <class Box>
bool openWith(const Equip& item) {
    Box* box = Box::getInstance();
    if (!box->setupUi(&item))
        return false;
    box->showModal();
    return true;
}

} // namespace

bool MsgBoxEquipDetail::postAttachedFromXml() {
    bindButton("m_PicBg/m_BtnClose", &MsgBoxEquipDetail::closeModal);
    m_card.bind(*bind("m_PicBg/m_Panel"));
    m_BtnDecompose = bindButton("m_PicBg/m_Panel/m_BtnDecompose", &MsgBoxEquipDetail::onBtnDecompose);
    m_BtnUnequip = bindButton("m_PicBg/m_Panel/m_BtnUnequip", &MsgBoxEquipDetail::onBtnUnequip);
    m_BtnComposite = bindButton("m_PicBg/m_Panel/m_BtnComposite", &MsgBoxEquipDetail::onBtnComposite);
    m_ToggleBtnLock = bind<ToggleButton>("m_PicBg/m_Panel/m_ToggleBtnLock");
    m_ToggleBtnLock->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &MsgBoxEquipDetail::onBtnToggleBtnLockClicked);
    return true;
}

bool MsgBoxEquipDetail::setupUi(const Equip* item) {
    if (!item || !item->def || !item->type)
        return false;
    m_equipId = item->id;
    m_card.show(*item, {.skill = true});
    m_BtnUnequip->setText(tr(item->dressed ? "EQUIP_DETAIL_UNEQUIP" : "MSGBOX_EQUIP_MOUNT_U_BTN_MOUNT"));
    // A locked item can be neither combined nor taken apart. An unlocked one without a next
    // definition can still be taken apart.
    m_BtnComposite->setEnabled(!item->locked && EquipConfig::getInstance()->getNextDef(*item->def));
    m_ToggleBtnLock->setChecked(item->locked);
    m_BtnDecompose->setEnabled(!item->locked);
    return true;
}

void MsgBoxEquipDetail::onShow() {
    whileShown().listen(equipment(), HandlerEquipEvent::BASE_EQUIP_UPDATE, &MsgBoxEquipDetail::onDataUpdate);
}

void MsgBoxEquipDetail::onDataUpdate() {
    if (const Equip* item = equipment().getEquip(m_equipId))
        setupUi(item);
}

void MsgBoxEquipDetail::onBtnToggleBtnLockClicked() {
    // The other buttons follow item->locked, not the toggle, so they change at the next setupUi.
    equipment().requestEquipOption(m_equipId, m_ToggleBtnLock->isChecked());
}

// An item already worn sends false and is taken off; otherwise true puts it on.
void MsgBoxEquipDetail::onBtnUnequip() {
    if (const Equip* item = equipment().getEquip(m_equipId))
        equipment().requestSetEquip(item->type->position, item->id, !item->dressed);
    closeModal();
}

void MsgBoxEquipDetail::onBtnDecompose() {
    handOver("EQUIP_DECOMPOSE_UNEQUIP", &openWith<MsgBoxEquipDecompose>);
}

void MsgBoxEquipDetail::onBtnComposite() {
    handOver("EQUIP_ASCEND_UNEQUIP", &openWith<MsgBoxEquipAscend>);
}

void MsgBoxEquipDetail::handOver(std::string_view question, bool (*open)(const Equip& item)) {
    const Equip* item = equipment().getEquip(m_equipId);
    if (!item)
        return;
    if (!item->dressed) {
        open(*item);
        closeModal();
        return;
    }
    // The answer comes later, so the id is copied in case the box has moved to another item, and
    // the item is looked up anew after unequip instead of keeping the pointer.
    const int64_t equipId = m_equipId;
    confirm(tr(question), {this, [this, equipId, open] {
                               equipment().unequip(equipId);
                               if (const Equip* worn = equipment().getEquip(equipId))
                                   open(*worn);
                               closeModal();
                           }});
}

} // namespace qf
