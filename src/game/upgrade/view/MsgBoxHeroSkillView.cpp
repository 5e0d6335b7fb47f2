/*
 * Looks up a hero's first skill and the definition one level above it, and hands their ids to the
 * two skill cards bound from the layout.
 */
#include "game/upgrade/view/MsgBoxHeroSkillView.h"

#include "game/common/model/SkillConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/HeroUpgradeRows.h"

namespace qf {

bool MsgBoxHeroSkillView::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxHeroSkillView::closeModal);
    m_PanelCurrSkill = bind<PanelHeroSkillItem>("m_PanelInfo/m_PanelCurrSkill");
    m_PanelNewSkill = bind<PanelHeroSkillItem>("m_PanelInfo/m_PanelNewSkill");
    return true;
}

void MsgBoxHeroSkillView::setupUi(int heroId) {
    const SC_HEROINFO_EX* hero = HandlerRole::getInstance()->getHeroInfoByInsId(heroId);
    const SkillConfig& skills = *SkillConfig::getInstance();
    // A missing hero also gives a null skill, so the one check below covers both cases.
    const auto* skill = hero ? skills.getSkillDef(hero->skillIds[0]) : nullptr;
    if (!skill)
        return;
    m_PanelCurrSkill->setupUi(skill->id);
    const auto* next = skills.getNextLvlSkillDef(skill->id);
    // Set both ways, because an earlier hero at the last level may have hidden it.
    m_PanelNewSkill->setVisible(next != nullptr);
    if (next)
        m_PanelNewSkill->setupUi(next->id);
}

} // namespace qf
