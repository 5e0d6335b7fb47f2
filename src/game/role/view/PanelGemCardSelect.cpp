/*
 * Lets the player pick one card or hero for gem work and hands the pick to the gem handler. Both
 * lists are built in the same way: ids of bearers that can take gems are narrowed and sorted by
 * the shared m_sort, then given to the list control. Ticks in either list go through one handler,
 * which stores m_selection and passes both lists their marks, so that the pick stays single. OK
 * reads the marks back from the lists, notifies the handler and leaves the page.
 */
#include "game/role/view/PanelGemCardSelect.h"

#include "base/Translate.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabButton.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

using Kind = HandlerGemEvent::SelectCard::Kind;

HandlerRole& role() {
    return *HandlerRole::getInstance();
}

/// The button to which a ticked toggle belongs, and whether it is ticked now.
template <class Item>
Item* toggledItem(const FastListEvent& event, bool& isTicked) {
    const auto* toggle = event.getItem<ToggleButton>();
    isTicked = toggle && toggle->isChecked();
    return toggle ? event.findItemOwner<Item>() : nullptr;
}

FastListBase::IdSet onlyIf(bool isChosen, int64_t id) {
    return isChosen ? FastListBase::IdSet{id} : FastListBase::IdSet{};
}

} // namespace

bool PanelGemCardSelect::postAttachedFromXml() {
    m_BtnCard = bind<TabButton>("m_TbrSell/m_BtnCard");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnOk", &PanelGemCardSelect::onBtnOkClick);
    IWindow* cards = bind("m_PanelCardSell");
    IWindow* heroes = bind("m_PanelHeroSell");
    m_tbInUse = cards->bind<ToggleButton>("m_Panel/m_tbInUse");
    m_CardList = cards->bind<CardFastList>("m_GridList");
    m_HeroList = heroes->bind<HeroFastList>("m_GridList");
    cards->bind<RichLabel>("m_RLLevelRequired");
    m_HeroLevelRequired = heroes->bind<RichLabel>("m_RLLevelRequired");
    bindButton("m_BtnFilter", &PanelGemCardSelect::onBtnFliterClicked);

    m_CardList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelGemCardSelect::onBtnShowPicClickedCard);
    m_CardList->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelGemCardSelect::onBtnItemClicked);
    m_HeroList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelGemCardSelect::onBtnShowPicClickedHero);
    m_HeroList->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelGemCardSelect::onBtnItemClicked);
    // The toggle concerns cards alone, so it refills the card list and leaves the heroes as they
    // are.
    m_tbInUse->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemCardSelect::updateCards);
    m_CardList->setCheckSkillExp(true);
    return true;
}

bool PanelGemCardSelect::initialize() {
    getParent()->registerEvent(ScreenGemCardSelectEvent::CARD_CHANGED, this, &PanelGemCardSelect::onCardChanged);
    resetFilter();
    return true;
}

void PanelGemCardSelect::terminate() {
    if (IWindow* screen = getParent())
        screen->unregisterEvent(this);
}

void PanelGemCardSelect::resetFilter() {
    // A choice made in the filter menu is dropped here, while m_selection is kept. The panel's own
    // entry calls this too, so it starts with the default filter and order.
    m_sort = {};
    updateUi();
}

void PanelGemCardSelect::updateUi() {
    const std::vector<int>& levels = GemConfig::getInstance()->heroSlotLevels;
    // The label names the level at the front of the table: {20, 35} shows 20, and an empty table
    // shows 0.
    m_HeroLevelRequired->setText(tr("GEM_CARD_SELECT_LEVEL_REQUIRED_HERO#0", levels.empty() ? 0 : levels.front()));
    updateCards();
    updateHeros();
}

void PanelGemCardSelect::updateCards() {
    // Each step works on what the one before left: cards that can take gems, then, with the toggle
    // on, those in a group, then the menu's filter. The sort comes last and settles the order in
    // which the list gets the ids.
    std::vector<int> ids = HandlerGem::filterCanEquipCards(role().getAllCommonCard());
    if (m_tbInUse->isChecked())
        std::erase_if(ids, [](int id) { return !role().checkCardIsInGroup(id); });
    ids = CardListRules::cardFilter(std::move(ids), m_sort);
    CardListRules::cardSort(ids, m_sort.order);
    m_CardList->addChildList(ids);
}

void PanelGemCardSelect::updateHeros() {
    // Whether a hero can take gems is asked with the player's level too, whereas for cards the ids
    // suffice.
    std::vector<int> ids = HandlerGem::filterCanEquipHeroes(role().getAllCommonHero(), role().getLevel());
    ids = CardListRules::heroFilter(std::move(ids), m_sort);
    CardListRules::heroSort(ids, m_sort.order);
    m_HeroList->addChildList(ids);
}

void PanelGemCardSelect::onBtnItemClicked(const FastListEvent& event) {
    bool isTicked = false;
    // Both lists report ticks here, so the checked tab tells which type of button to look for. If
    // no such button is found, the selection and the marks stay as they were.
    if (m_BtnCard->isChecked()) {
        const auto* card = toggledItem<IButtonCard>(event, isTicked);
        if (!card)
            return;
        m_selection = isTicked
                          ? HandlerGemEvent::SelectCard{Kind::Card, static_cast<int>(card->getCardData().m_llInsId)}
                          : HandlerGemEvent::SelectCard{};
    } else {
        const auto* hero = toggledItem<IButtonHero>(event, isTicked);
        if (!hero)
            return;
        m_selection = isTicked ? HandlerGemEvent::SelectCard{Kind::Hero, hero->getHeroData().m_nInstId}
                               : HandlerGemEvent::SelectCard{};
    }
    // Both lists are told, whichever was ticked, so that a new pick replaces the old one across
    // the tabs. If hero 12 was chosen and card 7 is ticked, the cards get {7} and the heroes an
    // empty set.
    m_CardList->addSelectChildList(onlyIf(m_selection.kind == Kind::Card, m_selection.id));
    m_HeroList->addSelectChildList(onlyIf(m_selection.kind == Kind::Hero, m_selection.id));
}

void PanelGemCardSelect::onCardChanged(const ScreenGemCardSelectEvent& event) {
    m_selection = event.card;
    m_CardList->setWithoutSelectGray(false);
    m_CardList->addSelectChildList(onlyIf(m_selection.kind == Kind::Card, m_selection.id));
    m_HeroList->addSelectChildList(onlyIf(m_selection.kind == Kind::Hero, m_selection.id));
    // The lists have to be filled before the search below, because the position is counted among
    // the ids left after filtering and sorting.
    updateUi();
    if (m_selection.id == 0)
        return;
    FastListBase* list = m_selection.kind == Kind::Card   ? static_cast<FastListBase*>(m_CardList)
                         : m_selection.kind == Kind::Hero ? m_HeroList
                                                          : nullptr;
    if (list) {
        const auto& ids = list->getChildList();
        // With ids {5, 8, 3} and choice 3 the index is 2. A chosen card or hero that the filter
        // left out scrolls the list to its start.
        const auto found = std::ranges::find(ids, m_selection.id);
        list->scrollPageByIndex(found == ids.end() ? 0 : static_cast<int>(found - ids.begin()));
    }
}

void PanelGemCardSelect::onBtnShowPicClickedCard(const FastListEvent& event) {
    if (const auto* card = event.getItem<IButtonCard>())
        MsgBoxCardView::open(card->getCardData(), {.mode = CardViewMode::Lock | CardViewMode::Share,
                                                   .onEvent = {this, [this](const PanelCardViewEvent&) {
                                                                   // The rows' data is refreshed without going through
                                                                   // updateCards, so the filter and the sort aren't run
                                                                   // again after an event from the box.
                                                                   m_CardList->updateChildrenData();
                                                               }}});
}

void PanelGemCardSelect::onBtnShowPicClickedHero(const FastListEvent& event) {
    if (const auto* hero = event.getItem<IButtonHero>())
        MsgBoxHeroView::open(hero->getHeroData(), {.mode = MsgBoxHeroView::MODE_LOCK | MsgBoxHeroView::MODE_SHARE,
                                                   .onEvent = {this, [this](const PanelHeroViewEvent&) {
                                                                   m_HeroList->updateChildrenData();
                                                               }}});
}

void PanelGemCardSelect::onBtnFliterClicked() {
    MsgBoxFilterMenu& menu = *MsgBoxFilterMenu::getInstance();
    menu.setupUi(
        {this, &PanelGemCardSelect::onMenuSelected}, m_sort,
        {.type = MsgBoxFilterMenu::FILTER_TYPE::Cards, .towerTab = false, .usage = GameDefine::CARD_USAGE::Plain});
    menu.showModal();
}

void PanelGemCardSelect::onMenuSelected(const MsgBoxFilterMenuEvent& event) {
    m_sort = event.choice;
    updateUi();
}

void PanelGemCardSelect::onBtnOkClick() {
    // The set must hold an id, as the first element of an empty one can't be read; both uses below
    // check for that.
    const auto smallest = [](const FastListBase::IdSet& ids) { return static_cast<int>(*ids.begin()); };
    HandlerGemEvent::SelectCard choice;
    if (const auto& cards = m_CardList->getSelectChildList(); !cards.empty())
        choice = {Kind::Card, smallest(cards)};
    else if (const auto& heroes = m_HeroList->getSelectChildList(); !heroes.empty())
        choice = {Kind::Hero, smallest(heroes)};
    // With nothing ticked the default choice goes out, so OK also reports that no bearer is
    // chosen. Cards are asked first and win if both lists hold marks.
    HandlerGem::getInstance()->nofitySelectCard(choice);
    ScreenMgr::getInstance()->popScreen();
}

void ScreenGemCardSelect::onPreEnterScreen() {
    HandlerGemEvent::SelectCard choice;
    choice.setData(getArguments());
    // The choice goes out before the base class's entry step. A reset of the filter after this
    // refills the lists but leaves m_selection alone.
    dispatchEvent(ScreenGemCardSelectEvent::CARD_CHANGED, {.card = choice});
    PanelScreen::onPreEnterScreen();
}

} // namespace qf
