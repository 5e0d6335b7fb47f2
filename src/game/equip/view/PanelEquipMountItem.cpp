/*
 * Fills one row for an equipment item from its id alone: name, description, item button and mount
 * button. setupUi stores the id, and getEquip looks the item up again for the drawing and for each
 * tap, so the row keeps no pointer to an item between calls. describe is static and can serve
 * without a row.
 */
#include "game/equip/view/PanelEquipMountItem.h"

#include "base/StringBuilder.h"
#include "game/common/model/SkillConfig.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/ButtonEquip.h"
#include "game/equip/view/MsgBoxEquipDetail.h"
#include "gui/controls/RichLabel.h"

namespace qf {

std::string PanelEquipMountItem::describe(const Equip& item) {
    std::vector<std::string> lines = EquipConfig::getInstance()->getAttrDescByAttrId(item.getAttrs());
    for (const int skillId : item.skills) {
        // An id without a definition is skipped, so it leaves no blank line.
        if (const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId))
            lines.push_back(skill->desc);
    }
    std::string text;
    // The break goes in front of a line once there is text before it: "a" and "b" give a, break,
    // b, with none at the end.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

bool PanelEquipMountItem::postAttachedFromXml() {
    m_BtnEquip = bindButton<ButtonEquip>("m_BtnEquip", &PanelEquipMountItem::onBtnEquipClicked);
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnMount = bindButton("m_BtnMount", &PanelEquipMountItem::onBtnMountClicked);
    return true;
}

void PanelEquipMountItem::setupUi(int64_t equipId) {
    m_equipId = equipId;
    // Everything is cleared before the lookup, so an id without a usable item leaves a blank row
    // instead of the previous item's text.
    m_BtnEquip->reset();
    m_LblName->setText("");
    m_LblDesc->setText("");
    m_BtnMount->setVisible(false);
    const Equip* item = getEquip();
    if (!item)
        return;
    m_BtnEquip->setupUi(*item);
    m_BtnMount->setVisible(!item->dressed);
    m_LblName->setText(item->def->name);
    const std::string description = describe(*item);
    m_LblDesc->setText(description);
    m_LblDesc->setTip(description);
}

const Equip* PanelEquipMountItem::getEquip() const {
    const Equip* item = HandlerEquip::getInstance()->getEquip(m_equipId);
    // Callers read def and type unchecked, so an item lacking either counts as absent.
    return item && item->def && item->type ? item : nullptr;
}

void PanelEquipMountItem::onBtnEquipClicked() {
    MsgBoxEquipDetail* box = MsgBoxEquipDetail::getInstance();
    if (box->setupUi(getEquip()))
        box->showModal();
}

void PanelEquipMountItem::onBtnMountClicked() {
    if (const Equip* item = getEquip())
        HandlerEquip::getInstance()->requestSetEquip(item->type->position, item->id, true);
}

} // namespace qf
