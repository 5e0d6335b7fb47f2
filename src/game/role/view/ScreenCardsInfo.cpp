/*
 * Shows the library in three grids behind a tab bar, with cards and artifacts sharing one grid.
 * Entering the screen subscribes to HandlerCardsInfo and asks it for the collections; each answer
 * refills its own grid, and a change of tab refills the grid of the new tab. A click on an entry
 * opens that entry's message box. The screen turns its arguments into a TAB_CHANGED event, which
 * the panel hears through its parent.
 */
#include "game/role/view/ScreenCardsInfo.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/model/Libraries.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/controls/TabBar.h"

namespace qf {

using GameDefine::DECK_USAGE;

bool PanelCardsInfo::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    m_CardGridList = bind<CardsInfoList>("m_CardGridList");
    m_HeroGridList = bind<HeroesInfoList>("m_HeroGridList");
    m_GemGridList = bind<GemsInfoList>("m_GemGridList");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    // The tab bar drives the filling: a changed tab leads to updateUi(), which picks the update
    // that belongs to it.
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelCardsInfo::updateUi);
    m_CardGridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelCardsInfo::onBtnCardHeadItemClicked);
    m_HeroGridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelCardsInfo::onBtnHeroHeadItemClicked);
    m_GemGridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelCardsInfo::onBtnGemHeadItemClicked);
    m_GemGridList->unRegisterBtnEvent();
    return true;
}

bool PanelCardsInfo::initialize() {
    // ScreenCardsInfo dispatches this event on itself, so the panel has to listen to its parent
    // and not to itself.
    getParent()->registerEvent(ScreenCardsInfoEvent::TAB_CHANGED, this, &PanelCardsInfo::onTabChanged);
    return true;
}

void PanelCardsInfo::onPreEnterScreen() {
    HandlerCardsInfo& libraries = *HandlerCardsInfo::getInstance();
    // Subscribed before the requests below, so that no answer can come before there is a listener
    // for it.
    whileShown().listen(libraries, HandlerCardsInfoEvent::CARDS_INFO_UPDATE, &PanelCardsInfo::updateCards);
    whileShown().listen(libraries, HandlerCardsInfoEvent::HEROS_INFO_UPDATE, &PanelCardsInfo::updateHeros);
    whileShown().listen(libraries, HandlerCardsInfoEvent::GEMS_INFO_UPDATE, &PanelCardsInfo::updateGems);
    libraries.requestCardsInfo(true);
    libraries.requestHerosInfo();
    // With the feature off the gems are not asked for, in step with updateTabBar(), which hides
    // their tab by the same test.
    if (isFeatureOn(Feature::Gem))
        libraries.requestGemsInfo();
    // Only now: when the screen is built, neither the server list nor the player is known.
    updateTabBar();
    m_TabBar->selectTab(static_cast<int>(LibraryTab::Cards));
}

LibraryTab PanelCardsInfo::getTab() const {
    // The bar's tabs must stand in the order of LibraryTab, because the index is cast straight to
    // it: 0 is Cards, 1 Heroes, 2 Gems and 3 Artifacts.
    return static_cast<LibraryTab>(m_TabBar->getCurrentTab());
}

void PanelCardsInfo::updateTabBar() {
    // Gems depend on a feature switch, artifacts on a function lock. Both are read again at each
    // entry, so a function unlocked since the last visit gets its tab.
    m_TabBar->showTab(static_cast<int>(LibraryTab::Gems), isFeatureOn(Feature::Gem), true);
    m_TabBar->showTab(static_cast<int>(LibraryTab::Artifacts),
                      FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::Artifacts), true);
}

void PanelCardsInfo::updateUi() {
    switch (getTab()) {
    // Artifacts go through updateCards() too, which looks at the tab again to tell the two apart.
    case LibraryTab::Cards:
    case LibraryTab::Artifacts: return updateCards();
    case LibraryTab::Heroes: return updateHeros();
    case LibraryTab::Gems: return updateGems();
    }
}

void PanelCardsInfo::updateCards() {
    // This also runs when CARDS_INFO_UPDATE arrives under another tab. On Heroes or Gems the usage
    // falls to Card, so the grid is filled with cards there.
    const DECK_USAGE usage = getTab() == LibraryTab::Artifacts ? DECK_USAGE::Artifact : DECK_USAGE::Card;
    // The grid is told the usage as well as given the rows, so the two must be changed together.
    m_CardGridList->m_eDeckUsage = usage;
    m_CardGridList->addChildList(listLibraryCards(usage), {.flags = CardDisplay::LibraryState});
}

void PanelCardsInfo::updateHeros() {
    m_HeroGridList->addChildList(listLibraryHeroes(), {.flags = HeroDisplay::Usual | HeroDisplay::LibraryState});
}

void PanelCardsInfo::updateGems() {
    m_GemGridList->addChildList(listLibraryGems(), false);
}

void PanelCardsInfo::onTabChanged(const ScreenCardsInfoEvent& event) {
    m_TabBar->selectTab(static_cast<int>(event.tab));
}

void PanelCardsInfo::onBtnCardHeadItemClicked(const FastListEvent& event) {
    // The item is null when what was clicked is not a card head, and the click is then ignored.
    // The hero and gem handlers guard in the same way.
    if (const auto* head = event.getItem<ButtonCardHeadEx>())
        MsgBoxCardView::open(head->getCardData());
}

void PanelCardsInfo::onBtnHeroHeadItemClicked(const FastListEvent& event) {
    if (const auto* head = event.getItem<ButtonHeroHeadEx>())
        MsgBoxHeroView::open(head->getHeroData());
}

void PanelCardsInfo::onBtnGemHeadItemClicked(const FastListEvent& event) {
    const auto* head = event.getItem<ButtonGemHeadEx>();
    // A gem head knows only a type and not a gem of the player's, so a Gem is made up for the box.
    // A type that cannot be initialised opens nothing.
    if (Gem gem; head && gem.initWithGemType(head->getGemTypeId(), 1))
        MsgBoxGemInfo::open(gem, false);
}

void ScreenCardsInfo::onPreEnterScreen() {
    notifyCardsInfoTabChanged();
    PanelScreen::onPreEnterScreen();
}

void ScreenCardsInfo::notifyCardsInfoTabChanged() {
    // The pairs are tried in this order and the first true argument wins: with both the hero and
    // the gem argument true, the heroes open. Artifacts have no pair, and without a true argument
    // no event is sent.
    for (const auto& [argument, tab] : {std::pair{HandlerCardsInfoEvent::CARDS_INFO_UPDATE, LibraryTab::Cards},
                                        {HandlerCardsInfoEvent::HEROS_INFO_UPDATE, LibraryTab::Heroes},
                                        {HandlerCardsInfoEvent::GEMS_INFO_UPDATE, LibraryTab::Gems}}) {
        if (getArguments().getBool(argument.text)) {
            dispatchEvent(ScreenCardsInfoEvent::TAB_CHANGED, {.tab = tab});
            return;
        }
    }
}

} // namespace qf
