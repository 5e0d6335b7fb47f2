/*
 * Draws one storage cell as either a materia or an item, and opens the matching box on a tap. The
 * two setupUi overloads can follow each other on the same cell, so each one resets the marks the
 * other may have left and swaps the click handler through connect. The handlers do not use a kept
 * pointer: they start from an id stored during setup. The arrow's animation is started and stopped
 * with the arrow's visibility, and one flag records whether it runs.
 */
#include "game/equip/view/PanelEquipMateriaPackItem.h"

#include "base/Translate.h"
#include "game/equip/model/Equip.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/MsgBoxEquipDetail.h"
#include "game/equip/view/MsgBoxMateriaAscend.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

using Quality = EquipMateriaConfig::Quality;

// Holding exactly kAscendCost pieces is enough for the arrow. Orange is the top quality, so it
// gets none however many are held.
bool showsArrow(const EquipMateria& materia) {
    return materia.count >= HandlerEquipMateria::kAscendCost &&
           (!materia.def || materia.def->quality < Quality::Orange);
}

// The count plays no part here, so a tap can open the ascend box for a materia whose arrow is
// hidden. The id comparison leaves out the stone itself and every id below it.
bool mayAscend(const EquipMateria& materia) {
    return materia.def && materia.def->id > HandlerEquipMateria::kStoneDefId && materia.def->quality != Quality::Orange;
}

} // namespace

// The action runs on this cell's arrow picture, so it is removed before the cell goes away.
PanelEquipMateriaPackItem::~PanelEquipMateriaPackItem() {
    stopArrowAction();
}

bool PanelEquipMateriaPackItem::postAttachedFromXml() {
    m_BtnComon = bind<Button>("m_BtnComon");
    // The head takes its parts from the button, which therefore has to be bound first.
    m_head.bind(*m_BtnComon);
    m_PicUp = bind<Picture>("m_PicUp");
    m_PicSelect = bind<Picture>("m_PicSelect");
    m_PicLock = find<Picture>("m_PicLock");
    for (IWindow* mark :
         {static_cast<IWindow*>(m_PicUp), static_cast<IWindow*>(m_PicSelect), static_cast<IWindow*>(m_head.flags)})
        mark->setVisible(false);
    if (m_PicLock)
        m_PicLock->setVisible(false);
    return true;
}

// Dropping the earlier registration first keeps a reused cell from answering one tap twice, or
// with the handler of its former content.
void PanelEquipMateriaPackItem::connect(void (PanelEquipMateriaPackItem::*onClick)()) {
    m_BtnComon->unregisterEvent(this);
    m_BtnComon->registerEvent(ButtonEvent::BUTTON_CLICKED, this, onClick);
}

void PanelEquipMateriaPackItem::setupUi(int index, const EquipMateria& materia) {
    if (m_PicLock)
        m_PicLock->setVisible(false);
    m_materia = materia;
    m_index = index;
    // The click handler reads the definition id back from this tag; 0 means there is no
    // definition.
    m_BtnComon->setTag(materia.def ? materia.def->id : 0);
    m_head.show(materia, true);
    m_PicSelect->setVisible(false);
    m_PicUp->setVisible(showsArrow(materia));
    // The stone is never ascended, so the arrow that its count may just have switched on is hidden
    // again.
    if (materia.def && materia.def->id == HandlerEquipMateria::kStoneDefId) {
        m_BtnComon->setTip(tr("EQUIP_MATERIAL_SPEC_DES"));
        m_PicUp->setVisible(false);
    } else if (materia.def && materia.def->quality == Quality::Orange) {
        m_BtnComon->setTip(tr("EQUIP_MATER_UPGRADE_SELECT_MAX_QUALITY"));
    } else {
        m_BtnComon->setTip({});
    }
    connect(&PanelEquipMateriaPackItem::onBtnEquipMaterialClick);
    // This test must come after the stone case above, which can still change the arrow's
    // visibility.
    if (m_PicUp->isVisible())
        playArrowAction();
    else
        stopArrowAction();
}

void PanelEquipMateriaPackItem::setupUi(int index, const Equip* item) {
    if (!item)
        return;
    // The cell may have shown a materia before, whose arrow would otherwise go on being animated
    // while hidden.
    stopArrowAction();
    m_index = index;
    m_equipId = item->id;
    m_PicUp->setVisible(false);
    m_head.count->setVisible(false);
    m_head.icon->setPieceInfo(item->def->icon);
    m_head.icon->setVisible(true);
    m_head.quality->setPieceInfo(EquipConfig::getQualityPieceId(item->def->quality));
    m_head.quality->setVisible(true);
    const std::string_view badge = EquipConfig::getAdvancePieceId(item->def->advance, item->def->quality);
    // The config gives the text "null" for no badge, so it is compared as a string and not passed
    // on as a picture name.
    const bool hasBadge = badge != "null";
    if (hasBadge)
        m_head.flags->setPieceInfo(badge);
    m_head.flags->setVisible(hasBadge);
    // The selection picture serves as the worn mark for items; materia cells keep it hidden.
    m_PicSelect->setVisible(item->dressed);
    m_BtnComon->setTip({});
    if (m_PicLock)
        m_PicLock->setVisible(item->locked);
    connect(&PanelEquipMateriaPackItem::onBtnEquipClick);
}

void PanelEquipMateriaPackItem::playArrowAction() {
    if (m_isArrowRunning)
        return;
    // The flag is set only if the action really started, so after a failed start a later call
    // tries again.
    m_isArrowRunning = ActionMgr::getInstance()->runWindowAction(m_PicUp, m_arrowAction) != kNoAction;
}

void PanelEquipMateriaPackItem::stopArrowAction() {
    // The exchange reads and clears the flag in one step, so a repeated stop, as from the
    // destructor, removes nothing twice.
    if (std::exchange(m_isArrowRunning, false))
        ActionMgr::getInstance()->removeActionById(m_arrowAction);
}

void PanelEquipMateriaPackItem::onBtnEquipClick() {
    MsgBoxEquipDetail& box = *MsgBoxEquipDetail::getInstance();
    // The item is looked up at the time of the tap, and the box opens only if it accepts the
    // result.
    if (box.setupUi(HandlerEquip::getInstance()->getEquip(m_equipId)))
        box.showModal();
}

void PanelEquipMateriaPackItem::onBtnEquipMaterialClick() {
    EquipMateria materia;
    materia.initWithEquipMateriaDefId(m_BtnComon->getTag());
    // This also turns away a cell without a definition, so the id can be read below.
    if (!mayAscend(materia))
        return;
    MsgBoxMateriaAscend::getInstance()->updateUi(materia.def->id);
    MsgBoxMateriaAscend::getInstance()->showModal();
}

} // namespace qf
