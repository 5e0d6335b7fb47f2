/*
 * Plays a maze roll from the tap to the last queued step. startRoll() spins the die and asks the
 * server; once the die has landed and the events are in, internalNextEvent() pops one step and
 * showStep() displays it. Whatever ends that step is registered in m_awaited and leads through
 * finishStep() back to internalNextEvent(), until the queue is empty and release() frees the
 * screen. The handler's state bits decide when steps may begin, while m_busy keeps a second roll
 * from starting.
 */
#include "game/maze/view/MazePlayback.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/maze/view/MazeStepNotice.h"
#include "game/maze/view/MsgboxMazeOver.h"
#include "game/maze/view/PanelMaze.h"
#include "game/maze/view/PanelMazeMap.h"
#include "game/maze/view/PanelMazeSelectBox.h"
#include "game/maze/view/ScreenMaze.h"
#include "game/role/model/HandlerRole.h"

#include <algorithm>

namespace qf {

namespace {

using RollResult = MsgMazeRollDice::Result;
// NotEnoughEnergy is left out because onRollResult() answers it with the purchase box.
constexpr ResultText<RollResult> kRollRefusals[] = {
    {RollResult::NoCountLeft, "roll failed E_ROLLING_DICE_RES_FAIL_COUNT"},
    {RollResult::ControlError, "roll failed E_ROLLING_DICE_RES_FAIL_CONTROL"},
    {RollResult::Closed, "roll failed E_ROLLING_DICE_RES_FAIL_CLOSE"},
    {RollResult::NeedsReset, "roll failed E_ROLLING_DICE_RES_FAIL_NEED_RESET"},
};

using ChestResult = MsgMazeBoxImprove::Result;
constexpr ResultText<ChestResult> kChestRefusals[] = {
    {ChestResult::NoBox, "improve case failed, error code=E_MAZE_BOX_IMPROVE_FAIL_NONE"},
    {ChestResult::NotEnoughCash, "improve case failed, error code=E_MAZE_BOX_IMPROVE_FAIL_CASH"},
    {ChestResult::AtMaximum, "improve case failed, error code=E_MAZE_BOX_IMPROVE_FAIL_MAX"},
};

HandlerMaze& maze() {
    return *HandlerMaze::getInstance();
}

} // namespace

void MazePlayback::attach(PanelMazeMap& board) {
    m_board = &board;
    m_dice.attach(m_panel, {this, &MazePlayback::internalNextEvent});
    m_handlerEvents.listen(maze(), HandlerMazeEvent::MAZE_ROLL_RESULT, &MazePlayback::onRollResult);
    m_handlerEvents.listen(maze(), HandlerMazeEvent::MAZE_EVENT_WAIT, &MazePlayback::onMazeWait);
    m_handlerEvents.listen(maze(), HandlerMazeEvent::MAZE_CELL_CHANGED, [this](const HandlerMazeEvent& event) {
        m_board->changeRoadPoint(event.position, event.cellType);
    });
    // A refused fight ends without the screen having been left.
    m_handlerEvents.listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_END,
                           &MazePlayback::internalNextEvent);
}

void MazePlayback::holdBusy() {
    // A guard already held is kept, so this can be called again at each step.
    if (!m_busy) {
        m_busy = Guard([this] {
            m_awaited.clear();
            m_dice.resetDice();
            m_pausedBoxes = {};
        });
    }
}

void MazePlayback::startRoll(E_DICE_TYPE type, int32_t face) {
    if (m_busy)
        return;
    // Energy and card room are checked before holdBusy(), so these early returns have nothing to
    // undo.
    const DefineConfig& defines = *DefineConfig::getInstance();
    if (HandlerRole::getInstance()->getEnergy() < defines.MazeMoveCostEnergy) {
        constexpr auto kEnergy = E_NORMAL_BUY_TYPE::Energy;
        if (HandlerCommon::getInstance()->findCountByType(kEnergy) < defines.getMaxCountByType(kEnergy))
            m_panel.buyEnergy();
        else
            noticeText(trMarkup("ti li bu zu #0 dian", defines.MazeMoveCostEnergy), {.slideIn = false});
        return;
    }
    if (HandlerCardsInfo::getInstance()->checkMaxCardNum(1))
        return;

    holdBusy();
    m_panel.playDiceLight(false);
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    // These pauses last until m_busy is released.
    m_pausedBoxes = {boxes.holdPaused(BoxType::LevelUp), boxes.holdPaused(BoxType::Achievement)};
    // Must come before playRollDice(), which sets MAZE_STATE_DICE_STARTED. Clearing afterwards
    // would lose that 4, and the bits would reach 27 but never the 31 of MAZE_STATE_READY.
    maze().gotoMazeState(MAZE_STATE_IDLE);
    // The face is known before the server answers: the player's choice for a remote die, nextDice
    // for an ordinary one.
    m_dice.playRollDice(type == E_DICE_TYPE::Remote ? face : maze().getMazeInfo().nextDice, type);
    maze().requestRoll(m_board->getCurIndex(), face, type);
}

/// Any refusal, a silent one too, frees the screen for the next roll.
void MazePlayback::onRollResult(const HandlerMazeEvent& event) {
    // The steps do not start here; the die's landing callback calls internalNextEvent().
    if (event.rollRes == RollResult::Ok)
        return m_dice.land();
    maze().gotoMazeState(MAZE_STATE_IDLE);
    // This also stops the die, which would go on spinning because land() is not called.
    release();
    m_panel.playDiceLight(true);
    if (event.rollRes == RollResult::NotEnoughEnergy)
        m_panel.buyEnergy();
    else
        noticeResult(kRollRefusals, event.rollRes);
}

void MazePlayback::onMazeWait() {
    holdBusy();
    internalNextEvent();
}

void MazePlayback::internalNextEvent() {
    // Returning before the pop keeps the step in the queue for a later call.
    if (ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Maze || HandlerCombat::getInstance()->isCombatRunning())
        return;
    if (maze().getState() == MAZE_STATE_IDLE)
        m_panel.playDiceLight(true);
    // A step still waiting in m_awaited blocks the next one, so stray calls do no harm. This is
    // why finishStep() clears m_awaited first.
    if (!maze().hasState(MAZE_STATE_READY) || !m_awaited.empty())
        return;

    m_panel.updateUi();
    const bool hasStep = maze().popMovmentInfo(m_moveInfo);
    // Both bits are added to the earlier ones, for example 31 + 32 = 63, so the test for
    // MAZE_STATE_READY still holds at the next step.
    maze().gotoMazeState(hasStep ? MAZE_STATE_SHOWING : MAZE_STATE_DRAINED);
    m_panel.playDiceLight(!hasStep);
    if (!hasStep)
        return release();
    holdBusy();
    showStep();
}

void MazePlayback::finishStep() {
    m_awaited.clear();
    internalNextEvent();
}

// Each case must either register an end in m_awaited, start a fight or call internalNextEvent();
// otherwise playback would stall.
void MazePlayback::showStep() {
    using enum E_MAZE_EVENT;
    const int32_t param = m_moveInfo.param;
    switch (m_moveInfo.type) {
    // The listener is in place before the move starts, so even an immediate end is heard.
    case Roll: finishOn(*m_board, PanelMazeMapEvent::MOVMENT_END); return m_board->moveTo(m_moveInfo.position);
    case Forward: return walkAfterNotice(param);
    case FightLost:
        // A lost fight puts the last changed cell back, then walks backward. The board is changed
        // directly, so the handler is updated without notifying.
        m_board->changeRoadPoint(maze().getLastChangedCell(), maze().getLastChangedCellType());
        maze().changeRoadPoint(maze().getLastChangedCell(), maze().getLastChangedCellType(), false);
        [[fallthrough]];
    case Backward: return walkAfterNotice(-param);
    case MonsterFight:
        triggerTutorial("maze_monster_#0", maze().getMazeInfo().mazeId);
        return fight(MsgMazeFightReq::Target::Monster);
    case RivalFight: return fight(MsgMazeFightReq::Target::Rival);
    case RandomEffect:
        m_awaited.listen(*m_board, PanelMazeMapEvent::SPECIAL_EFFECT_STOP, &MazePlayback::onMazeSpecialEffStop);
        return m_board->playSpecialEff(m_moveInfo.position);
    case EventEffect:
        m_awaited.listen(*m_board, PanelMazeMapEvent::SPECIAL_EFFECT_STOP, &MazePlayback::onMazeSpecialEffStop);
        return m_board->playMazeEventEffect(E_MAZE_EVENT{param});
    case Chest:
        m_awaited.listen(maze(), HandlerMazeEvent::MAZE_BOX_IMPROVED_RESULT, &MazePlayback::onImproveBoxResult);
        triggerTutorial("maze_chest_#0", maze().getMazeInfo().mazeId);
        return ScreenMaze::get().chestChoice().show(m_board->getCurIndex(), param);
    case Completed: MsgboxMazeOver::getInstance()->setupUi(); return internalNextEvent();
    default: break;
    }
    // A step that neither helper shows is passed over at once.
    if (announceMazeStep(m_moveInfo))
        MsgBoxReward::getInstance()->awaitLastNotice(m_awaited, [this] { finishStep(); });
    else if (revealMazeCard(m_moveInfo))
        MsgBoxCardReward::getInstance()->awaitLastNotice(m_awaited, [this] { finishStep(); });
    else
        internalNextEvent();
}

void MazePlayback::walkAfterNotice(int32_t cells) {
    // Keeps the target on the board. With 40 cells, 4 forward from 38 gives min(42, 39) = 39, and
    // 5 back from 2 gives max(0, -3) = 0. It is stored in m_moveInfo because the walk starts
    // later, after the notice.
    m_moveInfo.position = std::max(0, std::min(m_board->getCurIndex() + cells, maze().getStatus().cellTotal - 1));
    announceMazeStep(m_moveInfo);
    MsgBoxReward::getInstance()->awaitLastNotice(m_awaited, [this] {
        m_board->moveTo(m_moveInfo.position);
        m_awaited.clear();
        finishOn(*m_board, PanelMazeMapEvent::MOVMENT_END);
    });
}

void MazePlayback::fight(MsgMazeFightReq::Target target) {
    // During a fight m_awaited stays empty; isCombatRunning() holds back the next step and
    // COMBAT_END resumes. If the request returns false there is no fight to wait for, so playback
    // goes on.
    if (!HandlerCombat::getInstance()->requestMazeFight(target == MsgMazeFightReq::Target::Rival))
        internalNextEvent();
}

void MazePlayback::onMazeSpecialEffStop() {
    // A param of 15 (RivalFight) leaves the cell Random, while 8 (Gold), for instance, empties it.
    const bool staysRandom = E_MAZE_EVENT{m_moveInfo.param} == E_MAZE_EVENT::RivalFight;
    m_awaited.clear();
    // Registered before the change below, whose notification both redraws the cell and ends this
    // step.
    finishOn(maze(), HandlerMazeEvent::MAZE_CELL_CHANGED);
    maze().changeRoadPoint(m_moveInfo.position, staysRandom ? E_MAZE_CELL_TYPE::Random : E_MAZE_CELL_TYPE::Empty, true);
}

void MazePlayback::onImproveBoxResult(const HandlerMazeEvent& event) {
    // A refused chest still ends in finishStep(), after its notice, so the remaining steps are
    // shown.
    if (noticeResult(kChestRefusals, event.improveRes))
        MsgBoxReward::getInstance()->awaitLastNotice(m_awaited, [this] { finishStep(); });
    else
        finishStep();
}

} // namespace qf
