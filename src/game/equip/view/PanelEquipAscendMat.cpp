/*
 * Lists the items HandlerEquip offers as partners for a target, less an excluded set, and passes
 * the pressed one to the callback given to setOnPick. An item that is worn is passed on only after
 * the player agrees. Rows are asked for an id, and the item is looked up again at each press.
 */
#include "game/equip/view/PanelEquipAscendMat.h"

#include "game/common/model/Prompts.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/PanelEquipAscendMatItem.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelEquipAscendMat::postAttachedFromXml() {
    m_RLTitle = bind<RichLabel>("m_Panel/m_Picture5/m_RLTitle");
    bindButton("m_Panel/m_BtnReturn", [this] { setVisible(false); });
    m_GridList = bind<GridList>("m_GridList");
    m_items.bind(*this, "m_GridList/m_BtnMatTemplate", [this](PanelEquipAscendMatItem& item) {
        item.registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, &item] { onBtnItem(item); });
    });
    return true;
}

void PanelEquipAscendMat::updateUi(const Equip* target, const std::set<int64_t>& excluded) {
    if (!target)
        return;
    std::vector<const Equip*> candidates = HandlerEquip::getInstance()->getAscendEquip(target);
    // Items already chosen are dropped by id, so one item cannot be picked twice.
    std::erase_if(candidates, [&](const Equip* item) { return excluded.contains(item->id); });
    m_GridList->setScrollPosition(0, 0, 0);
    m_items.show(candidates, [](PanelEquipAscendMatItem& item, const Equip* candidate) { item.setData(*candidate); });
    m_GridList->updateChildrenPos();
    m_RLTitle->setText(tr("EQUIP_ASCEND_SEL_EQUIP"));
}

void PanelEquipAscendMat::onBtnItem(PanelEquipAscendMatItem& item) {
    HandlerEquip& equipment = *HandlerEquip::getInstance();
    const Equip* picked = equipment.getEquip(item.getEquipId());
    // Hidden before the lookup is judged, so the picker also closes when the item is gone.
    setVisible(false);
    if (!picked)
        return;
    if (!picked->dressed) {
        m_onPick(*picked);
        return;
    }
    // The answer comes later, so the callback keeps the id and not the pointer; an item that has
    // vanished by then is simply not picked.
    const int64_t equipId = picked->id;
    confirm(tr("EQUIP_ASCEND_UNEQUIP"), {this, [this, equipId] {
                                             if (const Equip* worn = HandlerEquip::getInstance()->getEquip(equipId))
                                                 m_onPick(*worn);
                                         }});
}

} // namespace qf
