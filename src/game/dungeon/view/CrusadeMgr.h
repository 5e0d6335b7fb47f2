#pragma once

#include "base/events/Subscriptions.h"
#include "timeline/TimeLine.h"

namespace qf {

class PanelCrusade;

/// Runs the crusade's flows, one at a time, each a task on the root timeline: entering, the store, the rules, the
/// adversary, the challenge, a box and the reset. A request while a task runs is dropped. While the crusade is on,
/// leaving it and a broken connection end the task that runs; a restart ends every task.
class CrusadeMgr final : public IEventDispatcher {
public:
    QF_RTTI(CrusadeMgr, IEventDispatcher);

    /// The entering task carries it.
    static constexpr int32_t kEnteringNid = 10004;

    static CrusadeMgr* getInstance();

    bool initialize();
    void terminate();
    bool reset();

    void enterCrusadeLand();
    void leaveCrusadeLand();
    void requestOpenStore();
    void requestOpenIntroductionPanel();
    /// The fight with the current adversary, or the box that comes first.
    void requestNextAction();
    void requesetShowAdversary();
    void requestReset();

    /// Null unless the crusade's screen is built.
    static PanelCrusade* getPanelCrusade();
    bool isEntering() const;
    bool isTaskRunning() const { return static_cast<bool>(m_curTask); }

private:
    CrusadeMgr() = default;

    /// Whether the module takes requests now.
    bool isIdle() const;
    void startTask(std::unique_ptr<TimeLine> task);
    void removeCurTask();
    void onCurTaskSkipBeginOrEnd();
    void onConnectionBreak();
    void onReconnected();

    void startInitATL();
    void startStoreATL();
    void startIntroductionATL();
    void startAdversaryATL();
    void startChallengeATL();
    void startTreasureBoxATL();
    void startResetATL();

    Handle<TimeLine> m_curTask;
    Subscriptions m_connection{*this};
};

} // namespace qf
