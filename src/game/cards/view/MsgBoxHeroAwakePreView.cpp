/*
 * Lists the awakening levels of a hero, each with its gains and a mark if the hero has reached it.
 * The box looks up the level ids through the hero's base definition and fills a row for each. Rows
 * take their height from their text, so the list is laid out only after all are filled.
 */
#include "game/cards/view/MsgBoxHeroAwakePreView.h"

#include "base/Translate.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroData.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

std::string describeGains(const HeroConfig::HERO_AWAKEN_tag& step) {
    const SkillConfig& skills = *SkillConfig::getInstance();
    std::string text;
    // Zero marks a gain that the step lacks, here and in the skill ids below; a step without any
    // gives an empty text.
    if (step.AddHP > 0)
        text = tr("MSGBOX_HERO_AWAKEN_PREVIEW_ITEM_C_HP_#0_#1", step.AddHP, step.AwakenLv);
    for (const int id : {step.Skill1, step.Skill2}) {
        if (id > 0)
            text +=
                tr("MSGBOX_HERO_AWAKEN_PREVIEW_ITEM_C_SKILL_#0_#1", skills.getSkillName(id), skills.getSkillDesc(id));
    }
    return text;
}

} // namespace

bool HeroAwakePreViewItem::postAttachedFromXml() {
    m_BtnHead = bind("m_BtnHead");
    m_LblLevel = m_BtnHead->bind<RichLabel>("m_LblLevel");
    m_Picture = bind("m_Picture");
    m_PicDone = bind("m_PicDone");
    m_LblTip = bind("m_LblTip");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    return true;
}

void HeroAwakePreViewItem::setupUi(const HeroData& hero, int awakenId) {
    const auto* step = HeroConfig::getInstance()->getHeroAwaken(awakenId);
    if (!step)
        return;
    // Lower levels count as reached too: a hero at level 3 has steps 1 to 3 marked as done.
    const bool isReached = hero.getAwakeLevel() >= step->AwakenLv;
    m_LblLevel->setInt(step->AwakenLv);
    m_PicDone->setVisible(isReached);
    m_LblTip->setVisible(!isReached);
    m_LblDesc->setText(describeGains(*step));
    // Must follow setText, since it measures the text.
    fitToText();
}

void HeroAwakePreViewItem::fitToText() {
    constexpr float kMargins = 34;
    constexpr float kGap = 8;
    constexpr float kLeastHeight = 100;
    // A text 40 high gives a picture of 74 and, with the gap, 82, which is raised to the least
    // height of 100. A text 90 high gives 124 and a row of 132.
    m_Picture->setSize(m_Picture->getWidth(), m_LblDesc->getTextSize().y + kMargins, 0);
    setSize(getWidth(), std::max(m_Picture->getHeight() + kGap, kLeastHeight), 0);
    // Centred last, because the marks depend on the row's new height.
    for (IWindow* mark : {m_BtnHead, m_PicDone, m_LblTip})
        CoordinateUtil::centerWindow(mark, false, true, false);
}

bool MsgBoxHeroAwakePreView::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxHeroAwakePreView::closeModal);
    m_List = bind<List>("m_Panel/m_List");
    m_levels.bind(*m_List, "m_ItemTemplate");
    m_levels.shrinkFromFront();
    return true;
}

void MsgBoxHeroAwakePreView::setupUi(const HeroData& hero) {
    const HeroConfig& heroes = *HeroConfig::getInstance();
    const auto* base = heroes.getHeroDef(hero.m_nTypeId, 1);
    if (!base)
        return;
    m_levels.show(heroes.getHeroAwakenList(base->id),
                  [&hero](HeroAwakePreViewItem& line, int id) { line.setupUi(hero, id); });
    m_List->requestLayout();
}

} // namespace qf
