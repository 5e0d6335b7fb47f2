/*
 * Runs a gate challenge and a sweep as chains of time line steps. A flow object holds the records,
 * gives its request and combat steps pointers to them, and queues a proxy step behind each; the
 * proxy's callback reads the record and either adds the next steps or adds none, which lets the
 * flow end. Server answers arrive as HandlerSkyGate events, while a failed battle is noticed by
 * comparing HandlerCombat's running count with the value noted before the fight request. A request
 * step therefore subscribes, and takes that count, before it sends anything.
 */
#include "game/tower/view/SkyGateFlows.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxRewardATL.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/model/WaitCombatEndATL.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/StringConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/view/MsgboxSkyGateClear.h"
#include "gui/controls/Button.h"
#include "timeline/ProxyTimeLine.h"
#include "timeline/ShowWndATL.h"

namespace qf {
namespace {

HandlerSkyGate& skyGate() {
    return *HandlerSkyGate::getInstance();
}

/// A chest's notices wait this long after it has opened, and the chest as long after it has faded.
constexpr float kChestPause = 0.5f;
/// Before a walk from a gate without a chest.
constexpr float kWalkPause = 0.2f;
/// A sweep walks this many gates, one more when it ends on an odd gate, so that the hero stands right.
constexpr int kSweepSteps = 4;

/// Slides in, and keeps the marks of doubled rewards unless told otherwise.
std::unique_ptr<MsgBoxRewardATL> rewardNotice(RewardNotice notice, std::string name,
                                              const RewardShowOptions& options = {.keepDoubles = true}) {
    return std::make_unique<MsgBoxRewardATL>(std::move(notice), std::move(name), options);
}

std::unique_ptr<MsgBoxCardRewardATL> cardNotice(const MsgBoxCardRewardATL::Info& info, std::string name) {
    return std::make_unique<MsgBoxCardRewardATL>(info, std::move(name));
}

/// An update of the panel to the climb state, with nothing else asked of it.
PanelSkyGate::Data viewOf(const MsgZetaTauriInfoRes& info) {
    return {.info = info, .shownLayer = info.curGateId};
}

} // namespace

std::string sweepRefusalText(MsgZetaTauriSweetRes::Result result) {
    if (result == MsgZetaTauriSweetRes::Result::NotVip)
        return tr("ni bu shi vip huo zhe vip guo qi!");
    // Any refusal other than NotVip is shown with its bare number, so a new result code needs its
    // own case above to get a readable text.
    return formatText("ZetaTauriSweetRes ,error = #0", static_cast<int>(result));
}

bool SkyGateCombatRecord::hasBattleFailed() const {
    // The count covers all battles, so it means something only against the value noted earlier:
    // noted 2, now 3, and this fight has failed.
    return HandlerCombat::getInstance()->getNumFailures() != failuresBefore;
}

void SkyGateChallengeRequestATL::onStart() {
    m_events.listen(skyGate(), HandlerSkyGateEvent::SKYGATE_ZETATAURIFIGHTRES,
                    &SkyGateChallengeRequestATL::onFightReply);
    // Taken before the request goes out, so that a failure reported ahead of the fight's answer
    // still counts as this fight's.
    m_record->failuresBefore = HandlerCombat::getInstance()->getNumFailures();
    skyGate().requestZetaTauriFight(m_gate);
    m_record->replyReceived = false;
    m_record->requestSent = true;
}

void SkyGateChallengeRequestATL::onFightReply() {
    // One answer settles the request. Unsubscribing first keeps a later fight answer from
    // overwriting the record.
    m_events.clear();
    m_record->fightRes = HandlerSkyGate::getInstance()->getFightRes();
    m_record->replyReceived = true;
    // A refused fight sends no script: a battle begun for it would wait for one for ever. Nor does a fight whose
    // battle the server refused ahead of this answer, which the player has been told of already. The refusal itself
    // only ends the flow.
    HandlerCombat& combat = *HandlerCombat::getInstance();
    if (m_record->fightRes.result == PlainResult::Ok && combat.getNumFailures() == m_record->failuresBefore)
        combat.beginFight();
}

void SkyGateCombatATL::watch(std::unique_ptr<TimeLine> wait, Handle<TimeLine>& handle, bool isInfo) {
    TimeLine* step = addSubTimeLine(std::move(wait));
    handle = Handle<TimeLine>(step);
    // The lambda keeps a reference to the handle, not a copy, so callers must pass a member of
    // this step; a local variable would be gone by the time the wait ends.
    const auto forget = [this, &handle, isInfo] {
        handle = {};
        if (isInfo)
            onInfoWaitOver();
    };
    // Both events are registered before begin(), so a wait that is over at once still clears its
    // handle. A handle left set would keep onInternalUpdate waiting.
    step->registerEvent(TimeLineEvent::TIME_LINE_SKIP_BEGIN, this, forget);
    step->registerEvent(TimeLineEvent::TIME_LINE_END, this, forget);
    step->begin();
}

void SkyGateCombatATL::onStart() {
    watch(std::make_unique<WaitCombatEndATL>(WaitCombatEndATL::Info{.combatEnded = &m_record->combatEnded},
                                             "WaitingCombatEndATL"),
          m_combatWait, false);
    // The server's messages may have come between the fight's answer and the start of this step.
    // No event would follow for them, so the handler's stored copy is taken, and a wait is added
    // just for what is still due.
    if (skyGate().hasInfoSinceFight()) {
        m_record->info.info = skyGate().getSkyGateInfo();
        m_record->info.received = true;
    } else {
        watch(std::make_unique<WaitSkyGateInfoMsgATL>(&m_record->info), m_infoWait, true);
    }
    if (skyGate().hasAwardsSinceFight()) {
        m_record->awards.awards = skyGate().getAwardsInfo();
        m_record->awards.received = true;
    } else {
        watch(std::make_unique<WaitSkyGateRewardMsgATL>(&m_record->awards), m_awardsWait, false);
    }
    m_record->started = true;
    // A lost fight's state may have come before the step: no rewards follow it.
    if (!m_infoWait)
        onInfoWaitOver();
}

void SkyGateCombatATL::onInfoWaitOver() {
    // After a won fight the climb state names the fought gate. For a fight at gate 7, a state with
    // gate 7 keeps the rewards wait, and one with gate 6 means a loss and removes it, as it would
    // never end. A wait that was skipped has received nothing, and then nothing is decided here.
    if (m_record->info.received && m_record->info.info.curGateId != m_gate && m_awardsWait)
        removeSubTimeLine(m_awardsWait.get());
}

void SkyGateCombatATL::dropReplyWaits() {
    if (m_infoWait)
        removeSubTimeLine(m_infoWait.get());
    if (m_awardsWait)
        removeSubTimeLine(m_awardsWait.get());
}

// Returning true keeps the step running. The failure count is compared on each update because a
// refusal can come at any time after the start; it removes the waits for the climb state and the
// rewards but leaves the one for the combat's end. Once no wait is left, the step still holds on
// until the sky gate's screen is the current one, so that what follows plays on a visible panel.
bool SkyGateCombatATL::onInternalUpdate(float /*dt*/) {
    if (m_record->started && m_record->hasBattleFailed())
        dropReplyWaits();
    if (!m_record->started || m_combatWait || m_infoWait || m_awardsWait)
        return true;
    return ScreenMgr::getInstance()->getCurScreenId() != ScreenId::SkyGate;
}

void SkyGateChallengeATL::onStart() {
    if (skyGate().hasPassedGate(m_gate)) {
        addSubTimeLine(rewardNotice(TextTip{.text = StringConfig::getInstance()->getStringByKey("SKYGATE_PASS_ERROR")},
                                    "MsgBoxRewardATL:SkyGateCombatATL:SKYGATE_PASS_ERROR"));
        return;
    }
    if (skyGate().getReliveCount() > 0)
        return startFightRequest();
    addSubTimeLine(
        std::make_unique<SkyGateBuyReliveTimeATL>(&m_reliveResult, "SkyGateChallengeATL:SkyGateBuyReliveTimeATL"));
    // The proxy follows the purchase whether or not anything was bought, and the callback sorts
    // that out.
    then(proxyStep("SkyGateChallengeATL:PostBuyReliveATL", this, &SkyGateChallengeATL::onReliveBought));
}

void SkyGateChallengeATL::onReliveBought() {
    // Goes by the handler's count and not by the purchase result: the purchase step fetches the
    // new climb state before it ends, so the count is up to date here. If the player bought
    // nothing it is still 0, and the flow ends without a fight.
    if (skyGate().getReliveCount() > 0)
        startFightRequest();
}

void SkyGateChallengeATL::startFightRequest() {
    // Checked after a purchase as well, since both ways into a fight pass through here. Adding no
    // step ends the flow.
    if (!skyGate().isAllowedCombatting(m_gate))
        return;
    addSubTimeLine(std::make_unique<SkyGateChallengeRequestATL>(m_gate, &m_request));
    then(proxyStep("PostSkyGateFightRequest", this, &SkyGateChallengeATL::onFightRequested));
}

void SkyGateChallengeATL::onFightRequested() {
    // A request step that was cut short leaves its flags unset, so the flags are tested before the
    // result is believed.
    if (!m_request.requestSent || !m_request.replyReceived || m_request.fightRes.result != PlainResult::Ok)
        return;
    // The combat step must compare with the count from before the request. A count taken now would
    // already include a battle refused in the meantime, and hide that failure.
    m_combat.failuresBefore = m_request.failuresBefore;
    addSubTimeLine(std::make_unique<SkyGateCombatATL>(m_gate, &m_combat));
    then(proxyStep("SkyGateChallengeATL:PostSkyGateCombatATL", this, &SkyGateChallengeATL::onCombatOver));
}

// Sorts the outcomes in a fixed order: a combat that never ended stops the flow, a failed battle
// asks for the climb state anew, missing rewards mean a lost fight, and what is left is a win. The
// failure test has to precede the rewards test, because a failed battle brings no rewards either
// and would pass for a loss.
void SkyGateChallengeATL::onCombatOver() {
    if (!m_combat.combatEnded)
        return;
    if (m_combat.hasBattleFailed()) {
        // The tries left may have changed all the same: the climb is asked for as the server now has it.
        then(std::make_unique<RequestSkyGateInfoATL>(&m_combat.info, "SkyGateChallengeATL:RequestSkyGateInfoATL"));
        then(proxyStep("SkyGateChallengeATL:PostFailedCombatATL", this, &SkyGateChallengeATL::onClimbAfterFailure));
        return;
    }
    const MsgZetaTauriInfoRes& info = m_combat.info.info;
    if (!m_combat.awards.received) {
        if (m_combat.info.received)
            addSubTimeLine(std::make_unique<UpdateSkyGateATL>(viewOf(info), m_panel,
                                                              "SkyGateChallengeATL:UpdateSkyGateATL:combat failed"));
        return;
    }
    // The walk needs a climb state that confirms this gate; without one the hero stays where he
    // is.
    if (!m_combat.info.received || info.curGateId != m_gate)
        return;

    const bool hasChest = HandlerSkyGate::hasTreasureBoxAtGate(m_gate);
    // The tail of the sequence so far. Each part that exists starts after it and then takes its
    // place, so a missing part leaves no gap: without extra rewards the chest fades right after it
    // has opened. With all parts the order is open, pause 0.5, notices, fade, pause 0.5, chest
    // hidden, walk; the walk then needs no pause of its own.
    TimeLine* last = nullptr;
    if (hasChest) {
        if (auto open = m_panel->createOpenBoxATL(m_gate))
            last = addSubTimeLine(std::move(open));
        if (auto chain = makeExtraRewardChain())
            last = addSubTimeLine(std::move(chain), {.after = last, .delay = kChestPause});
        if (auto fade = m_panel->createBoxFadeOutATL(m_gate)) {
            TimeLine* faded = addSubTimeLine(std::move(fade), {.after = last});
            // A copy of what the panel shows now, which is still the old climb state. Just the
            // chest is taken away, and the view is not reset, so the gates stay in place until the
            // walk.
            PanelSkyGate::Data opened = m_panel->getData();
            opened.hideCurrentBox = true;
            opened.resetView = 0;
            last = addSubTimeLine(
                std::make_unique<UpdateSkyGateATL>(opened, m_panel, "SkyGateChallengeATL:UpdateSkyGateATL:ForOpenBox"),
                {.after = faded, .delay = kChestPause});
        }
    }
    TimeLine* move = addSubTimeLine(std::make_unique<SkyGateMoveATL>(m_gate, 1, m_panel),
                                    {.after = last, .delay = hasChest ? 0 : kWalkPause});
    // The new climb state waits for the walk, so the panel does not jump to the next gate while
    // the hero is still on his way.
    addSubTimeLine(
        std::make_unique<UpdateSkyGateATL>(viewOf(info), m_panel, "SkyGateChallengeATL:UpdateSkyGateATL:afterMove"),
        {.after = move});
}

void SkyGateChallengeATL::onClimbAfterFailure() {
    // The request cleared this flag when it started, so a set flag means a state newer than the
    // failed battle.
    if (m_combat.info.received)
        addSubTimeLine(std::make_unique<UpdateSkyGateATL>(viewOf(m_combat.info.info), m_panel,
                                                          "SkyGateChallengeATL:UpdateSkyGateATL:combat failed"));
}

std::unique_ptr<TimeLine> SkyGateChallengeATL::makeExtraRewardChain() const {
    const MsgZetaTauriAwardsInfo& awards = m_combat.awards.awards;
    auto chain = std::make_unique<TimeLine>("SkyGateChallengeATL:ExtraRewardATL");
    if (awards.cash > 0)
        chain->then(rewardNotice(AmountTip{.type = TipType::Cash, .amount = awards.cash},
                                 "SkyGateChallengeATL:ExtraRewardATL:CashReward"));
    // Unlike the other notices, this one keeps the doubling mark just when the server says the
    // honour was doubled.
    if (awards.scrolls > 0)
        chain->then(rewardNotice(AmountTip{.type = TipType::Scroll, .amount = awards.scrolls},
                                 "SkyGateChallengeATL:ExtraRewardATL:scrollReward",
                                 {.keepDoubles = awards.honourDoubled != 0}));
    for (const KEY_VAL& piece : awards.cardPieces)
        chain->then(cardNotice({.id = piece.key, .count = piece.value, .isPiece = true},
                               "SkyGateChallengeATL:ExtraRewardATL:cardPiece"));
    const DefineConfig& defines = *DefineConfig::getInstance();
    for (const KEY_VAL& reward : awards.cards) {
        CardData card;
        // The reward carries an id and a count; the star that chooses the kind of notice comes
        // from the card's definition.
        card.initWithCardDefId(reward.key);
        // The configured star itself belongs to the upper group: with a setting of 4, a 3-star
        // card gets the plain notice and a 4-star card the card box. Heroes below follow the same
        // rule with their own setting.
        if (card.m_iStar < defines.DisplayRewardCardStar)
            chain->then(rewardNotice(RewardTip{.type = TipType::Card, .id = reward.key, .count = reward.value},
                                     "SkyGateChallengeATL:ExtraRewardATL:cardReward"));
        else
            chain->then(
                cardNotice({.id = reward.key, .count = 1}, "SkyGateChallengeATL:ExtraRewardATL:cardReward:highStar"));
    }
    for (const KEY_VAL& piece : awards.heroPieces)
        chain->then(cardNotice({.id = piece.key, .count = piece.value, .isHero = true, .isPiece = true},
                               "SkyGateChallengeATL:ExtraRewardATL:heroPiece"));
    for (const KEY_VAL& reward : awards.heroes) {
        HeroData hero;
        hero.initWithHeroDefId(reward.key, HandlerRole::getInstance()->getLevel());
        if (hero.m_nStar < defines.DisplayRewardHeroStar)
            chain->then(rewardNotice(RewardTip{.type = TipType::Hero, .id = reward.key, .count = reward.value},
                                     "SkyGateChallengeATL:ExtraRewardATL:heroReward"));
        else
            chain->then(cardNotice({.id = reward.key, .count = 1, .isHero = true},
                                   "SkyGateChallengeATL:ExtraRewardATL:heroReward:highStar"));
    }
    // Null rather than an empty chain: the caller would give an empty one its place and its pause
    // before the chest fades.
    return chain->numSubTimeLines() > 0 ? std::move(chain) : nullptr;
}

void SkyGateSweepRequestATL::onStart() {
    m_events.listen(skyGate(), HandlerSkyGateEvent::SKYGATE_ZETATAURISWEETRES, &SkyGateSweepRequestATL::onSweepReply);
    // Adds a wait, clears its handle when it ends or is skipped, and begins it at once. The handle
    // is captured by reference and has to be a member, as the inner lambda outlives this call.
    const auto keep = [this](std::unique_ptr<TimeLine> wait, Handle<TimeLine>& handle, bool isInfo) {
        TimeLine* step = addSubTimeLine(std::move(wait));
        handle = Handle<TimeLine>(step);
        const auto forget = [this, &handle, isInfo] {
            handle = {};
            // The climb ended below the target: no rewards come.
            if (isInfo && m_record->info.received && m_record->info.info.curGateId < m_target && m_awardsWait)
                removeSubTimeLine(m_awardsWait.get());
        };
        step->registerEvent(TimeLineEvent::TIME_LINE_SKIP_BEGIN, this, forget);
        step->registerEvent(TimeLineEvent::TIME_LINE_END, this, forget);
        step->begin();
    };
    keep(std::make_unique<WaitSkyGateInfoMsgATL>(&m_record->info), m_infoWait, true);
    keep(std::make_unique<WaitSkyGateRewardMsgATL>(&m_record->awards), m_awardsWait, false);
    // Sent last, when the subscription and both waits are already listening; an answer could
    // otherwise pass unheard and leave the step waiting.
    skyGate().requestZetaTauriSweet();
    m_record->replyReceived = false;
    m_record->requestSent = true;
}

void SkyGateSweepRequestATL::onSweepReply() {
    m_events.clear();
    m_record->sweepRes = HandlerSkyGate::getInstance()->getSweepRes();
    m_record->replyReceived = true;
    // A refused sweep changes nothing, so neither message follows, and the waits would hold the
    // step for ever.
    if (m_record->sweepRes.result != MsgZetaTauriSweetRes::Result::Ok)
        removeWaits();
}

void SkyGateSweepRequestATL::removeWaits() {
    if (m_awardsWait)
        removeSubTimeLine(m_awardsWait.get());
    if (m_infoWait)
        removeSubTimeLine(m_infoWait.get());
}

bool SkyGateSweepRequestATL::onInternalUpdate(float /*dt*/) {
    // The climb state and the rewards may come before or after the sweep's own answer; the step
    // ends when none of the three is outstanding.
    return !m_record->requestSent || !m_record->replyReceived || m_infoWait || m_awardsWait;
}

void SkyGateSweepATL::onStart() {
    m_panel->showSweepingTitle(true);
    addSubTimeLine(std::make_unique<SkyGateSweepRequestATL>(m_target, &m_record));
    then(proxyStep("SkyGateSweepATL:PostSweepRequestATL", this, &SkyGateSweepATL::onSwept));
}

// Done here and not in onSwept, so that the title also goes away after a refusal, where onSwept
// returns early.
void SkyGateSweepATL::onEnd() {
    m_panel->showSweepingTitle(false);
}

void SkyGateSweepATL::onSwept() {
    if (!m_record.requestSent || !m_record.replyReceived)
        return;
    if (m_record.sweepRes.result != MsgZetaTauriSweetRes::Result::Ok) {
        addSubTimeLine(rewardNotice(TextTip{.text = sweepRefusalText(m_record.sweepRes.result)},
                                    "SkyGateSweepATL:RequestSweepATL_ERROR"));
        return;
    }
    const MsgZetaTauriInfoRes& info = m_record.info.info;
    then(std::make_unique<ShowSweepResultATL>(m_record.awards.awards));
    // The walk stands for the whole sweep and uses gates 1 to 4 or 1 to 5, not the real ones. Its
    // last gate has the parity of the gate reached, because odd and even gates use different hero
    // movements: a sweep to gate 15 ends with the walk of gate 5, one to gate 20 with that of gate
    // 4.
    then(std::make_unique<SkyGateMoveATL>(1, info.curGateId % 2 != 0 ? kSweepSteps + 1 : kSweepSteps, m_panel));
    // The view is reset because the walk left hero and layers where four or five gates lead, not
    // at the gate reached.
    then(std::make_unique<UpdateSkyGateATL>(
        PanelSkyGate::Data{.info = info, .shownLayer = info.curGateId, .resetView = 1, .hideSweepTitle = true}, m_panel,
        "SkyGateSweepATL:UpdateSkyGateATL"));
    then(std::make_unique<ShowWndATL<MsgboxSkyGateClear, MsgZetaTauriAwardsInfo>>(
        "ShowWndATL", MsgboxSkyGateClear::getInstance(), m_record.awards.awards));
}

} // namespace qf
