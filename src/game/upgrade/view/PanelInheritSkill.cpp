/*
 * Fetches a card's inheritance proficiencies and lists them, one line per skill. setupUi clears
 * the page and sends the request; onUpdateInheritInfo then reads the values from HandlerCardEvolve
 * by the stored card id.
 */
#include "game/upgrade/view/PanelInheritSkill.h"

#include "game/cards/model/CardData.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelInheritSkill::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_List = bind<List>("m_List");
    m_skills.bind(*this, "m_List/m_PanelSkillWithPro");
    m_PanelNo4thSkill = bind("m_PanelNo4thSkill");
    return true;
}

void PanelInheritSkill::setupUi(const CardData& card, bool skip) {
    reset();
    m_cardId = static_cast<int>(card.m_llInsId);
    if (skip)
        return;
    HandlerCardEvolve& evolution = *HandlerCardEvolve::getInstance();
    // Listening starts before the request, so that even an immediate answer is heard.
    m_awaited.listen(evolution, HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_INFO,
                     &PanelInheritSkill::onUpdateInheritInfo);
    evolution.requestInheritProficiencyInfo(m_cardId);
}

void PanelInheritSkill::reset() {
    // With the listener gone, an answer that arrives after a reset changes nothing.
    m_awaited.clear();
    m_skills.clear();
    m_PanelNo4thSkill->setVisible(false);
    m_cardId = 0;
}

void PanelInheritSkill::onUpdateInheritInfo() {
    m_awaited.clear();
    m_skills.show(HandlerCardEvolve::getInstance()->getProficiencyByCardInsId(m_cardId),
                  [](SkillItemWithProgress& line, const auto& proficiency) {
                      line.setSKillId(proficiency.first);
                      line.setPogress(proficiency.second);
                  });
    // With no proficiencies, the notice takes the title's place.
    m_PanelNo4thSkill->setVisible(m_skills.empty());
    m_LblTitle->setVisible(!m_skills.empty());
    m_List->setScrollPosition(0, 0, 0);
}

} // namespace qf
