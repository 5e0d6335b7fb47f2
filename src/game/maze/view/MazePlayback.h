#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/maze/view/MazeDice.h"

namespace qf {

class PanelMaze;
class PanelMazeMap;
struct HandlerMazeEvent;

/// Rolls the die, and shows the handler's steps one at a time.
class MazePlayback final : public IEventDispatcher {
public:
    explicit MazePlayback(PanelMaze& panel) : m_panel(panel) {}

    void attach(PanelMazeMap& board);
    bool isBusy() const { return static_cast<bool>(m_busy); }
    /// The face counts only for a remote die.
    void startRoll(E_DICE_TYPE type, int32_t face);
    /// Goes on if the roll has come far enough, no step is showing and the player is looking.
    void internalNextEvent();
    /// Drops whatever is under way: the screen is free, the die put away and the boxes go on.
    void release() { m_busy.release(); }

private:
    /// From a roll, or steps that come without one, until the queue runs dry or something fails.
    void holdBusy();
    void showStep();
    void finishStep();
    void walkAfterNotice(int32_t cells);
    void fight(MsgMazeFightReq::Target target);
    template <class E>
    void finishOn(IEventDispatcher& sender, const EventName<E>& name) {
        m_awaited.listen(sender, name, &MazePlayback::finishStep);
    }

    void onRollResult(const HandlerMazeEvent& event);
    void onImproveBoxResult(const HandlerMazeEvent& event);
    void onMazeSpecialEffStop();
    void onMazeWait();

    PanelMaze& m_panel;
    PanelMazeMap* m_board = nullptr;
    MazeDice m_dice;
    MOVMENT_INFO_tag m_moveInfo;
    /// What ends the step that is showing; empty between steps.
    Subscriptions m_awaited{*this};
    std::array<Guard, 2> m_pausedBoxes;
    /// Releasing it undoes all that a roll has set going, whatever the outcome.
    Guard m_busy;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
