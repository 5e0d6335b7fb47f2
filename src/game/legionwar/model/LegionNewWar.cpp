/*
 * Drives the client's part of the guild stronghold war: it sends the requests, folds the answers
 * into m_war and raises events for the views. A summary answer brings the schedule and the map.
 * Before the sign-up opens it arms a watch on the server's clock, and from then on it marks the
 * war started and asks for the main state, whose answer sets owners and restarts the countdown.
 * Each countdown run looks for end times passed since the previous run and asks again for what
 * they touch. Requests that share a throttle stamp depend on resetNewWar having zeroed the stamps.
 */
#include "game/legionwar/model/LegionNewWar.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ResultText.h"
#include "game/common/model/ServerTextNames.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "platform/edition/Config.h"
#include "protocol/messages/Chat.h"

#include <algorithm>
#include <climits>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using WarEvent = HandlerLegionEvent;

// Given to scheduleUpdate for timers with no planned end; they stop when unscheduleUpdate is
// called.
constexpr int kForever = INT_MAX;
// Server times are compared in seconds, so dividing by this gives a minute's number: 119 / 60 is 1
// and 120 / 60 is 2.
constexpr int64_t kMinute = 60;
/// Past the fight's end by this much, the countdown no longer refreshes the map.
constexpr int64_t kRefreshGrace = 60;

// Bits of what a countdown run asks for again.
constexpr int32_t kRefreshMyTroops = 1;
constexpr int32_t kRefreshGuildTroops = 2;
constexpr int32_t kRefreshGathers = 4;
constexpr int32_t kRefreshMain = 8;
// 1 | 8 = 9: a due time on one of the player's own troops touches the own list and the map, not
// the guild's list or the gathers.
constexpr int32_t kTroopArrived = kRefreshMyTroops | kRefreshMain;
constexpr int32_t kEveryList = kRefreshMyTroops | kRefreshGuildTroops | kRefreshGathers | kRefreshMain;

// Kinds of the marquee notices.
constexpr int32_t kMarqueeOpening = 1;
constexpr int32_t kMarqueeWar = 4;

// Looked up by notify. Ok has no row because notify returns before the lookup, and a code without
// a row is shown by its number. The SupportExists row serves only when the call at that stronghold
// is not known locally; otherwise a prompt to join it is shown.
constexpr ResultText<R> kResultTexts[] = {
    {R::Failed, "LEGION_NEWWAR_RES_FAIL"},
    {R::ActivityClosed, "LEGION_NEWWAR_RES_FAIL_ACTIVITY_CLOSE"},
    {R::NoGuild, "LEGION_NEWWAR_RES_FAIL_NOT_GUILD"},
    {R::NotMember, "LEGION_NEWWAR_RES_FAIL_NOT_MEMBER"},
    {R::NoAuthority, "LEGION_NEWWAR_RES_FAIL_NO_AUTHORITY"},
    {R::GuildFull, "LEGION_NEWWAR_RES_FAIL_GUILD_FULL"},
    {R::GuildApplied, "LEGION_NEWWAR_RES_FAIL_GUILD_APPLY"},
    {R::TooLittleActivity, "LEGION_NEWWAR_RES_FAIL_ACTIVITY"},
    {R::TroopFull, "LEGION_NEWWAR_RES_FAIL_TROOP_FULL"},
    {R::WrongTroop, "LEGION_NEWWAR_RES_FAIL_WRONG_TROOP"},
    {R::TroopFighting, "LEGION_NEWWAR_RES_FAIL_TROOP_FIGHTNG"},
    {R::CannotEdit, "LEGION_NEWWAR_RES_FAIL_CANT_EDIT"},
    {R::CannotRetreat, "LEGION_NEWWAR_RES_FAIL_CANT_RETREAT"},
    {R::WrongHold, "LEGION_NEWWAR_RES_FAIL_WRONG_HOLD"},
    {R::HoldCannotBeDefended, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_DEF"},
    {R::HoldCannotBeAttacked, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_ATK"},
    {R::WrongMonster, "LEGION_NEWWAR_RES_FAIL_WRONG_MONSTER"},
    {R::CardInUse, "LEGION_NEWWAR_RES_FAIL_USED_CARD"},
    {R::HeroInUse, "LEGION_NEWWAR_RES_FAIL_USED_HERO"},
    {R::Killed, "LEGION_NEWWAR_RES_FAIL_BE_KILLED"},
    {R::WrongAttackType, "LEGION_NEWWAR_RES_FAIL_ATK_TYPE"},
    {R::FightOver, "LEGION_NEWWAR_RES_FAIL_FIGHT_PASS"},
    {R::NotSignedUp, "LEGION_NEWWAR_RES_FAIL_SIGNUP_NOSIGN"},
    {R::UserCannotJoin, "LEGION_NEWWAR_RES_FAIL_USER_CANT_JOIN"},
    {R::HoldLimit, "LEGION_NEWWAR_RES_FAIL_HOLD_MAX"},
    {R::FirstLevelHoldLimit, "LEGION_NEWWAR_RES_FAIL_HOLD1_MAX"},
    {R::HoldOutOfReach, "LEGION_NEWWAR_RES_FAIL_HOLD_CANTREACH"},
    {R::HoldNotMine, "LEGION_NEWWAR_RES_FAIL_HOLD_NOTMINE"},
    {R::InvalidCard, "LEGION_NEWWAR_RES_FAIL_INVALID_CARDID"},
    {R::InvalidHero, "LEGION_NEWWAR_RES_FAIL_INVALID_HEROID"},
    {R::NotEnoughCash, "LEGION_NEWWAR_RES_FAIL_CASH_NOTENOUGH"},
    {R::NotEnoughCoins, "LEGION_NEWWAR_RES_FAIL_COIN_NOTENOUGH"},
    {R::NoNeedToRevive, "LEGION_NEWWAR_RES_FAIL_NO_NEED_TO_RELIVE"},
    {R::NoNeedToCure, "LEGION_NEWWAR_RES_FAIL_NO_NEED_TO_CURE"},
    {R::Dead, "LEGION_NEWWAR_RES_FAIL_IS_DEAD"},
    {R::NotOpen, "LEGION_NEWWAR_RES_FAIL_NOT_OPEN"},
    {R::SystemError, "LEGION_NEWWAR_RES_FAIL_SYSTEM_ERROR"},
    {R::AlreadyClaimed, "LEGION_NEWWAR_RES_FAIL_GET"},
    {R::NoReward, "LEGION_NEWWAR_RES_FAIL_NO_REWARD"},
    {R::NoSupportCallsLeft, "LEGION_NEWWAR_RES_FAIL_SUPPORT_NOTIMES"},
    {R::SupportExists, "LEGION_NEWWAR_RES_FAIL_SUPPORT_EXIST"},
    {R::AlreadyInSupport, "LEGION_NEWWAR_RES_FAIL_SUPPORT_USEREXIST"},
    {R::WrongSupport, "LEGION_NEWWAR_RES_FAIL_WRONG_SUPPORT"},
    {R::SupportFull, "LEGION_NEWWAR_RES_FAIL_SUPPORT_FULL"},
    {R::SupportHasLeft, "LEGION_NEWWAR_RES_FAIL_SUPPORT_HASGONE"},
    {R::MaxLevel, "LEGION_NEWWAR_RES_FAIL_UPLEV_MAX"},
    {R::NotEnoughPoints, "LEGION_NEWWAR_RES_FAIL_POINT_NOTENOUGH"},
    {R::TroopInUse, "LEGION_NEWWAR_RES_FAIL_TROOP_USED"},
    {R::SignUpOver, "LEGION_NEWWAR_RES_FAIL_SIGNUP_PASS"},
    {R::CardFighting, "LEGION_NEWWAR_RES_FAIL_CARD_FIGHTING"},
    {R::HeroFighting, "LEGION_NEWWAR_RES_FAIL_HERO_FIGHTING"},
    {R::NotEnoughPrivatePoints, "LEGION_NEWWAR_RES_FAIL_PRIVATE_POINT_NOTENOUGH"},
    {R::HoldProtected, "LEGION_NEWWAR_RES_FAIL_IN_PROTECT"},
    {R::OnlyFirstLevelHolds, "LEGION_NEWWAR_RES_FAIL_HOLD_ONLY_HOLD1"},
    {R::WaitingTroopCannotGather, "LEGION_NEWWAR_RES_FAIL_WAIT_FIGHT_TROOP_CANT_JOIN_GATHER"},
    {R::CannotDefendDirectly, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_DIR_DEF"},
    {R::CannotAttackDirectly, "LEGION_NEWWAR_RES_FAIL_HOLD_CANT_DIR_ATK"},
};

/// Within the window since the countdown's last run, its own instant included.
bool isDue(int64_t time, int64_t since, int64_t at) {
    // The window is open at since and closed at at, so successive runs neither miss an end time
    // nor take it twice: with runs at 100, 103 and 105, the time 103 is due only in the run at
    // 103. Zero means that no end time is set and is never due.
    return time > 0 && time > since && time <= at;
}

// Stronghold 12 gives "#WH12", which the notices carry next to the plain number.
std::string holdParam(int32_t holdId) {
    return "#WH" + std::to_string(holdId);
}

// The text mode marks the text as a key, so callers pass a text key with its parameters and not a
// finished sentence.
void marquee(int32_t kind, std::string key, std::vector<std::string> params = {}) {
    MsgMarqueeNotify notice;
    notice.kind = kind;
    notice.repeatCount = 1;
    notice.text = std::move(key);
    notice.params = std::move(params);
    notice.textMode = MsgMarqueeNotify::TextMode::Key;
    HandlerCommon::getInstance()->addMsgMarqueeNotify(notice);
}

} // namespace

LegionNewWar::LegionNewWar() {
    // The object built last is the one that getNewWar() hands out.
    s_instance = this;
}

LegionNewWar::~LegionNewWar() {
    // Cleared only while it still points here, so destroying an older object leaves a newer one
    // registered.
    if (s_instance == this)
        s_instance = nullptr;
}

int64_t LegionNewWar::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

const LegionConfig& LegionNewWar::config() {
    return *LegionConfig::getInstance();
}

// Gathered afresh on each call, so rules judge by the present time, level, duty and guild
// activity. The last two come from the virtual methods that the derived guild handler implements.
NewWarAsker LegionNewWar::asker() const {
    const HandlerRole& role = *HandlerRole::getInstance();
    return {.now = now(),
            .playerId = role.getPlayerId(),
            .guildId = m_guildId,
            .level = role.getLevel(),
            .isManager = isWarManager(),
            .guildActivity = getWarGuildActivity()};
}

void LegionNewWar::raiseNewWar(const HandlerLegionEvent::Name& name, HandlerLegionEvent event) {
    dispatchEvent(name, std::move(event));
}

void LegionNewWar::subscribeNewWar() {
    subscribe(&LegionNewWar::onMsgNewWarApplyRes);
    subscribe(&LegionNewWar::onMsgNewWarCancelRes);
    subscribe(&LegionNewWar::onMsgNewWarMilitaryRes);
    subscribe(&LegionNewWar::onMsgNewWarSetCardGroupRes);
    subscribe(&LegionNewWar::onMsgNewWarOptCardGroupRes);
    subscribe(&LegionNewWar::onMsgNewWarFightRes);
    subscribe(&LegionNewWar::onMsgNewWarGetGroupCardRes);
    subscribe(&LegionNewWar::onMsgNewWarSummaryRes);
    subscribe(&LegionNewWar::onMsgNewWarHoldRes);
    subscribe(&LegionNewWar::onMsgNewWarHoldDetailRes);
    subscribe(&LegionNewWar::onMsgNewWarGetCardsRes);
    subscribe(&LegionNewWar::onMsgNewWarReliveCardRes);
    subscribe(&LegionNewWar::onMsgNewWarRecoverCardRes);
    subscribe(&LegionNewWar::onMsgNewWarUpdateCardRes);
    subscribe(&LegionNewWar::onMsgNewWarGatherListRes);
    subscribe(&LegionNewWar::onMsgNewWarCallGatherRes);
    subscribe(&LegionNewWar::onMsgNewWarJoinGatherRes);
    subscribe(&LegionNewWar::onMsgNewWarGatherRetreatRes);
    subscribe(&LegionNewWar::onMsgNewWarAbandHoldRes);
    subscribe(&LegionNewWar::onMsgNewWarAddProtectRes);
    subscribe(&LegionNewWar::onMsgNewWarAddDefGroupMaxRes);
    subscribe(&LegionNewWar::onMsgNewWarHoldTeamRes);
    subscribe(&LegionNewWar::onMsgNewWarPlayerInfoRes1);
    subscribe(&LegionNewWar::onMsgNewWarMonsterDetailRes);
    subscribe(&LegionNewWar::onMsgLegionRewardCfg);
    subscribe(&LegionNewWar::onMsgGWGetRewardRes);
    subscribe(&LegionNewWar::onMsgGWRankInfoRes);
    subscribe(&LegionNewWar::onMsgNewWarPointsDetailRes);
    subscribe(&LegionNewWar::onMsgNewWarWareHouseRes);
    subscribe(&LegionNewWar::onMsgNewWarGetWareHouseRewardRes);
    subscribe(&LegionNewWar::onMsgNewWarReportRes);
    // From here on others reach this object as an instance source, so unsubscribeNewWar must
    // withdraw it before the object goes.
    InstanceSources::supply(kSource, *this);
    // The troops' artifacts are the player's own, lent to the war: they may not be sold meanwhile.
    HandlerRole::getInstance()->supplyModeDecks({this, [this](DeckedInstances& decked) {
                                                     std::vector<int64_t> artifacts;
                                                     getAllEditNewWarArtifact(artifacts, kEmptyTroopId);
                                                     decked.artifacts.insert(artifacts.begin(), artifacts.end());
                                                 }});
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Stronghold, [this](int id) {
        // The map is empty until a summary answer builds it, so an id may find nothing; the caller
        // then gets no name instead of a null dereference.
        const HoldPointCfg* hold = getNewWarHoldPoint(id);
        return hold ? std::optional(hold->name) : std::nullopt;
    });
}

void LegionNewWar::unsubscribeNewWar() {
    InstanceSources::withdraw(kSource);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Stronghold, nullptr);
    // The views' functions are let go here, so none of them is held past the views' own life
    // through this handler.
    newWarHooks.isGuildScreenShown = nullptr;
    newWarHooks.getShownHold = nullptr;
    newWarHooks.joinOfferedGather = nullptr;
    newWarHooks.troopViewRefused = nullptr;
    // Both timers call members of this object, so they have to stop before it is destroyed.
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onCountDown);
    disarmNewWarStart();
}

void LegionNewWar::resetNewWar() {
    m_war = NewWarState{};
    // Zero does two jobs: the first request of each kind passes its throttle, and
    // onMsgNewWarHoldRes reads a zero stamp for the own troops as not yet asked for.
    for (const E_REQ_TYPE kind :
         {REQ_MY_TROOPS, REQ_GUILD_TROOPS, REQ_GATHER_LIST, REQ_MAIN, REQ_COUNTDOWN, REQ_WAR_CARDS})
        m_war.m_newWarRequestTimes[kind] = 0;
    // Must follow the replacement of m_war, which drops the earlier rows.
    fillEmptySlots();
    m_rankings = NewWarRankings{};
    // The claim state and the points log stay until the next answers, for the player they belong to.
    m_records = NewWarRecords{.m_newWarWareHouseState = m_records.m_newWarWareHouseState,
                              .m_newWarPointDetails = std::move(m_records.m_newWarPointDetails)};
    m_editTroop = 0;
    m_offeredGather = 0;
}

// Stands in for a troop that does not exist yet. Walks over myTroops have to skip kEmptyTroopId,
// as countDownTroops does.
GuildWar_Troop_Summary LegionNewWar::emptySlot() {
    GuildWar_Troop_Summary slot;
    slot.troopId = kEmptyTroopId;
    return slot;
}

// Pads the list up to the configured limit: with 2 troops and a limit of 5 it adds 3 empty slots.
// A list already at or above the limit is left as it is, never cut.
void LegionNewWar::fillEmptySlots() {
    while (static_cast<int32_t>(m_war.myTroops.size()) < config().m_nMaxTroopsNum)
        m_war.myTroops.push_back(emptySlot());
}

// The schedule and the map

E_NEWWAR_STAGE LegionNewWar::getNewWarStage() const {
    return NewWarRules::stageAt(m_war, now());
}

bool LegionNewWar::isNewWarEnable() const {
    return NewWarRules::isEnabled(m_war, m_guildId, now());
}

bool LegionNewWar::isPersonalJoin() const {
    return HandlerRole::getInstance()->getLevel() >= config().m_nOpenLevel;
}

// Two steps: the coordinates give a stronghold id, and the id gives the map's record. Null means
// that no position matches or that the map has no record for the id.
const HoldPointCfg* LegionNewWar::getNewWarHoldPoint(int32_t x, int32_t y) const {
    const auto found =
        std::ranges::find_if(m_war.m_newWarHoldPos, [&](const HoldPos& pos) { return pos.x == x && pos.y == y; });
    return found == m_war.m_newWarHoldPos.end() ? nullptr : m_war.findHold(found->holdId);
}

bool LegionNewWar::isNearHold(int32_t holdA, int32_t holdB) const {
    return NewWarRules::isNearHold(m_war, holdA, holdB);
}

bool LegionNewWar::isShipHold(int64_t guildId, int32_t holdId) const {
    return NewWarRules::isShipHold(m_war, guildId, holdId);
}

std::vector<int32_t> LegionNewWar::getGuildHold(int64_t guildId, bool ownedOnly) const {
    return NewWarRules::getGuildHold(m_war, guildId, ownedOnly, m_guildId);
}

// Changes only the given bits: flags 5 with bits 2 switched on become 7, and with bits 4 switched
// off become 1. An unknown id is ignored. The mark is local and lasts until a main answer lists
// the stronghold, since that rewrites the flags whole.
void LegionNewWar::setHoldState(int32_t holdId, int32_t bits, bool on) {
    if (HoldPointCfg* hold = m_war.findHold(holdId))
        hold->flags = on ? hold->flags | bits : hold->flags & ~bits;
}

// The stamp moves only when the request passes, so refused calls do not lengthen the wait. For
// REQ_MAIN stamped at 100, a call at 129 is refused and one at 130 passes and stamps 130; the
// other kinds wait 2 seconds.
bool LegionNewWar::logRequest(E_REQ_TYPE kind) {
    const int64_t interval = kind == REQ_MAIN ? kMainInterval : kRequestInterval;
    int64_t& stamp = m_war.m_newWarRequestTimes[kind];
    const int64_t at = now();
    // A stamp ahead of the clock gives a negative difference, so the request is refused until the
    // clock has caught up and the interval has passed.
    if (saturatingSub(at, stamp) < interval)
        return false;
    stamp = at;
    return true;
}

// Returns true for a refusal, so an answer's handler can show the text and leave in one test. For
// SupportExists the value is read as the stronghold's id; the other codes do not use it.
bool LegionNewWar::notify(E_GUILD_WAR_RESPONSE code, int64_t value, std::string_view tag) {
    if (code == R::Ok)
        return false;
    // Outside production the tag goes in front of the text to tell which request was refused. It
    // is escaped because the result is shown as markup.
    const std::string prefix =
        Config::getInstance()->getEnvironment() == ENVIRONMENT::Production ? std::string() : escapeMarkup(tag);
    if (code == R::SupportExists) {
        if (const GuildWar_Reinforcements* gather = getGatherByHold(static_cast<int32_t>(value))) {
            // Kept while the prompt is open, because the confirm callback carries no argument to
            // say which call was offered.
            m_offeredGather = static_cast<int32_t>(gather->gatherId);
            confirm(prefix + trMarkup("LEGION_NEWWAR_RES_FAIL_SUPPORT_EXIST_#0", gather->name.str()),
                    {this, &LegionNewWar::onJoinGatherConfirm},
                    {.yesText = tr("LEGION_NEWWAR_MILITARY_U_TAB_LEGIONGROUP"), .noText = Question::STR_CANCEL});
            return true;
        }
    }
    // The empty default marks a code that the table lacks; the text then shows the code's number,
    // so the refusal still reaches the player.
    const std::string_view key = findResultKey(kResultTexts, code, {});
    noticeText(prefix +
               (key.empty() ? trMarkup("LEGION_NEWWAR_RES_FAIL_CODE_#0", static_cast<int32_t>(code)) : trMarkup(key)));
    return true;
}

void LegionNewWar::onJoinGatherConfirm() {
    newWarHooks.joinOfferedGather();
}

void LegionNewWar::requestNewWarSignUp() {
    sendMessage(MsgGuildWarApplyReq{});
}

void LegionNewWar::requestNewWarCancel() {
    sendMessage(MsgGuildWarCancelApplyReq{});
}

// The summary is needed only until the war is marked started; afterwards the same call asks for
// the main state, which goes through the 30-second throttle while the summary does not.
void LegionNewWar::requestNewWarSummary() {
    if (m_war.m_newWarStarted)
        requestNewWarMain();
    else
        sendMessage(MsgGuildWarSummaryReq{});
}

void LegionNewWar::requestNewWarMain(bool resync) {
    // logRequest stands first so that it runs on every call; a resync goes on even when it
    // refuses.
    if (!logRequest(REQ_MAIN) && !resync)
        return;
    // A resync that logRequest refused has left the old stamp, so it is set here too: with a stamp
    // of 100 and a resync at 110, the next plain request passes at 140 and not at 130.
    m_war.m_newWarRequestTimes[REQ_MAIN] = now();
    sendMessage(MsgGuildWarMainInfoNewReq{});
}

void LegionNewWar::requestNewWar() {
    requestNewWarSummary();
    requestNewWarMilitary(kListMine);
    requestNewWarMilitary(kListGuild);
    requestNewWarGatherList();
}

void LegionNewWar::onMsgNewWarApplyRes(const MsgGuildWarApplyRes& answer) {
    if (notify(answer.result, 0, "S-SignUp-")) {
        requestNewWarMain(true);
        return;
    }
    // Set at once so that the views raised next read the new state; a later main header overwrites
    // it with the server's value.
    m_war.m_newWarSignedUp = true;
    raiseNewWar(WarEvent::LEGION_NEWWAR_SIGNUP);
    notice("LEGION_NEWWAR_RES_SUCC_SIGNUP_APPLY");
}

void LegionNewWar::onMsgNewWarCancelRes(const MsgGuildWarCancelApplyRes& answer) {
    if (notify(answer.result, 0, "S-SignOff-")) {
        requestNewWarMain(true);
        return;
    }
    // The flag changes before the event, because listeners read it through war().
    m_war.m_newWarSignedUp = false;
    raiseNewWar(WarEvent::LEGION_NEWWAR_SIGNUP);
    notice("LEGION_NEWWAR_RES_SUCC_SIGNUP_CANCEL");
}

void LegionNewWar::onMsgNewWarSummaryRes(const MsgGuildWarSummaryRes& answer) {
    m_war.m_newWarId = answer.warId;
    m_war.m_newWarSignUpStart = answer.signUpTime;
    // The stages adjoin: the fight's start closes the sign-up, and below the reward time closes
    // the fight.
    m_war.m_newWarSignUpEnd = answer.fightTime;
    m_war.m_newWarFightEnd = answer.rewardTime;
    m_war.m_newWarEnd = answer.endTime;
    LegionConfig::getInstance()->m_nSignUpLimit = answer.signUpActivity;
    // The map may come in several answers. One with resetMap clears what was held, each adds its
    // roads and positions, and one with buildMap completes the set, so the clearing must come
    // before the adding.
    if (answer.resetMap != 0) {
        m_war.m_newWarHolds.clear();
        m_war.m_newWarHoldPos.clear();
        m_war.m_newWarRoads.clear();
    }
    for (const stTypeValue& pair : answer.roads)
        m_war.m_newWarRoads.push_back({.holdA = pair.type, .holdB = pair.value});
    m_war.m_newWarHoldPos.insert(m_war.m_newWarHoldPos.end(), answer.holds.begin(), answer.holds.end());
    // Until the last part has come the map is incomplete, so neither the building nor the timers
    // may start.
    if (answer.buildMap == 0)
        return;
    // Built only when there are no strongholds, so a repeated summary without a reset keeps the
    // owners and flags already received.
    if (m_war.m_newWarHolds.empty()) {
        NewWarRules::buildMap(m_war, config(), tr("LEGION_NEWWAR_HOLD_C_MONSTER_LEGION"));
        raiseNewWar(WarEvent::LEGION_NEWWAR_HOLD);
    }
    const int64_t at = now();
    if (at < m_war.m_newWarSignUpStart) {
        armNewWarStart(at);
        raiseNewWar(WarEvent::LEGION_NEWWAR_MAIN);
        scheduleCountDown();
        // Run after the scheduling, because a run that finds the war not enabled removes the
        // timer; in the other order that timer would be left behind.
        onCountDown();
    } else {
        // From here requestNewWarSummary asks for the main state instead of the summary.
        m_war.m_newWarStarted = true;
        requestNewWarMain();
    }
}

// Reached from the watch. If the war is not yet marked started this sends a summary request, whose
// answer then marks it and asks for the main state.
void LegionNewWar::onNewWarStart() {
    requestNewWarSummary();
}

// The sign-up's start is watched on the server's clock, which runs on while the frames' clock stands, as when the game
// is put aside.
void LegionNewWar::armNewWarStart(int64_t at) {
    m_newWarStart.arm(m_war.m_newWarSignUpStart, at);
    UiSystem& ui = *UiSystem::getInstance();
    // A running watch is kept and only its moment is replaced, so arming again neither adds a
    // second timer nor restarts the wait.
    if (!ui.isScheduled(this, &LegionNewWar::onWatchNewWarStart))
        ui.scheduleUpdate(kStartWatchSeconds, this, &LegionNewWar::onWatchNewWarStart, kForever);
}

void LegionNewWar::disarmNewWarStart() {
    m_newWarStart.disarm();
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onWatchNewWarStart);
}

void LegionNewWar::onWatchNewWarStart() {
    if (!m_newWarStart.due(now()))
        return;
    // Removed before the request, so one start sends one request. An answer that still finds the
    // start ahead arms the watch again.
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onWatchNewWarStart);
    onNewWarStart();
}

void LegionNewWar::scheduleCountDown() {
    UiSystem& ui = *UiSystem::getInstance();
    // Unscheduling first keeps a single countdown timer and starts its wait anew.
    ui.unscheduleUpdate(this, &LegionNewWar::onCountDown);
    ui.scheduleUpdate(kCountDownSeconds, this, &LegionNewWar::onCountDown, kForever);
}

void LegionNewWar::onMsgNewWarHoldRes(const MsgGuildWarMainInfoNewRes& answer) {
    const E_NEWWAR_STAGE before = getNewWarStage();
    const int64_t at = now();
    // The answer stamps as well, so the 30 seconds count from the latest main state received and
    // not from when it was asked for.
    m_war.m_newWarRequestTimes[REQ_MAIN] = at;
    if (answer.isHeader != 0) {
        m_war.m_newWarSignUpCount = answer.signedUpGuilds;
        m_war.m_newWarSignedUp = answer.isSignedUp != 0;
        m_war.m_newWarEnd = answer.endTime;
        m_war.m_newWarCallsUsed = answer.supportCallsUsed;
        m_war.m_newWarGuildPoints = answer.guildPoints;
        // The troops hold artifacts of the player's own, which the sell, material and default-pick lists must leave
        // out from the game's start, before any war screen is opened: the own troops are asked for once a session.
        if (m_war.m_newWarRequestTimes[REQ_MY_TROOPS] == 0)
            requestNewWarMilitary(kListMine);
    } else {
        std::vector<int32_t> ids;
        for (const GuildWar_Holds_Simple& entry : answer.holds)
            ids.push_back(entry.holdId);
        requestNewWarHoldDetail(ids);
    }
    // Only strongholds of the built map are updated: an entry with an unknown id is passed over,
    // and a stronghold that the answer does not list keeps its owner and flags.
    for (HoldPointCfg& hold : m_war.m_newWarHolds) {
        const auto entry = std::ranges::find(answer.holds, hold.id, &GuildWar_Holds_Simple::holdId);
        if (entry == answer.holds.end())
            continue;
        hold.state = entry->holdState;
        const int64_t oldOwner = hold.ownerId;
        // Guild id 0 means that monsters hold it. Either branch assigns the flags whole, which
        // drops the battle, protection and captured bits of the previous answer.
        if (entry->guildId == 0) {
            hold.flags = HOLD_STATE_MONSTER;
            hold.ownerId = 0;
            hold.ownerName = escapeMarkup(tr("LEGION_NEWWAR_HOLD_C_MONSTER_LEGION"));
            hold.ownerBanner = "null";
        } else {
            hold.flags = HOLD_STATE_GUILD;
            hold.ownerId = entry->guildId;
            hold.ownerName = escapeMarkup(entry->guildName.str());
            hold.ownerBanner = guildBannerPiece(entry->guildFlagId);
        }
        // Marks only the change from no owner to the player's guild. For guild 77, 0 to 77 sets
        // the bit, while 55 to 77 does not; the next answer sees 77 to 77 and leaves it off.
        if (oldOwner == 0 && hold.ownerId == m_guildId && m_guildId > 0)
            hold.flags |= HOLD_STATE_CAPTURED;
        constexpr int32_t kStateBattle = 1;
        constexpr int32_t kStateProtected = 2;
        // A time already past is stored as 0, so the countdown does not ask again for a state that
        // has ended.
        hold.stateEndTime = entry->statusEndTime > at ? entry->statusEndTime : 0;
        if (hold.state == kStateBattle)
            hold.flags |= HOLD_STATE_BATTLE;
        else if (hold.state == kStateProtected && entry->statusEndTime > at)
            hold.flags |= HOLD_STATE_PROTECTED;
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_MAIN);
    if (before == NEWWAR_STAGE_SIGNUP && getNewWarStage() == NEWWAR_STAGE_FIGHT)
        raiseNewWar(WarEvent::LEGION_NEWWAR_STAGE_CHANGED);
    UiSystem& ui = *UiSystem::getInstance();
    // Both timers are dropped first, so just one runs afterwards: the watch before the sign-up's
    // start, the countdown from then on.
    disarmNewWarStart();
    ui.unscheduleUpdate(this, &LegionNewWar::onCountDown);
    if (at < m_war.m_newWarSignUpStart)
        armNewWarStart(at);
    else
        ui.scheduleUpdate(kCountDownSeconds, this, &LegionNewWar::onCountDown, kForever);
    raiseNewWar(WarEvent::LEGION_NEWWAR_COUNTDOWN);
}

void LegionNewWar::onCountDown() {
    // The timer fires every 0.88 seconds, but the throttle lets a run through only when the
    // server's clock has moved by at least 2. The guild test comes first so that a player without
    // a guild does not use up the stamp.
    if (m_guildId <= 0 || !logRequest(REQ_COUNTDOWN))
        return;
    // The views get a last event and the timer ends; a later main answer starts it again once the
    // sign-up has begun.
    if (!isNewWarEnable()) {
        raiseNewWar(WarEvent::LEGION_NEWWAR_MAIN);
        UiSystem::getInstance()->unscheduleUpdate(this, &LegionNewWar::onCountDown);
        return;
    }
    const int64_t at = now();
    // Every end time since the last run is due, not only those that fall on the instant of a run.
    const int64_t since = m_war.lastTick > 0 && m_war.lastTick < at ? m_war.lastTick : at - 1;
    // The next window starts here. On the first run, or when the clock has stepped back, the
    // window is the last second alone: at 500 only 500 is due. After a run at 497 it covers 498 to
    // 500.
    m_war.lastTick = at;

    const int64_t count = m_war.m_newWarTickCount++;
    // Counts runs, not seconds: with 300 the notice shows on runs 0, 300, 600 and so on. With 0 it
    // shows on the first run alone, and the test for 0 also keeps the modulo from dividing by
    // zero.
    const int32_t every = config().m_nNoticeDuration;
    if ((every == 0 ? count == 0 : count % every == 0) && at < m_war.m_newWarFightEnd)
        marquee(kMarqueeOpening, "NOTICE_NEWWAR_OPEN");

    std::vector<int32_t> holds;
    int32_t refresh = 0;
    // Comes before the screen test, because the notices about the player's own troops are due
    // whichever screen is open.
    countDownTroops(since, at, holds, refresh);

    // What the runs ask for again shows only on the guild's screen, and only until a while after the fight.
    if (!newWarHooks.isGuildScreenShown() || saturatingSub(at, m_war.m_newWarFightEnd) > kRefreshGrace) {
        raiseNewWar(WarEvent::LEGION_NEWWAR_COUNTDOWN);
        return;
    }
    // True when a minute boundary lies between the runs, however far apart they are: 118 and 121
    // give 1 and 2, so every list is refreshed.
    const bool minutePassed = at / kMinute != since / kMinute;
    if (minutePassed || isDue(m_war.m_newWarSignUpEnd, since, at) || isDue(m_war.m_newWarFightEnd, since, at) ||
        isDue(m_war.m_newWarEnd, since, at))
        refresh = kEveryList;
    for (const GuildWar_Troop_Summary& troop : getNewWarLegionMilitary()) {
        if (isDue(troop.statusEndTime, since, at)) {
            refresh |= kRefreshGuildTroops | kRefreshMain;
            if (troop.holdId > 0 && std::ranges::find(holds, troop.holdId) == holds.end())
                holds.push_back(troop.holdId);
            break;
        }
    }
    for (const GuildWar_Reinforcements& gather : getNewWarGather()) {
        if (isDue(gather.statusEndTime, since, at)) {
            refresh |= kRefreshGathers | kRefreshMain;
            if (gather.holdId > 0 && std::ranges::find(holds, gather.holdId) == holds.end())
                holds.push_back(gather.holdId);
            break;
        }
    }
    const int32_t shown = newWarHooks.getShownHold();
    for (const HoldPointCfg& hold : m_war.m_newWarHolds) {
        // Monster strongholds have no owner's times to follow, and one already listed needs no
        // second entry.
        if (hold.ownerId == 0 || std::ranges::find(holds, hold.id) != holds.end())
            continue;
        // The state's end counts for any owned stronghold, but the point and reward times only for
        // the one in the open detail box.
        const bool due = isDue(hold.stateEndTime, since, at) ||
                         (hold.personalPoint != 0 && hold.id == shown && isDue(hold.pointTime, since, at)) ||
                         (hold.dropId != 0 && hold.id == shown && isDue(hold.rewardTime, since, at));
        if (due) {
            refresh |= kRefreshMain;
            holds.push_back(hold.id);
        }
    }
    if ((refresh & kRefreshMyTroops) != 0)
        requestNewWarMilitary(kListMine);
    if ((refresh & kRefreshGuildTroops) != 0)
        requestNewWarMilitary(kListGuild);
    if ((refresh & kRefreshGathers) != 0)
        requestNewWarGatherList();
    requestNewWarHoldDetail(holds);
    // Still subject to the 30-second throttle, so the bit may lead to no request when a main state
    // came shortly before.
    if ((refresh & kRefreshMain) != 0)
        requestNewWarMain();
    raiseNewWar(WarEvent::LEGION_NEWWAR_COUNTDOWN);
}

// Finds the player's troops whose end time has just passed, adds their strongholds to holds
// without repeats, shows a notice by the state that ended and then asks for the decks of those
// that arrived.
void LegionNewWar::countDownTroops(int64_t since, int64_t at, std::vector<int32_t>& holds, int32_t& refresh) {
    std::vector<int32_t> arrived;
    for (const GuildWar_Troop_Summary& troop : m_war.myTroops) {
        if (troop.troopId == 0 || troop.troopId == kEmptyTroopId || !isDue(troop.statusEndTime, since, at))
            continue;
        if (troop.holdId > 0 && std::ranges::find(holds, troop.holdId) == holds.end())
            holds.push_back(troop.holdId);
        // A plain assignment loses nothing, as the caller passes refresh in as 0 and adds its
        // other bits afterwards.
        refresh = kTroopArrived;
        const std::string hold = std::to_string(troop.holdId);
        // The status is still the one from before the end time, so Marching here means that the
        // march is over.
        switch (troop.status) {
        case TroopState::Marching:
            marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_REACH_HOLD", {hold, holdParam(troop.holdId)});
            break;
        case TroopState::Returning: marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_BACK_HOME"); break;
        case TroopState::Gathering:
            marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_REIN_START",
                    {hold, holdParam(troop.holdId),
                     "#T" + std::to_string(getNewWarGatherDuration(static_cast<int32_t>(troop.gatherId)))});
            break;
        case TroopState::MarchingToGather:
            marquee(kMarqueeWar, "NOTICE_GUILDWAR_TROOP_REIN_REACH", {hold, holdParam(troop.holdId)});
            break;
        // This continues the loop over the troops, not just the switch: a troop in another state
        // still causes a refresh, but its deck is not asked for.
        default: continue;
        }
        arrived.push_back(troop.troopId);
    }
    // Asked once the walk is over: an answer may replace the list that the walk reads.
    for (const int32_t troopId : arrived)
        requestNewWarGetGroupCard(troopId, 0);
}

} // namespace qf
