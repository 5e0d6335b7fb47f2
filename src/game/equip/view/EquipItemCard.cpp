/*
 * Fills the labels of an item panel from one Equip. bind() must find the labels before show() is
 * called, and show() sets the visibility of every attribute row and of the skill caption anew, so
 * one card can serve item after item.
 */
#include "game/equip/view/EquipItemCard.h"

#include "base/StringBuilder.h"
#include "game/common/model/SkillConfig.h"
#include "game/equip/model/Equip.h"
#include "game/equip/model/EquipConfig.h"
#include "gui/controls/RichLabel.h"

namespace qf {

std::string EquipItemCard::valueText(EquipValueType type, int value) {
    // Only an attribute that the table calls an amount is a plain number; an unlisted one reads as a rate.
    return type == EquipValueType::Amount ? formatText("+#0", value) : "+" + rateText(value);
}

void EquipItemCard::bind(IWindow& panel, std::source_location caller) {
    // The caller's location is handed down to each bind, so it names the code that asked for the
    // card rather than this function.
    face.bind(*panel.bind("m_BtnEquip", caller), caller);
    name = panel.bind<RichLabel>("m_RLName", caller);
    for (int index = 0; AttrRow & row : attrs) {
        row.caption = panel.bind<RichLabel>(formatText("m_RLAttr#0", index), caller);
        row.name = panel.bind<RichLabel>(formatText("m_RLAttrName#0", index), caller);
        row.value = panel.bind<RichLabel>(formatText("m_RLValue#0", index), caller);
        ++index;
    }
    skillCaption = panel.bind<RichLabel>("m_RLSkill", caller);
    skillText = panel.bind<RichLabel>("m_RLSkillDesc", caller);
}

// The item must have a definition, which is read unchecked.
void EquipItemCard::show(const Equip& item, Tips tips) const {
    name->setText(item.def->name);
    face.show(*item.def);

    const auto itemAttrs = item.getAttrs();
    // Runs over the rows and not over the item's attributes: with one attribute, row 0 is filled
    // and row 1 hidden, and a third attribute would not be shown.
    for (size_t index = 0; index < attrs.size(); ++index) {
        const AttrRow& row = attrs[index];
        const bool shown = index < itemAttrs.size();
        for (RichLabel* label : {row.caption, row.name, row.value})
            label->setVisible(shown);
        if (!shown)
            continue;
        const auto [attrId, value] = itemAttrs[index];
        row.name->setText(EquipConfig::getAttrName(attrId));
        if (tips.attrNames)
            row.name->setTip(EquipConfig::getAttrName(attrId));
        row.value->setText(valueText(EquipConfig::getInstance()->getAttrValType(attrId), value));
    }

    // Cleared first, so that an item without a skill, or with one that the table does not know,
    // keeps nothing of the item shown before.
    skillCaption->setVisible(false);
    skillText->setText("");
    if (tips.skill)
        skillText->setTip("");
    // Testing for an empty list first matters, since front() on an empty vector is undefined.
    const auto* skill = item.skills.empty() ? nullptr : SkillConfig::getInstance()->getSkillDef(item.skills.front());
    if (skill) {
        skillCaption->setVisible(true);
        skillText->setText(skill->desc);
        if (tips.skill)
            skillText->setTip(skill->desc);
    }
}

} // namespace qf
