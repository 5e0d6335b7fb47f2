/*
 * Runs the sale screen, whose tabs lead to three panels: one shared by the card-like tabs, one for
 * heroes and one for gems. The tab bar itself is the record of what is on show, and the money
 * display, the filter button and the gem event consult it through getTab. Entry resets and fills
 * all three panels, while a later tab change refills only the card panel.
 */
#include "game/upgrade/view/ScreenSell.h"

#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/PanelCardSell.h"
#include "game/upgrade/view/PanelGemSell.h"
#include "game/upgrade/view/PanelHeroSell.h"
#include "gui/controls/Button.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using GameDefine::CARD_USAGE;
using GameDefine::DECK_USAGE;

struct CardTab {
    SellTab tab;
    DECK_USAGE deckUsage;
    CARD_USAGE cardUsage;
};

// These tabs share m_PanelCardSell and differ only in the two usages passed to it. A tab without a
// row, such as heroes or gems, leaves that panel untouched.
constexpr CardTab kCardTabs[] = {
    {SellTab::Cards, DECK_USAGE::Card, CARD_USAGE::Plain},
    {SellTab::Artifacts, DECK_USAGE::Artifact, CARD_USAGE::Plain},
    {SellTab::Materials, DECK_USAGE::Card, CARD_USAGE::Material},
    {SellTab::Inheritors, DECK_USAGE::Card, CARD_USAGE::UniversalInherit},
};

} // namespace

bool PanelSell::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_ScrollContainer = bind<ScrollContainer>("m_ScrollContainer");
    m_TbrSell = bind<TabBar>("m_ScrollContainer/m_TbrSell");
    m_handlerEvents.listen(*m_TbrSell, TabBarEvent::TAB_CHANGED, &PanelSell::onTabChangeClicked);
    m_PanelCardSell = bind<PanelCardSell>("m_PanelCardSell");
    m_PanelHeroSell = bind<PanelHeroSell>("m_PanelHeroSell");
    m_PanelGemSell = bind<PanelGemSell>("m_PanelGemSell");
    bindButton("m_BtnFilter", &PanelSell::onBtnFliterClicked);
    m_PanelCoin = bind("m_PanelCoin");
    m_PanelHonor = bind("m_PanelHonor");
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::GEM_SELL_UPDATE, &PanelSell::onGemSellUpdate);
    return true;
}

// The cast holds only while the bar's tabs stand in the order of SellTab's values.
SellTab PanelSell::getTab() const {
    return static_cast<SellTab>(m_TbrSell->getCurrentTab());
}

void PanelSell::onPreEnterScreen() {
    // The tab is selected first, because getTab further down reads it back from the bar.
    m_TbrSell->selectTab(static_cast<int>(SellTab::Cards));
    m_ScrollContainer->setScrollPosition(0, 0, 0);
    m_PanelCardSell->resetUi();
    m_PanelHeroSell->resetUi();
    m_PanelGemSell->resetUi();
    showMoneyType(true);
    showCardTab(getTab(), false);
    m_PanelHeroSell->updateUi();
    m_PanelGemSell->updateUi();
}

void PanelSell::showMoneyType(bool gold) {
    m_PanelCoin->setVisible(gold);
    m_PanelHonor->setVisible(!gold);
}

// Returns whether the tab belongs to the card panel. Entry passes false for reset, having just
// reset every panel itself; a tab change passes true, so nothing carries over from the previous
// tab.
bool PanelSell::showCardTab(SellTab tab, bool reset) {
    for (const CardTab& cards : kCardTabs) {
        if (cards.tab != tab)
            continue;
        if (reset)
            m_PanelCardSell->resetUi();
        m_PanelCardSell->updateUi(cards.deckUsage, cards.cardUsage);
        return true;
    }
    return false;
}

void PanelSell::onTabChangeClicked() {
    // Heroes are the one tab that shows honour in place of gold.
    showMoneyType(getTab() != SellTab::Heroes);
    showCardTab(getTab(), true);
}

void PanelSell::onBtnFliterClicked() {
    switch (getTab()) {
    case SellTab::Heroes: return m_PanelHeroSell->onShowFilter();
    case SellTab::Gems: return m_PanelGemSell->onShowFilter();
    case SellTab::Cards:
    case SellTab::Artifacts:
    case SellTab::Materials:
    case SellTab::Inheritors: return m_PanelCardSell->onShowFilter();
    }
}

void PanelSell::onGemSellUpdate() {
    // Heard on another tab, the sale stays waiting until the screen is entered again.
    if (getTab() == SellTab::Gems)
        m_PanelGemSell->onGemSellUpdate();
}

} // namespace qf
