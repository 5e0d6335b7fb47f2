/*
 * Connects the card and hero pages of an editor to their controls and sends a filter request to
 * the menu that fits the page shown. bind must run first, since the other methods use the pointers
 * it fills. A menu opens with the stored choice, and its answer replaces that choice before the
 * editor is called to refresh its list.
 */
#include "game/deck/view/DeckChoiceLists.h"

#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

void scrollByPage(ScrollContainer& list, int pages) {
    list.scrollToPageX(list.getPageIndexX() + pages);
}

} // namespace

void DeckChoiceLists::bind(IWindow& root) {
    m_TbrEdit = root.bind<TabBar>("m_TbrEdit");
    m_ScrollCards = root.bind<CardFastList>("m_PanelCard/m_ScrollCards");
    m_ScrollHeros = root.bind<HeroFastList>("m_PanelHero/m_ScrollHeros");
    m_LblCardNum = root.bind<RichLabel>("m_PanelCard/m_LblCardNum");
    m_LblHeroNum = root.bind<RichLabel>("m_PanelHero/m_LblHeroNum");
    // The page buttons capture the lists themselves, not this object, so they don't depend on its
    // members later.
    CardFastList* cards = m_ScrollCards;
    HeroFastList* heroes = m_ScrollHeros;
    root.bindButton("m_PanelCard/m_Btn_CardLeft", [cards] { scrollByPage(*cards, -1); });
    root.bindButton("m_PanelCard/m_Btn_CardRight", [cards] { scrollByPage(*cards, 1); });
    root.bindButton("m_PanelHero/m_Btn_HeroLeft", [heroes] { scrollByPage(*heroes, -1); });
    root.bindButton("m_PanelHero/m_Btn_HeroRight", [heroes] { scrollByPage(*heroes, 1); });
}

bool DeckChoiceLists::showsHeroes() const {
    // With the tab bar hidden the card page counts as shown, whatever tab was last current.
    return m_TbrEdit->isVisible() && m_TbrEdit->getCurrentTab() == HeroesPage;
}

void DeckChoiceLists::openFilter(IEventDispatcher& owner, const FilterOptions& options) {
    // The page is tested before `ofArtifacts`, so an editor of artifacts that shows its heroes
    // still gets the hero menu.
    if (showsHeroes()) {
        MsgBoxFilterMenu::getInstance()->setupUi(
            {&owner,
             [this, done = options.onHeroesChosen](const MsgBoxFilterMenuEvent& event) {
                 // Stored before `done` runs, so that a refresh started there reads the new choice
                 // from choices().
                 m_choices.heroes = event.choice;
                 done();
             }},
            m_choices.heroes,
            {.type = MsgBoxFilterMenu::FILTER_TYPE::Heroes, .towerTab = false, .usage = GameDefine::CARD_USAGE::Plain});
        MsgBoxFilterMenu::getInstance()->showModal();
    } else if (options.ofArtifacts) {
        MsgBoxArtifactFilterMenu::getInstance()->setupUi(
            {&owner,
             [this, done = options.onCardsChosen](const MsgBoxArtifactFilterMenuEvent& event) {
                 // Artifacts keep a choice of their own, so filtering them leaves the one for
                 // cards untouched.
                 m_choices.artifacts = event.choice;
                 done();
             }},
            m_choices.artifacts);
        MsgBoxArtifactFilterMenu::getInstance()->showModal();
    } else {
        MsgBoxFilterMenu::getInstance()->setupUi(
            {&owner,
             [this, done = options.onCardsChosen](const MsgBoxFilterMenuEvent& event) {
                 m_choices.cards = event.choice;
                 done();
             }},
            m_choices.cards,
            {.type = MsgBoxFilterMenu::FILTER_TYPE::Cards,
             .towerTab = options.towerTab,
             .usage = GameDefine::CARD_USAGE::Plain});
        MsgBoxFilterMenu::getInstance()->showModal();
    }
}

} // namespace qf
