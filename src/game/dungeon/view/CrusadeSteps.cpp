/*
 * Carries out the asking, waiting and showing steps that the crusade's tasks are built from. A
 * query listens first, sends its request through a handler and lasts until the answer is in a
 * record. A proxy step queued behind it reads that record and decides what to show. Each step
 * resets its own flags in the record when it starts, so a query that is cut short can be told from
 * one that was answered.
 */
#include "game/dungeon/view/CrusadeSteps.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/dungeon/view/PanelCrusadeAdversary.h"
#include "game/equip/model/HandlerEquip.h"
#include "timeline/ProxyTimeLine.h"
#include "timeline/ShowWndATL.h"

namespace qf {
namespace {

HandlerCrusade& crusade() {
    return *HandlerCrusade::getInstance();
}

} // namespace

bool CrusadeRequestChallengeATL::send() {
    // Stored before the outcome is known, so a refused fight changes it as well. The next
    // challenge offers these artifacts in the deck editor.
    crusade().setLastFightArtifacts(m_deck.artifacts);
    // Refused while another battle plays, or without a connection: no answer will come.
    return HandlerCombat::getInstance()->requestCrusadeFigth(m_deck.hero, m_deck.cards, m_deck.artifacts);
}

// The state

void WaitCrusadeStateMsgATL::onStart() {
    m_record->received = false;
    m_answers.listen(crusade(), HandlerCrusadeEvent::CRUSADE_STATE_UPDATE,
                     &WaitCrusadeStateMsgATL::onCrusadeStateUpdate);
}

void WaitCrusadeStateMsgATL::onCrusadeStateUpdate() {
    // One state is enough. Listening stops first, so a later update can't overwrite the record
    // that the following step reads.
    m_answers.clear();
    m_record->received = true;
    m_record->state = crusade().getCrusadeState();
}

void QueryCrusadeStateATL::onStart() {
    m_record->requested = false;
    // It listens before the request leaves.
    auto wait =
        std::make_unique<WaitCrusadeStateMsgATL>(&m_record->state, "QueryCrusadeStateATL:WaitCrusadeStateMsgATL");
    wait->begin();
    // If the state is announced during this very call, received is already true and the wait ends
    // on its first update.
    crusade().queryCurrentState();
    addSubTimeLine(std::move(wait));
    m_record->requested = true;
}

void UpdateCrusadeATL::onStart() {
    if (m_panel)
        m_panel->setData(m_data);
}

void InitCrusadeATL::onStart() {
    then(std::make_unique<QueryCrusadeStateATL>(m_record, "QueryCrusadeStateATL:InitCrusadeATL"));
    then(proxyStep("InitCrusadeATL:PostQueryATL", this, &InitCrusadeATL::onPostQueryATLStart));
}

void InitCrusadeATL::onPostQueryATLStart() {
    // A query that was cut short leaves one of these flags false; the map then keeps what it
    // showed.
    if (!m_record->requested || !m_record->state.received)
        return;
    const PanelCrusade::Data data{.state = m_record->state.state};
    TimeLine* focus = nullptr;
    if (m_focus && m_panel) {
        const CrusadeMap::Focus next = CrusadeMap::nextFocusOf(data.state);
        focus = addSubTimeLine(m_panel->createShowFocusNodeATL(next.node, next.isTreasure));
    }
    // With a focus step, the new state appears only once the map has travelled; without one, focus
    // is null and the update has nothing to wait for.
    addSubTimeLine(std::make_unique<UpdateCrusadeATL>(data, m_panel.get(), "QueryCrusadeStateATL:UpdateCrusadeATL"),
                   {.after = focus});
}

// The adversary

CrusadeShowAdversaryATL::CrusadeShowAdversaryATL(CrusadeAdversaryViewRecord* record, MsgGetCursadeEnemyResult adversary,
                                                 bool withFight, std::string name)
    : TimeLine(std::move(name)),
      m_record(record ? record : &m_ownRecord),
      m_adversary(std::move(adversary)),
      m_withFight(withFight) {}

// Covers a step that is destroyed before it reaches onEnd: its panel still returns to the pool.
CrusadeShowAdversaryATL::~CrusadeShowAdversaryATL() {
    checkIn();
}

void CrusadeShowAdversaryATL::onBegin() {
    m_panel = PanelCrusadeAdversary::getPool().checkOut();
}

void CrusadeShowAdversaryATL::onStart() {
    m_record->shown = false;
    m_record->agreed = false;
    // Without a panel both flags stay false, so a challenge that reads agreed goes no further.
    if (!m_panel)
        return;
    m_record->shown = true;
    PanelCrusadeAdversary::Data data{
        .hero = m_adversary.hero,
        .cards = m_adversary.cards,
        .skills = m_adversary.cardSkills,
        .equipment = HandlerCrusade::equipmentOf(m_adversary.equipModifiers, m_adversary.equipSkills),
        .name = m_adversary.name,
        .showsFight = m_withFight,
    };
    // Ids below 1 are skipped and take up no place, so the limit counts kept artifacts only. Given
    // room, 0, 7, 0, 9 becomes 7, 9, and a position in the panel need not match the adversary's
    // slot.
    for (const int32_t artifact : m_adversary.artifactDefIds) {
        if (data.artifacts.size() >= PanelCrusadeAdversary::kNumCardButtons)
            break;
        if (artifact >= 1)
            data.artifacts.push_back(artifact);
    }
    addSubTimeLine(std::make_unique<ShowWndATL<PanelCrusadeAdversary, PanelCrusadeAdversary::Data>>(
        "SHOW_CRUSADE_ADVERSARY", m_panel.get(), std::move(data)));
}

// The choice has to be read while the panel is still held, because checkIn gives it away.
void CrusadeShowAdversaryATL::onStop() {
    if (m_panel)
        m_record->agreed = m_panel->agreeToCombat();
}

void CrusadeShowAdversaryATL::onEnd() {
    checkIn();
}

void CrusadeShowAdversaryATL::checkIn() {
    if (!m_panel)
        return;
    UiSystem::getInstance()->closeModalWindow(m_panel.get());
    // The move empties m_panel, which turns a second call, from the destructor after onEnd, into a
    // no-op. The window is closed before that, while the pointer is still there to name it.
    PanelCrusadeAdversary::getPool().checkIn(std::move(m_panel));
}

void CrusadeAderversaryATL::onStart() {
    then(std::make_unique<QueryCrusadeAdversaryATL>(&m_record->adversary));
    then(proxyStep("CrusadeAderversaryATL:PostQueryATL", this, &CrusadeAderversaryATL::onPostQueryATLStart));
}

void CrusadeAderversaryATL::onPostQueryATLStart() {
    // The view step gets the whole record but resets only shown and agreed, so the fetched answer
    // stays in it for the task's owner.
    addSubTimeLine(std::make_unique<CrusadeShowAdversaryATL>(m_record, m_record->adversary.answer, m_withFight));
}

} // namespace qf
