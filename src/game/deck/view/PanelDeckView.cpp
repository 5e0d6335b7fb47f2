/*
 * Draws a saved deck from HandlerRole, for the group in m_groupId and the source in m_source,
 * without keeping a copy of it. updateUi is the one drawing path: it stores the group, then
 * redraws the places, the hero, the totals and the buttons, and refresh repeats it for the same
 * group. m_mode selects whether the places show cards or artifacts. Model events, closed dialogs
 * and the view switch all end in refresh, while the edit buttons only raise a PanelDeckEvent and
 * leave the change of screen to its listener.
 */
#include "game/deck/view/PanelDeckView.h"

#include "base/StringBuilder.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelDeckEvent.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/view/MsgBoxRoleInfo.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;
using GameDefine::DECK_USAGE;
using LogId = PlatformLogUtil::LOGIN_LOG_ID;

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr uint32_t kHeroFlags = HeroDisplay::Usual | HeroDisplay::AwakeningEffect;

// An empty place comes in two forms, 0 and RoleDecks::kNoArtifact, and both have to be ruled out
// before an id is loaded.
bool isInstance(int64_t id) {
    return id != 0 && id != RoleDecks::kNoArtifact;
}

} // namespace

bool PanelDeckView::postAttachedFromXml() {
    for (int index = 0; Slot & slot : m_slots) {
        // The index goes into the window name, so the first pass binds m_PanelSlot0, and the
        // position in m_slots equals the place's index in the deck.
        slot.panel = bind(formatText("m_GridCards/m_PanelSlot#0", index++));
        slot.m_BtnCard = slot.panel->bind<ButtonCard>("m_BtnCard");
        slot.m_PicLock = slot.panel->bind<Picture>("m_PicLock");
        slot.m_LblLevel = slot.panel->bind<RichLabel>("m_LblLevel");
        // The place's "+" is the view's, whose clicks it takes: it opens the editor, whether the place is open or not.
        slot.m_BtnEditDeck = slot.panel->bind<Button>("m_BtnEditDeck");
        slot.m_BtnEditDeck->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelDeckView::onBtnEditClicked);
        slot.m_Sprite = slot.panel->bind<Sprite>("m_Sprite");
        // The handler captures a copy of this pointer, because the loop's slot reference is gone
        // by the time of a click.
        ButtonCard* button = slot.m_BtnCard;
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, button] { onBtnCardClicked(*button); });
    }
    m_totals.bind(*this);
    m_BtnHero = bindButton<ButtonHero>("m_BtnHero", &PanelDeckView::onBtnHeroClicked);
    m_BtnEdit = bindButton("m_BtnEdit", &PanelDeckView::onBtnEditClicked);
    m_BtnView = bindButton("m_BtnView", &PanelDeckView::onBtnViewClicked);
    m_BtnEquipView = bindButton("m_BtnEquipView", &PanelDeckView::onBtnEquipViewClicked);
    return true;
}

bool PanelDeckView::setVisible(bool visible) {
    const bool changed = Panel::setVisible(visible);
    // Cleared before either outcome: hiding ends the listening, and showing an already visible
    // panel does not register the same handlers twice.
    m_modelListeners.clear();
    if (!visible)
        return changed;
    m_modelListeners.listen(*HandlerRole::getInstance(),
                            {HandlerRoleEvent::CARD_PARAM_UPDATED, HandlerRoleEvent::CARDS_INFO_UPDATE,
                             HandlerRoleEvent::CARD_GROUP_UPDATE, HandlerRoleEvent::CARD_SLOT_UNLOCK,
                             HandlerRoleEvent::ROLE_INFO_UPDATE},
                            &PanelDeckView::onRoleUpdate);
    m_modelListeners.listen(*HandlerCardsInfo::getInstance(), HandlerCardsInfoEvent::HERO_AWAKEN,
                            &PanelDeckView::refresh);
    // The model may have changed while nothing was listening, so the deck is read again on each
    // showing.
    refresh();
    return changed;
}

// The group is stored first because the steps below read m_groupId, as does each later refresh.
void PanelDeckView::updateUi(int groupId) {
    m_groupId = groupId;
    updateSlots();
    updateHero();
    m_totals.show(getTotals(), showsArtifacts(), HandlerRole::getInstance()->getCost());
    updateButtons();
}

// Collects the filled places in order and closes the gaps: ids 7, 0, 9 become 7, 9. A position in
// the result is therefore not a place index, which is why updateSlots reads the places itself.
DeckRules::Ids PanelDeckView::getIds(bool ofArtifacts, INSTANCE_SRC source) const {
    const HandlerRole& role = *HandlerRole::getInstance();
    DeckRules::Ids ids;
    for (int index = 0; index < DeckRules::kMaxSlots; ++index) {
        const int64_t id = ofArtifacts ? role.getArtifactInsIdByIndex(index, m_groupId, source)
                                       : role.getCardInsIdByIndex(index, m_groupId, source);
        if (isInstance(id))
            ids.push_back(id);
    }
    return ids;
}

DeckTotals PanelDeckView::getTotals() const {
    const HandlerRole& role = *HandlerRole::getInstance();
    const auto cards = DeckRules::loadCards(getIds(false, m_source), DeckRules::cardSourceOf(m_source));
    const auto artifacts = DeckRules::loadCards(getIds(true, m_source), m_source, DECK_USAGE::Artifact);
    // The hero is optional; without one the sum receives a null pointer and covers the cards and
    // artifacts alone.
    const auto hero = DeckRules::loadOwnHero(role.getHeroInstIdByIndex(0, m_groupId, m_source), role.getLevel());
    DeckTotals totals = DeckRules::sum(cards, artifacts, hero ? &*hero : nullptr);
    // Which artifacts count for the cost is read from the player's own deck.
    if (m_source != GameDefine::INSTANCE_SRC_ROLE) {
        const auto own =
            DeckRules::loadCards(getIds(true, GameDefine::INSTANCE_SRC_ROLE), m_source, DECK_USAGE::Artifact);
        // Only the artifact cost is taken from this second sum; power, attack and HP keep the
        // values of the deck on show.
        totals.artifactCost = DeckRules::sum({}, own, nullptr).artifactCost;
    }
    return totals;
}

// Follows the mode, so the same deck can report a different cost after the view is switched.
int PanelDeckView::getTotalCost() const {
    const DeckTotals totals = getTotals();
    return showsArtifacts() ? totals.artifactCost : totals.cardCost;
}

void PanelDeckView::updateSlots() {
    const HandlerRole& role = *HandlerRole::getInstance();
    // The number of open places comes from the player's profile, not from the deck, so a place can
    // be open and still empty.
    const int openSlots = role.getProfile().deckCardSlots;
    const DECK_USAGE usage = showsArtifacts() ? DECK_USAGE::Artifact : DECK_USAGE::Card;
    for (int index = 0; Slot & slot : m_slots) {
        const int64_t id = showsArtifacts() ? role.getArtifactInsIdByIndex(index, m_groupId, m_source)
                                            : role.getCardInsIdByIndex(index, m_groupId, m_source);
        slot.m_BtnCard->setVisible(isInstance(id));
        if (CardData card; isInstance(id) && card.initWithCardInsId(id, true, DeckRules::cardSourceOf(m_source), usage))
            slot.m_BtnCard->setCardData(card, CARD_SIZE::Combat, kCardFlags);
        showSlotLock(index, openSlots, *slot.m_PicLock, *slot.m_LblLevel);
        ++index;
    }
}

void PanelDeckView::updateHero() {
    const HandlerRole& role = *HandlerRole::getInstance();
    const int heroId = role.getHeroInstIdByIndex(0, m_groupId, m_source);
    m_BtnHero->setVisible(isInstance(heroId));
    if (const auto hero = DeckRules::loadOwnHero(heroId, role.getLevel()))
        m_BtnHero->setHeroData(*hero, CARD_SIZE::Combat, kHeroFlags);
}

void PanelDeckView::updateButtons() {
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    // All three conditions are needed: the function is open to the player, the feature is switched
    // on, and cards are on show.
    m_BtnEquipView->setVisible(locks.isOpen(E_FUNCTION_ID::Equipment) && isFeatureOn(Feature::Equip) &&
                               !showsArtifacts());
    const std::string artifactLock = locks.checkFunctionLock(E_FUNCTION_ID::Artifacts);
    const DeckSwitchFace toCards{"lobby_icon_a155", "PANEL_DECK_C_CARD_VIEW_BTN", true, artifactLock};
    // An empty lock text means that artifacts are open, so the same string both enables the button
    // and supplies its explanation.
    const DeckSwitchFace toArtifacts{"artifact_edit_icon", "PANEL_DECK_C_ARTIFACT_VIEW_BTN", artifactLock.empty(),
                                     artifactLock};
    if (showsArtifacts()) {
        toCards.applyTo(*m_BtnView);
        DeckSwitchFace{"artifact_edit_icon", "PANEL_DECK_C_ARTIFACT_EDIT_BTN", artifactLock.empty(), artifactLock}
            .applyTo(*m_BtnEdit);
    } else {
        toArtifacts.applyTo(*m_BtnView);
        DeckSwitchFace{"lobby_icon_a155", "PANEL_DECK_C_CARD_EDIT_BTN"}.applyTo(*m_BtnEdit);
    }
}

void PanelDeckView::onSoltUnLockEff() {
    // Taking the count and zeroing it in one step makes the effect play once for an unlock,
    // however often this is called.
    const int opened = std::exchange(m_unlockedSlots, 0);
    if (opened < 1 || opened >= DeckRules::kMaxSlots)
        return;
    // The stored value is a count, while the array starts at 0: with 3 places open, the effect
    // runs on m_slots[2].
    Sprite& effect = *m_slots[opened - 1].m_Sprite;
    effect.setVisible(true);
    effect.setSpriteState(Sprite::HiddenWhenStopped, true);
    effect.start(1);
}

// An unlock is only remembered here, for onSoltUnLockEff to play later; the other events redraw
// the deck at once.
void PanelDeckView::onRoleUpdate(const HandlerRoleEvent& event) {
    if (event.is(HandlerRoleEvent::CARD_SLOT_UNLOCK))
        m_unlockedSlots = event.value;
    else
        refresh();
}

void PanelDeckView::onBtnCardClicked(const ButtonCard& button) {
    platformLog(LogId::DeckCardViewChosen);
    MsgBoxCardView::open(
        button.getCardData(),
        {.mode = CardViewMode::OwnCard, .onEvent = {this, &PanelDeckView::onCardCallBackClicked}, .flags = kCardFlags});
    platformLog(LogId::DeckCardViewOpened);
}

void PanelDeckView::onBtnHeroClicked() {
    MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_OWN_HERO,
                                                    .onEvent = {this, &PanelDeckView::onHeroCallBackclicked}});
}

// Serves the edit button and the "+" of each place, so both lead to the editor of the part on
// show.
void PanelDeckView::onBtnEditClicked() {
    dispatchEvent(showsArtifacts() ? PanelDeckEvent::SHOW_EDITOR_ARTIFACT : PanelDeckEvent::SHOW_EDITOR_CARD);
}

// Unlike editing, this switch stays inside the panel: it flips the mode and redraws, without
// raising an event.
void PanelDeckView::onBtnViewClicked() {
    m_mode = showsArtifacts() ? DECK_MODE_TYPE::ViewCards : DECK_MODE_TYPE::ViewArtifacts;
    refresh();
}

void PanelDeckView::onBtnEquipViewClicked() {
    // The current screen is removed before the profile opens, and the tab is selected before it is
    // shown.
    ScreenMgr::getInstance()->popScreen();
    MsgBoxRoleInfo& profile = *MsgBoxRoleInfo::getInstance();
    profile.selectTab(MsgBoxRoleInfo::EquipmentTab);
    profile.showModal();
}

} // namespace qf
