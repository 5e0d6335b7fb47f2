/*
 * Fills three kinds of card from SkillConfig by id. Each binds its child windows when the layout
 * is attached, and setupUi() must wait for that, since the pointers are null before. They differ
 * on an unknown id: the skill keeps its old content, the talent hides, and the rollable talent
 * keeps only its old picture.
 */
#include "game/upgrade/view/HeroUpgradeRows.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroUpgradeRules.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelHeroSkillItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicIcon = bind<Picture>("m_PanelIcon/m_PicIcon");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    return true;
}

// Both the skill and its type must be found before any label changes, so the card never mixes two
// skills.
void PanelHeroSkillItem::setupUi(int skillId) {
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = skills.getSkillDef(skillId);
    const auto* type = skill ? skills.getSkillType(skill->typeId) : nullptr;
    if (!type)
        return;
    m_LblName->setText(skill->name);
    m_PicIcon->setPieceInfo(type->m_sClientIcon);
    m_LblLevel->setText(tr("LEVEL_#0", skill->level));
    m_LblDesc->setText(HeroUpgradeRules::signToXml(skill->desc));
}

bool PanelHeroTalentItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicIcon = bind<Picture>("m_PanelIcon/m_PicIcon");
    m_LblTrigger = bind<RichLabel>("m_LblTrigger");
    m_LblDes = bind<RichLabel>("m_LblDes");
    return true;
}

void PanelHeroTalentItem::setupUi(int innateId) {
    const auto* talent = SkillConfig::getInstance()->getInnateDef(innateId);
    // Set both ways, so a card hidden by an unknown id shows again with the next known one.
    setVisible(talent != nullptr);
    if (!talent)
        return;
    m_LblName->setText(talent->name);
    m_PicIcon->setPieceInfo(talent->Pic);
    m_LblDes->setText(tr("HERO_TALENT_DESCRIPTION_#0", talent->desc));
    m_LblTrigger->setText(tr("HERO_TRIGGER_CONDITIONS_#0", talent->condition));
}

bool PanelTalentView::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicIcon = bind<Picture>("m_PanelIcon/m_PicIcon");
    return true;
}

// The text comes from the caller alone: levels 1 and 5 read as the name followed by (1-5).
void PanelTalentView::setupUi(const std::string& name, int minLevel, int maxLevel, int innateId) {
    m_LblName->setText(formatText("#0 (#1-#2)", name, minLevel, maxLevel));
    if (const auto* talent = SkillConfig::getInstance()->getInnateDef(innateId))
        m_PicIcon->setPieceInfo(talent->Pic);
    // Stored even when the lookup fails, so getDefId() returns the id last passed in.
    m_innateId = innateId;
}

} // namespace qf
