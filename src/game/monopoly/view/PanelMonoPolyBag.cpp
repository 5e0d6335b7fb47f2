/*
 * Lists the cards or heroes the player holds under the board game's own source, and lets the
 * player tick some of them and give them up. The bag's data stays in HandlerActivity and
 * HandlerRole; the panel keeps a filter choice per tab, while the ticks live in the two lists.
 * Data updates, tab changes and filter answers all lead to updateUi, which first prunes the ticks
 * and then refills the list of the open tab. Giving up runs from the button through a confirmation
 * to a request, and the bag is redrawn when the handler reports an update.
 */
#include "game/monopoly/view/PanelMonoPolyBag.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {

namespace {

// Every other tab index is treated as the hero tab.
constexpr int kCardTab = 0;
constexpr auto kSource = HandlerActivity::kMonoPolySource;
/// What the deck holds in a slot that is empty, or unknown.
constexpr int32_t kEmptySlots[] = {0, -1};

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

bool isEmptySlot(int32_t id) {
    return std::ranges::find(kEmptySlots, id) != std::end(kEmptySlots);
}

// Collects the ids in use, so slots holding 7, 0, -1, 9 give {7, 9}.
FastListBase::IdSet deckCards() {
    FastListBase::IdSet deck;
    for (const int32_t id : activity().getMonoPoly().groupCards) {
        if (!isEmptySlot(id))
            deck.insert(id);
    }
    return deck;
}

/// Adds or removes the item of a list's event from that list's selection.
template <class List>
void toggle(List& list, const std::optional<ToggledItem>& item) {
    // An event that yields no item leaves the selection as it was.
    if (!item)
        return;
    FastListBase::IdSet chosen = list.getSelectChildList();
    if (item->isTicked)
        chosen.insert(item->id);
    else
        chosen.erase(item->id);
    // Despite its name, addSelectChildList takes the whole new selection, which is why a copy is
    // edited and handed back: with {5, 8} chosen, unticking 8 writes {5}.
    list.addSelectChildList(chosen);
}

/// Keeps chosen only what the bag still holds: a drop takes its entries out of the bag, and a second drop would send
/// them again. What a filter hides stays chosen.
template <class List, class Held>
void keepHeld(List& list, const Held& held) {
    FastListBase::IdSet chosen = list.getSelectChildList();
    const size_t before = chosen.size();
    std::erase_if(chosen, [&held](int64_t id) { return std::ranges::find(held, id) == held.end(); });
    // Entries are only ever removed here, so an equal size means nothing changed and the list need
    // not be written. With {3, 7, 9} chosen and 3 and 9 held, the size falls from 3 to 2 and {3,
    // 9} is written.
    if (chosen.size() != before)
        list.addSelectChildList(chosen);
}

} // namespace

bool PanelMonoPolyBag::postAttachedFromXml() {
    bind("m_PanelNum");
    m_LblCount = bind<RichLabel>("m_PanelNum/m_LblCount");
    m_TbrTar = bind<TabBar>("m_TbrTar");
    m_TbrTar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelMonoPolyBag::onTabChanged);
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_cards = bind<CardListSupportGray>("m_PanelCard/m_GridList");
    m_heroes = bind<HeroListSupportGray>("m_PanelHero/m_GridList");
    m_ToggleBtnAll = bind<ToggleButton>("m_ToggleBtnAll");
    m_ToggleBtnAll->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelMonoPolyBag::onBtnCheckAllClicked);
    bindButton("m_BtnFilter", &PanelMonoPolyBag::onBtnFilterClicked);
    bindButton("m_BtnAbandon", &PanelMonoPolyBag::onBtnAbandonClicked);
    m_cards->registerEvent(FastListEvent::BUTTON_CLICKED, this, [](const FastListEvent& event) {
        if (const auto* button = event.getItem<IButtonCard>())
            MsgBoxCardView::open(button->getCardData(), {.mode = CardViewMode::Navigate});
    });
    m_cards->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelMonoPolyBag::onCardToggled);
    m_heroes->registerEvent(FastListEvent::BUTTON_CLICKED, this, [](const FastListEvent& event) {
        if (const auto* button = event.getItem<IButtonHero>())
            MsgBoxHeroView::open(button->getHeroData());
    });
    m_heroes->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelMonoPolyBag::onHeroToggled);
    return true;
}

void PanelMonoPolyBag::onPreEnterScreen() {
    whileShown().listen(activity(), HandlerActivityEvent::MONOPOLY_UPDATE, [this] { updateUi(); });
    // Updates are listened for only while the panel is shown, so whatever changed before that has
    // to be read here.
    updateUi();
}

void PanelMonoPolyBag::onPostExitScreen() {
    resetChoices();
    m_cards->addSelectChildList(FastListBase::IdSet());
    m_heroes->addSelectChildList(FastListBase::IdSet());
}

// Forgets the filters of both tabs but leaves the ticked entries alone; leaving the screen clears
// those separately.
void PanelMonoPolyBag::resetChoices() {
    m_ToggleBtnAll->setChecked(false);
    m_cardChoice = {};
    m_heroChoice = {};
}

bool PanelMonoPolyBag::isCardTab() const {
    return m_TbrTar->getCurrentTab() == kCardTab;
}

void PanelMonoPolyBag::updateUi() {
    const HandlerActivity& handler = activity();
    const HandlerRole& role = *HandlerRole::getInstance();
    const CardListRules::Ids heldCards = role.getAllCommonCard(kSource);
    const CardListRules::Ids heldHeroes = role.getAllCommonHero(kSource);
    // Both lists are pruned, whichever tab is open, because the ticks of the hidden tab survive a
    // tab change and could be sent later.
    keepHeld(*m_cards, heldCards);
    keepHeld(*m_heroes, heldHeroes);
    if (isCardTab()) {
        // The ids are filtered before they are sorted, and the deck's cards stay among them,
        // merely marked as disabled.
        CardListRules::Ids ids = CardListRules::cardFilter(heldCards, m_cardChoice, false, kSource);
        CardListRules::cardSort(ids, m_cardChoice.order, kSource);
        m_cards->addChildList(ids, {.source = kSource});
        m_cards->setDisableList(deckCards());
        // The count comes from the handler and not from the filtered ids, so a filter does not
        // change it.
        m_LblCount->setText(
            tr("PANEL_MONOPOLY_BAG_CARD_#0_#1", handler.getMonoPolyBagCardCurr(), handler.getMonoPolyBagCardMax()));
    } else {
        CardListRules::Ids ids = CardListRules::heroFilter(heldHeroes, m_heroChoice, false, kSource);
        CardListRules::heroSort(ids, m_heroChoice.order, kSource);
        m_heroes->addChildList(ids, {.source = kSource});
        FastListBase::IdSet deckHero;
        if (!isEmptySlot(handler.getMonoPoly().groupHero))
            deckHero.insert(handler.getMonoPoly().groupHero);
        m_heroes->setDisableList(deckHero);
        m_LblCount->setText(
            tr("PANEL_MONOPOLY_BAG_HERO_#0_#1", handler.getMonoPolyBagHeroCurr(), handler.getMonoPolyBagHeroMax()));
    }
}

void PanelMonoPolyBag::onTabChanged() {
    resetChoices();
    updateUi();
}

void PanelMonoPolyBag::onBtnFilterClicked() {
    const bool cards = isCardTab();
    MsgBoxFilterMenu& menu = *MsgBoxFilterMenu::getInstance();
    menu.setupUi({this, &PanelMonoPolyBag::onFilterChosen}, cards ? m_cardChoice : m_heroChoice,
                 {.type = cards ? MsgBoxFilterMenu::FILTER_TYPE::Cards : MsgBoxFilterMenu::FILTER_TYPE::Heroes,
                  .towerTab = false,
                  .usage = GameDefine::CARD_USAGE{}});
    menu.showModal();
}

void PanelMonoPolyBag::onFilterChosen(const MsgBoxFilterMenuEvent& event) {
    // The list is about to show other entries, so a tick on "all" would no longer describe it.
    m_ToggleBtnAll->setChecked(false);
    (isCardTab() ? m_cardChoice : m_heroChoice) = event.choice;
    updateUi();
}

void PanelMonoPolyBag::onCardToggled(const FastListEvent& event) {
    toggle(*m_cards, toggledCard(event));
}

void PanelMonoPolyBag::onHeroToggled(const FastListEvent& event) {
    toggle(*m_heroes, toggledHero(event));
}

// Replaces the selection of the open tab instead of adding to it. Ticked, it takes the listed
// entries except those in the deck: cards 11, 12, 13 with 12 in the deck give {11, 13}. Entries
// chosen earlier but hidden by a filter drop out. Unticked, the set stays empty and clears the
// selection.
void PanelMonoPolyBag::onBtnCheckAllClicked() {
    const bool all = m_ToggleBtnAll->isChecked();
    if (isCardTab()) {
        FastListBase::IdSet chosen;
        const FastListBase::IdSet deck = deckCards();
        for (const int64_t id : all ? m_cards->getChildList() : std::vector<int64_t>()) {
            if (!deck.contains(id))
                chosen.insert(id);
        }
        m_cards->addSelectChildList(chosen);
    } else {
        FastListBase::IdSet chosen;
        if (all)
            chosen.insert(m_heroes->getChildList().begin(), m_heroes->getChildList().end());
        // For an empty hero slot this removes nothing, as long as no listed hero has that id.
        chosen.erase(activity().getMonoPoly().groupHero);
        m_heroes->addSelectChildList(chosen);
    }
}

void PanelMonoPolyBag::onBtnAbandonClicked() {
    const bool cards = isCardTab();
    const FastListBase::IdSet& chosen = cards ? m_cards->getSelectChildList() : m_heroes->getSelectChildList();
    if (chosen.empty()) {
        alert(tr(cards ? "PANEL_MONOPOLY_BAG_ABANDON_CARD_EMPTY" : "PANEL_MONOPOLY_BAG_ABANDON_HERO_EMPTY"));
        return;
    }
    confirm(tr("PANEL_MONOPOLY_BAG_ABANDON_CONFIRM"), {this, &PanelMonoPolyBag::doAbandon}, {.titled = false});
}

// Reads the tab and the selection again instead of keeping them from the button press, so entries
// that an update pruned while the question was open are not sent. Only the open tab's ticks go
// out, and the flag tells the request whether the ids are cards or heroes.
void PanelMonoPolyBag::doAbandon() {
    const bool cards = isCardTab();
    const FastListBase::IdSet& chosen = cards ? m_cards->getSelectChildList() : m_heroes->getSelectChildList();
    activity().requestMonoPolyAbandon({chosen.begin(), chosen.end()}, cards);
}

} // namespace qf
