/*
 * Keeps a local draft of one deck and redraws the heads, the hero, the choice lists and the totals
 * from it. Loading copies the ids of a saved group into the draft; checks, unloads and hero
 * choices then change only the draft, and each handler redraws the parts it touched. Cards and
 * artifacts share the same heads and the same scroll list, and the part being edited decides which
 * of the two they show. Saving checks the rules, sends the draft to the place its source calls for
 * and counts the answers awaited; an accepted answer clears the changed mark and asks for the
 * view.
 */
#include "game/deck/view/PanelDeckEditor.h"

#include "base/StringBuilder.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/Tutorials.h"
#include "game/deck/view/ArtifactGroups.h"
#include "game/deck/view/PanelDeckEvent.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;
using LogId = PlatformLogUtil::LOGIN_LOG_ID;

// The values are the tab indexes of m_TbrEdit, so their order has to match the layout. The enum is
// unscoped to let them pass as plain ints.
enum EditTab { CardsTab, HeroesTab };

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr uint32_t kHeroFlags = HeroDisplay::Usual | HeroDisplay::AwakeningEffect;

/// The answers to a save of the piece plunder's defence deck.
enum class DefenceResult { Accepted, InvalidHero, InvalidCard, SystemError };
// Accepted has no entry because the handler deals with it before it looks up a text.
constexpr ResultText<DefenceResult> kDefenceRefusals[] = {
    {DefenceResult::InvalidHero, "DECK_PIECE_INVALID_HERO"},
    {DefenceResult::InvalidCard, "DECK_PIECE_INVALID_CARD"},
    {DefenceResult::SystemError, "DECK_PIECE_SYSTEM_ERROR"},
};

// Gives the type lookup that the artifact limit checks call for each id. The result is null when
// the player's collection does not hold the artifact.
const CardConfig::CARD_TYPE_tag* artifactTypeOf(int64_t insId) {
    const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(insId);
    return artifact ? CardConfig::getInstance()->getCardType(artifact->m_iTypeID, GameDefine::DECK_USAGE::Artifact)
                    : nullptr;
}

// Moves relative to the page now in view: from page 2, -1 asks for page 1.
void scrollByPage(ScrollContainer& list, int pages) {
    list.scrollToPageX(list.getPageIndexX() + pages);
}

} // namespace

// A function-local static is built on first use, so whoever connects the hooks at start-up does
// not depend on the order in which globals are initialised. All editors share the one set.
PanelDeckEditor::Hooks& PanelDeckEditor::hooks() {
    static Hooks all;
    return all;
}

bool PanelDeckEditor::postAttachedFromXml() {
    for (int index = 0; Head & head : m_heads) {
        head.panel = bind(formatText("m_GridCards/m_PanelHead#0", index++));
        head.m_BtnHead = head.panel->bind<ButtonCardHead>("m_BtnHead");
        // A place shows a head only once a card fills it.
        head.m_BtnHead->setVisible(false);
        head.m_PicLock = head.panel->bind<Picture>("m_PicLock");
        head.m_PicBorder = head.panel->bind<Picture>("m_PicBorder");
        head.m_LblLevel = head.panel->bind<RichLabel>("m_LblLevel");
        // The pointer is captured, not the card, so a click opens whatever card the head holds at
        // that moment.
        ButtonCardHead* button = head.m_BtnHead;
        m_handlerEvents.listen(*button, ButtonEvent::BUTTON_CLICKED,
                               [this, button] { openCardView(button->getCardData()); });
    }
    m_totals.bind(*this);
    m_LblCardNum = bind<RichLabel>("m_PanelCard/m_LblCardNum");
    m_LblHeroNum = bind<RichLabel>("m_PanelHero/m_LblHeroNum");
    m_BtnHero = bindButton<ButtonHero>("m_BtnHero", [this] { openHeroView(m_BtnHero->getHeroData()); });
    m_TbrEdit = bind<TabBar>("m_TbrEdit");
    m_ScrollCards = bind<CardFastList>("m_PanelCard/m_ScrollCards");
    m_ScrollHeros = bind<HeroFastList>("m_PanelHero/m_ScrollHeros");
    m_handlerEvents.listen(*m_ScrollCards, FastListEvent::BUTTON_CHECKED, &PanelDeckEditor::onBtnCardChecked);
    m_handlerEvents.listen(*m_ScrollCards, FastListEvent::BUTTON_CLICKED, &PanelDeckEditor::onBtnCardClicked);
    m_handlerEvents.listen(*m_ScrollHeros, FastListEvent::BUTTON_CHECKED, &PanelDeckEditor::onBtnHeroChecked);
    m_handlerEvents.listen(*m_ScrollHeros, FastListEvent::BUTTON_CLICKED, &PanelDeckEditor::onBtnHeroClicked);
    bindButton("m_PanelCard/m_Btn_CardLeft", [this] { scrollByPage(*m_ScrollCards, -1); });
    bindButton("m_PanelCard/m_Btn_CardRight", [this] { scrollByPage(*m_ScrollCards, 1); });
    bindButton("m_PanelHero/m_Btn_HeroLeft", [this] { scrollByPage(*m_ScrollHeros, -1); });
    bindButton("m_PanelHero/m_Btn_HeroRight", [this] { scrollByPage(*m_ScrollHeros, 1); });
    bindButton("m_BtnFilter", &PanelDeckEditor::onBtnFilterClicked);
    bindButton("m_BtnSave", [this] { saveModified(); });
    bindButton("m_BtnUnLoadAll", &PanelDeckEditor::onBtnUnLoadAllClicked);
    m_BtnEdit = bindButton("m_BtnEdit", &PanelDeckEditor::onBtnEditClicked);

    // These go into m_handlerEvents and not into the listeners that setVisible clears, so the
    // answer to a save still arrives when the editor has been hidden in the meantime.
    HandlerRole& role = *HandlerRole::getInstance();
    m_handlerEvents.listen(role, HandlerRoleEvent::CARD_GROUP_EDIT_FAIL, &PanelDeckEditor::onDeckEditorResult);
    m_handlerEvents.listen(role, HandlerRoleEvent::CARG_GROUP_EDIT_SUCCESS, &PanelDeckEditor::onDeckEditorResult);
    hooks().followDefenceSaves(m_handlerEvents, [this](int32_t result) { onProtectPieceDeckEditorResult(result); });
    return true;
}

// Clearing comes before the visibility test on purpose: hiding drops the listeners, and showing
// twice in a row does not register them twice. Nothing is redrawn here; loading the deck is the
// work of updateUi.
bool PanelDeckEditor::setVisible(bool visible) {
    const bool changed = Panel::setVisible(visible);
    m_modelListeners.clear();
    if (!visible)
        return changed;
    m_modelListeners.listen(*HandlerRole::getInstance(),
                            {HandlerRoleEvent::CARDS_INFO_UPDATE, HandlerRoleEvent::CARD_GROUP_UPDATE,
                             HandlerRoleEvent::CARD_SLOT_UNLOCK, HandlerRoleEvent::ROLE_INFO_UPDATE,
                             HandlerRoleEvent::CARD_PARAM_UPDATED},
                            &PanelDeckEditor::onRoleUpdate);
    m_modelListeners.listen(*HandlerCardsInfo::getInstance(), HandlerCardsInfoEvent::HERO_AWAKEN,
                            &PanelDeckEditor::onHeroUpdate);
    return changed;
}

PanelDeckEditor::DECK_MODE_TYPE PanelDeckEditor::getMode() const {
    return editsArtifacts() ? DECK_MODE_TYPE::EditArtifacts : DECK_MODE_TYPE::EditCards;
}

// Only records the part, and any mode other than EditArtifacts means cards. Nothing is redrawn, so
// set the mode before updateUi.
void PanelDeckEditor::setMode(DECK_MODE_TYPE mode) {
    m_part = mode == DECK_MODE_TYPE::EditArtifacts ? DECK_USAGE::Artifact : DECK_USAGE::Card;
}

// Read from the profile on each call, so a slot unlocked while the editor is open counts at the
// next redraw or add.
int PanelDeckEditor::getOpenSlots() const {
    return HandlerRole::getInstance()->getProfile().deckCardSlots;
}

// Uses the source and the part as they stand, so setSource and setMode belong before this call.
void PanelDeckEditor::updateUi(int groupId) {
    m_TbrEdit->setVisible(!editsArtifacts());
    m_TbrEdit->selectTab(CardsTab);
    const HandlerRole& role = *HandlerRole::getInstance();
    DeckRules::Ids cards;
    DeckRules::Ids artifacts;
    // Empty places are skipped, which closes the gaps: saved slots of 11, 0, 12 load as the list
    // 11, 12. Cards mark an empty place with 0, artifacts with kNoArtifact, hence the two
    // different tests.
    for (int index = 0; index < DeckRules::kMaxSlots; ++index) {
        if (const int card = role.getCardInsIdByIndex(index, groupId, m_source); card != 0)
            cards.push_back(card);
        if (const int64_t artifact = role.getArtifactInsIdByIndex(index, groupId, m_source);
            artifact != RoleDecks::kNoArtifact)
            artifacts.push_back(artifact);
    }
    m_deck.load(groupId, std::move(cards), std::move(artifacts), role.getHeroInstIdByIndex(0, groupId, m_source));
    updateAll();
}

// Each step reads the draft and the current part, so both must be settled before this runs.
void PanelDeckEditor::updateAll() {
    updateCurrentCards();
    updateCurrentHero();
    updateCardList();
    updateHeroList();
    updateRoleInfo();
}

void PanelDeckEditor::updateCurrentCards() {
    const DeckRules::Ids& list = m_deck.getList(m_part);
    const int openSlots = getOpenSlots();
    for (size_t index = 0; Head & head : m_heads) {
        // The size test has to come first, since the list holds only the filled places and is
        // usually shorter than the row of heads.
        const bool isFilled = index < list.size() && list[index] != RoleDecks::kNoArtifact;
        head.m_BtnHead->setVisible(isFilled);
        if (CardData card;
            isFilled && card.initWithCardInsId(list[index], true, DeckRules::cardSourceOf(m_source), m_part))
            head.m_BtnHead->setCardData(card, CARD_SIZE::Combat, kCardFlags);
        showSlotLock(static_cast<int>(index), openSlots, *head.m_PicLock, *head.m_LblLevel);
        // Places count from 0: with 6 open slots, 0 to 5 keep their colour and those from 6 on are
        // greyed.
        head.m_PicBorder->setGrayed(static_cast<int>(index) >= openSlots);
        ++index;
    }
}

void PanelDeckEditor::updateCurrentHero() {
    // Hidden first, so that a deck without a hero, or with one that cannot be loaded, leaves the
    // slot empty instead of showing the previous hero.
    m_BtnHero->setVisible(false);
    // The hero list offers the player's own heroes whatever the deck's source, so the slot shows one of them.
    const auto hero = DeckRules::loadOwnHero(m_deck.getHero(), HandlerRole::getInstance()->getLevel());
    if (!hero)
        return;
    m_BtnHero->setHeroData(*hero, CARD_SIZE::Combat, kHeroFlags);
    m_BtnHero->setVisible(true);
}

// Fills the one scroll list with either cards or artifacts, according to the part. The check marks
// are set again afterwards, because they come from the draft and not from the list of choices.
void PanelDeckEditor::updateCardList() {
    m_ScrollCards->m_eDeckUsage = m_part;
    const auto ids = editsArtifacts() ? m_choices.listArtifacts() : m_choices.listCards();
    m_ScrollCards->addChildList(ids, {.source = GameDefine::INSTANCE_SRC_ROLE, .flags = kCardFlags});
    updateCardCheckState();
}

void PanelDeckEditor::updateHeroList() {
    m_ScrollHeros->addChildList(m_choices.listHeroes(), {.source = GameDefine::INSTANCE_SRC_ROLE, .flags = kHeroFlags});
    updateHeroCheckState();
}

void PanelDeckEditor::updateCardCheckState() {
    m_ScrollCards->addSelectChildList(m_deck.getList(m_part));
}

void PanelDeckEditor::updateHeroCheckState() {
    m_ScrollHeros->addSelectChildList(std::vector<int64_t>{m_deck.getHero()});
}

// Computed from the draft's ids on every call, with nothing cached, so the result is never behind
// an edit. Each of the single-value getters in the class runs all of this again; take the whole
// struct when several values are needed.
DeckTotals PanelDeckEditor::getTotals() const {
    const auto cards = DeckRules::loadCards(m_deck.getCards(), DeckRules::cardSourceOf(m_source));
    const auto artifacts = DeckRules::loadCards(m_deck.getArtifacts(), m_source, DECK_USAGE::Artifact);
    const auto hero = DeckRules::loadOwnHero(m_deck.getHero(), HandlerRole::getInstance()->getLevel());
    DeckTotals totals = DeckRules::sum(cards, artifacts, hero ? &*hero : nullptr);
    // The cost of a card is always that of the player's own.
    if (m_source != GameDefine::INSTANCE_SRC_ROLE)
        totals.cardCost =
            DeckRules::sum(DeckRules::loadCards(m_deck.getCards(), GameDefine::INSTANCE_SRC_ROLE), {}, nullptr)
                .cardCost;
    return totals;
}

std::string PanelDeckEditor::getCurrentCardsNum() const {
    const HandlerRole& role = *HandlerRole::getInstance();
    if (editsArtifacts())
        return tr("DECK_EDIT_ARTIFACT_NUM_#0_#1", HandlerCardsInfo::getInstance()->getArtifactNum(),
                  role.getArtifactLimit());
    return tr("DECK_EDIT_CARD_NUM_#0", role.getAllCardList().size(), role.getCardSoftUpperLimit());
}

std::string PanelDeckEditor::getCurrentHerosNum() const {
    const HandlerRole& role = *HandlerRole::getInstance();
    return tr("DECK_EDIT_HERO_NUM_#0", role.getAllHeroList().size(), role.getRuneSoftUpperLimit());
}

void PanelDeckEditor::updateRoleInfo() {
    m_totals.show(getTotals(), editsArtifacts(), HandlerRole::getInstance()->getCost());
    m_LblCardNum->setText(getCurrentCardsNum());
    m_LblHeroNum->setText(getCurrentHerosNum());
    const std::string artifactLock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::Artifacts);
    // Leaving the artifacts needs no unlock, so only the switch towards them carries the lock and
    // its text.
    if (editsArtifacts())
        DeckSwitchFace{"lobby_icon_a155", "PANEL_DECK_C_CARD_EDIT_BTN"}.applyTo(*m_BtnEdit);
    else
        DeckSwitchFace{"artifact_edit_icon", "PANEL_DECK_C_ARTIFACT_EDIT_BTN", artifactLock.empty(), artifactLock}
            .applyTo(*m_BtnEdit);
}

// Changes the draft alone. The open slots and the type lookup go along so that the draft can apply
// its limits, and the caller redraws when this returns true.
bool PanelDeckEditor::addCard(int64_t id) {
    return tellAddOutcome(m_deck.add(m_part, id, getOpenSlots(), artifactTypeOf));
}

bool PanelDeckEditor::removeCard(int64_t id) {
    return m_deck.remove(m_part, id);
}

// Empties only the part being edited; the other part and the hero stay. The result is true even if
// there was nothing to remove.
bool PanelDeckEditor::removeCardAll() {
    m_deck.removeAll(m_part);
    return true;
}

bool PanelDeckEditor::checkArtifactMax(int64_t id, const std::vector<int64_t>& artifacts) const {
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    const ArtifactGroupCheck check = qf::checkArtifactMax(id, artifacts, artifactTypeOf);
    alertGroupFull(check.fullType);
    return check.accepted;
}

PanelDeckEditor::SaveOutcome PanelDeckEditor::saveModified() {
    const HandlerRole& role = *HandlerRole::getInstance();
    const int costLimit = role.getCost();
    // The rules come before the test for changes, so a deck that breaks one is refused even when
    // nothing was edited. That can happen without an edit, as the cost limit is read afresh from
    // the role.
    switch (DeckRules::checkForSave(m_deck, getTotals(), costLimit)) {
    case DeckFault::NoCards: alert(tr("must at least 1 cards in your card slot")); return SaveOutcome::Refused;
    case DeckFault::NoHero: alert(tr("DECK_EDITOR_MISS_HERO")); return SaveOutcome::Refused;
    case DeckFault::CardCostOver: alert(tr("cost must lower than #0", costLimit)); return SaveOutcome::Refused;
    case DeckFault::ArtifactCostOver:
        alert(tr("PANEL_DECK_ARTIFACT_COST_NOT_ENOUGH_#0", costLimit));
        return SaveOutcome::Refused;
    case DeckFault::None: break;
    }
    // With nothing to send there will be no answer to wait for, so the view is asked for right
    // here.
    if (!m_deck.hasState(DeckDraft::Unsaved)) {
        showView();
        return SaveOutcome::Unchanged;
    }
    const CARDGROUP_INFO record = DeckRules::toRecord(m_deck, getOpenSlots(), role.getProfile().deckHeroSlots);
    if (m_source == GameDefine::INSTANCE_SRC_ROLE) {
        HandlerRole::requestEditCardGroup(record);
        ++m_savesAwaited;
    }
    // The defence deck takes only the hero and the cards, with ids narrowed to 32 bits. A false
    // from the hook means nothing was sent, so it is not counted; a count without an answer to
    // come would make this editor take the answer to another's save.
    if (m_source == GameDefine::INSTANCE_SRC_LOOT_PIECE &&
        hooks().saveDefence(m_deck.getHero(), StringUtilEx::convertIds<std::vector<int32_t>>(m_deck.getCards())))
        ++m_savesAwaited;
    platformLog(LogId::DeckSaveSent);
    return SaveOutcome::Sent;
}

// Goes by the part being edited when it is called. After a save that is the moment the answer
// arrives, not the moment of sending.
void PanelDeckEditor::showView() {
    dispatchEvent(editsArtifacts() ? PanelDeckEvent::SHOW_VIEW_ARTIFACT : PanelDeckEvent::SHOW_VIEW_CARD);
}

// Handles both the fail and the success event and tells them apart by the value, where 0 means
// accepted. An editor that awaits nothing, or whose deck has another source, ignores the report.
void PanelDeckEditor::onDeckEditorResult(const HandlerRoleEvent& event) {
    platformLog(LogId::DeckSaveAnswered);
    if (m_source != GameDefine::INSTANCE_SRC_ROLE || m_savesAwaited == 0)
        return;
    // A refusal is an answer too, so the count drops before the value is looked at: with 2 saves
    // under way, a refused first one leaves 1 awaited. The Changed mark is cleared only further
    // down, so a refusal leaves it as it was.
    --m_savesAwaited;
    if (event.value != 0) {
        alert(tr("save card group failed, failed Id=#0", event.value));
        return;
    }
    m_deck.setState(DeckDraft::Changed, false);
    showView();
    triggerTutorial("card_saved_#0", HandlerRole::getInstance()->getCost());
    platformLog(LogId::DeckSaveAccepted);
    platformLog(LogId::DeckSaved);
}

void PanelDeckEditor::onProtectPieceDeckEditorResult(int result) {
    // Each editor hears every answer; only the one that saved takes it.
    if (m_source != GameDefine::INSTANCE_SRC_LOOT_PIECE || m_savesAwaited == 0)
        return;
    --m_savesAwaited;
    // Acceptance has to be sorted out first, since the refusal table has no text for it.
    if (result != static_cast<int>(DefenceResult::Accepted)) {
        noticeResult(kDefenceRefusals, static_cast<DefenceResult>(result));
        return;
    }
    m_deck.setState(DeckDraft::Changed, false);
    showView();
}

// Redraws as little as the event calls for: new card data rebuilds the list, changed parameters
// refresh the items already in it, and the remaining events, such as a slot unlock, touch only the
// heads. The draft is not reloaded, so unsaved edits survive. The totals follow in each case
// because the cost limit may have moved.
void PanelDeckEditor::onRoleUpdate(const HandlerRoleEvent& event) {
    if (event.is(HandlerRoleEvent::CARDS_INFO_UPDATE)) {
        updateCurrentCards();
        updateCardList();
    } else if (event.is(HandlerRoleEvent::CARD_PARAM_UPDATED)) {
        m_ScrollCards->updateChildrenData();
    } else {
        updateCurrentCards();
    }
    updateRoleInfo();
}

// The awakened hero may stand both in the slot and in the list, so both are drawn again; the draft
// keeps the same id.
void PanelDeckEditor::onHeroUpdate() {
    updateCurrentHero();
    updateHeroList();
}

void PanelDeckEditor::onBtnCardChecked(const FastListEvent& event) {
    const IButtonCard* button = event.findItemOwner<IButtonCard>();
    if (!button)
        return;
    platformLog(LogId::DeckChoiceChecking);
    const int64_t id = button->getCardData().m_llInsId;
    // A card checked while the deck is full is refused by the add, which says why.
    if (!button->isChecked() && button->isToggleChecked()) {
        if (addCard(id))
            updateCurrentCards();
    } else if (removeCard(id)) {
        updateCurrentCards();
    }
    // Runs even when the add was refused. The player's click has already turned the toggle on, and
    // marking again from the draft brings it back in line with the deck.
    updateCardCheckState();
    updateRoleInfo();
    platformLog(LogId::DeckChoiceChecked);
}

void PanelDeckEditor::onBtnHeroChecked(const FastListEvent& event) {
    const IButtonHero* button = event.findItemOwner<IButtonHero>();
    if (!button)
        return;
    platformLog(LogId::DeckChoiceChecking);
    // Choosing replaces the hero outright. If the event comes from the hero already in the deck,
    // the same id is set again and the check state below restores its mark, so a click cannot
    // leave the deck without a hero.
    m_deck.setHero(button->getHeroData().m_nInstId);
    updateCurrentHero();
    updateHeroCheckState();
    updateRoleInfo();
    platformLog(LogId::DeckChoiceChecked);
}

void PanelDeckEditor::onBtnCardClicked(const FastListEvent& event) {
    if (const auto* button = event.getItem<IButtonCard>())
        openCardView(button->getCardData());
}

void PanelDeckEditor::onBtnHeroClicked(const FastListEvent& event) {
    if (const auto* button = event.getItem<IButtonHero>())
        openHeroView(button->getHeroData());
}

// Serves both the heads and the scroll list. The unload option is added only for a card in the
// part being edited, so a card looked at from the list without being in the deck does not offer
// it.
void PanelDeckEditor::openCardView(const CardData& card) {
    const bool isInDeck = m_deck.contains(m_part, card.m_llInsId);
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard | (isInDeck ? CardViewMode::Unload : 0U),
                                .onEvent = {this, &PanelDeckEditor::onCardUninstallClicked},
                                .flags = kCardFlags});
}

void PanelDeckEditor::openHeroView(const HeroData& hero) {
    MsgBoxHeroView::open(
        hero, {.mode = MsgBoxHeroView::MODE_OWN_HERO, .onEvent = {this, &PanelDeckEditor::onHeroUninstallClicked}});
}

void PanelDeckEditor::onCardUninstallClicked(const PanelCardViewEvent& event) {
    // The order matters: removeCard runs only for an uninstall event, and a card that was not
    // removed needs no redraw.
    if (!event.is(PanelCardViewEvent::CARD_UNINSTALL) || !removeCard(event.card.m_llInsId))
        return;
    updateCardCheckState();
    updateCurrentCards();
    updateRoleInfo();
}

void PanelDeckEditor::onHeroUninstallClicked(const PanelHeroViewEvent& event) {
    // The hero stays, and its report changes nothing of the deck.
    removeHero(event.hero.m_nInstId);
    updateCurrentHero();
    updateHeroCheckState();
    updateRoleInfo();
}

void PanelDeckEditor::onBtnFilterClicked() {
    // The visibility test keeps the hero menu out of artifact editing, where the tab bar is
    // hidden. Each menu starts from the choice stored for its kind, and its handler writes the new
    // one back.
    if (m_TbrEdit->isVisible() && m_TbrEdit->getCurrentTab() == HeroesTab) {
        MsgBoxFilterMenu::getInstance()->setupUi(
            {this, &PanelDeckEditor::onHeroMenuSelected}, m_choices.heroes,
            {.type = MsgBoxFilterMenu::FILTER_TYPE::Heroes, .towerTab = false, .usage = GameDefine::CARD_USAGE::Plain});
        MsgBoxFilterMenu::getInstance()->showModal();
    } else if (editsArtifacts()) {
        MsgBoxArtifactFilterMenu::getInstance()->setupUi({this, &PanelDeckEditor::onArtifactMenuSelected},
                                                         m_choices.artifacts);
        MsgBoxArtifactFilterMenu::getInstance()->showModal();
    } else {
        MsgBoxFilterMenu::getInstance()->setupUi(
            {this, &PanelDeckEditor::onCardMenuSelected}, m_choices.cards,
            {.type = MsgBoxFilterMenu::FILTER_TYPE::Cards, .towerTab = true, .usage = GameDefine::CARD_USAGE::Plain});
        MsgBoxFilterMenu::getInstance()->showModal();
    }
}

// A filter narrows what the list offers and leaves the draft alone: a card that is filtered out
// stays in the deck, so heads and totals need no redraw.
void PanelDeckEditor::onCardMenuSelected(const MsgBoxFilterMenuEvent& event) {
    platformLog(LogId::DeckFilterChosen);
    m_choices.cards = event.choice;
    updateCardList();
    platformLog(LogId::DeckFilterApplied);
}

void PanelDeckEditor::onHeroMenuSelected(const MsgBoxFilterMenuEvent& event) {
    platformLog(LogId::DeckFilterChosen);
    m_choices.heroes = event.choice;
    updateHeroList();
    platformLog(LogId::DeckFilterApplied);
}

// Artifacts are listed in the same scroll list as cards, so this goes through updateCardList as
// well.
void PanelDeckEditor::onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event) {
    platformLog(LogId::DeckFilterChosen);
    m_choices.artifacts = event.choice;
    updateCardList();
    platformLog(LogId::DeckFilterApplied);
}

void PanelDeckEditor::onBtnUnLoadAllClicked() {
    removeCardAll();
    updateCardCheckState();
    updateCurrentCards();
    // The totals follow, or the emptied deck would still show what it cost.
    updateRoleInfo();
}

// Switches the part without reloading. The draft holds cards and artifacts side by side, so
// unsaved edits to either survive going back and forth.
void PanelDeckEditor::onBtnEditClicked() {
    m_part = editsArtifacts() ? DECK_USAGE::Card : DECK_USAGE::Artifact;
    m_TbrEdit->setVisible(!editsArtifacts());
    // The artifacts have no hero tab, so the cards tab is selected for both directions before
    // everything is redrawn.
    m_TbrEdit->selectTab(CardsTab);
    updateAll();
}

} // namespace qf
