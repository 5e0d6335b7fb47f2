/*
 * Lets the player browse the equipment of one position, see what is worn there and move on to
 * details, filter or forge. m_position, m_stars and m_order decide what is shown; the methods that
 * change them call updateUi, which rebuilds the title, the list and the worn item. Taking off the
 * worn item is a request to the equipment handler, whose update events refresh the box while it is
 * shown.
 */
#include "game/equip/view/MsgBoxEquipMount.h"

#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/ButtonEquip.h"
#include "game/equip/view/MsgBoxEquipDetail.h"
#include "game/equip/view/MsgBoxEquipFilter.h"
#include "game/equip/view/PanelEquipMountItem.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// Uses the value of All as the number of real positions, which holds as long as they are numbered
// from 0 and All comes right after them.
constexpr int kPositions = static_cast<int>(E_EQUIPMENT_POS_TYPE_T::All);

HandlerEquip& equipment() {
    return *HandlerEquip::getInstance();
}

} // namespace

bool MsgBoxEquipMount::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxEquipMount::closeModal);
    m_LstEquip = bind<List>("m_LstEquip");
    m_items.bind(*this, "m_LstEquip/m_PanelEquipMountItemTemplate");
    m_BtnFilter = bindButton("m_BtnFilter", &MsgBoxEquipMount::onBtnFilterClicked);
    bindButton("m_BtnForge", &MsgBoxEquipMount::onBtnForgeClicked);
    bindButton("m_Panel/m_BtnPrev", &MsgBoxEquipMount::onBtnPrevClicked);
    bindButton("m_Panel/m_BtnNext", &MsgBoxEquipMount::onBtnNextClicked);
    m_LblEquipDesc = bind<RichLabel>("m_Panel/m_LblEquipDesc");
    m_BtnEquip = bindButton<ButtonEquip>("m_Panel/m_BtnEquip", &MsgBoxEquipMount::onBtnEquipClicked);
    m_BtnUnmount = bindButton("m_Panel/m_BtnUnmount", &MsgBoxEquipMount::onBtnUnmountClicked);
    m_LblEquip = bind<RichLabel>("m_Panel/m_LblEquip");
    m_Picture1 = bind("m_Picture1");
    m_Picture1->setVisible(false);
    m_LblTitle = bind<RichLabel>("m_PicBg2/m_PictureMirror/m_LblTitle");
    m_LblEquipTag = bind<RichLabel>("m_Picture5/m_LblEquipTag");
    m_LblEmpty = bind<RichLabel>("m_Picture1/m_LblEmpty");
    return true;
}

void MsgBoxEquipMount::setupUi(Position position) {
    m_position = position;
    updateUi();
}

void MsgBoxEquipMount::onShow() {
    whileShown().listen(equipment(), HandlerEquipEvent::BASE_EQUIP_UPDATE, &MsgBoxEquipMount::updateUi);
    whileShown().listen(equipment(), HandlerEquipEvent::DRESS_EQUIP_UPDATE, &MsgBoxEquipMount::updateUi);
    // Catches up with changes made while the box was hidden and not listening.
    updateUi();
}

void MsgBoxEquipMount::updateUi() {
    // Sets the texts for an empty position first and replaces them at the end if something is
    // worn, so nothing of an earlier item stays behind.
    const std::string positionName = EquipConfig::getEquipPosName(m_position);
    m_LblTitle->setText(positionName);
    m_LblEquip->setText(tr("MSGBOX_EQUIP_MOUNT_C_NO_EQUIP_TITLE"));
    m_BtnUnmount->setVisible(false);
    m_LblEquipDesc->setText(tr("MSGBOX_EQUIP_MOUNT_C_NO_EQUIP_DESC"));
    m_LblEquipTag->setText(trMarkup("MSGBOX_EQUIP_LOAD_U_TITLE_#0", positionName));
    m_LblEmpty->setText(trMarkup("MSGBOX_EQUIP_MOUNT_U_EMPTY_#0", positionName));
    m_BtnEquip->reset();

    // Counted by position without the star filter, so a filter that leaves the list empty does not
    // disable the button needed to change it.
    const int count = equipment().getEquipCount(m_position);
    m_Picture1->setVisible(count <= 0);
    m_BtnFilter->setEnabled(count > 0);

    std::vector<int64_t> ids;
    MsgBoxEquipFilter::equipFilter(ids, equipment().getEquips(), m_stars, m_position);
    MsgBoxEquipFilter::equipSort(ids, m_order);
    m_items.show(ids, &PanelEquipMountItem::setupUi);
    m_LstEquip->updateChildrenPos();

    if (const Equip* worn = getWorn()) {
        m_LblEquip->setText(worn->def->name);
        m_BtnEquip->setupUi(*worn);
        m_BtnUnmount->setVisible(true);
        m_LblEquipDesc->setText(PanelEquipMountItem::describe(*worn));
    }
}

// The choice is kept in the members, so it also applies to the next position and is offered again
// when the filter reopens.
void MsgBoxEquipMount::onUpdateFilter(const MsgBoxEquipFilterEvent& event) {
    m_stars = event.stars;
    m_order = event.order;
    updateUi();
}

// A worn item without def or type counts as none, so callers may use both without checking.
const Equip* MsgBoxEquipMount::getWorn() const {
    const Equip* worn = equipment().getDressEquip(m_position);
    return worn && worn->def && worn->type ? worn : nullptr;
}

void MsgBoxEquipMount::onBtnPrevClicked() {
    // Adding kPositions keeps the sum from going negative: if there were 4 positions, going back
    // from 0 gives (0 + 4 - 1) % 4 = 3, while -1 % 4 would stay -1.
    m_position = Position{(static_cast<int>(m_position) + kPositions - 1) % kPositions};
    updateUi();
}

void MsgBoxEquipMount::onBtnNextClicked() {
    m_position = Position{(static_cast<int>(m_position) + 1) % kPositions};
    updateUi();
}

void MsgBoxEquipMount::onBtnEquipClicked() {
    MsgBoxEquipDetail* box = MsgBoxEquipDetail::getInstance();
    // With nothing worn, setupUi gets null and returns false, so no box opens.
    if (box->setupUi(getWorn()))
        box->showModal();
}

void MsgBoxEquipMount::onBtnUnmountClicked() {
    // Clears the position by sending id 0; the display changes once an update event arrives.
    equipment().requestSetEquip(m_position, 0, false);
}

void MsgBoxEquipMount::onBtnFilterClicked() {
    MsgBoxEquipFilter* box = MsgBoxEquipFilter::getInstance();
    box->setupUi({this, &MsgBoxEquipMount::onUpdateFilter}, m_stars, m_order);
    box->showModal();
}

void MsgBoxEquipMount::onBtnForgeClicked() {
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::Equipment);
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // Without the screen, nothing is closed and the player stays here.
    if (!screens.getScreenById(ScreenId::EquipMateriaPack))
        return;
    if (PanelModal* profile = MsgboxMgr::getInstance()->findBox("MsgBoxRoleInfo"))
        profile->closeModal();
    closeModal();
    PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_EQUIP,
                                m_position);
}

} // namespace qf
