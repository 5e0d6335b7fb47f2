/*
 * Lists what can go into a slot of the forge and hands the player's choice back to it. One
 * updateUi fills the rows with the materia of a type, the other with items that suit the
 * definition, and both remember that definition for later. A tap goes through onBtnItem, which
 * passes on an item or an owned materia, asks first when the item is worn, and turns to
 * pickMissingMateria when the player has none. The forge is looked up whenever it is needed
 * instead of being kept.
 */
#include "game/equip/view/PanelEquipMatSel.h"

#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/MsgBoxEquipFilter.h"
#include "game/equip/view/MsgBoxEquipForgePrompt.h"
#include "game/equip/view/PanelEquipMatSelItem.h"
#include "game/equip/view/ScreenEquipForge.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// Null when the forge screen cannot be found, so callers check the result before using it.
PanelEquipForge* findForge() {
    ScreenEquipForge* screen = ScreenMgr::getInstance()->getScreen<ScreenEquipForge>();
    return screen ? &screen->panel() : nullptr;
}

// An answer other than Ok, such as Close, does nothing.
void openMall(const MsgBoxEvent& answer) {
    if (answer.button == MsgBoxEvent::Ok)
        HandlerTrade::getInstance()->hooks.openMallUI();
}

} // namespace

bool PanelEquipMatSel::postAttachedFromXml() {
    m_RLTitle = bind<RichLabel>("m_Panel/m_Picture5/m_RLTitle");
    bindButton("m_Panel/m_BtnReturn", [this] { setVisible(false); });
    m_GridList = bind<GridList>("m_GridList");
    // Each row's click carries the row itself, and onBtnItem asks that row whether it holds an
    // item or a materia.
    m_items.bind(*this, "m_GridList/m_BtnMatTemplate", [this](PanelEquipMatSelItem& item) {
        item.registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, &item] { onBtnItem(item); });
    });
    return true;
}

void PanelEquipMatSel::updateUi(const EquipDef* def, int materiaTypeId) {
    if (!def)
        return;
    m_def = def;
    m_GridList->setScrollPosition(0, 0, 0);
    const EquipMateriaConfig& table = *EquipMateriaConfig::getInstance();
    m_items.show(table.getSameTypeEquipMaterDefByType(materiaTypeId),
                 [](PanelEquipMatSelItem& item, const auto& entry) {
                     // The rows are shared with the item list, so a selection mark left from there
                     // has to be cleared with the new data.
                     item.setData(entry.first);
                     item.setSelect(false);
                 });
    m_GridList->updateChildrenPos();
    if (const auto* type = table.getEquipMateriaType(materiaTypeId))
        m_RLTitle->setText(trMarkup("EQUIP_FORGE_SEL_MAT_#0", type->name));
}

void PanelEquipMatSel::updateUi(const EquipDef* def) {
    const EquipConfig& table = *EquipConfig::getInstance();
    const EquipType* type = def ? table.getType(def->typeId) : nullptr;
    if (!type)
        return;
    m_def = def;
    m_GridList->setScrollPosition(0, 0, 0);
    HandlerEquip& equipment = *HandlerEquip::getInstance();
    std::vector<int64_t> ids;
    MsgBoxEquipFilter::equipFilter(ids, equipment.getEquips(), GameDefine::EQUIP_STARS::All,
                                   E_EQUIPMENT_POS_TYPE_T::All);
    MsgBoxEquipFilter::equipSort(ids, GameDefine::EQUIP_ORDER::LevelDescending);
    const PanelEquipForge* forge = findForge();
    // 0 stands for no item chosen, and the row callback tests for it so that it marks nothing.
    const int64_t chosen = forge ? forge->getEquipMatId() : 0;

    std::vector<const Equip*> fitting;
    for (const int64_t id : ids) {
        const Equip* item = equipment.getEquip(id);
        // The row reads both the definition and the type without checking them, so items lacking
        // either are dropped here. Locked items are not offered, while worn ones stay in the list
        // and are confirmed on tap.
        if (!item || !item->def || !item->type || item->locked)
            continue;
        // An advanced definition takes only ordinary items of its own type. Otherwise the type
        // does not matter, just its level: for a level 50 definition, items of level 50 and 40 fit
        // and one of level 60 does not.
        const bool fits = def->advance ? item->type == type && !item->def->advance : item->type->level <= type->level;
        if (fits)
            fitting.push_back(item);
    }
    m_items.show(fitting, [chosen](PanelEquipMatSelItem& entry, const Equip* item) {
        entry.setData(item);
        entry.setSelect(chosen != 0 && chosen == item->id);
    });
    m_GridList->updateChildrenPos();

    if (!def->advance) {
        m_RLTitle->setText(trMarkup("EQUIP_FORGE_SEL_EQUIP_#0", type->level));
    } else if (const auto plain = table.getDef(def->typeId, false); !plain.empty()) {
        m_RLTitle->setText(trMarkup("EQUIP_FORGE_ADVANCE_SEL_EQUIP_#0", plain.begin()->second->name));
    }
}

void PanelEquipMatSel::onBtnItem(PanelEquipMatSelItem& item) {
    PanelEquipForge* forge = findForge();
    if (!forge)
        return;
    if (const Equip* picked = item.getEquip()) {
        if (picked->dressed) {
            // Only the id is held while the question is open. Item and forge are looked up afresh
            // after the answer, since either may have gone by then.
            const int64_t pending = picked->id;
            confirm(tr("EQUIP_FORGE_UNEQUIP"),
                    {this, [pending] {
                         if (PanelEquipForge* panel = findForge())
                             panel->onMatSelect(HandlerEquip::getInstance()->getEquip(pending));
                     }});
        } else {
            forge->onMatSelect(picked);
        }
    } else if (HandlerEquipMateria::getInstance()->getEquipMateriaCountByDefId(item.getMateriaDefId()) > 0) {
        forge->onMatSelect(item.getMateriaDefId());
    } else {
        pickMissingMateria(item.getMateriaDefId());
    }
    setVisible(false);
}

// The reply depends on the definition and on the slot tapped last. For an advanced definition,
// slot 0 offers the way to the mall and the other slots just show a message; an ordinary
// definition opens the prompt for that materia.
void PanelEquipMatSel::pickMissingMateria(int materiaDefId) {
    const PanelEquipForge* forge = findForge();
    if (m_def && m_def->advance && forge && forge->getSelectedSlot() != 0) {
        ask({.message = tr("EQUIP_FORGE_ADVANCE_MAT_NOT_ENOUGH"), .buttons = MsgBoxEvent::Ok | MsgBoxEvent::Close});
    } else if (m_def && m_def->advance) {
        ask({.message = tr("EQUIP_FORGE_ADVANCE_MAT_RECHARGE"),
             .buttons = MsgBoxEvent::Ok | MsgBoxEvent::Close,
             .okText = tr("GO")},
            {this, [](const MsgBoxEvent& answer) { openMall(answer); }});
    } else {
        MsgBoxEquipForgePrompt* prompt = MsgBoxEquipForgePrompt::getInstance();
        // The box is shown only if it could be set up for this materia.
        if (prompt->setupUi(materiaDefId))
            prompt->showModal();
    }
}

} // namespace qf
