/*
 * Runs the board game's main panel: it shows the players and the round, plays the dice, and turns
 * the player's taps into requests to the server. The board itself lives in HandlerActivity, and
 * the panel reads it anew for each redraw. A throw goes from the roll button through the sprite
 * and the landing dice to the map's movement, whose end calls for the next event. m_curEvent holds
 * the event being shown, m_bEventPlaying is cleared whenever the player's choice ends a wait, and
 * m_ePropOption tells what a tap on a cell or a player means. Several flags remember why the turn
 * is paused, so that leaving, editing a deck or rereading the board does not advance it twice.
 */
#include "game/monopoly/view/PanelMonoPoly.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/lobby/view/PanelRoleHead.h"
#include "game/maze/view/MazeDice.h"
#include "game/monopoly/view/MonoPolyChar.h"
#include "game/monopoly/view/MsgBoxDiceSelect.h"
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"
#include "game/monopoly/view/PanelMonoPolyMap.h"
#include "game/monopoly/view/PanelMonoPolyMapEvent.h"
#include "game/monopoly/view/PanelMonoPolyUserItem.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"

namespace qf {

namespace {

constexpr int32_t kDecimal = 10;
constexpr int32_t kNoHero = -1;
constexpr int32_t kNoOption = MonoPolyOption::kNone;
/// The marks that the map puts on the cells offered.
constexpr int32_t kMarkHouse = 2;
constexpr int32_t kMarkTunnel = 10;
/// The roll button's and the dice's layout actions.
constexpr ActionId kLayoutAction = 0;
constexpr int kOnce = 1;
constexpr int kLoopUntilStopped = std::numeric_limits<int>::max();

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// The handler's own map and no copy: a write through this reference is seen by all who read the
// board.
MONOPOLY_MAP_tag& board() {
    return activity().editMonoPolyMap();
}

// Two values stand for no hero, 0 and -1.
bool isHero(int32_t id) {
    return id != 0 && id != kNoHero;
}

} // namespace

PanelMonoPoly::~PanelMonoPoly() {
    // Takes off every call scheduled for this panel, as one that came later would reach a
    // destroyed object.
    UiSystem::getInstance()->unscheduleUpdate(this);
}

// One die for each decimal digit thrown: 6 shows one die, 43 shows two and 543 shows three.
size_t PanelMonoPoly::diceShown(int32_t value) {
    constexpr int32_t kOneDie = 10;
    constexpr int32_t kTwoDice = 100;
    return value <= kOneDie ? 1 : value <= kTwoDice ? 2 : kDice;
}

// 43 gives 3, 4, 0, with the units first. The result indexes the table of rotations, so a digit
// that is negative or not below kFaces becomes the blank face 0.
std::array<int32_t, PanelMonoPoly::kDice> PanelMonoPoly::facesOf(int32_t value) {
    std::array<int32_t, kDice> faces{};
    for (int32_t& face : faces) {
        const int32_t digit = value % kDecimal;
        face = digit >= 0 && digit < kFaces ? digit : 0;
        value /= kDecimal;
    }
    return faces;
}

// Returns a seat, counted from 1, and not an index. Gold of 500, 800, 800 gives seat 2, since a
// tie stays with the earlier seat. With no players it is the own seat.
int32_t PanelMonoPoly::richestOf(const std::vector<RichmanUserInfo>& players) {
    int32_t richest = kOwnMonoPolyUser;
    int32_t most = players.empty() ? 0 : players.front().gold;
    for (size_t index = 1; index < players.size(); ++index) {
        if (players[index].gold > most) {
            most = players[index].gold;
            richest = static_cast<int32_t>(index) + 1;
        }
    }
    return richest;
}

// Works out the cells that the map offers for an option, from its arguments and the house table
// alone. An option that needs no cell, such as the gun, gets an empty list.
PanelMonoPoly::Targets PanelMonoPoly::targetsOf(int32_t option, const MONOPOLY_MAP_tag& map, int32_t floor) {
    constexpr int32_t kPlot = MonoPolyCellType::kHousePlot;
    Targets targets{.cellType = option == MonoPolyOption::kTimeTunnel ? kMarkTunnel : kMarkHouse};
    for (const auto& [index, cell] : map.cells) {
        if (cell.cellType != kPlot)
            continue;
        const bool isOwn = cell.ownerUser == kOwnMonoPolyUser;
        // The tunnel takes any own plot, and the illegal option takes another player's plot with a
        // house on it. Raising a house needs a next level in the table for this floor: an own
        // house at level 2 qualifies only if level 3 exists there.
        const bool qualifies =
            option == MonoPolyOption::kTimeTunnel ? isOwn
            : option == MonoPolyOption::kIllegal  ? cell.ownerUser > kOwnMonoPolyUser && cell.houseLevel >= 1
            : option == MonoPolyOption::kHouseUp
                ? isOwn && MonoPolyConfig::getInstance()->getHourse(cell.houseLevel + 1, floor) != nullptr
                : false;
        if (qualifies)
            targets.cells.push_back(cell.cellIndex);
    }
    return targets;
}

bool PanelMonoPoly::postAttachedFromXml() {
    m_PanelMap = bind<PanelMonoPolyMap>("m_PanelMap");
    IWindow& own = *bind("m_PanelOwn");
    m_PanelHead = own.bind<PanelRoleHead>("m_PanelHead");
    m_LblCash = own.bind<RichLabel>("m_LblCash");
    m_PicRichest = own.bind<Picture>("m_PicRichest");
    m_BtnTurn = own.bind<Button>("m_BtnTurn");
    IWindow& round = *bind("m_PanelRound");
    m_LblRoundCurr = round.bind<RichLabel>("m_LblRoundCurr");
    m_LblRoundMax = round.bind<RichLabel>("m_LblRoundMax");
    m_PanelChar = bind<MonoPolyChar>("m_PanelChar");
    m_BtnRoll = bindButton<ButtonAction>("m_BtnRoll", [this] { onBtnRollClicked(); });
    m_rollGlow = m_BtnRoll->bind<Sprite>("m_Sprite");
    m_BtnCard = bindButton("m_BtnCard", [this] { onBtnEditClicked(); });
    m_BtnProp = bindButton("m_BtnProp", [] { MsgBoxMonoPolyPropBag::getInstance()->showModal(); });
    m_BtnBag = bindButton("m_BtnBag", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::MonoPolyBag); });
    m_BtnShop = bindButton("m_BtnShop", [] { MsgBoxMonoPolyShop::getInstance()->showModal(); });
    m_BtnReturn = bindButton("m_BtnReturn", [this] { close(); });
    m_BtnCancel = bindButton("m_BtnCancel", [this] { onBtnCancelClicked(); });
    m_meshes = bindEach<Mesh, kDice>("m_Mesh#0", 0);
    m_Sprite1 = bind<Sprite>("m_Sprite1");
    m_PanelPropTip = bind("m_PanelPropTip");
    m_LblPropTip = m_PanelPropTip->bind<RichLabel>("m_LblPropTip");
    m_PanelRoundTip = bind("m_PanelRoundTip");
    m_LblRoundTip = m_PanelRoundTip->bind<RichLabel>("m_LblRoundTip");

    // The angles that turn each face of the game's die mesh to the viewer, the blank face 0 first.
    for (size_t face = 0; face < kFaces; ++face)
        m_vecDiceRotation[face] = MazeDice::rotationOf(static_cast<int32_t>(face));

    m_BtnCancel->setVisible(false);
    m_PanelRoundTip->setVisible(false);
    m_PanelPropTip->setVisible(false);
    // The figure is handed to loadMap in onEnterMap, so it leaves the panel's own children here.
    if (m_PanelChar->getParent())
        m_PanelChar->getParent()->detachChild(m_PanelChar);
    m_PanelMap->setPortal(m_PanelMap->getPosition(), m_PanelMap->getSize());
    // The callback wires each row's click as the list sets the row up. The row passes itself, and
    // onCharClicked finds the seat from its place in the list.
    m_users.bind(*this, "m_ListUser/m_PanelUser", [this](PanelMonoPolyUserItem& row) {
        m_handlerEvents.listen(row, ButtonEvent::BUTTON_CLICKED, [this, &row] { onCharClicked(row); });
    });
    ActionMgr::getInstance()->runWindowAction(m_BtnTurn, kLayoutAction);
    // Recorded while the dice still stand as the layout has them, because resetDice restores them
    // from this record. It must therefore come before that call and before any landing.
    for (Mesh* die : m_meshes)
        m_diceProps.addWindow(die);
    resetDice();

    m_handlerEvents.listen(*m_PanelMap, PanelMonoPolyMapEvent::BLOCK_CLICKED,
                           [this](const PanelMonoPolyMapEvent& event) { onBlockClicked(event.blockIndex); });
    m_handlerEvents.listen(*m_PanelMap, PanelMonoPolyMapEvent::MOVMENT_STEP,
                           [this](const PanelMonoPolyMapEvent& event) { onMovementStep(event.blockIndex); });
    // The end of a move is what carries the turn on to its next event.
    m_handlerEvents.listen(*m_PanelMap, PanelMonoPolyMapEvent::MOVMENT_END, [this] { internalNextEvent(true); });
    m_handlerEvents.listen(*m_PanelMap, PanelMonoPolyMapEvent::EVENT_STOP, [this] { onEventStop(); });
    m_handlerEvents.listen(activity(), HandlerActivityEvent::MONOPOLY_MAP_ENTER, &PanelMonoPoly::onEnterMap);
    m_handlerEvents.listen(activity(), HandlerActivityEvent::MONOPOLY_PROP_USE, &PanelMonoPoly::onDataUpdate);
    // The props that need a target are used from the bag, and their target is chosen here.
    MsgBoxMonoPolyPropBag::getInstance()->hooks.startPropOption = [this](int32_t type) { startPropOption(type); };
    // A prop's throw is the turn's throw: the roll goes dark until its answer, as for a throw from the roll button.
    MsgBoxMonoPolyPropBag::getInstance()->hooks.thrown = [this] { playDiceLight(false); };
    MsgBoxDiceSelect::getInstance()->hooks.thrown = [this] { playDiceLight(false); };
    return true;
}

// The flag is read and cleared in one step, so only the first return after the roll's editor is
// skipped. Going on here as well would advance a turn whose throw is already under way.
void PanelMonoPoly::onPostEnterScreen() {
    // Back from the deck editor that a roll opened, the throw has started already.
    if (std::exchange(m_isEditingDeck, false))
        return;
    m_PanelHead->onShow();
    // If no box was being waited for, the turn is taken up here; otherwise ending that wait is
    // enough.
    if (!endWaitForTakenBox())
        internalNextEvent(false);
    updateUi(true);
}

void PanelMonoPoly::onPostExitScreen() {
    // The tip's timer must not fire once the screen is left, so it goes together with the tip.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelMonoPoly::onTipTimeOut);
    m_PanelRoundTip->setVisible(false);
    leaveTurn();
}

void PanelMonoPoly::reset() {
    // The wait ends first, and then the flags that depended on it are put back to their idle
    // values.
    stopAwaiting();
    m_bEventPlaying = 0;
    m_curEvent = {};
    m_isEditingDeck = false;
    m_isDecisionOffered = false;
    m_isBoardReread = false;
    m_isAskingToLeave = false;
    m_isHeldByQuestion = false;
    m_ePropOption = kNoOption;
}

bool PanelMonoPoly::onKeyPressed(KEY_CODE key) {
    // Back counts as handled, so it does not leave the board past the question that the return
    // button asks.
    return key == KEY_CODE::Back;
}

void PanelMonoPoly::onEnterMap(const HandlerActivityEvent& event) {
    // A refused entry brings no board.
    if (event.result != E_Richman_RES::Ok || board().MapID <= 0)
        return;
    // The board read anew is the server's: a decision offered before is offered again only if it still waits.
    m_isDecisionOffered = false;
    // The map is loaded before the rest is drawn, so that the marks set through startPropOption
    // land on the new cells.
    m_PanelMap->loadMap(board(), m_PanelChar);
    resetDice();
    updateUi(false);
    // A target being chosen belonged to the old board, so the choice is dropped and the buttons
    // return.
    startPropOption(kNoOption);
    // Only a reading asked for in the middle of a turn carries the turn on; a plain entry does
    // not.
    if (std::exchange(m_isBoardReread, false))
        nextEventAfterNotice();
}

// Seats count from 1: with four players, 1 to 4 give a player, and 0 or 5 give null. The pointer
// leads into the live list, so it must not be kept across a change of the players.
RichmanUserInfo* PanelMonoPoly::playerOf(int32_t seat) const {
    std::vector<RichmanUserInfo>& players = board().players;
    return seat >= 1 && seat <= std::ssize(players) ? &players[static_cast<size_t>(seat) - 1] : nullptr;
}

// A seat without a player gives an empty name, so callers need no null check.
std::string PanelMonoPoly::nameOf(int32_t seat) const {
    const RichmanUserInfo* player = playerOf(seat);
    return player ? player->name.str() : std::string();
}

void PanelMonoPoly::updateUi(bool full) {
    const MONOPOLY_MAP_tag& map = activity().getMonoPolyMap();
    m_PanelHead->onShow();
    m_LblCash->setInt(map.players.empty() ? 0 : map.players.front().gold);
    const int32_t richest = richestOf(map.players);
    m_PicRichest->setVisible(richest == kOwnMonoPolyUser);
    m_BtnTurn->setVisible(m_curEvent.ownerUser == kOwnMonoPolyUser);
    // The own player has a panel of its own, so four players need three rows. Without the check,
    // an empty list would wrap the unsigned size minus one to a huge number.
    m_users.fit(map.players.empty() ? 0 : map.players.size() - 1);
    for (size_t index = 1; index < map.players.size(); ++index) {
        PanelMonoPolyUserItem& row = m_users[index - 1];
        // Index 1 fills row 0 and is seat 2.
        const int32_t seat = static_cast<int32_t>(index) + 1;
        row.setupUi(&map.players[index]);
        row.setRichest(richest == seat);
        row.setTurn(seat == m_curEvent.ownerUser);
    }
    // The round is rewritten only on a full update. It is counted from 0, so the stored 0 reads as
    // round 1.
    if (full) {
        m_LblRoundCurr->setInt(map.currRound + 1);
        m_LblRoundMax->setText(formatText("/#0", map.ActTimes));
    }
}

void PanelMonoPoly::resetDice() {
    m_diceProps.restoreProps();
    for (Mesh* die : m_meshes) {
        // A landing still under way is taken off the die, or it would go on moving the die after
        // this reset.
        ActionMgr::getInstance()->removeActionByWindow(die);
        die->setVisible(false);
    }
    m_Sprite1->stop();
    m_Sprite1->setVisible(false);
}

void PanelMonoPoly::playRollDice(int32_t /*unused*/) {
    // Clears what an earlier throw left, then loops the rolling sprite, which has no end of its
    // own: onRollSpriteStop or another reset stops it.
    resetDice();
    m_Sprite1->start(kLoopUntilStopped);
    m_Sprite1->setVisible(true);
    SoundMgr::getInstance()->playEffect("sound/effect/dice.mp3");
}

void PanelMonoPoly::setDiceNumber(int32_t value) {
    // Kept for onRollSpriteStop, which derives from it how many dice land. The number must
    // therefore be set before the sprite is ended.
    m_shownValue = value;
    const std::array<int32_t, kDice> faces = facesOf(value);
    for (size_t index = 0; index < kDice; ++index)
        m_meshes[index]->setRotation(m_vecDiceRotation[static_cast<size_t>(faces[index])]);
}

void PanelMonoPoly::onRollSpriteStop() {
    // The throw no longer waits for anything once its sprite has ended.
    stopAwaiting();
    m_Sprite1->setVisible(false);
    m_Sprite1->stop();
    const size_t shown = diceShown(m_shownValue);
    for (size_t index = 0; index < shown; ++index) {
        Mesh* die = m_meshes[index];
        // Loaded afresh for each landing, as running it hands the action over.
        ActionPtr action = ActionParser::getInstance()->loadFromWindow(die, kLayoutAction);
        die->setVisible(true);
        // Gives the action the die's number, 0 for the units, so that one layout action can serve
        // the dice apart.
        if (action)
            action->getAttributes().setInt("index", static_cast<int32_t>(index));
        // For 43 two dice land: die 0 runs its action alone, and die 1 has onRollActionStop after
        // it. One die carries the call, so the move starts once.
        if (index + 1 < shown)
            act::run(std::move(action));
        else
            act::run(act::sequence(std::move(action), act::call(this, &PanelMonoPoly::onRollActionStop)));
    }
}

void PanelMonoPoly::onRollActionStop() {
    resetDice();
    // The target comes from the current event, so m_curEvent must still be the throw's when the
    // dice have landed. The map's MOVMENT_END then goes on with the turn.
    m_PanelMap->moveTo(m_curEvent.ownerUser, m_curEvent.userCellIndex, true, true);
}

// Lights or darkens all that the player may use on the own turn, and the roll button's glow and
// pulse with it.
void PanelMonoPoly::playDiceLight(bool on) {
    for (IWindow* control :
         std::initializer_list<IWindow*>{m_BtnShop, m_BtnBag, m_BtnProp, m_BtnCard, m_BtnRoll, m_PanelPropTip})
        control->setEnabled(on);
    // Leaving stays possible while the rest is dark.
    m_BtnReturn->setEnabled(true);
    if (on)
        m_rollGlow->start(kLoopUntilStopped);
    else
        m_rollGlow->stop();
    m_rollGlow->setVisible(on);
    // Taken off before the colour is reset, as the action may have stopped partway, and before a
    // new run, so that two never overlap.
    ActionMgr::getInstance()->removeActionByWindow(m_BtnRoll);
    m_BtnRoll->setColorScale({1, 1, 1, 1});
    if (on)
        ActionMgr::getInstance()->runWindowAction(m_BtnRoll, kLayoutAction);
}

void PanelMonoPoly::onBtnRollClicked() {
    const MonoPolyEventState& event = activity().getMonoPoly();
    // A throw needs both a hero and at least one card. If either is lacking, the editor opens
    // first and its closing starts the throw.
    if (isHero(event.groupHero) && !event.groupCards.empty())
        return startRoll();
    openDeckEditor(&PanelMonoPoly::onRollEditResult);
}

void PanelMonoPoly::onBtnEditClicked() {
    openDeckEditor(&PanelMonoPoly::onDeckEditResult);
}

void PanelMonoPoly::openDeckEditor(void (PanelMonoPoly::*onClosed)(const PanelCommonDeckEditorEvent&)) {
    const MonoPolyEventState& event = activity().getMonoPoly();
    // Set before the editor is pushed, because onPostEnterScreen reads it on the way back. Only
    // the roll's editor sets it: after plain editing, the return takes the turn up as usual.
    m_isEditingDeck = onClosed == &PanelMonoPoly::onRollEditResult;
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi({.onClosed = {this, onClosed},
                                                   .source = HandlerActivity::kMonoPolySource,
                                                   .hero = event.groupHero,
                                                   .cards = {event.groupCards.begin(), event.groupCards.end()},
                                                   .showsArtifactSwitch = false});
}

void PanelMonoPoly::onRollEditResult(const PanelCommonDeckEditorEvent& result) {
    // The deck is sent ahead of the roll. If the editor is closed without taking a deck, the old
    // one stays and the throw still goes on.
    if (result.button == PanelCommonDeckEditorEvent::Taken)
        activity().requestMonoPolySetCardGroup(result.hero, {result.cards.begin(), result.cards.end()});
    startRoll();
}

void PanelMonoPoly::onDeckEditResult(const PanelCommonDeckEditorEvent& result) {
    if (result.button == PanelCommonDeckEditorEvent::Taken)
        activity().requestMonoPolySetCardGroup(result.hero, {result.cards.begin(), result.cards.end()});
}

void PanelMonoPoly::startRoll(int32_t /*unused*/) {
    m_PanelMap->updateChar(kOwnMonoPolyUser, std::string(), 0);
    // The controls go dark and the dice start rolling before the request is sent, so no second
    // throw can be pressed while the answer is awaited.
    playDiceLight(false);
    activity().gotoMonoPolyState(0);
    playRollDice();
    activity().requestMonoPolyRoll(MonoPolyAction::kRoll, 0, 0, false);
}

// Enters the choice of a target, or leaves it when given kNoOption. While choosing, the cancel
// button replaces the return button and the other controls are dark. The result is false only when
// a house is to be raised and no plot can be, so the caller can tell that there is nothing to
// choose.
bool PanelMonoPoly::startPropOption(int32_t option) {
    m_ePropOption = option;
    const bool isIdle = option == kNoOption;
    m_BtnCancel->setVisible(!isIdle);
    m_BtnReturn->setVisible(isIdle);
    for (IWindow* control :
         std::initializer_list<IWindow*>{m_BtnShop, m_BtnBag, m_BtnProp, m_BtnCard, m_BtnRoll, m_PanelPropTip})
        control->setEnabled(isIdle);
    const MonoPolyConfig::PropItem_Cfg* prop = MonoPolyConfig::getInstance()->getPropItem(option);
    // An option without a table entry still gets a readable name: 7 becomes "PropItem_7".
    const std::string name = prop ? prop->name : formatText("PropItem_#0", option);
    m_PanelPropTip->setVisible(!isIdle);

    std::string_view prompt;
    switch (option) {
    case MonoPolyOption::kTimeTunnel: prompt = "PANEL_MONOPOLY_MAP_PROP_BLOCK_TimeTunnel_TIP_#0_#1"; break;
    case MonoPolyOption::kGun: prompt = "PANEL_MONOPOLY_MAP_PROP_CHAR_GUN_TIP_#0_#1"; break;
    case MonoPolyOption::kHandcuffs: prompt = "PANEL_MONOPOLY_MAP_PROP_CHAR_HANDCUFFS_TIP_#0_#1"; break;
    case MonoPolyOption::kIllegal: prompt = "PANEL_MONOPOLY_MAP_PROP_BLOCK_ILLEGAL_TIP_#0_#1"; break;
    case MonoPolyOption::kHouseUp: prompt = "PANEL_MONOPOLY_MAP_PROP_BLOCK_HOUSE_UP_TIP_#0_#1"; break;
    default: break;
    }
    if (!prompt.empty())
        m_LblPropTip->setText(trMarkup(prompt, name));
    // For kNoOption the list is empty, so the same call takes the old marks off the map.
    const Targets targets = targetsOf(option, activity().getMonoPolyMap(), activity().getMonoPoly().monoPolyFloor);
    m_PanelMap->enableSelect(targets.cells, targets.cellType);
    return option != MonoPolyOption::kHouseUp || !targets.cells.empty();
}

void PanelMonoPoly::onBlockClicked(int32_t cell) {
    const MONOPOLY_MAP_tag& map = activity().getMonoPolyMap();
    const MonoPolyConfig::MonoPolyBlock_Cfg* tapped = map.findCell(cell);
    constexpr int32_t kPlot = MonoPolyCellType::kHousePlot;
    constexpr int32_t kGodBuilding = MonoPolyCellType::kGodBuilding;
    // The pending option decides what the tap means. Each accepted tap frees the turn, sends or
    // opens its step, and leaves the choice.
    switch (m_ePropOption) {
    case MonoPolyOption::kTimeTunnel:
        // A tunnel to the cell where the player already stands is ignored, and the choice stays
        // open.
        if (cell == map.currCell)
            return;
        m_bEventPlaying = 0;
        activity().requestMonoPolyRoll(MonoPolyOption::kTimeTunnel, kOwnMonoPolyUser, cell, true);
        startPropOption(kNoOption);
        return;
    case MonoPolyOption::kIllegal:
        // The same rule as in targetsOf, checked again on the tapped cell: a plot of seat 2 or
        // higher with a house on it.
        if (!tapped || tapped->cellType != kPlot || tapped->ownerUser <= kOwnMonoPolyUser || tapped->houseLevel < 1)
            return;
        m_bEventPlaying = 0;
        activity().requestMonoPolyRoll(MonoPolyOption::kIllegal, static_cast<int16_t>(tapped->ownerUser), cell, true);
        startPropOption(kNoOption);
        return;
    default: {
        const MonoPolyConfig::MonoPolyBlock_Cfg* current = map.findCell(map.currCell);
        // With any other option, a tap counts only while the player stands on the god building
        // with status 1, and only on an own plot. All other taps are ignored.
        if (!current || map.userStatus != 1 || current->cellType != kGodBuilding || !tapped ||
            tapped->cellType != kPlot || tapped->ownerUser != kOwnMonoPolyUser)
            return;
        // Any own house opens its box. One at its top level has nothing to raise, and its box ends the decision as
        // it is filled: shown first, so that it closes again rather than stay over a decision already sent.
        m_bEventPlaying = 0;
        startPropOption(kNoOption);
        MsgBoxMonoPolyOption& box = *MsgBoxMonoPolyOption::getInstance();
        box.showModal();
        box.setupUi(tapped);
        return;
    }
    }
}

void PanelMonoPoly::onCharClicked(PanelMonoPolyUserItem& row) {
    const int index = m_users.indexOf(&row);
    // Rows answer only while the gun or the handcuffs wait for a target; at other times the click
    // does nothing. The first row, index 0, sends seat 2.
    if (index < 0 || (m_ePropOption != MonoPolyOption::kGun && m_ePropOption != MonoPolyOption::kHandcuffs))
        return;
    // The rows stand for the seats from 2 on.
    constexpr int kFirstRowSeat = 2;
    m_bEventPlaying = 0;
    activity().requestMonoPolyRoll(m_ePropOption, static_cast<int16_t>(index + kFirstRowSeat), 0, true);
    startPropOption(kNoOption);
}

void PanelMonoPoly::onBtnCancelClicked() {
    m_BtnCancel->setVisible(false);
    if (m_ePropOption == kNoOption)
        return;
    // Raising a house is a decision that the server waits for, so declining it has to be sent. The
    // other options have sent nothing before a target is picked and are simply dropped.
    if (m_ePropOption == MonoPolyOption::kHouseUp)
        activity().requestMonoPolyRoll(MonoPolyAction::kNone, kOwnMonoPolyUser, activity().getMonoPolyMap().currCell,
                                       true);
    startPropOption(kNoOption);
}

void PanelMonoPoly::updateTip(const std::string& text, int32_t seconds) {
    UiSystem& ui = *UiSystem::getInstance();
    // A new tip restarts the clock, otherwise the timer of the tip before would hide this one
    // early.
    ui.unscheduleUpdate(this, &PanelMonoPoly::onTipTimeOut);
    // With 0 seconds no timer is set, and the tip stays until it is replaced or the screen is
    // left.
    if (seconds != 0)
        ui.scheduleUpdate(static_cast<float>(seconds), this, &PanelMonoPoly::onTipTimeOut, kOnce);
    m_PanelRoundTip->setVisible(true);
    m_LblRoundTip->setText(text);
}

void PanelMonoPoly::onTipTimeOut() {
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelMonoPoly::onTipTimeOut);
    m_PanelRoundTip->setVisible(false);
}

void PanelMonoPoly::close() {
    // Set before the question appears. A question replaced by another counts as declined, so the
    // flag cannot stay set without an answer.
    m_isAskingToLeave = true;
    confirm(tr("PANEL_MONOPOLY_MAP_EXIT"), {this, &PanelMonoPoly::onCloseConfirm},
            {.onNo = {this, &PanelMonoPoly::onCloseDeclined}, .onReplaced = {this, &PanelMonoPoly::onCloseDeclined}});
}

void PanelMonoPoly::onCloseDeclined() {
    m_isAskingToLeave = false;
    // Only a turn that waited for the answer goes on here; a showing still under way goes on by itself when it ends.
    if (std::exchange(m_isHeldByQuestion, false))
        internalNextEvent(true);
}

void PanelMonoPoly::closeOption() {
    // Looks for a box that exists already, so that closing does not create one just to close it.
    if (MsgBoxMonoPolyOption* box = MsgBoxMonoPolyOption::findInstance())
        box->closeModal();
}

void PanelMonoPoly::onCloseConfirm() {
    // The flags are cleared by hand, since onCloseDeclined does not run for a yes and the turn
    // must not go on.
    m_isAskingToLeave = false;
    m_isHeldByQuestion = false;
    m_bEventPlaying = 0;
    // The option box lies over the board, so it closes before the screen beneath it goes.
    closeOption();
    activity().requestMonoPolyGiveUp();
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The board is popped before the lobby is pushed, so going back from the lobby does not lead
    // to the game given up.
    screens.popScreen();
    screens.pushScreen(ScreenId::MonoPolyLobby);
}

void ScreenMonoPoly::onPreEnterScreen() {
    SoundMgr::getInstance()->playBgm("sound/maze/maze.mp3");
    PanelScreen::onPreEnterScreen();
}

} // namespace qf
