/*
 * Offers tab bars for stars, race, lock and order, and hands the player's choice to the caller.
 * setupUi first fits the tabs and sections to the kind of list and then selects the caller's
 * earlier choice; onBtnOk reads the selection back. Tab indexes are the values of the choice, so
 * the tabs in the layout must keep the order of CARD_ORDER and LockFilter.
 */
#include "game/cards/view/MsgBoxFilterMenu.h"

#include "game/cards/view/PortraitButton.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {

using GameDefine::CARD_ORDER;
using GameDefine::CARD_USAGE;

bool MsgBoxFilterMenu::postAttachedFromXml() {
    m_PanelContent = bind("m_PanelContent");
    m_PanelStar = m_PanelContent->bind("m_PanelStar");
    m_PanelRace = m_PanelContent->bind("m_PanelRace");
    m_PanelLock = m_PanelContent->bind("m_PanelLock");
    m_PanelSort = m_PanelContent->bind("m_PanelSort");
    m_TabBarStars = m_PanelStar->bind<TabBar>("m_TabBarStars");
    m_TabBarRace = m_PanelRace->bind<TabBar>("m_TabBarRace");
    m_TabBarlock = m_PanelLock->bind<TabBar>("m_TabBarlock");
    m_TabBarSort = m_PanelSort->bind<TabBar>("m_TabBarSort");
    m_TabBarSort->bindEach(m_sortTabs, "m_TbtnSort#0", 0);
    m_PanelSort->bindEach(m_sortLabels, "m_RichLabel#0");
    bindButton("m_BtnOK", &MsgBoxFilterMenu::onBtnOk);
    bindButton("m_BtnCancel", &MsgBoxFilterMenu::onBtnCancel);
    return true;
}

void MsgBoxFilterMenu::setupUi(const Handler& onChosen, const TS_SORTPARAM_tag& choice, const Options& options) {
    // This is the index of the first star tab offered, not a number of stars.
    constexpr int kThreeStars = 2;
    // UniversalInherit shares the star and sort limits of Material, but keeps the race section.
    const bool isMaterial = options.usage == CARD_USAGE::Material || options.usage == CARD_USAGE::UniversalInherit;
    m_onChosen = onChosen;
    showStarTabs(isMaterial ? kThreeStars : 0);
    showSections(options.usage != CARD_USAGE::Material);
    showSortTabs(isMaterial, options.type != FILTER_TYPE::Heroes && options.type != FILTER_TYPE::SkillCards);

    m_TabBarStars->selectTab(choice.star);
    m_TabBarRace->selectTab(choice.race);
    m_TabBarSort->selectTab(static_cast<int>(choice.order));
    m_TabBarlock->selectTab(static_cast<int>(choice.lock));

    m_TabBarRace->showTab(kTowerBonus, options.towerTab && !isMaterial && PortraitButton::towerHooks.isAnnounced(),
                          false);
    // A disabled bar is still read by onBtnOk, so the choice selected above is passed on for it.
    m_TabBarSort->setEnabled(options.type != FILTER_TYPE::CardPieces);
    m_TabBarlock->setEnabled(options.type != FILTER_TYPE::CardPieces);
    m_TabBarRace->setEnabled(options.type != FILTER_TYPE::SkillCards);
}

void MsgBoxFilterMenu::showStarTabs(int firstOffered) {
    constexpr float kTabX = 9;
    constexpr float kTabPitch = 74;
    float y = 0; // The place of "any", which stays.
    for (int index = 0; TabButton* tab = m_TabBarStars->getTabButton(index); ++index) {
        if (index == kAnyStar)
            continue;
        tab->setVisible(index >= firstOffered);
        // Only shown tabs advance y, so hidden ones leave no gap: the first shown tab stands at 74
        // and the next at 148, whatever firstOffered is.
        if (tab->isVisible())
            tab->setPosition(kTabX, y += kTabPitch, 0);
    }
}

void MsgBoxFilterMenu::showSections(bool withRace) {
    for (IWindow* section : {m_PanelStar, m_PanelRace, m_PanelLock, m_PanelSort}) {
        // All the sections are taken out and put back in this order, so that race returns to its
        // second place after a list that went without it.
        m_PanelContent->detachChild(section);
        if (withRace || section != m_PanelRace)
            m_PanelContent->addChild(section);
    }
}

void MsgBoxFilterMenu::showSortTabs(bool onlyByStars, bool withFightingFigures) {
    for (int index = 0; index < std::ssize(m_sortTabs); ++index) {
        const auto order = static_cast<CARD_ORDER>(index);
        // The index is the order itself. Tabs past StarAscending are hidden for a list ordered by
        // stars alone, whereas those from CostDescending on are merely disabled when the figures
        // are missing.
        m_TabBarSort->showTab(index, !onlyByStars || order <= CARD_ORDER::StarAscending, true);
        m_sortTabs[index]->setEnabled(withFightingFigures || order < CARD_ORDER::CostDescending);
    }
    for (IWindow* label : m_sortLabels)
        label->setVisible(!onlyByStars || label == m_sortLabels.front());
}

void MsgBoxFilterMenu::onBtnOk() {
    MsgBoxFilterMenuEvent event{.choice = {.star = m_TabBarStars->getCurrentTab(),
                                           .race = m_TabBarRace->getCurrentTab(),
                                           .order = static_cast<CARD_ORDER>(m_TabBarSort->getCurrentTab()),
                                           .lock = static_cast<LockFilter>(m_TabBarlock->getCurrentTab())}};
    event.setOrigin(MsgBoxFilterMenuEvent::FILTER_MENU, getDispatcherId());
    // Called before closing, so the handler runs while the box is still open.
    m_onChosen(event);
    closeModal();
}

} // namespace qf
