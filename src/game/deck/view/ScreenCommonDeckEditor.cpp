/*
 * Edits a draft of a deck for the game mode in m_source and reports the result to the caller on
 * exit. setupUi fills m_deck, then draws the places, the hero, the choice lists and the title from
 * it. Handlers change the draft first and redraw from it afterwards, so the draft, not the
 * widgets, decides what is chosen. m_part selects whether cards or artifacts are being edited, and
 * isCanSave tells whether the deck may be altered. Leaving goes through m_exit, whose reason
 * onPostExitScreen turns into the event passed to m_onClosed.
 */
#include "game/deck/view/ScreenCommonDeckEditor.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ArtifactGroups.h"
#include "game/deck/view/DeckFlags.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

#include <algorithm>

namespace qf {
namespace {

using GameDefine::INSTANCE_SRC;
using namespace DeckFaces;

/// How the deck of each source shows: in its places, in the list to choose from, and for the heroes.
constexpr DeckFlags kFlags[] = {
    {GameDefine::INSTANCE_SRC_CRUSADE, kRevivableCards, kRevivableCards, kRevivableHeroes},
    {GameDefine::INSTANCE_SRC_LEGION_SHIP, kMortalCards, kMortalCards, kMortalHeroes},
    {GameDefine::INSTANCE_SRC_LEGION_BATTLE, kMortalCards, kMortalCards, kMortalHeroes},
    {GameDefine::INSTANCE_SRC_WAR, kWounds, kCurableCards, kCurableHeroes},
    {GameDefine::INSTANCE_SRC_LEGION_NEW_WAR, kWounds, kCurableCards, kCurableHeroes},
    {GameDefine::INSTANCE_SRC_PVP_GODS, kGodsCards, kGodsCards, kOwnHeroes},
};

/// The word of each mode above its deck, and the order in which it lists its copies when it has one of its own.
struct ModeTip {
    INSTANCE_SRC source;
    std::string_view key;
    std::optional<GameDefine::CARD_ORDER> order;
};

// INSTANCE_SRC_PVP_GODS has display flags above but no row here, so showTip leaves the
// introduction hidden for it.
constexpr ModeTip kTips[] = {
    {GameDefine::INSTANCE_SRC_CRUSADE, "CRUSADE_DECK_TIP", {}},
    {GameDefine::INSTANCE_SRC_LEGION_SHIP, "LEGION_DECK_TIP", GameDefine::CARD_ORDER::HpDescending},
    {GameDefine::INSTANCE_SRC_LEGION_BATTLE, "LEGION_DECK_TIP", GameDefine::CARD_ORDER::HpDescending},
    {GameDefine::INSTANCE_SRC_WAR, "WAR_DECK_TIP", {}},
    {GameDefine::INSTANCE_SRC_LEGION_NEW_WAR, "NEWWAR_DECK_TIP", GameDefine::CARD_ORDER::HpAscending},
};

/// The modes whose copies fall, rise and are cured while the deck is edited.
bool hasMortalCopies(INSTANCE_SRC source) {
    // This compares enum positions, so it depends on the order of INSTANCE_SRC: a source inserted
    // between these two would count as mortal without any change here.
    return source >= GameDefine::INSTANCE_SRC_CRUSADE && source <= GameDefine::INSTANCE_SRC_LEGION_NEW_WAR;
}

/// The guild's modes, which have a title of their own.
bool isGuildMode(INSTANCE_SRC source) {
    return source == GameDefine::INSTANCE_SRC_LEGION_SHIP || source == GameDefine::INSTANCE_SRC_LEGION_BATTLE;
}

} // namespace

// Yields null when ScreenMgr finds no such screen, so callers have to check the result.
PanelCommonDeckEditor* PanelCommonDeckEditor::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCommonDeckEditor>();
    return screen ? &screen->panel() : nullptr;
}

bool PanelCommonDeckEditor::postAttachedFromXml() {
    auto* titleBar = bind<PanelTitleBar>("m_TitleBar");
    titleBar->setTitle("COMMON_DECK_EDITOR_TITLE");
    titleBar->setOnReturn({this, &PanelCommonDeckEditor::onBtnReturnClicked});
    m_PicIntroduction = bind<Picture>("m_PicIntroduction");
    m_RichLabel = m_PicIntroduction->bind<RichLabel>("m_RichLabel");
    // Registered once, at its laid-out place, so that showTip can put the picture back before the
    // next introduction runs.
    m_tipPlace.addWindow(m_PicIntroduction);

    IWindow& editor = *bind("m_PanelDeckEditor");
    m_PanelTitleLegion = editor.bind("m_PanelTitleLegion");
    m_PanelTreasure = m_PanelTitleLegion->bind("m_PanelTreasure");
    m_PanelDuration = m_PanelTitleLegion->bind("m_PanelDuration");
    m_LblTreasure = m_PanelTreasure->bind<RichLabel>("m_LblTreasure");
    m_LblDuration = m_PanelDuration->bind<RichLabel>("m_LblDuration");
    m_LblLegionPower = m_PanelTitleLegion->bind<RichLabel>("m_PanelPower/m_LblPower");
    m_LblLegionCost = m_PanelTitleLegion->bind<RichLabel>("m_PanelCost/m_LblCost");
    m_PanelTitleCommon = editor.bind("m_PanelTitleCommon");
    // The guild's title explains its figures; the common one shows them bare.
    m_totals.bind(*m_PanelTitleCommon, DeckTotalsRow::Tips::Omitted);

    // The handler reads m_BtnHero at the click, not at binding, so it opens the hero that the
    // button shows at that moment.
    m_BtnHero = editor.bindButton<ButtonHero>("m_BtnHero", [this] { openHeroView(m_BtnHero->getHeroData()); });
    m_heads.bind(*editor.bind("m_GridCards"), {this, &PanelCommonDeckEditor::openCardView});
    m_lists.bind(editor);
    // The options are built at each click, so the filter matches the part being edited at that
    // time.
    editor.bindButton("m_BtnFilter", [this] {
        m_lists.openFilter(*this, {.ofArtifacts = editsArtifacts(),
                                   .towerTab = true,
                                   .onCardsChosen = {this, &PanelCommonDeckEditor::updateCardList},
                                   .onHeroesChosen = {this, &PanelCommonDeckEditor::updateHeroList}});
    });
    m_BtnSave = editor.bindButton("m_BtnSave", [this] { onBtnSaveClicked(); });
    m_BtnUnLoadAll = editor.bindButton("m_BtnUnLoadAll", [this] { onBtnUnLoadAllClicked(); });
    m_BtnEdit = editor.bindButton("m_BtnEdit", [this] { onBtnEditClicked(); });
    // The lists tell two gestures apart: checking an item changes the draft, while clicking it
    // only opens its details.
    m_lists.cards().registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelCommonDeckEditor::onBtnCardChecked);
    m_lists.cards().registerEvent(FastListEvent::BUTTON_CLICKED, this, [this](const FastListEvent& event) {
        if (const auto* button = event.getItem<IButtonCard>())
            openCardView(button->getCardData());
    });
    m_lists.heroes().registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelCommonDeckEditor::onBtnHeroChecked);
    m_lists.heroes().registerEvent(FastListEvent::BUTTON_CLICKED, this, [this](const FastListEvent& event) {
        if (const auto* button = event.getItem<IButtonHero>())
            openHeroView(button->getHeroData());
    });
    // The order of the player's own, until a mode asks for its own.
    m_lists.choices().cards.order = GameDefine::CARD_ORDER::HpDescending;
    m_lists.choices().heroes.order = GameDefine::CARD_ORDER::HpDescending;
    return true;
}

// Starts an editing session. The order of steps matters: the source decides how copies are loaded,
// the draft must be filled before its hero can be judged, and showTip may set the sort order that
// the lists are then filled with.
void PanelCommonDeckEditor::setupUi(const CommonDeckSetup& setup) {
    m_source = setup.source;
    m_groupId = setup.groupId;
    m_onClosed = setup.onClosed;
    m_exit.begin();
    m_part = DECK_USAGE::Card;
    m_BtnEdit->setVisible(setup.showsArtifactSwitch);

    Ids artifacts;
    // Ids that cannot be loaded for this source are dropped; the rest keep the caller's order.
    std::ranges::copy_if(setup.artifacts, std::back_inserter(artifacts), [&](int64_t id) {
        CardData artifact;
        return artifact.initWithCardInsId(id, true, m_source, DECK_USAGE::Artifact);
    });
    // The fallen stay out of the deck.
    Ids cards;
    // HP is read only once the copy has loaded. Of three loadable cards with HP 120, 0 and 35, the
    // first and the third enter the draft.
    std::ranges::copy_if(setup.cards, std::back_inserter(cards), [&](int64_t id) {
        CardData card;
        return card.initWithCardInsId(id, true, m_source) && card.m_iHp > 0;
    });
    // A negative group becomes 0 in the draft only. With -1, the draft holds group 0 while
    // m_groupId stays -1 for the lists and the troop lock.
    m_deck.load(std::max(m_groupId, 0), std::move(cards), std::move(artifacts), setup.hero);
    // loadHero takes its id from the draft, so the draft is loaded first, then loaded again
    // without a hero if this one cannot be found or has no HP left.
    const auto hero = loadHero();
    if (!hero || hero->m_nHp <= 0)
        m_deck.load(m_deck.getGroupId(), m_deck.getCards(), m_deck.getArtifacts(), DeckDraft::kNoHeroEither);
    m_BtnSave->bind<Picture>("m_Picture")->setVisible(true);
    m_lists.tabs().selectTab(DeckChoiceLists::CardsPage);
    showTip();

    updateCurrentCards();
    updateCurrentHero();
    updateCardList();
    updateHeroList();
    updateRoleInfo();
    m_care.start(m_source,
                 {.onUpdate = {this, &PanelCommonDeckEditor::onCardListUpdate},
                  .onTick = {this,
                             [this] {
                                 // While artifacts are edited the shared card list holds
                                 // artifacts, so the periodic refresh is skipped.
                                 if (!editsArtifacts())
                                     DeckCare::refresh(m_lists.cards(), m_lists.heroes(), isCanSave());
                             }}},
                 hasMortalCopies(m_source));
}

void PanelCommonDeckEditor::showTip() {
    // An earlier introduction may have moved or altered the picture, so the next one has to start
    // from the recorded state.
    m_tipPlace.restoreProps(m_PicIntroduction);
    // Hidden by default: a source without a tip, or a picture whose action does not load, then
    // shows nothing.
    m_PicIntroduction->setVisible(false);
    const auto* tip = std::ranges::find(kTips, m_source, &ModeTip::source);
    if (tip == std::end(kTips))
        return;
    m_RichLabel->setText(tr(tip->key));
    if (tip->order) {
        // Cards and heroes share the order. It takes effect when setupUi fills the lists, which
        // happens after this call.
        m_lists.choices().cards.order = *tip->order;
        m_lists.choices().heroes.order = *tip->order;
    }
    if (ActionPtr action = ActionParser::getInstance()->loadFromWindow(m_PicIntroduction)) {
        m_PicIntroduction->setVisible(true);
        ActionMgr::getInstance()->runAction(std::move(action));
    }
}

// Only INSTANCE_SRC_LEGION_NEW_WAR can lock a deck, through the hook for its group. The answer
// governs the list toggles, the save and unload buttons, and whether leaving asks for
// confirmation.
bool PanelCommonDeckEditor::isCanSave() const {
    return m_source != GameDefine::INSTANCE_SRC_LEGION_NEW_WAR || !hooks.isTroopLocked(m_groupId);
}

DeckFlags PanelCommonDeckEditor::getFlags() const {
    return findDeckFlags(kFlags, m_source);
}

int PanelCommonDeckEditor::getOpenSlots() const {
    return HandlerRole::getInstance()->getProfile().deckCardSlots;
}

// The hook's level replaces the player's when it gives one. For a player of level 60, a hook
// answer of 55 loads the hero at 55, and an empty answer keeps 60.
std::optional<HeroData> PanelCommonDeckEditor::loadHero() const {
    int level = HandlerRole::getInstance()->getLevel();
    if (m_source == GameDefine::INSTANCE_SRC_LEGION_NEW_WAR && m_deck.hasHero())
        level = hooks.getTroopHeroLevel(m_deck.getHero()).value_or(level);
    return DeckRules::loadHero(m_deck.getHero(), level, m_source);
}

// The draft decides whether the copy fits the open places and asks the callback for an artifact's
// type when it needs one. The returned bool tells the caller whether the places have to be
// redrawn.
bool PanelCommonDeckEditor::addCard(int64_t id) {
    const INSTANCE_SRC source = m_source;
    const int slots = getOpenSlots();
    return tellAddOutcome(
        m_deck.add(m_part, id, slots, [source](int64_t artifact) { return artifactTypeIn(source, artifact); }));
}

bool PanelCommonDeckEditor::removeCard(int64_t id) {
    return m_deck.remove(m_part, id);
}

// Acts on the part in m_part alone, so unloading while artifacts are edited does not unload the
// cards.
bool PanelCommonDeckEditor::removeCardAll() {
    m_deck.removeAll(m_part);
    return true;
}

DeckTotals PanelCommonDeckEditor::getTotals() const {
    const auto cards = DeckRules::loadCards(m_deck.getCards(), m_source);
    const auto hero = loadHero();
    DeckTotals totals = DeckRules::sum(
        cards, DeckRules::loadCards(m_deck.getArtifacts(), m_source, DECK_USAGE::Artifact), hero ? &*hero : nullptr);
    // In God Ruins a card brings only what its gems add.
    if (m_source == GameDefine::INSTANCE_SRC_PVP_GODS) {
        // The summed HP is replaced, not adjusted. A hero with 1000 HP and two cards whose gems
        // add 50 and 0 give 1050; without a hero the count starts at 0. Power, attack and costs
        // keep their summed values.
        totals.hp = hero ? hero->m_nHp : 0;
        for (const CardData& card : cards)
            totals.hp += card.getGemHp();
    }
    return totals;
}

int PanelCommonDeckEditor::getTotalTreasure() const {
    const HandlerCommon& common = *HandlerCommon::getInstance();
    int treasure = 0;
    // The configuration counts stars from 0, so a card with 3 stars reads the entry formatted with
    // 2. The last argument is the fallback, so an absent entry adds nothing.
    for (const CardData& card : DeckRules::loadCards(m_deck.getCards(), m_source))
        treasure += common.m_globalCfg.getInt(
            HandlerCommon::formatGlobalCfgKey(GlobalCfg::GuildBattleCardTreasure, card.m_iStar - 1), 0);
    // The hero is taken from the button rather than the draft, so updateCurrentHero has to run
    // before updateRoleInfo, or the treasure would still describe the previous hero.
    if (m_BtnHero->isVisible())
        treasure += common.m_globalCfg.getInt(
            HandlerCommon::formatGlobalCfgKey(GlobalCfg::GuildBattleHeroTreasure, m_BtnHero->getHeroData().m_nStar - 1),
            0);
    return treasure;
}

void PanelCommonDeckEditor::updateCurrentCards() {
    m_heads.show(m_deck.getList(m_part), m_source, m_part, getFlags().heads);
}

void PanelCommonDeckEditor::updateCurrentHero() {
    // Hiding first leaves the button hidden when no hero loads, and getTotalTreasure relies on
    // that visibility.
    m_BtnHero->setVisible(false);
    if (const auto hero = loadHero()) {
        m_BtnHero->setHeroData(*hero, GameDefine::CARD_SIZE::Combat, getFlags().heroes);
        m_BtnHero->setVisible(true);
    }
}

void PanelCommonDeckEditor::updateCardList() {
    CardFastList& list = m_lists.cards();
    const Ids ids =
        editsArtifacts() ? m_lists.choices().listArtifacts() : m_lists.choices().listCards(m_source, m_groupId);
    list.m_eDeckUsage = m_part;
    // With toggling disabled, a locked deck can still be looked through but not changed.
    list.addChildList(ids, {.source = m_source, .flags = getFlags().cards, .toggleEnabled = isCanSave()});
    m_BtnSave->setVisible(isCanSave());
    m_BtnUnLoadAll->setVisible(isCanSave());
    // The checks come from the draft and are applied after the list has received its new ids.
    updateCardCheckState();
    m_care.watch(list);
}

void PanelCommonDeckEditor::updateHeroList() {
    HeroFastList& list = m_lists.heroes();
    list.addChildList(m_lists.choices().listHeroes(m_source, m_groupId),
                      {.source = m_source, .flags = getFlags().heroes, .toggleEnabled = isCanSave()});
    updateHeroCheckState();
    m_care.watch(list);
}

void PanelCommonDeckEditor::updateCardCheckState() {
    m_lists.cards().addSelectChildList(m_deck.getList(m_part));
}

void PanelCommonDeckEditor::updateHeroCheckState() {
    // The list accepts several ids, but a deck has a single hero, so the id is wrapped in a vector
    // of one.
    m_lists.heroes().addSelectChildList(std::vector<int64_t>{m_deck.getHero()});
}

// Recomputes the figures from the draft instead of adjusting the old ones. Handlers therefore call
// it last, after the draft and the hero button are up to date.
void PanelCommonDeckEditor::updateRoleInfo() {
    const HandlerRole& role = *HandlerRole::getInstance();
    const DeckTotals totals = getTotals();
    const int costLimit = role.getCost();
    m_totals.show(totals, editsArtifacts(), costLimit);
    const bool isGuild = isGuildMode(m_source);
    // One of the two titles is visible at a time, though the figures of both are filled in on each
    // call.
    m_PanelTitleLegion->setVisible(isGuild);
    m_PanelTitleCommon->setVisible(!isGuild);
    m_LblLegionPower->setInt(totals.power);
    m_LblLegionPower->setTip(
        tr("zhan dou li:#0\n gao zhan dou li de yi fang zai zhan dou zhong xian chu shou", totals.power));
    m_LblLegionCost->setText(
        DeckRules::getCostString(editsArtifacts() ? totals.artifactCost : totals.cardCost, costLimit));
    // The tip quotes the label's own text, so it has to be set after the cost string above.
    m_LblLegionCost->setTip(
        tr("tong yu le:#0 \n mei shang cang yi zhang shui cong,dou xu yao xiao hao yi ding tong yu li",
           m_LblLegionCost->getText()));
    // The two guild sources share a title, but only the ship carries treasure; for
    // INSTANCE_SRC_LEGION_BATTLE both panels are hidden.
    const bool carriesTreasure = m_source == GameDefine::INSTANCE_SRC_LEGION_SHIP;
    m_PanelTreasure->setVisible(carriesTreasure);
    m_PanelDuration->setVisible(carriesTreasure);
    if (carriesTreasure) {
        const int treasure = getTotalTreasure();
        m_LblTreasure->setInt(treasure);
        m_LblTreasure->setTip(tr("LEGION_DECK_TREASURE_TIP_#0", treasure));
        const std::string duration = TimeUtil::getTimeDurationStringHMS(
            HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildBattleShippingTime));
        m_LblDuration->setText(duration);
        m_LblDuration->setTip(tr("LEGION_DECK_SHIPPING_TIME_TIP_#0", duration));
    }

    m_lists.cardCount().setText(
        editsArtifacts() ? tr("DECK_EDIT_ARTIFACT_NUM_#0_#1", HandlerCardsInfo::getInstance()->getArtifactNum(),
                              role.getArtifactLimit())
                         : tr("DECK_EDIT_CARD_NUM_#0", role.getAllCardList().size(), role.getCardSoftUpperLimit()));
    m_lists.heroCount().setText(
        tr("DECK_EDIT_HERO_NUM_#0", role.getAllHeroList().size(), role.getRuneSoftUpperLimit()));
    const std::string artifactLock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::Artifacts);
    m_lists.tabs().setVisible(!editsArtifacts());
    if (editsArtifacts())
        DeckSwitchFace{"artifact_edit_icon", "PANEL_DECK_C_CARD_EDIT_BTN"}.applyTo(*m_BtnEdit);
    else
        DeckSwitchFace{"lobby_icon_a155", "PANEL_DECK_C_ARTIFACT_EDIT_BTN", artifactLock.empty(), artifactLock}.applyTo(
            *m_BtnEdit);
}

void PanelCommonDeckEditor::onBtnCardChecked(const FastListEvent& event) {
    // An event that cannot be traced to a card button is ignored, without touching the draft.
    const IButtonCard* button = event.findItemOwner<IButtonCard>();
    if (!button)
        return;
    const int64_t id = button->getCardData().m_llInsId;
    // A card checked while the deck is full is refused by the add, which says why.
    if (!button->isChecked() && button->isToggleChecked()) {
        if (addCard(id))
            updateCurrentCards();
    } else if (removeCard(id)) {
        updateCurrentCards();
    }
    // Runs even when the add or the removal failed: the list has already reacted to the toggle,
    // and this sets its checks back to what the draft holds.
    updateCardCheckState();
    updateRoleInfo();
}

void PanelCommonDeckEditor::onBtnHeroChecked(const FastListEvent& event) {
    const IButtonHero* button = event.findItemOwner<IButtonHero>();
    if (!button)
        return;
    // There is no branch for unchecking. Toggling the current hero off chooses the same hero
    // again, and updateHeroCheckState restores the check.
    m_deck.setHero(button->getHeroData().m_nInstId);
    updateCurrentHero();
    updateHeroCheckState();
    updateRoleInfo();
}

void PanelCommonDeckEditor::openCardView(const CardData& card) {
    // Unloading is offered only for a copy that is in the part being edited, and only while the
    // deck may be altered.
    const bool mayUnload = m_deck.contains(m_part, card.m_llInsId) && isCanSave();
    // The guild's copies lead nowhere else.
    const uint32_t leads = isGuildMode(m_source) ? 0U : CardViewMode::Navigate;
    // The two permissions are combined as bits: a guild card outside the deck gets 0, and one
    // inside an unlocked deck gets Unload alone.
    MsgBoxCardView::open(card, {.mode = leads | (mayUnload ? CardViewMode::Unload : 0U),
                                .onEvent = {this, &PanelCommonDeckEditor::onCardUninstallClicked},
                                .flags = kOwnCards});
}

void PanelCommonDeckEditor::openHeroView(const HeroData& hero) {
    const bool isWarCopy =
        m_source == GameDefine::INSTANCE_SRC_WAR || m_source == GameDefine::INSTANCE_SRC_LEGION_NEW_WAR;
    // Masking out one bit keeps the remaining abilities of the own-hero view but withholds
    // awakening, while war copies can only be viewed.
    MsgBoxHeroView::open(hero, {.mode = isWarCopy ? MsgBoxHeroView::MODE_VIEW
                                                  : MsgBoxHeroView::MODE_OWN_HERO & ~MsgBoxHeroView::MODE_AWAKEN,
                                .onEvent = {this, &PanelCommonDeckEditor::onHeroUninstallClicked}});
}

void PanelCommonDeckEditor::onCardUninstallClicked(const PanelCardViewEvent& event) {
    // The removal is tried only for CARD_UNINSTALL, thanks to the short-circuit, so other events
    // of the card view leave the draft alone. If nothing was removed, nothing is redrawn.
    if (!event.is(PanelCardViewEvent::CARD_UNINSTALL) || !removeCard(event.card.m_llInsId))
        return;
    updateCardCheckState();
    updateCurrentCards();
    updateRoleInfo();
}

void PanelCommonDeckEditor::onHeroUninstallClicked(const PanelHeroViewEvent& event) {
    if (!event.is(PanelHeroViewEvent::HERO_UNINSTALL) || !removeHero(event.hero.m_nInstId))
        return;
    m_deck.setHero(DeckDraft::kNoHeroEither);
    updateHeroCheckState();
    updateCurrentHero();
    updateRoleInfo();
}

void PanelCommonDeckEditor::onBtnEditClicked() {
    // Only the part being edited flips. The draft holds cards and artifacts separately, so unsaved
    // choices in the other part survive the switch.
    m_part = editsArtifacts() ? DECK_USAGE::Card : DECK_USAGE::Artifact;
    // updateRoleInfo hides the tabs while artifacts are edited, so the cards page is selected
    // first; a player on the heroes page would otherwise have no tab to leave it by.
    m_lists.tabs().selectTab(DeckChoiceLists::CardsPage);
    updateCurrentCards();
    updateCurrentHero();
    updateCardList();
    updateHeroList();
    updateRoleInfo();
}

void PanelCommonDeckEditor::onBtnUnLoadAllClicked() {
    removeCardAll();
    updateCardCheckState();
    updateCurrentCards();
    updateRoleInfo();
}

// Each failed check alerts and returns with the editor still open and the draft unchanged. Nothing
// is stored here: success only leaves with Result::Taken, and onPostExitScreen delivers the deck.
void PanelCommonDeckEditor::onBtnSaveClicked() {
    const int costLimit = HandlerRole::getInstance()->getCost();
    const DeckTotals totals = getTotals();
    // Only the two cost faults stop the save at this point; any other result goes on to the checks
    // below.
    switch (DeckRules::checkCosts(totals, costLimit)) {
    case DeckFault::CardCostOver: alert(tr("cost must lower than #0", costLimit)); return;
    case DeckFault::ArtifactCostOver: alert(tr("PANEL_DECK_ARTIFACT_COST_NOT_ENOUGH_#0", costLimit)); return;
    default: break;
    }
    if (!m_deck.hasHero() || m_deck.getCards().empty()) {
        // When both are missing, the message about cards comes first, and the one about the hero
        // appears on a later attempt.
        alert(
            tr(m_deck.getCards().empty() ? "COMMON_DECK_EDITOR_NO_SELECT_CARD" : "COMMON_DECK_EDITOR_NO_SELECT_HERO"));
        return;
    }
    if (m_source == GameDefine::INSTANCE_SRC_CRUSADE) {
        // A copy may have fallen since the editor opened.
        if (const auto hero = loadHero(); hero && hero->m_nHp == 0) {
            alert(tr("CRUSADE_DECK_EDIT_HERO_DEAD"));
            return;
        }
        const auto cards = DeckRules::loadCards(m_deck.getCards(), m_source);
        // One fallen card is enough to refuse the whole deck; it is not removed on the player's
        // behalf.
        if (std::ranges::any_of(cards, [](const CardData& card) { return card.m_iHp == 0; })) {
            alert(tr("CRUSADE_DECK_EDIT_CARD_DEAD"));
            return;
        }
    }
    if (m_source == GameDefine::INSTANCE_SRC_WAR) {
        // An empty answer means that no extra fight has to be confirmed, and the save goes on to
        // the normal exit.
        if (const auto extraFight = hooks.getExtraFight()) {
            confirmExtraFight(*extraFight);
            return;
        }
    }
    m_exit.leave(Result::Taken);
}

void PanelCommonDeckEditor::confirmExtraFight(const ExtraFightPrice& price) {
    const ConfirmOptions options{.yesText = Question::STR_CONFIRM, .noText = Question::STR_CANCEL};
    // Both questions below share this callback, so the editor is left only after the player
    // agrees.
    const Callback<> take{this, [this] { m_exit.leave(Result::Taken); }};
    // With 30 points and 20 needed, one question about the 20 points suffices. With 10 points and
    // 20 needed, the cash route below is taken.
    if (price.points >= price.needed) {
        confirm(tr("WAR_ROUTE_EXTRA_FIGHT_C_CONFIRM", price.needed), take, options);
        return;
    }
    // Short of cash the player hears why, and keeps the deck as edited.
    pay(money_type::Cash, price.cash,
        {this,
         [price, take, options] {
             // Price, callback and options are captured by value, since this may run after
             // confirmExtraFight has returned.
             confirm(tr("WAR_ROUTE_EXTRA_FIGHT_C_BUY_CONFIRM", price.points, price.needed, price.cash), take, options);
         }},
        {.confirm = false});
}

void PanelCommonDeckEditor::onBtnReturnClicked() {
    // A locked deck cannot have been edited, so there is nothing to lose and no question to ask.
    if (!isCanSave()) {
        m_exit.leave(Result::Closed);
        return;
    }
    confirm(tr("COMMON_DECK_EDITOR_CLOSE"), {this, [this] { m_exit.leave(Result::Closed); }});
}

bool PanelCommonDeckEditor::onKeyPressed(KEY_CODE key) {
    // The back key takes the same route as the return button, so it asks the same question; true
    // reports the key as handled.
    if (key != KEY_CODE::Back)
        return false;
    onBtnReturnClicked();
    return true;
}

void PanelCommonDeckEditor::onPostExitScreen() {
    // An exit without a recorded reason does not end the session: the care, the callback and the
    // source stay as they are.
    const std::optional<Result> result = m_exit.takeReason();
    if (!result)
        return;
    m_care.stop();
    // Result::None ends the session silently, while Taken and Closed both send the draft, so the
    // receiver has to look at the button field before using it.
    if (*result != Result::None)
        m_onClosed({.button = *result == Result::Taken ? PanelCommonDeckEditorEvent::Taken
                                                       : PanelCommonDeckEditorEvent::Closed,
                    .hero = m_deck.hasHero() ? m_deck.getHero() : DeckDraft::kNoHeroEither,
                    .cards = m_deck.getCards(),
                    .totalPower = getTotalPower(),
                    .artifacts = m_deck.getArtifacts()});
    // Dropped after use, so that a later exit cannot report to this caller again.
    m_onClosed = {};
    m_source = GameDefine::INSTANCE_SRC_ROLE;
}

void PanelCommonDeckEditor::onCardListUpdate(const HandlerCardsInfoEvent& event) {
    const bool isReborn =
        event.is(HandlerCardsInfoEvent::CARD_REBORN_UPDATE) || event.is(HandlerCardsInfoEvent::HERO_REBORN_UPDATE);
    if (event.is(HandlerCardsInfoEvent::CARD_REBORN_UPDATE) || event.is(HandlerCardsInfoEvent::CARD_RECOVER_UPDATE)) {
        // The places and the list show artifacts now, so a card's recovery has nothing on display
        // to update.
        if (editsArtifacts())
            return;
        updateCurrentCards();
        // The card may be missing from the filtered list; the places are redrawn all the same, and
        // only the animation is left out.
        if (IButtonCard* button = DeckCare::findCard(m_lists.cards(), event.targetId))
            isReborn ? button->playReborn(true) : button->playRecover(true);
    } else {
        // Whatever is not one of the two card events is treated as a hero's, so a new kind of
        // event would need a branch of its own.
        updateCurrentHero();
        if (IButtonHero* button = DeckCare::findHero(m_lists.heroes(), event.targetId))
            isReborn ? button->playReborn(true) : button->playRecover(true);
    }
    // Recovery changes HP, so the totals are computed again after either branch.
    updateRoleInfo();
}

} // namespace qf
