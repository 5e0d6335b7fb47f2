/*
 * Holds the building blocks of the sky gate's flows: waits that copy a server message into a
 * caller's slot, steps that request or show the climb state, and the animated walk. For the walk,
 * each movement is played on an invisible proxy window, and its position is carried over to the
 * hero or a scene layer on every frame. SkyGateMoveATL runs the hero's step and three layer steps
 * side by side for each gate, and the gates in sequence.
 */
#include "game/tower/view/SkyGateSteps.h"

#include "base/Translate.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "gui/actions/ActionParser.h"
#include "gui/controls/Button.h"
#include "gui/core/Panel.h"
#include "timeline/ActionTimeLine.h"
#include "timeline/ProxyTimeLine.h"

namespace qf {
namespace {

HandlerSkyGate& skyGate() {
    return *HandlerSkyGate::getInstance();
}

/// A window that only carries an action's movement.
std::unique_ptr<IWindow> makeProxyWindow() {
    return std::make_unique<Panel>();
}

/// Plays the action on the proxy, and calls `place` on every frame of it and once as it stops.
template <class Step>
std::unique_ptr<ActionTimeLine> followAction(Step* step, IWindow& proxy, std::string_view actionId, std::string name) {
    auto action = std::make_unique<ActionTimeLine>(ActionParser::getInstance()->loadFromId(&proxy, actionId), step,
                                                   std::move(name));
    // The callbacks hold a bare pointer to the step, which owns both this action and the proxy it
    // moves. The call at the stop applies the end position even if no further frame comes.
    action->setOnPostUpdate([step](float /*dt*/) { step->place(); });
    action->setOnInternalStop([step] { step->place(); });
    return action;
}

} // namespace

// The wait does not reset `received` itself. A slot still marked from an earlier answer would end
// it at its first update, so the slot must be unmarked beforehand.
void WaitSkyGateInfoMsgATL::onStart() {
    // A wait takes the first answer after its start: a second one queued in the same frame finds it over.
    m_events.listen(skyGate(), HandlerSkyGateEvent::SKYGATE_ZETATAURIINFORES, [this](const HandlerSkyGateEvent& event) {
        if (m_events.empty())
            return;
        m_events.clear();
        m_slot->info = event.m_info;
        m_slot->received = true;
    });
}

void WaitSkyGateRewardMsgATL::onStart() {
    m_events.listen(skyGate(), HandlerSkyGateEvent::SKYGATE_ZETATAURIAWARDSINFO,
                    [this](const HandlerSkyGateEvent& event) {
                        // The same guard as for the climb state: an empty subscription means this
                        // wait already has its rewards.
                        if (m_events.empty())
                            return;
                        m_events.clear();
                        m_slot->awards = event.m_awardsInfo;
                        m_slot->received = true;
                    });
}

void RequestSkyGateInfoATL::onStart() {
    m_slot->requested = true;
    // A slot may be used twice, as after a failed battle; the old mark would end the new wait at
    // once.
    m_slot->received = false;
    // Begun by hand so that it listens before the request on the next line. This step's own
    // condition is met as soon as it has started, and it is the wait below it that keeps it going.
    addSubTimeLine(std::make_unique<WaitSkyGateInfoMsgATL>(m_slot))->begin();
    skyGate().requestZetaTauriInfo();
}

void UpdateSkyGateATL::onStart() {
    if (m_panel)
        m_panel->setData(m_data);
}

void InitSkyGateATL::onStart() {
    addSubTimeLine(std::make_unique<RequestSkyGateInfoATL>(&m_slot));
    then(proxyStep("InitSkyGateATL:PostRequestATL", this, &InitSkyGateATL::onRequested));
}

void InitSkyGateATL::onRequested() {
    // Without an answer the panel is left as it is, and the piece shop is not asked either.
    if (!m_slot.received)
        return;
    addSubTimeLine(std::make_unique<UpdateSkyGateATL>(
        PanelSkyGate::Data{.info = m_slot.info, .shownLayer = m_slot.info.curGateId, .resetView = 1}, m_panel,
        "InitSkyGateATL:UpdateSkyGateATL"));
    skyGate().requestPieceShopStat();
}

HeroStepATL::HeroStepATL(int gate, PanelSkyGate* panel, std::string name)
    : TimeLine(std::move(name)), m_gate(gate), m_panel(panel) {}

// Defined here, where IWindow is a complete type; the header just declares it, and the unique_ptr
// members need the full type to delete their windows.
HeroStepATL::~HeroStepATL() = default;

void HeroStepATL::onBegin() {
    m_heroProxy = makeProxyWindow();
    m_sceneProxy = makeProxyWindow();
}

void HeroStepATL::onStart() {
    // Read at the start and not in the constructor: a move builds all its steps in advance, and
    // each must set out from where the one before has left the hero.
    m_start = m_panel->getHeroPos();
    m_heroProxy->setPosition(0, 0, 0);
    m_sceneProxy->setPosition(0, 0, 0);
    // The hero climbs from an odd gate to an even one, and down again.
    const std::string_view walk = m_gate % 2 != 0 ? "animation_tianguan3" : "animation_tianguan2";
    addSubTimeLine(followAction(this, *m_heroProxy, walk, "HeroStepATL:HeroMoveProxy"));
    addSubTimeLine(
        followAction(this, *m_sceneProxy, m_panel->getSceneActionId(PanelSkyGate::Gate), "HeroStepATL:SceneMoveProxy"));
}

void HeroStepATL::place() {
    // Both actions call this in the same frame. That does no harm, because the position is worked
    // out from m_start each time and not added up: start x 100, walk +30 and scroll -40 give 90,
    // however often it runs. Once onEnd has dropped the proxies, a late call does nothing.
    if (m_heroProxy && m_sceneProxy)
        m_panel->setHeroPos(m_start + m_heroProxy->getPosition() + m_sceneProxy->getPosition());
}

void HeroStepATL::onEnd() {
    m_heroProxy.reset();
    m_sceneProxy.reset();
}

SkyGateSceneStepATL::SkyGateSceneStepATL(int gate, PanelSkyGate* panel, PanelSkyGate::SCENE_ID scene, std::string name)
    : TimeLine(std::move(name)), m_gate(gate), m_panel(panel), m_scene(scene) {}

SkyGateSceneStepATL::~SkyGateSceneStepATL() = default;

void SkyGateSceneStepATL::onBegin() {
    m_proxy = makeProxyWindow();
}

void SkyGateSceneStepATL::onStart() {
    m_start = m_panel->getSceneCameraPos(m_scene);
    m_proxy->setPosition(0, 0, 0);
    addSubTimeLine(followAction(this, *m_proxy, m_panel->getSceneActionId(m_scene), "GateSceneStepATL:MoveProxyATL"));
}

void SkyGateSceneStepATL::place() {
    // The camera moves against the layer, and just along x: from 200, a proxy at -40 puts it at
    // 240.
    if (m_proxy)
        m_panel->setSceneCameraPos(m_scene, m_start - m_proxy->getPosition().x);
}

void SkyGateSceneStepATL::onEnd() {
    m_proxy.reset();
}

SkyGateMoveATL::SkyGateMoveATL(int firstGate, int steps, PanelSkyGate* panel, std::string name)
    : TimeLine(std::move(name)) {
    // With firstGate 1 and 4 steps this builds gates 1, 2, 3 and 4. The four parts of a gate are
    // added without an order and run together, while then() lets a gate begin when the one before
    // is over.
    for (int i = 0; i < steps; ++i) {
        const int gate = firstGate + i;
        auto step = std::make_unique<TimeLine>("SkyGateMoveATL:StepATL");
        step->addSubTimeLine(std::make_unique<HeroStepATL>(gate, panel));
        step->addSubTimeLine(std::make_unique<SkyGateSceneStepATL>(
            gate, panel, PanelSkyGate::Gate, "SkyGateMoveATL:StepATL:SkyGateSceneStepATL:SceneGate"));
        step->addSubTimeLine(std::make_unique<SkyGateSceneStepATL>(
            gate, panel, PanelSkyGate::Near, "SkyGateMoveATL:StepATL:SkyGateSceneStepATL:SceneNear"));
        step->addSubTimeLine(std::make_unique<SkyGateSceneStepATL>(
            gate, panel, PanelSkyGate::Far, "SkyGateMoveATL:StepATL:SkyGateSceneStepATL:SceneFar"));
        then(std::move(step));
    }
}

void SkyGateBuyReliveTimeATL::onStart() {
    addSubTimeLine(std::make_unique<NormalBuyATL>(
        NormalBuyATL::Info{.type = E_NORMAL_BUY_TYPE::SkyGateRevive, .param = 0, .count = 1, .result = m_result},
        "SkyGateBuyReliveTimeATL:NormalBuyATL"));
    then(proxyStep("SkyGateBuyReliveTimeATL:PostBuyATL", this, &SkyGateBuyReliveTimeATL::onBought));
}

void SkyGateBuyReliveTimeATL::onBought() {
    // A purchase that was cancelled or failed leaves the climb state unchanged, so nothing is
    // fetched. No slot is passed, since the caller reads the relive count from the handler.
    if (m_result->outcome == NormalBuyATL::Outcome::Bought)
        addSubTimeLine(
            std::make_unique<RequestSkyGateInfoATL>(nullptr, "SkyGateBuyReliveTimeATL:RequestSkyGateInfoATL"));
}

} // namespace qf
