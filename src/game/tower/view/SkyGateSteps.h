#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/NormalBuyATL.h"
#include "game/tower/view/PanelSkyGate.h"
#include "timeline/TimeLine.h"

#include <memory>

namespace qf {

class IWindow;
struct HandlerSkyGateEvent;

// The steps of the sky gate's flows. A step that fills a record holds a pointer to it; the task that embeds the
// record outlives the step.

struct SkyGateInfoSlot {
    MsgZetaTauriInfoRes info;
    bool received = false;
    bool requested = false;
};

struct SkyGateAwardsSlot {
    MsgZetaTauriAwardsInfo awards;
    bool received = false;
};

/// Lasts until the next climb state is in the slot. Begin it before the request goes out.
class WaitSkyGateInfoMsgATL final : public TimeLine {
public:
    explicit WaitSkyGateInfoMsgATL(SkyGateInfoSlot* slot, std::string name = "WaitgSkyGateInfoATL")
        : TimeLine(std::move(name)), m_slot(slot) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_slot->received; }
    void onInternalAbort() override { m_events.clear(); }

private:
    SkyGateInfoSlot* m_slot;
    Subscriptions m_events{*this};
};

/// Lasts until the next rewards of a fight or a sweep are in the slot.
class WaitSkyGateRewardMsgATL final : public TimeLine {
public:
    explicit WaitSkyGateRewardMsgATL(SkyGateAwardsSlot* slot, std::string name = "WaitSkyGateRewardMsgATL")
        : TimeLine(std::move(name)), m_slot(slot) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_slot->received; }
    void onInternalAbort() override { m_events.clear(); }

private:
    SkyGateAwardsSlot* m_slot;
    Subscriptions m_events{*this};
};

/// Asks for the climb state, and lasts until it has come. Without a slot it keeps its own.
class RequestSkyGateInfoATL final : public TimeLine {
public:
    explicit RequestSkyGateInfoATL(SkyGateInfoSlot* slot = nullptr, std::string name = "RequestSkyGateInfoATL")
        : TimeLine(std::move(name)), m_slot(slot ? slot : &m_ownSlot) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_slot->requested; }

private:
    SkyGateInfoSlot m_ownSlot;
    SkyGateInfoSlot* m_slot;
};

/// Hands the panel new view data.
class UpdateSkyGateATL final : public TimeLine {
public:
    UpdateSkyGateATL(const PanelSkyGate::Data& data, PanelSkyGate* panel, std::string name)
        : TimeLine(std::move(name)), m_data(data), m_panel(panel) {}

protected:
    void onStart() override;

private:
    PanelSkyGate::Data m_data;
    PanelSkyGate* m_panel;
};

/// The panel's start: the climb state, shown from scratch, then the piece shop's state for the score.
class InitSkyGateATL final : public TimeLine {
public:
    explicit InitSkyGateATL(PanelSkyGate* panel, std::string name = "InitSkyGateATL")
        : TimeLine(std::move(name)), m_panel(panel) {}

protected:
    void onStart() override;

private:
    void onRequested();

    PanelSkyGate* m_panel;
    SkyGateInfoSlot m_slot;
};

/// The hero's walk to the next gate, carried along by the gate layer's scroll.
class HeroStepATL final : public TimeLine {
public:
    HeroStepATL(int gate, PanelSkyGate* panel, std::string name = "HeroStepATL");
    ~HeroStepATL() override;

    /// Where the two movements together have brought the hero.
    void place();

protected:
    void onBegin() override;
    void onStart() override;
    void onEnd() override;

private:
    int m_gate;
    PanelSkyGate* m_panel;
    Vector3 m_start;
    std::unique_ptr<IWindow> m_heroProxy;
    std::unique_ptr<IWindow> m_sceneProxy;
};

/// One layer's scroll by one gate.
class SkyGateSceneStepATL final : public TimeLine {
public:
    SkyGateSceneStepATL(int gate, PanelSkyGate* panel, PanelSkyGate::SCENE_ID scene, std::string name);
    ~SkyGateSceneStepATL() override;

    void place();

protected:
    void onBegin() override;
    void onStart() override;
    void onEnd() override;

private:
    int m_gate;
    PanelSkyGate* m_panel;
    PanelSkyGate::SCENE_ID m_scene;
    float m_start = 0;
    std::unique_ptr<IWindow> m_proxy;
};

/// Moves the hero a number of gates on, one after the other, each with the three layers' parallax.
class SkyGateMoveATL final : public TimeLine {
public:
    SkyGateMoveATL(int firstGate, int steps, PanelSkyGate* panel, std::string name = "SkyGateMoveATL");
};

/// Buys relives as the day's purchase of its kind; once bought, the new climb state is fetched before it ends.
class SkyGateBuyReliveTimeATL final : public TimeLine {
public:
    explicit SkyGateBuyReliveTimeATL(NormalBuyATL::Result* result = nullptr,
                                     std::string name = "SkyGateBuyReliveTimeATL")
        : TimeLine(std::move(name)), m_result(result ? result : &m_ownResult) {}

protected:
    void onStart() override;

private:
    void onBought();

    NormalBuyATL::Result m_ownResult;
    NormalBuyATL::Result* m_result;
};

} // namespace qf
