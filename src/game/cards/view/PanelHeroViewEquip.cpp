/*
 * Fills the equipment page of a hero with a section of skills and a section of attributes. setupUi
 * works through each section in the same order: rows, then the picture for an empty section, then
 * stackLines, which measures only what is visible by then. The attribute section is stretched
 * last, as it needs the final height of the skill section.
 */
#include "game/cards/view/PanelHeroViewEquip.h"

#include "game/cards/view/HeroViewRows.h"
#include "game/equip/view/PanelEquipPropertyItem.h"
#include "game/hero/model/HeroData.h"
#include "gui/controls/List.h"

namespace qf {
namespace {

constexpr int kNoSkill = -1;

/// Stacks what is visible of a section, its heading first, and fits the section to it.
void stackLines(IWindow& section) {
    // Hidden lines take no room. With a heading of 40, a hidden picture and two rows of 60, the
    // lines stand at 0, 40 and 100, and the section becomes 160 high.
    float bottom = 0;
    for (IWindow* line : section.getChildren()) {
        if (line->isVisible()) {
            line->setPosition(line->getPosition().x, bottom, 0);
            bottom += line->getHeight();
        }
    }
    section.setSize(section.getWidth(), bottom, 0);
}

} // namespace

bool PanelHeroViewEquip::postAttachedFromXml() {
    m_LstEquipSkillAndAttr = bind<List>("m_LstEquipSkillAndAttr");
    m_PanelSkill = bind("m_PanelSkill");
    m_PicEmptySkill = m_PanelSkill->bind("m_PicEmptySkill");
    m_skills.bind(*m_PanelSkill, "m_PanelEquipSkillItemTemplate");
    m_PanelAttr = bind("m_PanelAttr");
    m_PicEmptyAttr = m_PanelAttr->bind("m_PicEmptyAttr");
    m_attributes.bind(*m_PanelAttr, "m_PanelEquipPropertyTemplate");
    return true;
}

void PanelHeroViewEquip::setupUi(const HeroData& hero) {
    std::vector<int> skillIds = hero.m_vEquipSkills;
    // Empty places are removed from a copy, so the hero's own list keeps them.
    std::erase(skillIds, kNoSkill);
    m_skills.show(skillIds, &PanelHeroViewEquipSkillItem::setupUi);
    m_PicEmptySkill->setVisible(m_skills.empty());
    stackLines(*m_PanelSkill);

    m_attributes.show(hero.m_mapEquipAttr, [](PanelEquipPropertyItem& line, const auto& attribute) {
        line.setupUi(attribute.first, attribute.second);
    });
    m_PicEmptyAttr->setVisible(m_attributes.empty());
    stackLines(*m_PanelAttr);

    // The attributes fill what the skills leave of the list. In a list of 600 with skills of 200,
    // attributes of 150 grow to 400, while attributes of 500 keep their height and the list
    // scrolls. If the skills are higher than the list, the rest is negative and the larger value
    // still wins.
    const float rest = m_LstEquipSkillAndAttr->getHeight() - m_PanelSkill->getHeight();
    m_PanelAttr->setSize(m_PanelAttr->getWidth(), std::max(m_PanelAttr->getHeight(), rest), 0);
    m_LstEquipSkillAndAttr->requestLayout();
    m_LstEquipSkillAndAttr->setScrollPosition(0, 0, 0);
}

} // namespace qf
