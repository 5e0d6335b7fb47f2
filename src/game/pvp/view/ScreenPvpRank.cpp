/*
 * Shows the ladder and carries a challenge from the click to its battle. The panel draws what the
 * handler holds, asks for new opponents and fills again when they come, while a ticker refreshes
 * the cool-down each second. Each opponent's row sends its own challenge and starts the battle at
 * once, before the answer is known; the answer then lets the battle go on or cancels it. Three
 * pieces of state in the row must agree during that time: the awaited answer, the hold on the
 * message boxes and the mark of a battle lost to a broken connection.
 */
#include "game/pvp/view/ScreenPvpRank.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/MsgBoxRankAward.h"
#include "game/pvp/view/MsgBoxRankList.h"
#include "game/pvp/view/RequestBuyPvpATL.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "net/HandlerHeartbeat.h"

#include <cstdio>
#include <utility>

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;
using ChallengeResult = LadderChallengeResultBody::Result;
using ChargeType = MsgChargeTounament::CHARGE_TYPE;

constexpr int64_t kSecondsAnHour = 3600;
constexpr int64_t kSecondsAMinute = 60;
constexpr int kOnce = 1;
constexpr int kNoStars = 0;
/// A ladder challenge is bought one at a time, with the tag that the server expects of it.
constexpr int kChallengesABuy = 1;
constexpr int kChallengeBuyTag = 2;

// Ok has no entry, since onChallengeUserResult handles it before it looks up a text. A new refusal
// code needs a line here, or refusalText gives an empty string for it.
constexpr ResultText<ChallengeResult> kRefusals[] = {
    {ChallengeResult::BeingChallenged, "PVP_RANK_CHALLENGE_RESULT_BE_CHALLENGED"},
    {ChallengeResult::DataChanged, "PVP_RANK_CHALLENGE_RESULT_DATA_CHANGED"},
    {ChallengeResult::OutOfCount, "PVP_RANK_CHALLENGE_RESULT_OUT_OF_COUNT"},
    {ChallengeResult::CoolingDown, "PVP_RANK_CHALLENGE_RESULT_COOLING_DOWN"},
    {ChallengeResult::OutOfCountAndCoolingDown, "PVP_RANK_CHALLENGE_RESULT_OUT_OF_COUNT_AND_COOLING_DOWN"},
    {ChallengeResult::Failed, "PVP_RANK_CHALLENGE_RESULT_FAILED_OTHER"},
    {ChallengeResult::Locked, "PVP_RANK_CHALLENGE_RESULT_LOCKED"},
    {ChallengeResult::ChallengedSelf, "PVP_RANK_CHALLENGE_RESULT_CHALLENG_SELF"},
    {ChallengeResult::AlreadyChallenging, "PVP_RANK_CHALLENGE_RESULT_CHALLENGING"},
};

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// Pads with a zero, so 5 gives "05" and 42 gives "42". The buffer has room for seven characters
// and the terminator; the callers pass minutes and seconds below 60.
std::string twoDigitsOf(int64_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
    return text;
}

} // namespace

// An opponent

bool RankPlayerItem::postAttachedFromXml() {
    m_LblPlayerName = bind<RichLabel>("m_LblPlayerName");
    m_BtnCardHead = bindButton<ButtonCardHead>("m_BtnCardHead", [this] {
        MsgBoxPlayerInfo::getInstance()->setupId(m_playerId, MsgBoxPlayerInfo::VIEW_BY_LADDER)->showModal();
    });
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_BtnFight = bindButton<ButtonAction>("m_BtnFight", &RankPlayerItem::onBtnFightClicked);
    // Both events reach every row of the list, not just the one that challenged, so their methods
    // first check that this row is waiting for an answer.
    m_handlerEvents.listen(pvp(), PvpEvent::PVP_TOUNAMENT_ERROR, &RankPlayerItem::onLadderError);
    m_handlerEvents.listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_END, &RankPlayerItem::onCombatEnd);
    return true;
}

void RankPlayerItem::setupUi(const ChallengeUserRankInfo& opponent) {
    // The id and rank are kept because a later click sends both with the challenge; the id also
    // opens the player's details. Filling the row again replaces them together with the labels.
    m_playerId = opponent.playerId;
    m_rank = opponent.rank;
    const std::string name = MonsterNameConfig::getInstance()->getMonsterName(opponent.name.str());
    m_LblPlayerName->setText(StringUtilEx::formatSystemFont(name));
    m_LblPlayerName->setTip(StringUtilEx::formatSystemFont(name));
    m_LblPower->setInt(opponent.power);
    m_LblRank->setText(trMarkup("PVP_RANK_VALUE_#0", opponent.rank));
    m_BtnCardHead->setHeroData(opponent.heroDefId, GameDefine::CARD_SIZE::Small, kNoStars);
    m_BtnCardHead->setLevel(opponent.level);
}

std::string RankPlayerItem::refusalText(int32_t result) {
    const std::string_view key = findResultKey(kRefusals, static_cast<ChallengeResult>(result));
    return key.empty() ? std::string() : tr(key);
}

void RankPlayerItem::onBtnFightClicked() {
    // The cool-down is checked before the count, so that one purchase can cover both. With an end
    // of 1000 and a server time of 940, 60 seconds remain: a player with challenges left is
    // offered the time alone, one with none the count and the time together. Only once the
    // cool-down is over does an empty count lead to the plain purchase below.
    if (saturatingSub(pvp().ladderCooldownEnd, now()) > 0) {
        RequestBuyPvpATL::start(pvp().ladderChallengesLeft > 0 ? ChargeType::ClassicTime
                                                               : ChargeType::ClassicCountAndTime);
        return;
    }
    if (pvp().ladderChallengesLeft <= 0) {
        HandlerCommon::getInstance()->requestNormalBuy(kChallengesABuy, E_NORMAL_BUY_TYPE::Tournament,
                                                       kChallengeBuyTag);
        return;
    }
    // If the challenge is not sent, the row must stop here: holding the boxes and beginning a
    // battle are only right when an answer is awaited that can end both.
    if (!m_challenge.send(pvp(), PvpEvent::PVP_CHALLENGE_USER_RESULT, &RankPlayerItem::onChallengeUserResult,
                          [this] { return pvp().requestChallengeUser(m_playerId, m_rank); }))
        return;
    m_isBattleLost = false;
    m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
    HandlerCombat::getInstance()->beginFight();
}

void RankPlayerItem::onChallengeUserResult(const HandlerPvpEvent& event) {
    // Accepted, the battle holds the boxes itself; refused, they may come again.
    m_queueClosed.release();
    HandlerCombat& combat = *HandlerCombat::getInstance();
    if (event.value == static_cast<int32_t>(ChallengeResult::Ok)) {
        // The server fought it, and sends its script again after the break: it is played as it would have been.
        if (std::exchange(m_isBattleLost, false) && !combat.isCombatRunning())
            combat.beginFight();
        return;
    }
    m_isBattleLost = false;
    combat.cancelCombat();
    alert(refusalText(event.value));
}

void RankPlayerItem::onLadderError() {
    if (!m_challenge.isWaiting())
        return;
    // The wait is given up before the battle is cancelled, so that a COMBAT_END caused by the
    // cancelling finds nothing waiting and onCombatEnd leaves it alone.
    giveUpChallenge();
    HandlerCombat::getInstance()->cancelCombat();
    alert(refusalText(static_cast<int32_t>(ChallengeResult::Failed)));
}

void RankPlayerItem::onCombatEnd(const HandlerCombatEvent& event) {
    if (!event.wasCancelled || !m_challenge.isWaiting())
        return;
    // A break cancels a battle whose script has not come; the answer comes after all, with the reconnect.
    if (!MsgDelayMgr::getInstance()->isConnected()) {
        m_isBattleLost = true;
        return;
    }
    // Still connected, so the battle was cancelled for another reason than a break, and its answer
    // no longer matters to this row.
    giveUpChallenge();
}

void RankPlayerItem::giveUpChallenge() {
    // The three are reset together. A hold left behind would keep the boxes waiting for an answer
    // that this row no longer listens for, and a mark left behind would describe a battle that is
    // over.
    m_challenge.cancel();
    m_isBattleLost = false;
    m_queueClosed.release();
}

// The ladder

bool PanelPvpRank::postAttachedFromXml() {
    bindButton("m_PanelTitle/m_BtnAwardList", [] { MsgBoxRankAward::getInstance()->showModal(); });
    bindButton("m_PanelTitle/m_BtnRankList", [] { MsgBoxRankList::getInstance()->showModal(); });
    bindButton("m_PanelTitle/m_BtnReport", [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "classic"));
    });
    m_LblCurrDeck = bind<RichLabel>("m_PanelTitle/m_LblCurrDeck");
    m_LblCurrPower = bind<RichLabel>("m_PanelTitle/m_LblCurrPower");
    bindButton("m_PanelTitle/m_BtnEditCard", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::Deck); });
    m_LblRank = bind<RichLabel>("m_PanelContent/m_PanelMyRank/m_LblRank");
    m_SpriteRank = bind<Sprite>("m_PanelContent/m_PanelMyRank/m_LblRank/m_SpriteRank");
    // Hidden until onPostEnterScreen has a new best rank to celebrate.
    m_SpriteRank->setVisible(false);
    m_LblCoolingTime = bind<RichLabel>("m_PanelContent/m_LblCoolingTime");
    m_LblRemain = bind<RichLabel>("m_PanelContent/m_LblRemain");
    bindButton("m_PanelContent/m_LblRemain/m_BtnAddRemain", [] {
        HandlerCommon::getInstance()->requestNormalBuy(kChallengesABuy, E_NORMAL_BUY_TYPE::Tournament,
                                                       kChallengeBuyTag);
    });
    m_rows.bind(*this, "m_PanelContent/m_RankList/m_PlayerItem");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    // The general information changes just the cool-down and the count, so it leaves the
    // opponents' rows as they are; a new list of opponents redraws everything.
    m_handlerEvents.listen(pvp(), PvpEvent::PVP_INFO_INITIALIZED, &PanelPvpRank::onBasePvpInfoUpdate);
    m_handlerEvents.listen(pvp(), PvpEvent::PVP_CHALLENGE_USER_LIST_UPDATE, &PanelPvpRank::updateUi);
    return true;
}

void PanelPvpRank::onPreEnterScreen() {
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::CARD_SEL_GROUP, &PanelPvpRank::updateUi);
    // Draws what the handler already holds, so the screen is not blank until the list requested
    // next arrives.
    updateUi();
    pvp().requestChallengeUserList();
    m_ticker = everySecond({this, &PanelPvpRank::updateCoolingDownTime});
}

void PanelPvpRank::onPostExitScreen() {
    m_ticker.release();
}

void PanelPvpRank::onPostEnterScreen() {
    // Takes the reward and sets it to zero in one step, so coming back to the screen does not
    // celebrate the same rank twice.
    const int32_t reward = std::exchange(pvp().newTopRankReward, 0);
    if (reward == 0)
        return;
    // An earlier flourish still running would hide the sprite at its own end, in the middle of the
    // new one, so it is removed first.
    ActionMgr::getInstance()->removeActionById(m_rankActionId);
    CoordinateUtil::centerToTarget(m_SpriteRank, m_LblRank);
    m_SpriteRank->setVisible(true);
    act::run(act::sequence(act::play(m_SpriteRank, kOnce), act::show(m_SpriteRank, false)), m_rankActionId);
    notice("PVP_RANK_UP_REWARD_#0", reward);
}

void PanelPvpRank::onBasePvpInfoUpdate() {
    updateCoolingDownTime();
    updateRemainCount();
}

void PanelPvpRank::updateUi() {
    const HandlerRole& role = *HandlerRole::getInstance();
    m_LblCurrDeck->setText(trMarkup("PVP_RANK_DECK_#0", role.getCurrGroupId()));
    m_LblCurrPower->setInt(role.getCurrGroupPower());
    m_LblRank->setInt(pvp().getRank(HandlerPvp::RANK_TYPE_SELF));
    // Comes after the rank is set, as the label's size may change with its number.
    CoordinateUtil::centerToTarget(m_SpriteRank, m_LblRank);
    updateCoolingDownTime();
    updateRemainCount();
    m_rows.show(pvp().challengeCandidates, &RankPlayerItem::setupUi);
}

std::pair<int64_t, int64_t> PanelPvpRank::coolingMinutesAndSeconds(int64_t secondsLeft) {
    // Without this, a cool-down already over would give negative parts, since the remainder of a
    // negative number is negative in C++: -5 % 60 is -5.
    if (secondsLeft <= 0)
        return {0, 0};
    // The operators apply from left to right: 3725 seconds leave 125 after the whole hour, which
    // makes 2 minutes, and 3725 % 60 gives 5 seconds, shown as 02 and 05.
    return {secondsLeft % kSecondsAnHour / kSecondsAMinute, secondsLeft % kSecondsAMinute};
}

void PanelPvpRank::updateCoolingDownTime() {
    const auto [minutes, seconds] = coolingMinutesAndSeconds(saturatingSub(pvp().ladderCooldownEnd, now()));
    m_LblCoolingTime->setText(trMarkup("PVP_RANK_COOLING_TIME_#0_#1", twoDigitsOf(minutes), twoDigitsOf(seconds)));
}

void PanelPvpRank::updateRemainCount() {
    m_LblRemain->setText(trMarkup("PVP_RANK_REMAIN_#0", pvp().ladderChallengesLeft));
}

} // namespace qf
