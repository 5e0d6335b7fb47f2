/*
 * Hosts card evolution and card inheritance as the two tabs of one screen. On entry the screen
 * arguments name a tab and a card; the card goes to that tab's panel, the tab is selected, and
 * both panels get their enter hook, as both get their exit hook on leaving. The panels hold the
 * chosen cards themselves, so what is kept here is only pointers, bound once when the layout is
 * attached.
 */
#include "game/upgrade/view/ScreenCardEvolve.h"

#include "game/common/model/HandlerCommon.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/upgrade/view/PanelEvolveCard.h"
#include "game/upgrade/view/PanelInheritCard.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"

namespace qf {

bool PanelEvolveMain::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelEvolveMain::onTabChanged);
    bindButton("m_BtnBack", [] { ScreenMgr::getInstance()->popScreen(); });
    m_LblCash = bind<DataSourceLabel>("m_PicCash/m_LblCash");
    m_LblCoin = bind<DataSourceLabel>("m_PanelCoin/m_LblCoin");
    m_PanelEvolveCard = bind<PanelEvolveCard>("m_PanelEvolveCard");
    m_PanelInheritCard = bind<PanelInheritCard>("m_PanelInheritCard");
    // The money labels follow their source only between entry and exit, so they start switched
    // off.
    setAutoUpdate(false);
    return true;
}

void PanelEvolveMain::onPreEnterScreen() {
    const DynamicAttribute& arguments = getArguments();
    const std::string setup = arguments.getString(ScreenCardEvolve::INTENT_KEY_SETUP);
    const int card = arguments.getInt(ScreenCardEvolve::INTENT_KEY_CARDID, -1);
    if (setup == ScreenCardEvolve::FIELD_EVOLVE) {
        // The card is set before the tab is selected. The tab change that may follow resets only
        // the panel being left, so the card just set survives it.
        setupUiEvolve(card);
        selectTab(kEvolveTab);
    } else if (setup == ScreenCardEvolve::FIELD_INHERIT) {
        setupUiInherit(card);
        selectTab(kInheritTab);
    }
    setAutoUpdate(true);
    m_PanelEvolveCard->onEnter();
    m_PanelInheritCard->onEnter();
}

void PanelEvolveMain::onPostEnterScreen() {
    triggerTutorial("evolve_card_enter");
}

void PanelEvolveMain::onPostExitScreen() {
    setAutoUpdate(false);
    m_PanelEvolveCard->onExit();
    m_PanelInheritCard->onExit();
}

void PanelEvolveMain::reset() {
    m_PanelEvolveCard->reset();
    m_PanelInheritCard->reset();
}

void PanelEvolveMain::selectTab(int tab) {
    // Asked on each call, even when the tab is already the current one.
    HandlerCommon::getInstance()->requestOperationInfo(E_OPERATION_ACT_TYPE::DoubleInheritRate);
    if (m_TabBar->getCurrentTab() != tab)
        m_TabBar->selectTab(tab);
}

void PanelEvolveMain::setupUiEvolve(int card) {
    reset();
    m_PanelEvolveCard->updateEvolveCardId(card);
}

void PanelEvolveMain::setupUiInherit(int card) {
    reset();
    m_PanelInheritCard->updateInheritApprenticeCard(card);
}

void PanelEvolveMain::onTabChanged(const TabBarEvent& event) {
    // The tab that is left starts empty when the player comes back to it.
    if (event.index == kEvolveTab)
        m_PanelInheritCard->reset();
    else if (event.index == kInheritTab)
        m_PanelEvolveCard->reset();
}

void PanelEvolveMain::setAutoUpdate(bool follows) {
    m_LblCash->setAutoUpdate(follows);
    m_LblCoin->setAutoUpdate(follows);
}

} // namespace qf
