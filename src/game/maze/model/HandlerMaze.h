#pragma once

#include "game/maze/model/MazeRecords.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Kinds.h"

#include <deque>
#include <map>

namespace qf {

struct HandlerMazeEvent : Event<HandlerMazeEvent> {
    QF_EVENT(MAZE_INFO_UPDATE);
    QF_EVENT(MAZE_ROLL_RESULT);
    QF_EVENT(MAZE_ENTER_RESULT);
    QF_EVENT(MAZE_BOX_IMPROVED_RESULT);
    QF_EVENT(MAZE_CELL_CHANGED);
    QF_EVENT(MAZE_RESET_RESULT);
    QF_EVENT(MAZE_OPENED_LIST_UPDATE);
    QF_EVENT(MAZE_CHALLENGE_RESULT);
    QF_EVENT(MAZE_RESET_COUNT);
    QF_EVENT(MAZE_EVENT_WAIT);
    QF_EVENT(MAZE_STATE_UPDATE);

    E_DICE_TYPE diceType{};
    int32_t points = 0;
    MsgMazeRollDice::Result rollRes{};
    int32_t mapId = 0;
    MsgEnterMaze::Result enterRes{};
    int32_t position = 0;
    bool improved = false;
    int32_t boxLevel = 0;
    MsgMazeBoxImprove::Result improveRes{};
    E_MAZE_CELL_TYPE cellType{};
    MsgMazeReset::Result resetRes{};
};

/// The maze that the player is in, and the queue of steps that the screen has yet to show.
class HandlerMaze final : public IMsgHandler {
public:
    QF_RTTI(HandlerMaze, IMsgHandler);

    using Steps = std::deque<MOVMENT_INFO_tag>;

    // The status of an opened maze.
    static constexpr int32_t kKnown = 1;
    static constexpr int32_t kNewlyOpened = 2;

    static HandlerMaze* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    void requestMazeInfo(int32_t mazeId);
    void requestMazeEnter(int32_t mazeId);
    void requestRoll(int32_t position, int32_t face, E_DICE_TYPE type);
    void requestReset(MsgMazeReset::Type type);
    /// Opens the chest, with `improve` one level higher.
    void requestImproveBox(int32_t position, bool improve);
    /// Buys one.
    void requestNormalBuy(E_NORMAL_BUY_TYPE type) const;

    /// Adds the bits; MAZE_STATE_IDLE clears them all.
    void gotoMazeState(MAZE_STATE bits);
    int32_t getState() const { return m_state; }
    bool hasState(MAZE_STATE bits) const { return (m_state & bits) == bits; }

    bool popMovmentInfo(MOVMENT_INFO_tag& step);
    Steps getMazeEventList() const { return m_moveQueue.empty() ? Steps{} : m_moveQueue.front(); }
    /// Takes the gold and experience out of the first batch, the last first.
    Steps getMazeEventGoldExp();
    /// What the server has granted and the screen has not shown yet.
    int64_t getTotalRewardByEvent(E_MAZE_EVENT type) const;

    void changeRoadPoint(int32_t index, E_MAZE_CELL_TYPE type, bool notify);
    E_MAZE_CELL_TYPE getRoadPointType(int32_t index, E_MAZE_CELL_TYPE fallback) const;
    int32_t getLastChangedCell() const { return m_lastChangedCell; }
    E_MAZE_CELL_TYPE getLastChangedCellType() const { return m_lastChangedCellType; }

    bool isMazeOpened(int32_t mazeId) const { return m_openedMazes.contains(mazeId); }
    void updateMazeStatus(int32_t mazeId, int32_t status) { m_openedMazes[mazeId] = status; }
    const std::map<int32_t, int32_t>& getOpenedMazes() const { return m_openedMazes; }
    /// The highest maze that can be reset or, if none can, the highest of all.
    int32_t getLastMapIdReset() const;
    int32_t getTotalResetCount() const;

    const MsgMazeStatus::Status& getStatus() const { return m_status; }
    const MazeInfo& getMazeInfo() const { return m_mazeInfo; }
    EMazeChangeFlag getChangeFlag() const { return m_changeFlag; }
    const ChallengeUserRankInfo& getRivalInfo() const { return m_rivalInfo; }

private:
    HandlerMaze() = default;

    void onMsgStatus(const MsgMazeStatus& message) { m_status = message.status; }
    void onMsgEnter(const MsgEnterMaze& answer);
    void onMsgInfo(const MsgMazeInfo& message);
    void onMsgRoll(const MsgMazeRollDice& answer);
    void onMsgSettlement(const MsgMazeSettlement& /*message*/) {}
    void onMsgEvents(const MsgMazeEvent& message);
    void onMsgBoxImprove(const MsgMazeBoxImprove& answer);
    void onMsgReset(const MsgMazeReset& answer);
    void onMsgOpenMap(const MsgMazeOpenMap& message);
    void onMsgRival(const MsgMazeChangeUserInfo& message);
    void onMsgResetInfo(const MsgMazeResetInfo& message);
    void queueRoll(int32_t points);

    MsgMazeStatus::Status m_status;
    MazeInfo m_mazeInfo;
    int32_t m_curPosition = 0;
    int32_t m_state = MAZE_STATE_IDLE;
    std::deque<Steps> m_moveQueue;
    std::map<int32_t, int32_t> m_openedMazes;
    bool m_openListReceived = false;
    EMazeChangeFlag m_changeFlag{};
    ChallengeUserRankInfo m_rivalInfo;
    std::vector<KEY_VAL> m_resetInfo;
    int32_t m_lastChangedCell = 0;
    E_MAZE_CELL_TYPE m_lastChangedCellType{};
};

} // namespace qf
