#pragma once

#include "game/tower/view/SkyGateSteps.h"

namespace qf {

struct SkyGateFightRequestRecord {
    bool requestSent = false;
    bool replyReceived = false;
    MsgZetaTauriFightRes fightRes;
    /// The battles that had failed when the fight was asked for: one more, and this fight's has failed.
    uint32_t failuresBefore = 0;
};

struct SkyGateCombatRecord {
    bool combatEnded = false;
    SkyGateInfoSlot info;
    SkyGateAwardsSlot awards;
    bool started = false;
    uint32_t failuresBefore = 0;

    /// The server refused the battle, or its script could not be read: neither the climb nor rewards follow it.
    bool hasBattleFailed() const;
};

struct SkyGateSweepRecord {
    bool requestSent = false;
    bool replyReceived = false;
    SkyGateInfoSlot info;
    SkyGateAwardsSlot awards;
    MsgZetaTauriSweetRes sweepRes;
};

/// Asks to fight the gate. An accepted fight starts its battle; a refused one is told to the player.
class SkyGateChallengeRequestATL final : public TimeLine {
public:
    SkyGateChallengeRequestATL(int gate, SkyGateFightRequestRecord* record,
                               std::string name = "SkyGateChallengeRequestATL")
        : TimeLine(std::move(name)), m_gate(gate), m_record(record) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_record->requestSent || !m_record->replyReceived; }
    void onInternalAbort() override { m_events.clear(); }

private:
    void onFightReply();

    int m_gate;
    SkyGateFightRequestRecord* m_record;
    Subscriptions m_events{*this};
};

/// Lasts while the battle plays, until the climb state and, after a won fight, the rewards have come, and the sky
/// gate's screen shows again.
class SkyGateCombatATL final : public TimeLine {
public:
    SkyGateCombatATL(int gate, SkyGateCombatRecord* record, std::string name = "SkyGateCombatATL")
        : TimeLine(std::move(name)), m_gate(gate), m_record(record) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

private:
    /// Begins the wait at once, and forgets it when it ends or is skipped.
    void watch(std::unique_ptr<TimeLine> wait, Handle<TimeLine>& handle, bool isInfo);
    void onInfoWaitOver();
    void dropReplyWaits();

    int m_gate;
    SkyGateCombatRecord* m_record;
    Handle<TimeLine> m_combatWait;
    Handle<TimeLine> m_infoWait;
    Handle<TimeLine> m_awardsWait;
};

/// Fights the next gate: a passed gate is refused at once, and without relives the purchase of more comes first.
/// A won fight opens the gate's chest with its rewards and walks the hero on.
class SkyGateChallengeATL final : public TimeLine {
public:
    SkyGateChallengeATL(int gate, PanelSkyGate* panel, std::string name = "SkyGateChallengeATL")
        : TimeLine(std::move(name)), m_gate(gate), m_panel(panel) {}

protected:
    void onStart() override;

private:
    void startFightRequest();
    void onReliveBought();
    void onFightRequested();
    void onCombatOver();
    void onClimbAfterFailure();
    /// The notices of a chest's rewards beyond the usual, one after the other; null if there are none.
    std::unique_ptr<TimeLine> makeExtraRewardChain() const;

    int m_gate;
    PanelSkyGate* m_panel;
    SkyGateFightRequestRecord m_request;
    SkyGateCombatRecord m_combat;
    NormalBuyATL::Result m_reliveResult;
};

/// Asks for the sweep, and lasts until its answer and, when it was made, the new climb state and its rewards.
class SkyGateSweepRequestATL final : public TimeLine {
public:
    SkyGateSweepRequestATL(int target, SkyGateSweepRecord* record, std::string name = "SkyGateSweepRequestATL")
        : TimeLine(std::move(name)), m_target(target), m_record(record) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalAbort() override { m_events.clear(); }

private:
    void onSweepReply();
    void removeWaits();

    int m_target;
    SkyGateSweepRecord* m_record;
    Handle<TimeLine> m_infoWait;
    Handle<TimeLine> m_awardsWait;
    Subscriptions m_events{*this};
};

/// Marks where the sweep's rewards are shown; the result box itself comes at the end of the sweep.
class ShowSweepResultATL final : public TimeLine {
public:
    explicit ShowSweepResultATL(const MsgZetaTauriAwardsInfo& awards, std::string name = "ShowSweepResultATL")
        : TimeLine(std::move(name)), m_awards(awards) {}

private:
    MsgZetaTauriAwardsInfo m_awards;
};

/// Passes the swept gates in one go: a walk of four or five gates, the new climb state, then the result box.
class SkyGateSweepATL final : public TimeLine {
public:
    SkyGateSweepATL(int target, PanelSkyGate* panel, std::string name = "SkyGateSweepATL")
        : TimeLine(std::move(name)), m_target(target), m_panel(panel) {}

protected:
    void onStart() override;
    void onEnd() override;

private:
    void onSwept();

    int m_target;
    PanelSkyGate* m_panel;
    SkyGateSweepRecord m_record;
};

/// The text of a refused sweep.
std::string sweepRefusalText(MsgZetaTauriSweetRes::Result result);

} // namespace qf
