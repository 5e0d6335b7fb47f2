/*
 * Keeps the player's maze session: it sends the requests, takes in the answers and tells listeners
 * through `HandlerMazeEvent`. A roll goes out with `requestRoll`; its answer and the events it
 * causes may arrive in either order and fill `m_moveQueue`, a queue of batches of steps, which
 * `popMovmentInfo` hands out one by one. `m_state` gathers what has arrived so far, and
 * `m_curPosition` follows the walk through both messages. `initialize` subscribes the message
 * handlers, `reset` drops the queue and the lists of a session, and `terminate` undoes the
 * subscriptions.
 */
#include "game/maze/model/HandlerMaze.h"

#include "base/Log.h"
#include "game/common/model/HandlerCommon.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/quests/model/HandlerAssistant.h"

#include <algorithm>
#include <utility>

namespace qf {

using enum E_MAZE_EVENT;

HandlerMaze* HandlerMaze::getInstance() {
    static auto* instance = new HandlerMaze;
    return instance;
}

bool HandlerMaze::initialize() {
    subscribe(&HandlerMaze::onMsgStatus);
    subscribe(&HandlerMaze::onMsgEnter);
    subscribe(&HandlerMaze::onMsgInfo);
    subscribe(&HandlerMaze::onMsgRoll);
    subscribe(&HandlerMaze::onMsgSettlement);
    subscribe(&HandlerMaze::onMsgEvents);
    subscribe(&HandlerMaze::onMsgBoxImprove);
    subscribe(&HandlerMaze::onMsgReset);
    subscribe(&HandlerMaze::onMsgOpenMap);
    subscribe(&HandlerMaze::onMsgRival);
    subscribe(&HandlerMaze::onMsgResetInfo);
    HandlerAssistant::getInstance()->hooks.hasOpenedMaze = [this] { return !m_openedMazes.empty(); };
    return true;
}

void HandlerMaze::terminate() {
    unsubscribeAll();
    HandlerAssistant::getInstance()->hooks.hasOpenedMaze = nullptr;
    m_openListReceived = false;
    m_state = MAZE_STATE_IDLE;
}

bool HandlerMaze::reset() {
    // The maze's status, board and rival stay until the next answers replace them; the screens ask for them again.
    m_moveQueue.clear();
    m_openedMazes.clear();
    m_resetInfo.clear();
    // The next session's first list then counts as known mazes, not as newly opened ones.
    m_openListReceived = false;
    return true;
}

void HandlerMaze::requestMazeInfo(int32_t mazeId) {
    MsgMazeStatusReq status;
    MsgMazeInfoReq info;
    status.mazeId = info.mazeId = static_cast<int16_t>(mazeId);
    sendMessage(status);
    sendMessage(info);
}

void HandlerMaze::requestMazeEnter(int32_t mazeId) {
    MsgEnterMaze request;
    request.mazeId = static_cast<int16_t>(mazeId);
    sendMessage(request);
}

void HandlerMaze::requestRoll(int32_t position, int32_t face, E_DICE_TYPE type) {
    // The starting cell, from which `onMsgEvents` works out its steps if the events arrive before
    // the answer.
    m_curPosition = position;
    gotoMazeState(MAZE_STATE_REQUESTED);
    MsgMazeRollDice request;
    request.diceType = static_cast<uint8_t>(type);
    request.points = static_cast<uint8_t>(face);
    request.position = static_cast<int16_t>(position);
    sendMessage(request);
}

void HandlerMaze::requestReset(MsgMazeReset::Type type) {
    MsgMazeReset request;
    request.mazeId = m_status.mazeId;
    request.type = type;
    sendMessage(request);
}

void HandlerMaze::requestImproveBox(int32_t position, bool improve) {
    m_curPosition = position;
    MsgMazeBoxImprove request;
    request.position = static_cast<int16_t>(position);
    request.improve = improve;
    sendMessage(request);
}

void HandlerMaze::requestNormalBuy(E_NORMAL_BUY_TYPE type) const {
    HandlerCommon::getInstance()->requestNormalBuy(1, type, m_mazeInfo.mazeId);
}

void HandlerMaze::gotoMazeState(MAZE_STATE bits) {
    // States add up as bits: after the answer, `MAZE_STATE_REQUESTED` is still set beside
    // `MAZE_STATE_ANSWERED`, so the messages may come in either order. Passing `MAZE_STATE_IDLE`
    // clears them all, and a bit already set raises no event.
    const int32_t state = bits == MAZE_STATE_IDLE ? MAZE_STATE_IDLE : m_state | bits;
    logDebug("MazeState %d", state);
    if (std::exchange(m_state, state) != state)
        dispatchEvent(HandlerMazeEvent::MAZE_STATE_UPDATE);
}

bool HandlerMaze::popMovmentInfo(MOVMENT_INFO_tag& step) {
    // Batches can be left empty, as when `getMazeEventGoldExp` takes the last steps out of one.
    // They are dropped before the read, so false means that no step is left at all, and `step` is
    // then untouched.
    while (!m_moveQueue.empty() && m_moveQueue.front().empty())
        m_moveQueue.pop_front();
    if (m_moveQueue.empty())
        return false;
    step = m_moveQueue.front().front();
    m_moveQueue.front().pop_front();
    if (m_moveQueue.front().empty())
        m_moveQueue.pop_front();
    return true;
}

// Takes the gold and experience steps out of the front batch and leaves the rest in their order.
// The result runs backwards: from Gold 10, Forward 2, Experience 5 come Experience 5 and Gold 10,
// and Forward 2 stays.
HandlerMaze::Steps HandlerMaze::getMazeEventGoldExp() {
    Steps taken;
    if (m_moveQueue.empty())
        return taken;
    for (const MOVMENT_INFO_tag& step : std::exchange(m_moveQueue.front(), {})) {
        if (step.type == Gold || step.type == Experience)
            taken.push_front(step);
        else
            m_moveQueue.front().push_back(step);
    }
    return taken;
}

int64_t HandlerMaze::getTotalRewardByEvent(E_MAZE_EVENT type) const {
    int64_t total = 0;
    for (const Steps& batch : m_moveQueue) {
        for (const MOVMENT_INFO_tag& step : batch)
            total += step.type == type ? step.param : 0;
    }
    return total;
}

// An index that is not on the board changes nothing here but still sends the event, even without
// `notify`. For a known cell the type it had before is kept in `m_lastChangedCellType`.
void HandlerMaze::changeRoadPoint(int32_t index, E_MAZE_CELL_TYPE type, bool notify) {
    const auto cell = std::ranges::find(m_mazeInfo.cells, index, &MazeCellType::index);
    if (cell != m_mazeInfo.cells.end()) {
        m_lastChangedCell = index;
        m_lastChangedCellType = E_MAZE_CELL_TYPE{std::exchange(cell->type, static_cast<int16_t>(type))};
        if (!notify)
            return;
    }
    HandlerMazeEvent event;
    event.position = index;
    event.cellType = type;
    dispatchEvent(HandlerMazeEvent::MAZE_CELL_CHANGED, event);
}

E_MAZE_CELL_TYPE HandlerMaze::getRoadPointType(int32_t index, E_MAZE_CELL_TYPE fallback) const {
    const auto cell = std::ranges::find(m_mazeInfo.cells, index, &MazeCellType::index);
    return cell != m_mazeInfo.cells.end() ? E_MAZE_CELL_TYPE{cell->type} : fallback;
}

// The highest maze with a count above 0, or else the highest in the list. Counts of 0, 3 and 0 for
// mazes 1, 2 and 3 give 2; if all are 0 the result is 3, and an empty list gives 0.
int32_t HandlerMaze::getLastMapIdReset() const {
    int32_t highest = 0;
    int32_t resettable = 0;
    for (const KEY_VAL& maze : m_resetInfo) {
        highest = std::max(highest, maze.key);
        if (maze.value > 0)
            resettable = std::max(resettable, maze.key);
    }
    return resettable > 0 ? resettable : highest;
}

int32_t HandlerMaze::getTotalResetCount() const {
    int32_t total = 0;
    for (const KEY_VAL& maze : m_resetInfo)
        total += maze.value;
    return total;
}

void HandlerMaze::onMsgEnter(const MsgEnterMaze& answer) {
    // State and steps of the maze before are dropped whatever the result is; listeners read the
    // result from the event.
    gotoMazeState(MAZE_STATE_IDLE);
    m_moveQueue.clear();
    HandlerMazeEvent event;
    event.mapId = answer.mazeId;
    event.enterRes = answer.result;
    dispatchEvent(HandlerMazeEvent::MAZE_ENTER_RESULT, event);
}

void HandlerMaze::onMsgInfo(const MsgMazeInfo& message) {
    std::vector<MazeCellType>& cells = m_mazeInfo.cells;
    // A board may come in parts: `First` replaces the cells, `Middle` just appends to them, and
    // `Last` merges into the board of the same maze and announces the update. A `Last` for another
    // maze replaces the board whole.
    const bool isUpdate = message.marker == BatchMarker::Last;
    if (!isUpdate && message.marker != BatchMarker::First) {
        if (message.marker == BatchMarker::Middle)
            cells.insert(cells.end(), message.cells.begin(), message.cells.end());
        return;
    }

    if (isUpdate && message.mazeId == m_mazeInfo.mazeId) {
        for (const MazeCellType& cell : message.cells) {
            if (const auto known = std::ranges::find(cells, cell.index, &MazeCellType::index); known != cells.end())
                *known = cell;
            else
                cells.push_back(cell);
        }
    } else {
        m_mazeInfo.mazeId = message.mazeId;
        m_mazeInfo.nextDice = message.nextDiceFace;
        cells = message.cells;
    }
    m_mazeInfo.actionCount = message.actionCount;
    m_mazeInfo.started = message.started;
    m_mazeInfo.freeResetCount = message.freeResetCount;
    m_mazeInfo.paidResetCount = message.paidResetCount;
    m_mazeInfo.position = message.position;
    m_mazeInfo.cellCount = static_cast<int16_t>(message.cells.size());
    if (isUpdate)
        dispatchEvent(HandlerMazeEvent::MAZE_INFO_UPDATE);
}

void HandlerMaze::onMsgRoll(const MsgMazeRollDice& answer) {
    gotoMazeState(MAZE_STATE_ANSWERED);
    // Back to the cell that the roll starts from, even where `onMsgEvents` has already moved on;
    // `queueRoll` then walks the steps again.
    m_curPosition = answer.position;
    HandlerMazeEvent event;
    event.diceType = E_DICE_TYPE{answer.diceType};
    // Stops the move on the last cell: with 30 cells, a roll of 5 from position 27 counts as 2 and
    // ends on 29.
    event.points = std::min<int32_t>(answer.points, m_status.cellTotal - answer.position - 1);
    event.rollRes = answer.result;
    if (answer.result == MsgMazeRollDice::Result::Ok) {
        queueRoll(event.points);
        if (std::exchange(m_mazeInfo.actionCount, answer.actionCount) != answer.actionCount)
            dispatchEvent(HandlerMazeEvent::MAZE_INFO_UPDATE);
    }
    dispatchEvent(HandlerMazeEvent::MAZE_ROLL_RESULT, event);
}

/// The events may have come ahead of the answer, so every position is worked out again.
void HandlerMaze::queueRoll(int32_t points) {
    // Events that came first have already made a batch, and the roll goes in ahead of them. From
    // position 10, a roll of 4 and a Forward of 2 are given positions 14 and 16.
    if (m_moveQueue.empty())
        m_moveQueue.emplace_back();
    m_moveQueue.front().push_front({.type = Roll, .param = points});
    logDebug("RollEventType = %d param = %d", static_cast<int>(Roll), points);
    for (Steps& batch : m_moveQueue) {
        for (MOVMENT_INFO_tag& step : batch) {
            if (step.type == Forward || step.type == Roll)
                m_curPosition += step.param;
            else if (step.type == Backward)
                m_curPosition -= step.param;
            step.position = m_curPosition;
        }
    }
}

void HandlerMaze::onMsgEvents(const MsgMazeEvent& message) {
    gotoMazeState(MAZE_STATE_EVENTS_RECEIVED);
    Steps& batch = m_moveQueue.emplace_back();
    // Each step records the cell before its own move: a Forward of 2 from 14 is stored with 14,
    // and what follows it with 16.
    int32_t position = m_curPosition;
    for (const MsgMazeEvent::Entry& entry : message.events) {
        const E_MAZE_EVENT type{entry.type};
        switch (type) {
        case NextDice: m_mazeInfo.nextDice = static_cast<uint8_t>(entry.param); continue;
        case Ignored1:
        case Ignored2: continue;
        case Wait:
            gotoMazeState(MAZE_STATE_READY);
            dispatchEvent(HandlerMazeEvent::MAZE_EVENT_WAIT);
            continue;
        // A rival fight queues three steps, the two effects and then the fight; a monster fight or
        // a chest queues two. The effects carry the event's type as their parameter, which tells
        // what they announce.
        case RivalFight: batch.push_back({RandomEffect, position, entry.type}); [[fallthrough]];
        case MonsterFight:
        case Chest: batch.push_back({EventEffect, position, entry.type}); break;
        default: break;
        }
        batch.push_back({type, position, entry.param, entry.doubled, entry.extraValue});
        if (type == Forward)
            position += entry.param;
        else if (type == Backward || type == FightLost)
            position -= entry.param;
    }
    // A fight that these events start ends on the cell that they walked to.
    m_curPosition = position;
    for (const MOVMENT_INFO_tag& step : batch)
        logDebug("MazeEventType = %d param = %d", static_cast<int>(step.type), step.param);
}

void HandlerMaze::onMsgBoxImprove(const MsgMazeBoxImprove& answer) {
    HandlerMazeEvent event;
    event.position = m_curPosition = answer.position;
    event.improved = answer.improve != 0;
    event.boxLevel = answer.level;
    event.improveRes = answer.result;
    dispatchEvent(HandlerMazeEvent::MAZE_BOX_IMPROVED_RESULT, event);
}

void HandlerMaze::onMsgReset(const MsgMazeReset& answer) {
    HandlerMazeEvent event;
    event.mapId = answer.mazeId;
    event.resetRes = answer.result;
    dispatchEvent(HandlerMazeEvent::MAZE_RESET_RESULT, event);
}

void HandlerMaze::onMsgOpenMap(const MsgMazeOpenMap& message) {
    for (const int16_t id : message.mazeIds) {
        // A first list of 1 and 2 is stored as known; a later one of 1, 2 and 3 marks just 3 as
        // newly opened and reports it. `try_emplace` leaves the status of mazes already listed
        // alone.
        if (m_openedMazes.try_emplace(id, m_openListReceived ? kNewlyOpened : kKnown).second && m_openListReceived) {
            HandlerAssistant::getInstance()->updateDailyTask();
            HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::MazeOpened);
        }
    }
    // Set after the loop, so that the whole first list counts as known.
    m_openListReceived = true;
    dispatchEvent(HandlerMazeEvent::MAZE_OPENED_LIST_UPDATE);
}

void HandlerMaze::onMsgRival(const MsgMazeChangeUserInfo& message) {
    m_changeFlag = EMazeChangeFlag{message.changeFlag};
    m_rivalInfo = message.rival;
    // Must follow the copy of `rival`, which would overwrite it.
    m_rivalInfo.heroDefId = message.rivalHeroId;
    // The board follows: the playback goes on from a cell change only where a step of its own waits for one.
    if (m_changeFlag == EMazeChangeFlag::Won)
        changeRoadPoint(m_curPosition, E_MAZE_CELL_TYPE::Empty, true);
    // With other flags the rival is stored without an event.
    if (m_changeFlag == EMazeChangeFlag::Won || m_changeFlag == EMazeChangeFlag::Lost)
        dispatchEvent(HandlerMazeEvent::MAZE_CHALLENGE_RESULT);
}

void HandlerMaze::onMsgResetInfo(const MsgMazeResetInfo& message) {
    m_resetInfo = message.resetCounts;
    dispatchEvent(HandlerMazeEvent::MAZE_RESET_COUNT);
}

} // namespace qf
