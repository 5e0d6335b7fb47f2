/*
 * Lets the player fill the groups of one mode, each with its own hero, cards and artifacts, and
 * hands the outcome back to that mode. setupUi loads the mode's setup into m_groups, and from then
 * on presses change m_groups first while the update methods redraw from it. The current tab picks
 * the group being edited and m_part picks cards or artifacts, so adding, removing, totals and
 * lists depend on both. Leaving takes two steps: a confirmed button gives m_exit a reason, and
 * onPostExitScreen turns that reason into the event for m_onClosed.
 */
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ArtifactGroups.h"
#include "game/deck/view/DeckFlags.h"
#include "game/deck/view/DeckTotalsRow.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

#include <algorithm>

namespace qf {
namespace {

using GameDefine::INSTANCE_SRC;
using namespace DeckFaces;

/// How the groups of each source show: in the list to choose from, for the heroes, and in the group's places.
constexpr DeckFlags kFlags[] = {
    {GameDefine::INSTANCE_SRC_CRUSADE, kRevivableCards, kRevivableCards, kRevivableHeroes},
    {GameDefine::INSTANCE_SRC_LEGION_SHIP, kOwnCards, kMortalCards, kMortalHeroes},
    {GameDefine::INSTANCE_SRC_LEGION_BATTLE, kOwnCards, kMortalCards, kMortalHeroes},
    {GameDefine::INSTANCE_SRC_WAR, kWounds, kCurableCards, kCurableHeroes},
    {GameDefine::INSTANCE_SRC_LEGION_NEW_WAR, kOwnCards, kCurableCards, kCurableHeroes},
    {GameDefine::INSTANCE_SRC_PVP_GODS, kWounds, kGodsCards, kOwnHeroes},
};

/// The sources whose copies fall and rise again while the editor is open.
bool refreshesCare(INSTANCE_SRC source) {
    // The war of INSTANCE_SRC_LEGION_NEW_WAR also has curable faces in kFlags but is not listed
    // here, so setupUi gives it a source for its prices and starts no refresh for it.
    return source == GameDefine::INSTANCE_SRC_CRUSADE || source == GameDefine::INSTANCE_SRC_LEGION_BATTLE ||
           source == GameDefine::INSTANCE_SRC_WAR;
}

/// Which group tabs each swap flashes: bit i for tab i.
constexpr uint32_t kSwapFlashes[] = {0b011, 0b110};
// The swap sprite's animation reports keys by name, and this one marks the moment when the
// exchanged groups are drawn. onSpriteSwapHit ignores other keys.
constexpr std::string_view kSwapHitKey = "hit";
/// The current group that closes the round with the save, whatever the count: the third.
constexpr int kLastGroup = 2;

using Model = PanelCommonThreeDeckEditorEvent::DISPLAY_MODEL;

/// The words of a model for a fault, or for the tabs.
std::string_view byModel(Model model, std::string_view ofAttack, std::string_view ofDefence,
                         std::string_view otherwise = {}) {
    // A model that is neither attack nor defence gets the last text, which is empty unless the
    // caller gives one. checkGroup relies on that to leave its message empty.
    switch (model) {
    case Model::Attack: return ofAttack;
    case Model::Defence: return ofDefence;
    }
    return otherwise;
}

} // namespace

// Null while the screen manager has no such screen, so callers must test the result.
PanelCommonThreeDeckEditor* PanelCommonThreeDeckEditor::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCommonThreeDeckEditor>();
    return screen ? &screen->panel() : nullptr;
}

// Finds the controls by their names in the layout and wires the presses. The names and their
// nesting must match the layout, as the panels bound first are the roots for the later lookups.
bool PanelCommonThreeDeckEditor::postAttachedFromXml() {
    auto* titleBar = bind<PanelTitleBar>("m_TitleBar");
    titleBar->setTitle("COMMON_THREE_DECK_EDITOR_TITLE");
    titleBar->setOnReturn({this, &PanelCommonThreeDeckEditor::onBtnReturnClicked});
    IWindow& editor = *bind("m_PanelDeckEditor");
    m_LblCost = editor.bind<RichLabel>("m_PanelCost/m_LblCost");
    m_TbrGroup = editor.bind<TabBar>("m_TbrGroup");
    m_TbrGroup->bindEach(m_groupTabs, "m_TbnGroup#0", 0);
    for (size_t tab = 0; tab < m_groupTabs.size(); ++tab) {
        m_swapFlashes[tab] = m_groupTabs[tab]->bind<Picture>("m_PicAction");
        // Registered before any flash action has run on the picture, so that restoreProps in
        // playSwapAction has the layout's state to go back to.
        m_swapPictures.addWindow(m_swapFlashes[tab]);
        m_swapFlashes[tab]->setVisible(false);
    }
    m_TbrGroup->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelCommonThreeDeckEditor::onGroupChanged);
    // Buttons are numbered from 1 and swaps from 0: m_BtnSwap1 is swap 0 and exchanges groups 0
    // and 1, m_BtnSwap2 is swap 1 and exchanges groups 1 and 2.
    for (int swap = 0; swap < kSwaps; ++swap) {
        auto* button = editor.bindButton(formatText("m_BtnSwap#0", swap + 1), [this, swap] { onSwap(swap); });
        m_swapSprites[swap] = button->bind<Sprite>("m_SpriteSwap");
        m_swapSprites[swap]->registerEvent(SpriteEvent::ANIMATION_KEY, this,
                                           [this, swap](const SpriteEvent& event) { onSpriteSwapHit(swap, event); });
    }

    IWindow& view = *editor.bind("m_PanelView");
    m_BtnEdit = view.bindButton("m_BtnEdit", [this] { onBtnEditClicked(); });
    m_BtnHero = view.bindButton<ButtonHero>("m_BtnHero", [this] { openHeroView(m_BtnHero->getHeroData()); });
    m_heads.bind(*view.bind("m_GridCards"), {this, &PanelCommonThreeDeckEditor::openCardView});
    m_PanelAtk = view.bind("m_PanelAtk");
    m_PanelDef = view.bind("m_PanelDef");
    m_PanelAtk->bindButton<ButtonAction>("m_BtnEnemyView", [this] { onBtnEnemyViewClicked(); });
    // Fight and confirm share one save path. The flag only chooses the wording of the question,
    // and the model sent to the mode comes from m_model.
    m_BtnFight = m_PanelAtk->bindButton<ButtonAction>("m_BtnFight", [this] { onBtnSaveClicked(true); });
    m_BtnNext = m_PanelAtk->bindButton<ButtonAction>("m_BtnNext", [this] { onBtnNextClicked(); });
    m_BtnConfirm = m_PanelDef->bindButton<ButtonAction>("m_BtnConfirm", [this] { onBtnSaveClicked(false); });
    m_BtnNextDef = m_PanelDef->bindButton<ButtonAction>("m_BtnNextDef", [this] { onBtnNextClicked(); });
    m_PanelDef->bindButton<ButtonAction>("m_BtnUnload", [this] { onBtnUnLoadAllClick(); });

    IWindow& lists = *editor.bind("m_PanelList");
    m_lists.bind(lists);
    lists.bindButton("m_BtnFilter", [this] { onBtnFilterClicked(); });
    // The two events of a list part the work: a check puts the entry into the group or takes it
    // out, while a click only opens its view.
    m_lists.cards().registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelCommonThreeDeckEditor::onBtnCardChecked);
    m_lists.cards().registerEvent(FastListEvent::BUTTON_CLICKED, this, [this](const FastListEvent& event) {
        if (const auto* button = event.getItem<IButtonCard>())
            openCardView(button->getCardData());
    });
    m_lists.heroes().registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelCommonThreeDeckEditor::onBtnHeroChecked);
    m_lists.heroes().registerEvent(FastListEvent::BUTTON_CLICKED, this, [this](const FastListEvent& event) {
        if (const auto* button = event.getItem<IButtonHero>())
            openHeroView(button->getHeroData());
    });
    // Gives the getters groups to read before the first setupUi, which then sets the mode's own
    // count.
    m_groups.reset(kTabs);
    return true;
}

// Groups, model and source must be in place before updateUi, because the faces, totals and
// disabled entries are all worked out from them. The reset at the top drops the groups of an
// earlier opening.
void PanelCommonThreeDeckEditor::setupUi(const ThreeDeckSetup& setup) {
    m_groups.reset(setup.groupCount);
    for (int group = 0; group < m_groups.getCount(); ++group) {
        // The setup's lists may be shorter than groupCount. With 3 groups and 2 heroes, group 2 is
        // simply left as the reset made it, and entries beyond the count are ignored.
        if (group < std::ssize(setup.heroes))
            m_groups.setHero(group, setup.heroes[group]);
        if (group < std::ssize(setup.cards))
            m_groups.setList(group, DECK_USAGE::Card, setup.cards[group]);
        if (group < std::ssize(setup.artifacts)) {
            Ids held;
            // Artifacts that cannot be loaded from this source are dropped here, and the rest
            // close up: of 11, 12 and 13 with 12 failing, 11 and 13 remain in that order. The
            // cards above go to setList as they come.
            std::ranges::copy_if(setup.artifacts[group], std::back_inserter(held), [&](int64_t id) {
                CardData artifact;
                return artifact.initWithCardInsId(id, true, setup.source, DECK_USAGE::Artifact);
            });
            m_groups.setList(group, DECK_USAGE::Artifact, std::move(held));
        }
    }
    m_model = setup.model;
    m_source = setup.source;
    m_onClosed = setup.onClosed;
    m_exit.begin();
    m_part = DECK_USAGE::Card;
    m_lists.tabs().selectTab(DeckChoiceLists::CardsPage);
    // A first group beyond the count would be edited behind a disabled tab.
    m_TbrGroup->selectTab(std::clamp(setup.firstGroup, 0, std::max(m_groups.getCount() - 1, 0)));
    // With a count of 2, tabs 0 and 1 are enabled and tab 2 is disabled. Each tab is set either
    // way, so one disabled by an earlier setup comes back when the new count covers it.
    for (int tab = 0; tab < m_TbrGroup->getTabCount(); ++tab)
        m_TbrGroup->getTabButton(tab)->setEnabled(tab < m_groups.getCount());
    updateUi();
    // A source outside refreshesCare never reaches the start below, so a refresh left from an
    // earlier setup has to end here.
    m_care.stop();
    // Every mode prices its own presses; only some refresh the buttons as their copies change.
    m_care.setSource(m_source);
    if (refreshesCare(m_source))
        m_care.start(m_source,
                     {.onUpdate = {this, &PanelCommonThreeDeckEditor::onCardListUpdate},
                      .onTick = {this, [this] { DeckCare::refresh(m_lists.cards(), m_lists.heroes()); }}},
                     true);
}

// The tab bar is the only place that holds the current group. Before it is bound, or when it
// reports a negative tab, the answer is 0. The index is not checked against the group count, which
// is why the editing methods use find and test for null.
int PanelCommonThreeDeckEditor::getCurrentGroup() const {
    return m_TbrGroup ? std::max(m_TbrGroup->getCurrentTab(), 0) : 0;
}

DeckFlags PanelCommonThreeDeckEditor::getFlags() const {
    return findDeckFlags(kFlags, m_source);
}

// Works on the part being edited, so the id must be a card's or an artifact's to match m_part.
// False means that there is no such group or that the draft refused the id, and tellAddOutcome
// handles the latter. Redrawing is left to the caller.
bool PanelCommonThreeDeckEditor::addCard(int64_t id) {
    DeckDraft* group = m_groups.find(getCurrentGroup());
    if (!group)
        return false;
    const INSTANCE_SRC source = m_source;
    const int slots = HandlerRole::getInstance()->getProfile().deckCardSlots;
    const DeckDraft::AddOutcome outcome =
        group->add(m_part, id, slots, [source](int64_t artifact) { return artifactTypeIn(source, artifact); });
    return tellAddOutcome(outcome);
}

// Looks only in the current group and the current part: while artifacts are edited, a card's id is
// searched among the artifacts.
bool PanelCommonThreeDeckEditor::removeCard(int64_t id) {
    DeckDraft* group = m_groups.find(getCurrentGroup());
    return group && group->remove(m_part, id);
}

// Clears the cards or the artifacts, whichever m_part names, and leaves the other part alone. The
// result is true even when there was no group to clear.
bool PanelCommonThreeDeckEditor::removeCardAll() {
    if (DeckDraft* group = m_groups.find(getCurrentGroup()))
        group->removeAll(m_part);
    return true;
}

// Exchanges the data only. onSwap adds the animation, and its sprite key brings the redraw.
void PanelCommonThreeDeckEditor::swapGroup(int first, int second) {
    m_groups.swap(first, second);
}

// Loads the group's cards and artifacts anew at each call, so the totals follow each edit without
// a cache to keep in step. Both parts are loaded even when the caller wants a single cost.
DeckTotals PanelCommonThreeDeckEditor::getGroupTotals(int group) const {
    const DeckDraft& draft = m_groups.get(group);
    return DeckRules::sum(DeckRules::loadCards(draft.getCards(), m_source),
                          DeckRules::loadCards(draft.getArtifacts(), m_source, DECK_USAGE::Artifact), nullptr);
}

int PanelCommonThreeDeckEditor::getCurrentCost() const {
    return getGroupTotals(getCurrentGroup()).cardCost;
}

int PanelCommonThreeDeckEditor::getCurrArtifactCost() const {
    return getGroupTotals(getCurrentGroup()).artifactCost;
}

// Judges the totals alone. A group without a hero is a matter for checkGroup.
bool PanelCommonThreeDeckEditor::checkGroupCost(int group) const {
    const DeckTotals totals = getGroupTotals(group);
    return DeckRules::checkCosts(totals, HandlerRole::getInstance()->getCost()) == DeckFault::None;
}

// The result and the message are separate answers. The message is emptied first, and false with an
// empty message means a refusal without words, which happens for a missing hero, missing cards or
// excess cost when the model is neither attack nor defence.
bool PanelCommonThreeDeckEditor::checkGroup(int group, std::string& message) const {
    const int costLimit = HandlerRole::getInstance()->getCost();
    const DeckTotals totals = getGroupTotals(group);
    const GroupCheck check = DeckGroups::check(m_groups.get(group), totals.cardCost, totals.artifactCost, costLimit);
    // Groups count from 0 in code and from 1 in the texts, so group 0 is announced as 1.
    const int number = group + 1;
    message.clear();
    switch (check.fault) {
    case GroupFault::None: return true;
    case GroupFault::NoHero:
        if (const auto key = byModel(m_model, "COMMON_THREE_DECK_INVALID_NO_HERO_ATTACK_#0",
                                     "COMMON_THREE_DECK_INVALID_NO_HERO_DEFENSIVE_#0");
            !key.empty())
            message = trMarkup(key, number);
        break;
    case GroupFault::NoCards:
        if (const auto key = byModel(m_model, "COMMON_THREE_DECK_INVALID_NO_CARD_ATTACK_#0",
                                     "COMMON_THREE_DECK_INVALID_NO_CARD_DEFENSIVE_#0");
            !key.empty())
            message = trMarkup(key, number);
        break;
    case GroupFault::EmptyPlace: message = trMarkup("COMMON_THREE_DECK_INVALID_CARD_INSTID_#0", check.place); break;
    case GroupFault::CostOver:
        if (m_model == Model::Attack || m_model == Model::Defence)
            message = trMarkup("COMMON_THREE_DECK_INVALID_TEAM_COST_LOWER_#0_#1", number, costLimit);
        break;
    }
    return false;
}

// Needed after anything that changes the group on view or the part being edited, since the heads,
// the disabled entries, the check marks and the buttons all depend on them.
void PanelCommonThreeDeckEditor::updateUi() {
    updateCurrentCards();
    updateCurrentHero();
    updateCardList();
    updateHeroList();
    layoutUiModel();
}

// Redraws the group's places and the costs, but not the marks in the list. Callers that changed
// the group also call updateCardCheckState.
void PanelCommonThreeDeckEditor::updateCurrentCards() {
    m_heads.show(getCurrentList(), m_source, m_part, getFlags().heads);
    updateRoleInfo();
}

void PanelCommonThreeDeckEditor::updateCurrentHero() {
    // Hidden first, so that a group with no hero, or with one that does not load, does not go on
    // showing the hero of the group before it.
    m_BtnHero->setVisible(false);
    if (const auto hero = DeckRules::loadHero(m_groups.getHero(getCurrentGroup()),
                                              HandlerRole::getInstance()->getLevel(), m_source)) {
        m_BtnHero->setHeroData(*hero, GameDefine::CARD_SIZE::Combat, getFlags().heroes);
        m_BtnHero->setVisible(true);
    }
    updateRoleInfo();
}

void PanelCommonThreeDeckEditor::updateRoleInfo() {
    const HandlerRole& role = *HandlerRole::getInstance();
    // Cards and artifacts are totalled apart and each is shown against the same limit, so the
    // number changes with the part being edited.
    m_LblCost->setText(
        DeckRules::getCostString(editsArtifacts() ? getCurrArtifactCost() : getCurrentCost(), role.getCost()));
    m_LblCost->setTip(tr("tong yu le:#0 \n mei shang cang yi zhang shui cong,dou xu yao xiao hao yi ding tong yu li",
                         m_LblCost->getText()));
    // Counts what the player holds, not what the group has in its places.
    m_lists.cardCount().setText(
        editsArtifacts()
            ? tr("DECK_EDIT_CARD_NUM_#0", HandlerCardsInfo::getInstance()->getArtifactNum(), role.getArtifactLimit())
            : tr("DECK_EDIT_CARD_NUM_#0", role.getAllCardList().size(), role.getCardSoftUpperLimit()));
    m_lists.heroCount().setText(
        tr("DECK_EDIT_HERO_NUM_#0", role.getAllHeroList().size(), role.getRuneSoftUpperLimit()));
    // An empty answer means no lock. Only the way to the artifacts depends on it, as the way back
    // to the cards is not checked.
    const std::string artifactLock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::Artifacts);
    m_lists.tabs().setVisible(!editsArtifacts());
    if (editsArtifacts())
        DeckSwitchFace{"artifact_edit_icon", "PANEL_DECK_C_CARD_EDIT_BTN"}.applyTo(*m_BtnEdit);
    else
        DeckSwitchFace{"lobby_icon_a155", "PANEL_DECK_C_ARTIFACT_EDIT_BTN", artifactLock.empty(), artifactLock}.applyTo(
            *m_BtnEdit);
}

void PanelCommonThreeDeckEditor::updateCardList() {
    // The cast is unchecked and rests on m_lists holding the kind of list that can grey its
    // entries.
    auto& list = static_cast<CardListSupportGray&>(m_lists.cards());
    const Ids ids = editsArtifacts() ? m_lists.choices().listArtifacts() : m_lists.choices().listCards();
    // Cards placed in other groups are greyed. If group 0 holds card 7 and group 1 holds card 9,
    // then on group 0 card 9 is greyed and card 7 stays free to be unchecked. Artifacts get an
    // empty set, so none is greyed for standing in another group.
    list.setDisableList(editsArtifacts() ? std::set<int64_t>()
                                         : DeckSelection::takenElsewhere(ids, m_groups.getLists(DECK_USAGE::Card),
                                                                         static_cast<size_t>(getCurrentGroup())));
    list.m_eDeckUsage = m_part;
    list.addChildList(ids, {.source = m_source, .flags = getFlags().cards});
    // The marks are set again after each filling, because the new entries have to show what the
    // group holds.
    updateCardCheckState();
    m_care.watch(list);
}

void PanelCommonThreeDeckEditor::updateHeroList() {
    auto& list = static_cast<HeroListSupportGray&>(m_lists.heroes());
    const std::vector<int> ids = m_lists.choices().listHeroes();
    std::set<int64_t> taken;
    // Collects the heroes of the other groups that the filtered list shows. With heroes 5, none
    // and 8 and group 0 on view, only 8 is taken: 5 is the group's own and the empty group adds
    // nothing.
    for (int group = 0; group < m_groups.getCount(); ++group) {
        const int hero = m_groups.getHero(group);
        if (group != getCurrentGroup() && hero != DeckDraft::kNoHeroEither && std::ranges::find(ids, hero) != ids.end())
            taken.insert(hero);
    }
    list.setDisableList(taken);
    list.addChildList(ids, {.source = m_source, .flags = getFlags().heroes});
    updateHeroCheckState();
    m_care.watch(list);
}

void PanelCommonThreeDeckEditor::updateCardCheckState() {
    m_lists.cards().m_eDeckUsage = m_part;
    m_lists.cards().addSelectChildList(getCurrentList());
}

void PanelCommonThreeDeckEditor::updateHeroCheckState() {
    // The list takes a set of ids, so the single hero goes in as a list of one. A group without a
    // hero passes kNoHeroEither.
    m_lists.heroes().addSelectChildList(std::vector<int64_t>{m_groups.getHero(getCurrentGroup())});
}

void PanelCommonThreeDeckEditor::layoutUiModel() {
    // The closing button stands on the last group alone: in an attack, groups 0 and 1 show the
    // next button and group 2 the fight button. Any other model hides both panels, and its tabs
    // take the neutral text.
    const bool isLast = getCurrentGroup() == kLastGroup;
    m_PanelAtk->setVisible(m_model == Model::Attack);
    m_PanelDef->setVisible(m_model == Model::Defence);
    m_BtnFight->setVisible(m_model == Model::Attack && isLast);
    m_BtnNext->setVisible(m_model == Model::Attack && !isLast);
    m_BtnConfirm->setVisible(m_model == Model::Defence && isLast);
    m_BtnNextDef->setVisible(m_model == Model::Defence && !isLast);
    const std::string_view key =
        byModel(m_model, "COMMON_THREE_DECK_VIEW_C_TAB_ATTACK_#0", "COMMON_THREE_DECK_VIEW_C_TAB_DEFENSIVE_#0",
                "COMMON_THREE_DECK_VIEW_C_TAB_DECK_#0");
    // The counter is raised before use, so the first tab reads 1.
    for (int tab = 0; TabButton * button : m_groupTabs)
        button->setText(tr(key, ++tab));
}

void PanelCommonThreeDeckEditor::playSwapAction(uint32_t mask) {
    for (size_t tab = 0; tab < m_swapFlashes.size(); ++tab) {
        // Bit i stands for tab i. Swap 1 has the mask 0b110, so tab 0 is skipped and tabs 1 and 2
        // flash.
        if ((mask & (1U << tab)) == 0)
            continue;
        Picture* flash = m_swapFlashes[tab];
        flash->setVisible(true);
        // Puts the picture back to its recorded state before the action runs again. Otherwise a
        // second flash would begin from wherever the first had left it.
        m_swapPictures.restoreProps(flash);
        if (ActionPtr action = ActionParser::getInstance()->loadFromWindow(flash))
            ActionMgr::getInstance()->runAction(std::move(action));
    }
}

void PanelCommonThreeDeckEditor::onSwap(int swap) {
    // The groups change places at once, before the animation, so a save made while the sprite
    // still plays already carries the new order.
    swapGroup(swap, swap + 1);
    // Each press shows its own exchange at the sprite's key; a sprite still playing would not bring it again.
    m_swapSprites[swap]->restart(Sprite::kLoopsOfFile);
    playSwapAction(kSwapFlashes[swap]);
}

void PanelCommonThreeDeckEditor::onSpriteSwapHit(int swap, const SpriteEvent& event) {
    if (event.key != kSwapHitKey)
        return;
    // The groups changed places at the press; the screen shows it from here on.
    playSwapAction(kSwapFlashes[swap]);
    // The tab stays where it is while its group is now another one, so the deck, the hero and the
    // greyed entries all have to be drawn anew.
    updateUi();
}

void PanelCommonThreeDeckEditor::onBtnEditClicked() {
    m_part = editsArtifacts() ? DECK_USAGE::Card : DECK_USAGE::Artifact;
    // Artifacts share the page of the cards, and updateRoleInfo hides the tabs while they are
    // edited. Without this step a player on the heroes' page would have no tab to leave it by.
    m_lists.tabs().selectTab(DeckChoiceLists::CardsPage);
    updateUi();
}

void PanelCommonThreeDeckEditor::onBtnCardChecked(const FastListEvent& event) {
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
    // Also runs after a refused add, so that the entry's mark goes back to what the group really
    // holds.
    updateCardCheckState();
}

void PanelCommonThreeDeckEditor::onBtnHeroChecked(const FastListEvent& event) {
    const IButtonHero* button = event.findItemOwner<IButtonHero>();
    if (!button)
        return;
    // A check replaces the former hero, and checking the present hero again keeps it. The marks
    // are then set anew, which moves them from the old hero to the new one.
    m_groups.setHero(getCurrentGroup(), button->getHeroData().m_nInstId);
    updateCurrentHero();
    updateHeroCheckState();
}

void PanelCommonThreeDeckEditor::openCardView(const CardData& card) {
    // Unloading is offered only for a card in the part and group on view. The iterators come from
    // two calls of getCurrentList, so it has to give the same container both times.
    const bool isInGroup = std::ranges::find(getCurrentList(), card.m_llInsId) != getCurrentList().end();
    MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate | (isInGroup ? CardViewMode::Unload : 0U),
                                .onEvent = {this, &PanelCommonThreeDeckEditor::onCardUninstallClicked},
                                .flags = kOwnCards});
}

void PanelCommonThreeDeckEditor::openHeroView(const HeroData& hero) {
    MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_VIEW,
                                .onEvent = {this, &PanelCommonThreeDeckEditor::onHeroUninstallClicked}});
}

void PanelCommonThreeDeckEditor::onCardUninstallClicked(const PanelCardViewEvent& event) {
    if (event.is(PanelCardViewEvent::CARD_UNINSTALL) && removeCard(event.card.m_llInsId))
        updateCardCheckState();
    // Runs for each event of the view, not just for an uninstall, so the heads and costs are fresh
    // after any of them.
    updateCurrentCards();
}

void PanelCommonThreeDeckEditor::onHeroUninstallClicked(const PanelHeroViewEvent& event) {
    if (removeHero(event.hero.m_nInstId))
        updateHeroCheckState();
    updateCurrentHero();
}

void PanelCommonThreeDeckEditor::onBtnFilterClicked() {
    // The filter narrows only what is offered. Cards and heroes already in a group stay there even
    // when the filter hides them from the list.
    m_lists.openFilter(*this, {.ofArtifacts = editsArtifacts(),
                               .onCardsChosen = {this, &PanelCommonThreeDeckEditor::updateCardList},
                               .onHeroesChosen = {this, &PanelCommonThreeDeckEditor::updateHeroList}});
}

void PanelCommonThreeDeckEditor::onBtnUnLoadAllClick() {
    removeCardAll();
    updateCurrentCards();
    updateCardCheckState();
}

void PanelCommonThreeDeckEditor::onBtnNextClicked() {
    const int group = getCurrentGroup();
    // The check comes first, so a faulty last group still gets its message. On a faultless last
    // group the message is empty and nothing happens.
    if (std::string message; checkGroup(group, message) && group < kLastGroup) {
        m_TbrGroup->selectTab(group + 1);
        updateUi();
    } else if (!message.empty()) {
        alert(std::move(message));
    }
}

void PanelCommonThreeDeckEditor::onBtnSaveClicked(bool toFight) {
    // Every group is checked, not only the one on view, and the first faulty one ends the save: if
    // groups 1 and 2 both fail, only group 1 is reported.
    for (int group = 0; group < m_groups.getCount(); ++group) {
        if (std::string message; !checkGroup(group, message)) {
            if (!message.empty())
                alert(std::move(message));
            // Stands outside the test of the message, so a fault without words stops the save as
            // well.
            return;
        }
    }
    // Nothing is sent yet. The screen is left from the answer's callback, and onPostExitScreen
    // then reports the groups.
    confirm(tr(toFight ? "COMMON_THREE_DECK_EDITOR_ATTACK_CONFIRM" : "COMMON_THREE_DECK_EDITOR_DEFENSE_CONFIRM"),
            {this, [this] { m_exit.leave(CloseReason::Saved); }});
}

void PanelCommonThreeDeckEditor::onBtnReturnClicked() {
    confirm(tr("COMMON_THREE_DECK_EDITOR_CLOSE_CONFIRM"), {this, [this] { m_exit.leave(CloseReason::Closed); }});
}

bool PanelCommonThreeDeckEditor::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    // The back key asks the same question as the return button, and the key counts as handled
    // whatever the player answers.
    onBtnReturnClicked();
    return true;
}

void PanelCommonThreeDeckEditor::onBtnEnemyViewClicked() {
    // Uses the closing callback while the editor stays open, so the mode must tell events apart by
    // their button and may get this one several times before the closing one.
    m_onClosed({.button = PanelCommonThreeDeckEditorEvent::EnemyView});
}

void PanelCommonThreeDeckEditor::onPostExitScreen() {
    const std::optional<CloseReason> reason = m_exit.takeReason();
    // Without a reason from m_exit the mode hears nothing, and the state is left as it was.
    if (!reason)
        return;
    m_care.stop();
    if (*reason == CloseReason::Closed) {
        m_onClosed({.button = PanelCommonThreeDeckEditorEvent::Closed});
    } else if (*reason == CloseReason::Saved) {
        m_onClosed({.model = m_model,
                    .button = PanelCommonThreeDeckEditorEvent::Saved,
                    .heroes = m_groups.getHeroes(),
                    .cards = m_groups.getLists(DECK_USAGE::Card),
                    .artifacts = m_groups.getLists(DECK_USAGE::Artifact)});
    }
    // Reset only after the callback, since the saved event reads m_model. The groups are not
    // cleared here, as the next setupUi resets them.
    m_model = Model::Attack;
    m_source = GameDefine::INSTANCE_SRC_ROLE;
    m_onClosed = {};
}

void PanelCommonThreeDeckEditor::onCardListUpdate(const HandlerCardsInfoEvent& event) {
    // A revival only plays on the entry in the list, while a recovery first redraws the group's
    // own card or hero too. Card events are passed over while artifacts are edited, as the list
    // then shows no cards, but hero events count in both parts. An entry that the list does not
    // show gives null and plays nothing.
    if (event.is(HandlerCardsInfoEvent::CARD_REBORN_UPDATE)) {
        if (IButtonCard* button = editsArtifacts() ? nullptr : DeckCare::findCard(m_lists.cards(), event.targetId))
            button->playReborn(true);
    } else if (event.is(HandlerCardsInfoEvent::HERO_REBORN_UPDATE)) {
        if (IButtonHero* button = DeckCare::findHero(m_lists.heroes(), event.targetId))
            button->playReborn(true);
    } else if (event.is(HandlerCardsInfoEvent::CARD_RECOVER_UPDATE) && !editsArtifacts()) {
        updateCurrentCards();
        if (IButtonCard* button = DeckCare::findCard(m_lists.cards(), event.targetId))
            button->playRecover(true);
    } else if (event.is(HandlerCardsInfoEvent::HERO_RECOVER_UPDATE)) {
        updateCurrentHero();
        if (IButtonHero* button = DeckCare::findHero(m_lists.heroes(), event.targetId))
            button->playRecover(true);
    }
}

} // namespace qf
