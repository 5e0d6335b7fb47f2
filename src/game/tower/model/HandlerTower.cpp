/*
 * Keeps the client's copy of the tower season and of the player's standing in it. Requests go out,
 * the answers overwrite the members, and a TowerEvent then tells listeners to read them again. A
 * summary also starts the countdown, a chain in which each tick books the next until the season
 * has ended. Successful claims, fight results and scroll purchases are followed by fresh requests,
 * so the totals come from the server and are not worked out here. initialize connects the messages
 * and role events that drive all this, and terminate takes them off again.
 */
#include "game/tower/model/HandlerTower.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;
using FightRefusal = MsgTowerFightRes::Result;

// Seconds from a summary to the first tick; the later ticks take their delay from the season.
constexpr float kSummaryTickDelay = 1.0F;

constexpr ResultText<FightRefusal> kFightRefusals[] = {
    {FightRefusal::TimeOver, "TOWER_C_FAIL_TIME_OVER"}, {FightRefusal::ServerClosed, "TOWER_C_FAIL_SERVER_CLOSE"},
    {FightRefusal::NoScrolls, "TOWER_C_FAIL_NO_TIMES"}, {FightRefusal::FightInitFailed, "TOWER_C_FAIL_FIGHT_INIT"},
    {FightRefusal::NoPlayer, "TOWER_C_FAIL_NO_PLAYER"},
};

constexpr ResultText<TowerAwardResult> kClaimRefusals[] = {
    {TowerAwardResult::NotReady, "TOWER_C_FAIL_NOT_READY"},
    {TowerAwardResult::WrongTime, "TOWER_C_FAIL_NOT_TIME"},
    {TowerAwardResult::NoAward, "TOWER_C_FAIL_NOT_AWARD"},
    {TowerAwardResult::AlreadyClaimed, "TOWER_C_FAIL_DONE"},
};

void plainNotice(std::string_view key) {
    noticeText(tr(key), {.slideIn = false});
}

// Builds the id-to-bonus map that the card and hero configurations take: (7, 10), (9, 5), (7, 15)
// gives 15 for 7 and 5 for 9.
std::map<int, int> bonusesOf(const std::vector<KEY_VAL>& pairs) {
    std::map<int, int> bonuses;
    for (const auto& [id, bonus] : pairs)
        bonuses[id] = bonus; // A later pair of the same id wins.
    return bonuses;
}

} // namespace

// Created on the first call and never deleted, so terminate, not a destructor, does the cleaning
// up.
HandlerTower* HandlerTower::getInstance() {
    static auto* instance = new HandlerTower;
    return instance;
}

bool HandlerTower::initialize() {
    subscribe(&HandlerTower::onMsgTowerSummaryRes);
    subscribe(&HandlerTower::onMsgTowreRankListRes);
    subscribe(&HandlerTower::onMsgTowerAwardCfgRes);
    subscribe(&HandlerTower::onMsgTowerRankAwardRes);
    subscribe(&HandlerTower::onMsgTowerScoreAwardRes);
    subscribe(&HandlerTower::onMsgTowerInfoRes);
    subscribe(&HandlerTower::onMsgTowerFightRes);
    subscribe(&HandlerTower::onMsgTowerFightResultRes);
    subscribe(&HandlerTower::onMsgTowerCardAdditionCfgRes);
    subscribe(&HandlerTower::onMsgTowerGraceAwardRes);
    // Nothing is requested during initialize itself; the first load waits until the role's
    // information is there.
    HandlerRole::getInstance()->registerEvent(HandlerRoleEvent::ROLE_INFO_INITIALIZED, this,
                                              &HandlerTower::requestTower);
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, this,
                                                &HandlerTower::onNormalBuyUpdate);
    return true;
}

void HandlerTower::terminate() {
    // The sources are cut off before the state is cleared, so no later message or event can fill
    // it again.
    unsubscribeAll();
    HandlerRole::getInstance()->unregisterEvent(this);
    HandlerCommon::getInstance()->unregisterEvent(this);
    UiSystem::getInstance()->unscheduleUpdate(this);
    reset();
    // reset keeps the score awards and the last fight result from one account to the next, so the
    // shutdown has to drop them itself.
    m_scoreAwards.clear();
    m_fightResult = {};
}

bool HandlerTower::reset() {
    m_season = {};
    m_rank = 0;
    m_score = 0;
    m_scrolls = 0;
    m_nextFreeScrollTime = 0;
    m_feverEnd = 0;
    m_claimedAwards = 0;
    m_scrollPrice = kScrollPrice;
    // Lowering the flag lets the next requestTowerAwardCfg through. The rank awards are emptied
    // below, and with the flag still up no request would bring them back.
    m_isAwardCfgRequested = false;
    m_isAdditionReceived = false;
    m_ticks.restart(0);
    m_rankLists.clear();
    m_rankAwards.clear();
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerTower::onCountDown);
    // Sent last, so that a listener reading the getters finds the cleared values.
    dispatchEvent(TowerEvent::TOWER_CLEAR);
    return true;
}

int64_t HandlerTower::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// Requests

void HandlerTower::requestTowerSummary() {
    sendMessage(MsgTowerSummaryReq());
}

// Any type but RANK_TYPE_CURRENT is sent as RANK_TYPE_OTHER, so 5 asks for the same list as 0.
void HandlerTower::requestTowerRankList(int32_t type) {
    MsgTowerRankListReq request;
    request.rankType = rankTypeOf(type);
    sendMessage(request);
}

void HandlerTower::requestTowerAwardCfg() {
    // std::exchange raises the flag and hands back its old value: the first call sees false and
    // sends, the later ones see true and leave. The flag goes up on sending, not on the answer, so
    // calls made while the answer is awaited are dropped too.
    if (std::exchange(m_isAwardCfgRequested, true))
        return;
    sendMessage(MsgTowerAwardCfgReq());
}

void HandlerTower::requestTowerRankAward() {
    sendMessage(MsgTowerGetRankAwardReq());
}

void HandlerTower::requestTowerScroeAward(int32_t awardId) {
    MsgTowerGetScoreAwardReq request;
    request.awardId = awardId;
    sendMessage(request);
}

void HandlerTower::requestTowerBattleInfo() {
    sendMessage(MsgTowerInfoReq());
}

void HandlerTower::requestTowerFigth(int32_t door) {
    MsgTowerFightReq request;
    request.roomType = door;
    // Noted before sending, so that a failure counted between the request and its answer shows up
    // as a difference in onMsgTowerFightRes.
    m_failuresAtFight = HandlerCombat::getInstance()->getNumFailures();
    sendMessage(request);
}

// Runs once the role is initialized and again after each fight result. On the repeats only the
// summary and the battle info go out, because the configuration request stops itself until a
// reset.
void HandlerTower::requestTower() {
    requestTowerSummary();
    requestTowerAwardCfg();
    requestTowerBattleInfo();
}

// Queries

bool HandlerTower::isNoticeEnable() const {
    // Read once, so that both ends of the window are judged at the same moment. TowerAdTime widens
    // it only ahead of the opening: with a start of 1000 and a TowerAdTime of 300, the notice runs
    // from 700 up to and including awardEnd.
    const int64_t time = now();
    return m_isAdditionReceived && time + DefineConfig::getInstance()->TowerAdTime >= m_season.start &&
           time <= m_season.awardEnd;
}

// A free scroll due at 1000 leaves 40 at 960 and 0 from 1000 on. The subtraction saturates, so an
// extreme time cannot overflow and wrap round.
int64_t HandlerTower::getLeftFreeTime() const {
    return std::max<int64_t>(saturatingSub(m_nextFreeScrollTime, now()), 0);
}

// The phase is tested first, so outside the award phase the answer is NotClaimable even if the
// award's bit is set. Within it, the single bit at kTowerRankAwardBit separates Claimed from
// Claimable.
HandlerTower::AWARD_STATUS HandlerTower::getRankAwardStatus() const {
    if (!isAwardEnable())
        return AWARD_STATUS::NotClaimable;
    return (m_claimedAwards & towerAwardMask(kTowerRankAwardBit)) != 0 ? AWARD_STATUS::Claimed
                                                                       : AWARD_STATUS::Claimable;
}

HandlerTower::AWARD_STATUS HandlerTower::getScoreAwardStatus(int32_t awardId) const {
    return scoreAwardStatus(m_scoreAwards, m_claimedAwards, m_score, awardId);
}

// Both ends of a row count: one from 4 to 10 covers ranks 4 and 10. The result is null when no row
// covers the rank, as before the configuration has come. It points into m_rankAwards, so do not
// keep it across a reset or a new configuration.
const TowerRankAwardEx* HandlerTower::getCurrentRankAward() const {
    const auto row = std::ranges::find_if(m_rankAwards, [this](const TowerRankAwardEx& award) {
        return award.rankFrom <= m_rank && m_rank <= award.rankTo;
    });
    return row == m_rankAwards.end() ? nullptr : &*row;
}

// Not const, because operator[] inserts the missing list. The reference holds until reset clears
// the map; a newer list of the same type replaces the contents behind it.
const std::vector<TowerUserRankInfo>& HandlerTower::getRankList(int32_t type) {
    return m_rankLists[rankTypeOf(type)];
}

// A result belongs to the player who was logged in when it arrived. If that was 42 and 43 is
// playing now, the shared empty result is returned; once 42 is back, the stored one can be read
// again.
const HandlerTower::FightResult& HandlerTower::getFightResult() const {
    static const FightResult kNone;
    return m_fightResultOwner == HandlerCommon::getInstance()->hooks.getPlayerId() ? m_fightResult : kNone;
}

std::vector<CombatReward> HandlerTower::getFightRewards() const {
    // The score's ratio is kept in hundredths of a percent; its cell tells whole percent.
    constexpr int32_t kHundredthsAPercent = 100;
    // Read through getFightResult, so another account's result gives three rows with amounts of 0
    // and not that player's gains.
    const FightResult& result = getFightResult();
    // Only the score's percentage is converted, by whole division: a scoreAddition of 1550 shows
    // as 15. The gold and experience rows pass their percentages on unchanged.
    return {{.kind = CombatReward::Kind::Gold,
             .amount = result.gold,
             .adjustType = result.dropAdjustType,
             .adjustPercent = result.dropAdjustPercent},
            {.kind = CombatReward::Kind::Experience,
             .amount = result.exp,
             .adjustType = result.dropAdjustType,
             .adjustPercent = result.dropAdjustPercent,
             .additionPercent = result.expBonus},
            {.kind = CombatReward::Kind::TowerScore,
             .amount = result.score,
             .adjustType = result.dropAdjustType,
             .adjustPercent = result.scoreAddition / kHundredthsAPercent,
             .isFever = result.isFever}};
}

// Messages

void HandlerTower::onMsgTowerSummaryRes(const MsgTowerSummaryRes& summary) {
    m_season.start = summary.openTime;
    m_season.battleEnd = summary.battleEndTime;
    m_season.awardEnd = summary.closeTime;
    m_season.feverDuration = summary.feverSeconds;
    m_score = summary.score;
    m_rank = summary.rank;
    m_claimedAwards = summary.claimedMask;
    dispatchEvent(TowerEvent::TOWER_SUMMARY);
    // The watch restarts at this summary, so the first tick measures from here and not from the
    // last tick of an earlier countdown.
    m_ticks.restart(now());
    UiSystem& ui = *UiSystem::getInstance();
    // Summaries come repeatedly, after claims and fights among others. Without dropping the
    // pending tick first, each would add a second countdown beside the running one.
    ui.unscheduleUpdate(this, &HandlerTower::onCountDown);
    ui.scheduleUpdate(kSummaryTickDelay, this, &HandlerTower::onCountDown, 1);
}

// Books the next tick only. onCountDown removes the booking when it runs and calls here again, so
// the spacing may change from tick to tick.
void HandlerTower::scheduleTick(int64_t seconds) {
    UiSystem::getInstance()->scheduleUpdate(static_cast<float>(seconds), this, &HandlerTower::onCountDown, 1);
}

void HandlerTower::onCountDown() {
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerTower::onCountDown);
    const int64_t time = now();
    const TowerTick tick = TowerTick::at(m_season, m_ticks.look(time));
    // An ended season sends TOWER_END alone and books no further tick. The countdown then rests
    // until another summary arrives.
    if (tick.ended) {
        dispatchEvent(TowerEvent::TOWER_END);
        return;
    }
    // Changes of phase go out ahead of TOWER_COUNT_DOWN, so a view that listens to both has
    // switched phase before it gets the seconds. One tick can report both changes.
    if (tick.battleEnded)
        dispatchEvent(TowerEvent::TOWER_BATTER_END);
    if (tick.started)
        dispatchEvent(TowerEvent::TOWER_START, {.seconds = tick.seconds});
    dispatchEvent(TowerEvent::TOWER_COUNT_DOWN, {.seconds = tick.seconds});
    scheduleTick(tick.nextTickIn);
}

void HandlerTower::onMsgTowreRankListRes(const MsgTowerRankListRes& list) {
    // Reduced to the same two keys that getRankList uses, so the list is found again under
    // whatever type the caller passes.
    const int32_t type = rankTypeOf(list.rankType);
    // The other list carries a rank and a score as well, but storing those would overwrite the
    // player's standing in the current season.
    if (type == RANK_TYPE_CURRENT) {
        m_rank = list.rank;
        m_score = list.score;
    }
    m_rankLists[type] = list.entries;
    dispatchEvent(TowerEvent::TOWER_RANK_LIST);
}

void HandlerTower::onMsgTowerAwardCfgRes(const MsgTowerAwardCfgRes& config) {
    m_rankAwards = config.rankAwardsEx;
    m_scoreAwards = config.scoreAwardsEx;
    // The rewards are merged in the handler's own copies, before the event lets the views read
    // them.
    for (TowerRankAwardEx& row : m_rankAwards)
        mergeRewards(row.rewards);
    for (TowerScoreAwardEx& row : m_scoreAwards)
        mergeRewards(row.rewards);
    // The score awards are kept in the reverse of the server's order: 10, 20, 30 is stored as 30,
    // 20, 10. The list is assigned afresh above each time, so a second configuration does not turn
    // it back.
    std::ranges::reverse(m_scoreAwards);
    dispatchEvent(TowerEvent::TOWER_AWARD_CFG);
}

bool HandlerTower::notifyMsg(TowerAwardResult result) {
    if (result == TowerAwardResult::Ok)
        return false;
    // A failure without a text of its own shows no notice, but still counts as failed, so the
    // caller stops.
    const std::string_view key = findResultKey(kClaimRefusals, result);
    if (!key.empty())
        plainNotice(key);
    return true;
}

void HandlerTower::onMsgTowerRankAwardRes(const MsgTowerGetRankAwardRes& answer) {
    if (notifyMsg(answer.result))
        return;
    // m_claimedAwards still holds the old mask during this event. The summary requested next
    // brings the new one, and TOWER_SUMMARY announces it.
    dispatchEvent(TowerEvent::TOWER_AWARD_UPDATE, {.awardKind = TowerEvent::kRankAward});
    requestTowerSummary();
}

void HandlerTower::onMsgTowerScoreAwardRes(const MsgTowerGetScoreAwardRes& answer) {
    if (notifyMsg(answer.result))
        return;
    // The same course as for the rank award; listeners tell the two apart by awardKind.
    dispatchEvent(TowerEvent::TOWER_AWARD_UPDATE, {.awardKind = TowerEvent::kScoreAward});
    requestTowerSummary();
}

void HandlerTower::onMsgTowerInfoRes(const MsgTowerInfoRes& info) {
    // The scrolls and the fever's end come only with this message, not with the summary, which is
    // why requestTower asks for both.
    m_nextFreeScrollTime = info.nextFreeScrollTime;
    m_scrolls = info.scrolls;
    m_feverEnd = info.feverEndTime;
    dispatchEvent(TowerEvent::TOWER_BATTLE_INFO);
}

void HandlerTower::onMsgTowerFightRes(const MsgTowerFightRes& answer) {
    if (answer.result != FightRefusal::Ok) {
        // A refusal missing from the table falls back to TOWER_C_FAIL_SYS, unlike a failed claim,
        // which stays silent.
        plainNotice(findResultKey(kFightRefusals, answer.result, "TOWER_C_FAIL_SYS"));
        dispatchEvent(TowerEvent::TOWER_FIGHT_REFUSED);
        return;
    }
    // The answer only accepts the fight; what it gave comes later in MsgTowerFightResult. Until
    // then isPresent is false and the previous amounts are gone.
    m_fightResult.isPresent = false;
    m_fightResult.score = 0;
    m_fightResult.scoreAddition = 0;
    m_fightResult.gold = 0;
    m_fightResult.exp = 0;
    // The battle's playback keeps the queued boxes closed until its result has been seen. A battle that cannot begin
    // (another still plays), or that the server refused ahead of this answer, leaves the doors as a refusal does.
    HandlerCombat& combat = *HandlerCombat::getInstance();
    // The count is compared first, and a difference skips beginFight: with 3 failures noted at the
    // request and 4 now, this battle was refused. With equal counts beginFight is called for its
    // effect, and false means that the battle could not begin.
    if (combat.getNumFailures() != m_failuresAtFight || !combat.beginFight())
        dispatchEvent(TowerEvent::TOWER_FIGHT_REFUSED);
}

void HandlerTower::onMsgTowerFightResultRes(const MsgTowerFightResult& result) {
    // The whole struct is replaced, so nothing of an earlier fight shows through.
    m_fightResult = {.isPresent = true,
                     .score = result.towerScore,
                     .scoreAddition = result.scoreBonus,
                     .gold = result.gold,
                     .exp = result.exp,
                     .dropAdjustType = static_cast<E_ITEM_DROP_ADJUST_TYPE>(result.dropAdjustType),
                     .dropAdjustPercent = result.dropAdjustPercent,
                     .expBonus = result.expExtra,
                     .isFever = result.fever};
    // The owner must be set before the hook and the event, or a listener calling getFightResult
    // could still be given the empty result.
    m_fightResultOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
    hooks.announceFightResult(result);
    dispatchEvent(TowerEvent::TOWER_FIGHT_RESULT);
    requestTower();
}

void HandlerTower::onMsgTowerCardAdditionCfgRes(const MsgTowerAdditionCards& additions) {
    constexpr int32_t kValid = 1;
    // Raised even when the bonuses are not valid: it records that the answer came, which is what
    // isNoticeEnable waits for.
    m_isAdditionReceived = true;
    if (additions.valid != kValid)
        return;
    // Reached only with a valid answer; any other leaves the additions as they were set before.
    CardConfig::getInstance()->setCardAddition(bonusesOf(additions.cardBonuses));
    HeroConfig::getInstance()->setHeroAddition(bonusesOf(additions.heroBonuses));
}

void HandlerTower::onMsgTowerGraceAwardRes(const MsgTowerGraceAward& awards) {
    hooks.announceGraceAward(awards);
}

void HandlerTower::onNormalBuyUpdate(const HandlerCommonEvent& event) {
    // The event reports other kinds of purchase too. After a tower purchase the battle info is
    // asked for again, as it carries the scroll count.
    if (event.type == E_NORMAL_BUY_TYPE::TowerFight)
        requestTowerBattleInfo();
}

} // namespace qf
