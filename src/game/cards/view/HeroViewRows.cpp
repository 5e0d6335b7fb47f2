/*
 * Fills the rows that describe a hero's skills, talents, equipment skills and awakening gains.
 * Each row binds its controls once in postAttachedFromXml, and the setup methods then write texts
 * looked up by id in SkillConfig. Rows can be filled again for another id, and two kinds also fit
 * their height to the text.
 */
#include "game/cards/view/HeroViewRows.h"

#include "base/Translate.h"
#include "game/common/model/SkillConfig.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

const SkillConfig& skills() {
    return *SkillConfig::getInstance();
}

} // namespace

bool PanelHeroViewSkill::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblWhen = bind<RichLabel>("m_LblWhen");
    m_LblRace = bind<RichLabel>("m_LblRace");
    m_ProgressBarH = bind<ProgressBarH>("m_PanelProgressBar/m_ProgressBarH");
    m_LblExp = bind<RichLabel>("m_PanelProgressBar/m_LblExp");
    if (IWindow* unused = find("m_BtnAwake"))
        unused->setVisible(false);
    return true;
}

// The lookup comes before any write, so an unknown skill never leaves a row half changed.
void PanelHeroViewSkill::setupUi(const Entry& entry) {
    const auto* skill = skills().getSkillDef(entry.skillId);
    if (!skill)
        return;
    m_LblRace->setText(entry.isAwakening ? tr("MSGBOX_HERO_VIEW_C_SKILL_TYPE_AWAKE") : entry.line);
    m_PicIcon->setPieceInfo(skill->strPieceId());
    m_LblLevel->setText(tr("LEVEL_#0", skill->level));
    // Written even when the description is empty: a refilled row would otherwise name the skill it showed before.
    m_LblDesc->setText(skill->name);
    m_LblWhen->setText(skills().getSkillDesc(entry.skillId));

    // A skill that has only its first level is not at a maximum: it does not grow at all.
    const bool isAtMaximum = skill->level > 1 && skill->expToNextLvl <= 0;
    // With expToNextLvl at 0, a skill of level 5 reads MAX, while one of level 1 with no
    // experience reads 0/0.
    m_LblExp->setText(isAtMaximum ? tr("MAX") : formatText("#0/#1", entry.exp, skill->expToNextLvl));
    m_ProgressBarH->setVisible(!entry.isAwakening);
    // A skill that does not grow gets an empty bar, 0 of 1, instead of a range from 0 to 0.
    if (!isAtMaximum && skill->expToNextLvl == 0)
        m_ProgressBarH->setProgress(0, 0, 1);
    else
        m_ProgressBarH->setProgress(entry.exp, 0, skill->expToNextLvl);
}

bool PanelHeroViewTalent::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    // Looked up with find, because a layout may leave it out; setupUi tests it before writing.
    m_LblWhen = find<RichLabel>("m_LblWhen");
    return true;
}

void PanelHeroViewTalent::setupUi(int innateId) {
    const auto* talent = skills().getInnateDef(innateId);
    if (!talent)
        return;
    m_PicIcon->setPieceInfo(talent->Pic);
    m_LblName->setText(talent->name);
    // The font tags belong to the string handed to tr, so a change to them also changes the text
    // that is looked up.
    m_LblDesc->setText(
        tr("<font color=\"cs_yellowTxt\">Trigger conditions: </font><font color=\"cs_line_color_07\">#0</font>",
           talent->condition));
    if (m_LblWhen) {
        m_LblWhen->setText(
            tr("<font color=\"cs_yellowTxt\">Talent Description: </font><font color=\"cs_line_color_07\">#0</font>",
               talent->desc));
    }
}

bool PanelHeroViewEquipSkillItem::postAttachedFromXml() {
    m_LblSkillName = bind<RichLabel>("m_LblSkillName");
    m_LblSkillDesc = bind<RichLabel>("m_LblSkillDesc");
    return true;
}

// An unknown id, say 42, shows SKILL_NAME_42 and SKILL_DESC_42, which keeps the row visible.
void PanelHeroViewEquipSkillItem::setupUi(int skillId) {
    const auto* skill = skills().getSkillDef(skillId);
    m_LblSkillName->setText(skill ? skill->name : formatText("SKILL_NAME_#0", skillId));
    m_LblSkillDesc->setText(skill ? skills().getSkillDesc(skillId) : formatText("SKILL_DESC_#0", skillId));
    // Measured after the text is set. A description that starts at 30 and is 40 high makes the row
    // 70 high; width and depth stay.
    setSize(getWidth(), m_LblSkillDesc->getPosition().y + m_LblSkillDesc->getTextSize().y, getSize().z);
}

bool PanelHeroAwakeSkillItem::postAttachedFromXml() {
    m_LblAwakeTitle = bind<RichLabel>("m_LblAwakeTitle");
    m_LblAwakeDesc = bind<RichLabel>("m_LblAwakeDesc");
    m_Panel = bind("m_Panel");
    return true;
}

void PanelHeroAwakeSkillItem::setupUi(int skillId) {
    constexpr float kTitleAndMargins = 50;
    constexpr float kGap = 10;
    m_LblAwakeTitle->setText(skills().getSkillName(skillId));
    m_LblAwakeDesc->setText(skills().getSkillDesc(skillId));
    // Relies on the description being set already. A text 60 high gives a panel of 110 and a row
    // of 120, the last 10 being the gap to the next row.
    m_Panel->setSize(m_Panel->getWidth(), m_LblAwakeDesc->getTextSize().y + kTitleAndMargins, 0);
    setSize(getWidth(), m_Panel->getHeight() + kGap, 0);
}

// Writes the texts only; unlike setupUi, it leaves the height of the panel and the row alone.
void PanelHeroAwakeSkillItem::setupHp(int hp, int level) {
    m_LblAwakeTitle->setText(tr("MSGBOX_HERO_VIEW_AWAKEN_HP_C_TAG_#0", level));
    m_LblAwakeDesc->setText(tr("MSGBOX_HERO_AWAKEN_PREVIEW_ITEM_C_HP_#0", hp));
}

} // namespace qf
