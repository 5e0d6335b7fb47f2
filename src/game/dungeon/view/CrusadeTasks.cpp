/*
 * Builds the crusade's longer flows, the challenge, the box and the reset, as chains of timeline
 * steps. Each stage queues a step that writes into the task's record, and behind it a proxy whose
 * callback reads the record. The callback either queues the next stage or queues nothing, and then
 * the task runs out. Order matters for that reason: a callback may rely only on what earlier steps
 * have written. After a battle, an answered box request or a reset, the flow ends by fetching the
 * state again, so the map follows the server.
 */
#include "game/dungeon/view/CrusadeTasks.h"

#include "base/Translate.h"
#include "game/cards/view/MsgBoxRewardATL.h"
#include "game/combat/model/WaitCombatEndATL.h"
#include "game/common/view/GameActions.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "timeline/ActionTimeLine.h"
#include "timeline/ProxyTimeLine.h"

namespace qf {
namespace {

constexpr std::string_view kFightSound = "sound/effect/battle.mp3";

std::unique_ptr<TimeLine> soundStep(std::string_view file) {
    return actionStep("ActionTimeLine", act::sound(file));
}

// Gives the failure toasts a plain number to put into their text.
int32_t codeOf(PlainResult result) {
    return static_cast<int32_t>(result);
}

} // namespace

// The deck

CrusadeEditDeckATL::CrusadeEditDeckATL(Info info, std::string name)
    : TimeLine(std::move(name)), m_record(info.record ? info.record : &m_ownRecord), m_info(std::move(info)) {}

// Opens the editor and returns at once; the deck arrives later through onDeckEditResult. The
// record is reset first because that callback fills in the deck only when the player takes it, and
// an earlier run's deck must not remain.
void CrusadeEditDeckATL::onStart() {
    *m_record = {};
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi({
        .onClosed = {this, &CrusadeEditDeckATL::onDeckEditResult},
        .source = GameDefine::INSTANCE_SRC_CRUSADE,
        .hero = m_info.hero,
        .cards = {m_info.cards.begin(), m_info.cards.end()},
        .artifacts = m_info.artifacts,
        .showsArtifactSwitch = true,
    });
    m_record->started = true;
}

void CrusadeEditDeckATL::onDeckEditResult(const PanelCommonDeckEditorEvent& event) {
    // A step that its task has dropped takes nothing from the editor any more.
    if (!isRunning())
        return;
    // Set for each way of closing the editor. Only a taken deck goes on to the lines below;
    // otherwise isCancelled and the deck stay as onStart reset them.
    m_record->done = true;
    if (event.button != PanelCommonDeckEditorEvent::Taken)
        return;
    m_record->deck.hero = event.hero;
    m_record->deck.cards.assign(event.cards.begin(), event.cards.end());
    m_record->deck.artifacts = event.artifacts;
    // This is what lets the challenge continue: onPostEditDeckATLStart sends the request only when
    // it is false.
    m_record->isCancelled = false;
}

// The battle

void CrusadeCombatATL::onStart() {
    m_record->isBattleEnded = false;
    m_record->started = false;
    auto wait = std::make_unique<WaitCombatEndATL>(WaitCombatEndATL::Info{.combatEnded = &m_record->isBattleEnded},
                                                   "CrusadeCombatATL:WaitCombatEndATL");
    // Begun by hand rather than left to the timeline, so that it watches for the end of the battle
    // from this moment on.
    wait->begin();
    m_wait = addSubTimeLine(std::move(wait));
    m_record->started = true;
}

bool CrusadeCombatATL::onInternalUpdate(float /*dt*/) {
    // True keeps the step alive. It ends only when the wait is gone and the crusade's screen is in
    // front again. With the battle over but its screen still open, the second test is true and the
    // step lasts; back on the crusade's screen all three are false. The map is thus refreshed
    // where the player can see it.
    return !m_record->started || ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Crusade || m_wait;
}

// The challenge

void CrusadeChallengeATL::onStart() {
    *m_record = {};
    showAdversary();
}

void CrusadeChallengeATL::showAdversary() {
    // Passing true gives the panel its fight button, which is the way for agreed to become true.
    then(std::make_unique<CrusadeAderversaryATL>(&m_record->adversary, true,
                                                 "CrusadeChallengeATL:CrusadeAderversaryATL"));
    then(
        proxyStep("CrusadeChallengeATL:PostShowAdversaryATL", this, &CrusadeChallengeATL::onPostShowAdversaryATLStart));
}

void CrusadeChallengeATL::onPostShowAdversaryATLStart() {
    // If the player leaves the panel any other way, nothing is queued and the task ends, with no
    // card list asked for.
    if (m_record->adversary.agreed)
        queryCardList();
}

void CrusadeChallengeATL::queryCardList() {
    then(std::make_unique<CrusadeQueryCardListATL>(&m_record->cardList));
    then(proxyStep("CrusadeChallengeATL:PostQueryCardListATL", this, &CrusadeChallengeATL::onPostCardListATLStart));
}

void CrusadeChallengeATL::onPostCardListATLStart() {
    // Without an answer there is no deck to start the editor with, so the task ends here.
    if (m_record->cardList.requested && m_record->cardList.answered)
        editDeck();
}

void CrusadeChallengeATL::editDeck() {
    // The hero and cards come from the server's answer, but the artifacts come from the handler,
    // where CrusadeRequestChallengeATL stored them when it last sent a fight.
    const MsgGetCursadeCardGoupResult& list = m_record->cardList.answer;
    then(std::make_unique<CrusadeEditDeckATL>(
        CrusadeEditDeckATL::Info{.record = &m_record->deck,
                                 .hero = list.deckHeroId,
                                 .cards = list.deckCardIds,
                                 .artifacts = HandlerCrusade::getInstance()->getLastFightArtifacts()},
        "CrusadeChallengeATL:CrusadeEditDeckATL"));
    then(proxyStep("CrusadeChallengeATL:PostEditDeckATL", this, &CrusadeChallengeATL::onPostEditDeckATLStart));
}

void CrusadeChallengeATL::onPostEditDeckATLStart() {
    if (!m_record->deck.isCancelled)
        requestChallenge();
}

void CrusadeChallengeATL::requestChallenge() {
    // Uses the deck as the player left it in the editor, not the one from the card list.
    then(std::make_unique<CrusadeRequestChallengeATL>(&m_record->fightStart, m_record->deck.deck,
                                                      "CrusadeChallengeATL:CrusadeRequestChallengeATL"));
    then(proxyStep("CrusadeChallengeATL:PostRequestChallengeATL", this,
                   &CrusadeChallengeATL::onPostRequestChallengetATLStart));
}

void CrusadeChallengeATL::onPostRequestChallengetATLStart() {
    const CrusadeFightStartRecord& start = m_record->fightStart;
    // requested is false when the battle handler would not send the fight, for instance while
    // another battle plays. The task then ends without a toast, since there is no result to
    // report.
    if (!start.requested || !start.answered)
        return;
    // A refused fight was cancelled by the handler already; the chain has not changed.
    if (start.answer.result != PlainResult::Ok) {
        then(MsgBoxRewardATL::createToastATL(tr("CRUSADE_COMBAT_FAILED_#0", codeOf(start.answer.result))));
        return;
    }
    startCombat();
}

void CrusadeChallengeATL::startCombat() {
    then(soundStep(kFightSound));
    // This step starts no battle. The battle handler set up the playback when the fight was
    // requested, and the step only lasts until it is over.
    then(std::make_unique<CrusadeCombatATL>(&m_record->combat, "CrusadeChallengeATL:CrusadeCombatATL"));
    then(proxyStep("CrusadeChallengeATL:PostCombatATL", this, &CrusadeChallengeATL::onPostCombatATLStart));
}

void CrusadeChallengeATL::onPostCombatATLStart() {
    // Won, lost or skipped: the server's next state tells.
    then(std::make_unique<InitCrusadeATL>(nullptr, m_panel.get(), true, "CrusadeChallengeATL:InitCrusadeATL"));
}

// The box

void CrusadeTreasureBoxATL::requesetOpenBox() {
    // Stays null without a panel, or when the panel has no animation for this node. The request
    // then leaves with no delay; otherwise it is placed after the lid with kRequestDelay.
    TimeLine* lid = nullptr;
    if (m_panel) {
        if (std::unique_ptr<TimeLine> open = m_panel->createOpenBoxATL(m_node))
            lid = addSubTimeLine(std::move(open));
    }
    addSubTimeLine(
        std::make_unique<CrusadeRequestOpenBoxATL>(m_node, m_record, "CrusadeTreasureBoxATL:CrusadeRequestOpenBoxATL"),
        {.after = lid, .delay = lid ? kRequestDelay : 0});
    then(proxyStep("CrusadeTreasureBoxATL:PostRequestOpenBoxATL", this,
                   &CrusadeTreasureBoxATL::onPostRequestOpenBoxATLStart));
}

void CrusadeTreasureBoxATL::onPostRequestOpenBoxATLStart() {
    // A request that was cut short has no result to report, so there is neither a toast nor a
    // refresh.
    if (!m_record->requested || !m_record->answered)
        return;
    if (m_record->answer.result != PlainResult::Ok)
        addSubTimeLine(
            MsgBoxRewardATL::createToastATL(tr("CRUSADE_OPEN_BOX_FAIL_#0", codeOf(m_record->answer.result))));
    else
        addSubTimeLine(soundStep(kFightSound));
    // Reached after a refusal too: the lid may already have opened on the map, and the fetched
    // state puts the map back in line with the server.
    initCrusadeState();
}

void CrusadeTreasureBoxATL::initCrusadeState() {
    // Added beside the toast or the sound rather than queued behind it with then, so the map need
    // not wait for them.
    addSubTimeLine(
        std::make_unique<InitCrusadeATL>(nullptr, m_panel.get(), true, "CrusadeTreasureBoxATL:InitCrusadeATL"));
}

// The reset

void CrusadeResetATL::onStart() {
    *m_record = {};
    // The box offers Yes and No, but closeMask also names Ok and Close, so leaving through the
    // close button counts as an answer as well.
    Question question{.message = tr("CRUSADE_RESET_PROMPT"),
                      .title = Question::STR_TITLE,
                      .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No,
                      .yesText = Question::STR_YES,
                      .okText = Question::STR_OK,
                      .noText = Question::STR_NO,
                      .closeMask = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Ok | MsgBoxEvent::Close};
    then(std::make_unique<MsgCommonATL>(
        MsgCommonATL::Info{.answer = &m_record->question, .question = std::move(question)},
        "CrusadeResetATL:MsgCommonATL"));
    then(proxyStep("CrusadeResetATL:PostQueryATL", this, &CrusadeResetATL::onPostQueryATLStart));
}

void CrusadeResetATL::onPostQueryATLStart() {
    // Anything but Yes, closing the box included, ends the task with nothing sent.
    if (m_record->question.button == MsgBoxEvent::Yes)
        requestReset();
}

void CrusadeResetATL::requestReset() {
    then(std::make_unique<CrusadeRequestResetATL>(&m_record->reset, "CrusadeRequestResetATL"));
    then(proxyStep("CrusadeResetATL:", this, &CrusadeResetATL::onPostResetATLStart));
}

void CrusadeResetATL::onPostResetATLStart() {
    const bool isDone = m_record->reset.answer.result == PlainResult::Ok;
    addSubTimeLine(MsgBoxRewardATL::createToastATL(tr(isDone ? "CRUSADE_RESET_SUCCSS_MSG" : "CRUSADE_RESET_FAIL_MSG")));
    // The state is fetched after a failed reset as well. Focus is false, so the map doesn't travel
    // to the next node as it does after a fight or a box.
    addSubTimeLine(std::make_unique<InitCrusadeATL>(nullptr, m_panel.get(), false, "CrusadeResetATL:InitCrusadeATL"));
}

} // namespace qf
