/*
 * Lets the player choose race, lock state and order for a list of artifacts, using one tab bar for
 * each. The tab bars hold the choice while the menu is open: setupUi writes it into them, and OK
 * reads it back, passes it to the handler as an event and closes the menu.
 */
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"

#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

#include <string>

namespace qf {

bool MsgBoxArtifactFilterMenu::postAttachedFromXml() {
    m_List = bind("m_PanelContent/m_List");
    m_PanelType = m_List->bind("m_PanelType");
    m_PanelLock = m_List->bind("m_PanelLock");
    m_PanelSort = m_List->bind("m_PanelSort");
    m_TabBarType = m_PanelType->bind<TabBar>("m_TabBarType");
    m_TabBarLock = m_PanelLock->bind<TabBar>("m_TabBarLock");
    m_TabBarSort = m_PanelSort->bind<TabBar>("m_TabBarSort");
    // A tab's index is its order, named or not: a tab button without its name is only told of.
    for (int index = 0; index < m_TabBarSort->getTabCount(); ++index)
        m_TabBarSort->bind<TabButton>("m_TbtnSort" + std::to_string(index));
    bindButton("m_BtnOK", &MsgBoxArtifactFilterMenu::onBtnOk);
    bindButton("m_BtnCancel", &MsgBoxArtifactFilterMenu::onBtnCancel);
    return true;
}

void MsgBoxArtifactFilterMenu::setupUi(const Handler& onChosen, const TS_SORTPARAM_tag& choice, uint32_t sections) {
    m_onChosen = onChosen;
    // Each panel is detached before the wanted ones are added, so nothing stays from an earlier
    // opening and the order is always race, lock, sort. With sections 0x6 the race panel stays
    // out.
    for (const auto& [section, panel] : {std::pair{Race, m_PanelType}, {Lock, m_PanelLock}, {Sort, m_PanelSort}}) {
        m_List->detachChild(panel);
        if ((sections & section) != 0)
            m_List->addChild(panel);
    }
    // Tabs are selected even in detached panels, since onBtnOk reads every bar whether it is shown
    // or not.
    m_TabBarType->selectTab(choice.race);
    m_TabBarLock->selectTab(static_cast<int>(choice.lock));
    const int sortTab = static_cast<int>(choice.order);
    // An order without a tab button falls back to the first tab.
    m_TabBarSort->selectTab(m_TabBarSort->getTabButton(sortTab) ? sortTab : 0);
}

void MsgBoxArtifactFilterMenu::onBtnOk() {
    TS_SORTPARAM_tag choice{.race = m_TabBarType->getCurrentTab(),
                            .lock = static_cast<LockFilter>(m_TabBarLock->getCurrentTab())};
    // With no tab selected, the order keeps the default of the freshly made choice.
    if (const int sortTab = m_TabBarSort->getCurrentTab(); sortTab != TabBar::kNoTab)
        choice.order = static_cast<GameDefine::CARD_ORDER>(sortTab);
    MsgBoxArtifactFilterMenuEvent event{.choice = choice};
    event.setOrigin(MsgBoxArtifactFilterMenuEvent::FILTER_MENU, getDispatcherId());
    m_onChosen(event);
    closeModal();
}

} // namespace qf
