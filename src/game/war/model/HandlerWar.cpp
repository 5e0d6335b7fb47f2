/*
 * Keeps the client's picture of the war. The request methods send, the message handlers store the
 * answers, and events or hooks then tell the views. The handlers share m_currZone and m_currLine
 * for the place of the fight, m_fightState for how far it has come and m_popupFlags for the end
 * notices that still wait for a suitable screen. A timer compares the server's time with the last
 * tick to find the start, the end and the day's change. initialize connects all this and terminate
 * undoes it, while reset clears only the state of one account.
 */
#include "game/war/model/HandlerWar.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/FunctionId.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ServerTextNames.h"
#include "game/common/model/StringUtilEx.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/war/model/JointWarCfg.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <utility>

// The war itself: its forces, zones and lines, the fights and their chains, and the clock of its start, its end and
// the day's change. The rewards and rankings, the copies of the cards and heroes, and the towers have files of their
// own.

namespace qf {
namespace {

using WarEvent = HandlerWarEvent;

constexpr float kTickSeconds = 1.0F;
constexpr int kSecondsAMinute = 60;
constexpr int kSecondsAnHour = 60 * kSecondsAMinute;
constexpr int kSecondsADay = 24 * kSecondsAnHour;
/// Ticks further apart than this are a jump of the clock, as when it is first set by the server or the game comes
/// back from the background, not a late tick: the server's own notices tell what happened meanwhile.
constexpr int64_t kMaxTickGap = 60;
/// The screens that take the day's end, the common deck editor among them; elsewhere it waits.
constexpr ScreenId kDayOverScreens[] = {ScreenId::CommonDeckEditor, ScreenId::WarLineUp,     ScreenId::WarHall,
                                        ScreenId::WarBattle,        ScreenId::WarBattleRank, ScreenId::WarTower};
constexpr ScreenId kFightOverScreens[] = {ScreenId::WarHall, ScreenId::WarBattle};
/// The war's own screens, taken from beneath a battle when the war ends.
constexpr ScreenId kWarScreens[] = {ScreenId::WarLineUp,     ScreenId::WarBattleVedio, ScreenId::WarChooseForce,
                                    ScreenId::WarHall,       ScreenId::WarBattleJoin,  ScreenId::WarBattle,
                                    ScreenId::WarBattleRank, ScreenId::WarTower};

// Results with a text of their own; notifyMsg falls back on kOtherResult for one that has no row
// here.
constexpr ResultText<E_BATTLE_RES> kResults[] = {
    {E_BATTLE_RES::Failed, "WAR_RES_FAIL"},
    {E_BATTLE_RES::Closed, "WAR_RES_FAIL_CLOSE"},
    {E_BATTLE_RES::Full, "WAR_RES_FAIL_FULL"},
    {E_BATTLE_RES::NoForce, "WAR_RES_FAIL_CAMP_NONE"},
    {E_BATTLE_RES::NoZone, "WAR_RES_FAIL_ZONE_NONE"},
    {E_BATTLE_RES::NoLine, "WAR_RES_FAIL_LINE_NONE"},
    {E_BATTLE_RES::Fighting, "WAR_RES_FAIL_FIGHTING"},
    {E_BATTLE_RES::HasForce, "WAR_RES_FAIL_HAVE_CAMP"},
    {E_BATTLE_RES::HasZone, "WAR_RES_FAIL_HAVE_ZONE"},
    {E_BATTLE_RES::NoCard, "WAR_RES_FAIL_NO_CARD"},
    {E_BATTLE_RES::NoHero, "WAR_RES_FAIL_NO_HERO"},
    {E_BATTLE_RES::NoTicket, "WAR_RES_FAIL_NO_TICKET"},
    {E_BATTLE_RES::NotEnoughMoney, "WAR_RES_FAIL_NOT_ENOUGH_MONEY"},
    {E_BATTLE_RES::ReadFileError, "WAR_RES_FAIL_READ_FILE_ERR"},
    {E_BATTLE_RES::DoesNotExist, "WAR_RES_FAIL_NOT_EXIST"},
    {E_BATTLE_RES::UserNotInCache, "WAR_RES_FAIL_USER_NOT_IN_CACHE"},
    {E_BATTLE_RES::NotEnough, "WAR_RES_FAIL_BAD_REQ_NOT_ENOUGH"},
    {E_BATTLE_RES::WrongBattlefield, "WAR_RES_FAIL_BAD_REQ_WRONG_BATTLEFIELD"},
    {E_BATTLE_RES::WrongBuyId, "WAR_RES_FAIL_BAD_REQ_ERROR_BUYID"},
    {E_BATTLE_RES::WrongLevel, "WAR_RES_FAIL_WRONG_LEVEL"},
    {E_BATTLE_RES::BattleDone, "WAR_RES_FAIL_BATTLE_DONE"},
    {E_BATTLE_RES::ServerClosed, "WAR_RES_FAIL_SERVERCLOSE"},
    {E_BATTLE_RES::FunctionLocked, "WAR_RES_FAIL_FUNCTIONLOCK"},
    {E_BATTLE_RES::DataNotInitialized, "WAR_RES_FAIL_DATAINIT"},
};
constexpr std::string_view kOtherResult = "WAR_RES_FAIL_SYS";

// Read by zone number, so the order has to match the values of E_BATTLE_ZONE.
constexpr std::string_view kZoneNameKeys[kBattleZones] = {"WAR_EAST_BATTLE", "WAR_WEST_BATTLE", "WAR_NORTH_BATTLE"};

bool isIn(std::span<const ScreenId> screens, ScreenId screen) {
    return std::ranges::find(screens, screen) != screens.end();
}

// Camps serve as array indexes, so getForce asks this before it casts one.
bool isValidCamp(int camp) {
    return camp == BATTLE_CAMP_EMPIRE || camp == BATTLE_CAMP_UNION;
}

/// The war counts both amounts of each of the opponent's modifiers, each with its whole part.
EquipBonus matchEquipmentOf(const MsgBattleFightMatchInfo& message) {
    EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(message.equipModifiers, message.equipSkillIds);
    for (size_t attrId = 0; attrId < message.equipModifiers.size(); ++attrId) {
        // An amount below 1 has no whole part to add: 0.9 is passed over, while 2.7 adds 2.
        if (const float amount = message.equipModifiers[attrId].first; amount >= 1) {
            int& total = bonus.attrs[static_cast<int>(attrId)];
            // The sum is taken with saturation and then clamped, so large amounts stop at the
            // limit of the total instead of wrapping to a negative number.
            total = clampToInt32(saturatingAdd(total, truncateToInt32(amount)));
        }
    }
    return bonus;
}

} // namespace

HandlerWar* HandlerWar::getInstance() {
    static auto* instance = new HandlerWar;
    return instance;
}

HandlerWar::HandlerWar() {
    reset();
}

int64_t HandlerWar::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

bool HandlerWar::initialize() {
    // terminate empties these arrays, camps included, so they are filled in here and not in the
    // constructor; a second initialize needs them again.
    m_forces[BATTLE_CAMP_EMPIRE].camp = BATTLE_CAMP_EMPIRE;
    m_forces[BATTLE_CAMP_UNION].camp = BATTLE_CAMP_UNION;
    for (BattleField& field : m_battleFields) {
        field.sides[BATTLE_CAMP_EMPIRE].camp = BATTLE_CAMP_EMPIRE;
        field.sides[BATTLE_CAMP_UNION].camp = BATTLE_CAMP_UNION;
    }
    subscribe(&HandlerWar::onMsgBattleRewardCfgInfo);
    subscribe(&HandlerWar::onMsgBattleGetRewardInfo);
    subscribe(&HandlerWar::onMsgBattleRankListInfo);
    subscribe(&HandlerWar::onMsgBattleZoneRankList);
    subscribe(&HandlerWar::onMsgBattleQuestUpdatePasv);
    subscribe(&HandlerWar::onMsgBattleQuestUpdateOnePasv);
    subscribe(&HandlerWar::onMsgBattleRewardStatePasv);
    subscribe(&HandlerWar::onMsgDayLineScorePasv);
    subscribe(&HandlerWar::onMsgBattleJoinInfoRes);
    subscribe(&HandlerWar::onMsgBattleJoinRes);
    subscribe(&HandlerWar::onMsgBattleInfoRes);
    subscribe(&HandlerWar::onMsgBattleStateRes);
    subscribe(&HandlerWar::onMsgBattleJoin);
    subscribe(&HandlerWar::onMsgBattleZoneInfoRes);
    subscribe(&HandlerWar::onMsgBattleFightRes);
    subscribe(&HandlerWar::onMsgBattleFightExitRes);
    subscribe(&HandlerWar::onMsgBattleVedioOnline);
    subscribe(&HandlerWar::onMsgBattleOverViewRes);
    subscribe(&HandlerWar::onMsgBattleMatchRes);
    subscribe(&HandlerWar::onMsgBattleMirrorFightRes);
    subscribe(&HandlerWar::onMsgBattleMirrorFightResult);
    subscribe(&HandlerWar::onMsgBattleSystem);
    subscribe(&HandlerWar::onMsgBattleReliveRes);
    subscribe(&HandlerWar::onMsgBattleCardGroupRes);
    subscribe(&HandlerWar::onMsgBattleCardGroupUpdate);
    subscribe(&HandlerWar::onMsgBattleReportRes);
    subscribe(&HandlerWar::onMsgBattleAddNewHero);
    subscribe(&HandlerWar::onMsgBattleAddNewCard);
    subscribe(&HandlerWar::onMsgBattleReliveCfg);
    subscribe(&HandlerWar::onMsgBattleRecoverRes);
    subscribe(&HandlerWar::onMsgBattleBuffRes);
    subscribe(&HandlerWar::onMsgBattleTowerContributeRes);
    subscribe(&HandlerWar::onMsgBattleTowerBuyMaterialRes);
    subscribe(&HandlerWar::onMsgBattleTowerBattleFieldBuild);
    subscribe(&HandlerWar::onMsgBattleTowerCfg);
    subscribe(&HandlerWar::onMsgBattleLineListRes);
    subscribe(&HandlerWar::onMsgBattleEnd);
    // This registration, the timer and the two suppliers below are not covered by unsubscribeAll;
    // terminate takes each of them back by its own call.
    HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, this,
                                                &HandlerWar::onNormalBuyUpdate);
    UiSystem::getInstance()->scheduleUpdate(kTickSeconds, this, &HandlerWar::onTimer);
    InstanceSources::supply(kSource, *this);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::BattleZone,
                                           [](int zone) -> std::optional<std::string> {
                                               // Zone numbers may come from a server text, so an
                                               // unknown one gives no name instead of reading past
                                               // the table.
                                               if (!isBattleZone(zone))
                                                   return std::nullopt;
                                               return getBattleZoneName(E_BATTLE_ZONE{zone});
                                           });
    return true;
}

void HandlerWar::terminate() {
    // The sources of calls are cut off first, so that no message or tick fills the state again
    // while it is being cleared.
    unsubscribeAll();
    HandlerCommon::getInstance()->unregisterEvent(this);
    UiSystem::getInstance()->unscheduleUpdate(this);
    InstanceSources::withdraw(kSource);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::BattleZone, nullptr);
    reset();
    // reset leaves the reward tables, the forces, the zones and the match data as they are; only
    // this shutdown drops them.
    m_rankRewards = {};
    m_scoreRewards.clear();
    m_questRewards.clear();
    m_forces = {};
    m_battleFields = {};
    m_towerInfos = {};
    m_zoneRankLists = {};
    m_matchHero = {};
    m_matchCards.clear();
    m_matchExtraIds.clear();
    JointWarCfg::getInstance()->clear();
}

bool HandlerWar::reset() {
    m_rankListVersion.fill(-1);
    m_rewardCfgVersion = -1;
    m_zoneRankVersion.fill(-1);
    m_opened = false;
    m_startTime = 0;
    m_endTime = 0;
    // Points into m_forces and owns nothing. Null means that the player has joined no force, and
    // onMsgBattleInfoRes then ignores its answer.
    m_myForce = nullptr;
    m_exploit = 0;
    m_exploitRank = 0;
    m_construction = 0;
    m_constructionRank = 0;
    m_towerMaterials = 0;
    m_winStreak = 0;
    m_horns = 0;
    m_dailyExploit = {};
    m_warResult = kWarUndecided;
    m_currZone = -1;
    m_currLine = BATTLE_LINE_NONE;
    m_fightState = FIGHT_IDLE;
    m_rankRewardOffered = {};
    m_popupFlags = POPUP_NONE;
    // An exit that arrives without a request from here is thus taken as a cancelled fight, which
    // goes back to idle and shows no results.
    m_cancelRequested = true;
    m_editAfterCancel = false;
    m_extraFight = false;
    m_lastHero = -1;
    m_freeTimeEnd = 0;
    // With 0 as the last tick, the next onClockTick has nothing to compare with and announces
    // nothing.
    m_ticks.restart(0);
    m_reports.clear();
    m_liveFeed.clear();
    m_lineBuffs.clear();
    m_buffs.clear();
    m_copies.clear();
    m_lastCards.clear();
    m_lastArtifacts.clear();
    m_matchEquipAttrs.clear();
    m_matchEquipSkills.clear();
    // What the last account claimed, its quests and its places in the rankings are not the next one's.
    m_rewardState = 0;
    m_questTasks.clear();
    m_rankLists.clear();
    m_myRankInfo = {};
    return true;
}

// Requests

bool HandlerWar::requestForceJoinInfo(int camp) {
    MsgBattleJoinInfoReq request;
    // Every value other than the union's counts as the empire, so the request names one of the two
    // camps.
    request.forceId = camp == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION : BATTLE_CAMP_EMPIRE;
    return sendMessage(request);
}

bool HandlerWar::requestForceJoin(int camp) {
    MsgBattleJoinReq request;
    request.forceId = camp;
    return sendMessage(request);
}

bool HandlerWar::requestBattleInfo() {
    // Outside the war nothing is sent and the result is false.
    return isOpen() && sendMessage(MsgBattleInfoReq());
}

bool HandlerWar::requestBattleJoinInfo() {
    return sendMessage(MsgBattleZoneStateReq());
}

bool HandlerWar::requestBattleJoin(E_BATTLE_ZONE zone) {
    MsgBattleZoneJionReq request;
    request.zone = zone;
    return sendMessage(request);
}

bool HandlerWar::requestBattleZoneInfo(E_BATTLE_ZONE zone) {
    MsgBattleZoneInfoReq request;
    request.zone = zone;
    return sendMessage(request);
}

bool HandlerWar::requestBattleFight(int hero, const std::vector<int>& cards, const std::vector<int64_t>& artifacts,
                                    E_BATTLE_LINE line, bool extra) {
    // Kept for onMsgBattleFightRes, which needs it to work out the horns that are left.
    m_extraFight = extra;
    m_currLine = line;
    // Clears a match left from an earlier fight. onMsgBattleFightRes keeps FIGHT_MATCHED if it
    // finds it, and would otherwise take the old match for this one.
    m_fightState = FIGHT_IDLE;
    MsgBattleFightReq request;
    request.zone = m_currZone;
    request.line = line;
    // Cards and the hero are sent by their 64-bit instance ids, where the flag tells a card from a
    // hero. The artifacts come with such ids already.
    for (const int card : cards)
        request.cardIds.push_back(getInstanceID64(card, true));
    request.heroId = getInstanceID64(hero, false);
    request.powerFight = extra;
    request.artifactIds = artifacts;
    return sendMessage(request);
}

bool HandlerWar::requestBattleCancel(bool cancel, bool toEdit) {
    m_cancelRequested = cancel;
    // Going back to the editor makes sense only after a cancel, so toEdit is dropped when the
    // player leaves a fight that goes on.
    m_editAfterCancel = cancel && toEdit;
    MsgBattleFightExitReq request;
    request.cancel = cancel;
    return sendMessage(request);
}

bool HandlerWar::requestBattleReport(uint8_t from, uint8_t count) {
    // Old reports go at once, so that they are not shown as the answer to this request while it is
    // under way.
    m_reports.clear();
    MsgBattleReportReq request;
    request.from = from;
    request.count = count;
    return sendMessage(request);
}

bool HandlerWar::requestBattlePowerFightAward() {
    return sendMessage(MsgBattleStrongReawrdReq());
}

// The war

bool HandlerWar::isOpen() const {
    // The start belongs to the war and the end does not: with a start of 100 and an end of 200 it
    // is open from 100 to 199. The server's flag and the function lock must agree as well.
    return FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::FactionWar) && m_opened && now() >= m_startTime &&
           getTimeRemaining() > 0;
}

int64_t HandlerWar::getTimeRemaining() const {
    // Goes below zero once the war is over: an end of 500 at time 520 gives -20. getLeftFreeTime
    // stops at 0 instead.
    return saturatingSub(m_endTime, now());
}

int64_t HandlerWar::getLeftFreeTime() const {
    return std::max<int64_t>(saturatingSub(m_freeTimeEnd, now()), 0);
}

HandlerWar::Force* HandlerWar::getForce(int camp) {
    // The pointer leads into the handler's own array, so callers change the stored force through
    // it; an unknown camp gives null.
    return isValidCamp(camp) ? &m_forces[static_cast<size_t>(camp)] : nullptr;
}

HandlerWar::Force* HandlerWar::getForce(int zone, int camp) {
    if (!isBattleZone(zone) || !isValidCamp(camp))
        return nullptr;
    return &m_battleFields[static_cast<size_t>(zone)].sides[static_cast<size_t>(camp)];
}

const HandlerWar::BattleField* HandlerWar::getBattleField(int zone) const {
    return isBattleZone(zone) ? &m_battleFields[static_cast<size_t>(zone)] : nullptr;
}

const std::string& HandlerWar::getBattleZoneName(E_BATTLE_ZONE zone) {
    static const std::string kNone;
    // Translated once, on the first call, and kept for good, which is what allows a reference to
    // be returned; kNone serves the same end for an unknown zone.
    static const std::array<std::string, kBattleZones> names = [] {
        std::array<std::string, kBattleZones> translated;
        for (size_t index = 0; index < translated.size(); ++index)
            translated[index] = tr(kZoneNameKeys[index]);
        return translated;
    }();
    return isBattleZone(zone) ? names[static_cast<size_t>(zone)] : kNone;
}

// The clock and the end notices

bool HandlerWar::popupFightOver() {
    // False means that no notice was waiting. True means only that one was, even if the current
    // screen could not take it and it waits on.
    if (m_popupFlags == POPUP_NONE)
        return false;
    // Read once, before anything is popped, so the later checks go by the screen on which the
    // player was when the call began.
    const ScreenId screen = hooks.currentScreen();
    std::string_view key;
    if ((m_popupFlags & POPUP_WAR_OVER) != 0) {
        key = "WAR_BATTLE_RESULT_C_WAR_OVER";
        // The end of the war also drops a fight or day notice that was still waiting, since
        // neither matters any more.
        m_popupFlags = POPUP_NONE;
        // A battle, or a replay of the war's own fights, plays on; it leads to the lobby when it ends, not to a war
        // that is over.
        if (screen != ScreenId::Combat) {
            hooks.popToScreen(ScreenId::Lobby);
        } else {
            for (const ScreenId warScreen : kWarScreens)
                hooks.eraseScreen(warScreen);
        }
    }
    // Without a zone, or on another screen, the flag stays set and the notice waits for a later
    // call.
    if ((m_popupFlags & POPUP_FIGHT_OVER) != 0 && m_currZone != -1 && isIn(kFightOverScreens, screen)) {
        key = "WAR_BATTLE_RESULT_C_OVER";
        m_popupFlags &= ~POPUP_FIGHT_OVER;
    }
    if ((m_popupFlags & POPUP_DAY_OVER) != 0 && isIn(kDayOverScreens, screen)) {
        // Replaces the key of a fight's end set just above: on the war hall with both waiting,
        // both flags are cleared and only the day's notice is shown.
        key = "WAR_BATTLE_RESULT_C_DAY_OVER";
        m_popupFlags &= ~POPUP_DAY_OVER;
        hooks.stopLineUpCountDown();
        if (screen != ScreenId::WarHall)
            hooks.popToScreen(ScreenId::WarHall);
    }
    // Clearing the last notice leaves 0, but the test at the top looks for POPUP_NONE, so the
    // empty state is written in that form.
    if (m_popupFlags == 0)
        m_popupFlags = POPUP_NONE;
    if (!key.empty()) {
        notice(key);
        // Brings the figures up to date after a notice. Once the war is over isOpen is false, and
        // this sends nothing.
        requestBattleInfo();
    }
    return true;
}

bool HandlerWar::isDayChangeCrossed(int64_t lastTick, int64_t now, int zoneOffset, int changeSecond) {
    if (lastTick <= 0 || now <= lastTick)
        return false;
    // The day's change is found in the server's time zone. At 04:00:05 with a change at 14400
    // seconds, midnight lies 14405 seconds back and the change 5 seconds back.
    const ZoneTime time = TimeUtil::getTimeOfZone(now, zoneOffset);
    const int64_t secondOfDay = time.hour * kSecondsAnHour + time.minute * kSecondsAMinute + time.second;
    int64_t change = saturatingAdd(now - secondOfDay, changeSecond);
    // Before the hour of the change, today's still lies ahead, so yesterday's is the latest: at
    // 03:00 with a change at 04:00, it was 23 hours ago.
    if (change > now)
        change -= kSecondsADay;
    return ClockSpan{lastTick, now}.reaches(change);
}

void HandlerWar::onTimer() {
    onClockTick(now());
}

void HandlerWar::onClockTick(int64_t time) {
    const ClockSpan span = m_ticks.look(time);
    const int64_t last = span.after;
    // Covers the first tick, a clock that stands still or runs back, and a jump: from 1000 to 1060
    // is still handled, to 1061 is not.
    if (last <= 0 || time <= last || time - last > kMaxTickGap)
        return;
    if (span.reaches(m_startTime)) {
        dispatchEvent(WarEvent::ACTIVITY_BEGIN);
    } else if (span.reaches(m_endTime)) {
        // The mark for no notice is taken out before the new one is added. The notice is only
        // noted here and shown by a later popupFightOver.
        m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_WAR_OVER;
        dispatchEvent(WarEvent::ACTIVITY_END);
    }
    // The day's change ends the day's fighting; the notice waits for a war screen.
    const int zoneOffset = HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
    if (isDayChangeCrossed(last, time, zoneOffset, JointWarCfg::getInstance()->m_dayChangeSeconds)) {
        m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_DAY_OVER;
        popupFightOver();
    }
}

void HandlerWar::notifyMsg(E_BATTLE_RES result) const {
    // Success needs no text, and the day's end has its own notice through popupFightOver.
    if (result == E_BATTLE_RES::Ok || result == E_BATTLE_RES::DayOver)
        return;
    notice(findResultKey(kResults, result, kOtherResult));
}

std::string HandlerWar::displayName(const BattleFightVideo& video) {
    // An opponent without a positive id is the computer's, so the shared NPC name stands in for
    // the one in the record.
    if (video.opponentId <= 0)
        return std::string(fitText(tr("COMMON_WAR_NPC_NAME"), kMaxNameBytes));
    // Shortened before it is formatted, so the limit applies to the name alone and cannot cut into
    // what the formatting adds.
    return StringUtilEx::formatSystemFont(fitText(video.opponentName.str(), kMaxNameBytes));
}

WarFight HandlerWar::takeFight(const BattleFightVideo& video) const {
    return {.video = video, .name = displayName(video)};
}

// Messages

void HandlerWar::onMsgBattleJoinInfoRes(const MsgBattleJoinInfoRes& answer) {
    // The camp is forced to one of the two valid ones, so getForce cannot return null here. The
    // bonus camp below is taken as it comes and has to be tested.
    Force& force = *getForce(answer.forceId == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION : BATTLE_CAMP_EMPIRE);
    force.roleCount = answer.attendance;
    if (Force* rewarded = getForce(answer.bonusForceId))
        rewarded->joinReward = answer.joinBonus;
    hooks.chooseForce(force);
}

void HandlerWar::onMsgBattleJoinRes(const MsgBattleJoinRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok) {
        notifyMsg(answer.result);
        return;
    }
    m_myForce = getForce(answer.forceId == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION : BATTLE_CAMP_EMPIRE);
    dispatchEvent(WarEvent::JOIN_FORCE);
}

void HandlerWar::onMsgBattleInfoRes(const MsgBattleInfoRes& answer) {
    // The figures belong to a member of a force, so an answer that comes before one is known is
    // dropped whole, without an event.
    if (!m_myForce)
        return;
    m_exploitRank = answer.exploitRank;
    m_constructionRank = answer.constructionRank;
    m_exploit = answer.exploitScore;
    m_construction = answer.constructionScore;
    upDataMyRankInfo(BATTLE::RANK_TYPE_EXPLOIT, m_exploit);
    upDataMyRankInfo(BATTLE::RANK_TYPE_CONSTRUCTION, m_construction);
    m_winStreak = static_cast<uint8_t>(answer.winStreak);
    m_battleFields[BATTLE_ZONE_NORTH].state = answer.zoneState2;
    m_battleFields[BATTLE_ZONE_EAST].state = answer.zoneState0;
    m_battleFields[BATTLE_ZONE_WEST].state = answer.zoneState1;
    m_horns = answer.tickets;
    m_freeTimeEnd = answer.freeTimeEnd;
    m_fightState = answer.fightState;
    m_currLine = answer.currentLine;
    dispatchEvent(WarEvent::RECEIVE_BATTLE_INFO);
}

void HandlerWar::onMsgBattleStateRes(const MsgBattleZoneStateRes& answer) {
    // All three lists are checked before the first write, so a message of the wrong size leaves
    // every zone as it was and raises no event.
    if (answer.zoneStates.size() != kBattleZones || answer.empireZones.size() != kBattleZones ||
        answer.unionZones.size() != kBattleZones)
        return;
    for (size_t zone = 0; zone < kBattleZones; ++zone) {
        BattleField& field = m_battleFields[zone];
        field.state = answer.zoneStates[zone];
        field.sides[BATTLE_CAMP_EMPIRE].roleCount = answer.empireZones[zone].players;
        field.sides[BATTLE_CAMP_EMPIRE].score = answer.empireZones[zone].score;
        field.sides[BATTLE_CAMP_UNION].roleCount = answer.unionZones[zone].players;
        field.sides[BATTLE_CAMP_UNION].score = answer.unionZones[zone].score;
    }
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_STATE);
}

void HandlerWar::onMsgBattleJoin(const MsgBattleZoneJionRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok)
        notifyMsg(answer.result);
    else
        m_currZone = answer.zone;
    // Sent for a refusal too, with its result, so that the view can stop waiting; m_currZone then
    // still holds the former zone.
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_JOIN, {.result = answer.result});
}

void HandlerWar::onMsgBattleZoneInfoRes(const MsgBattleZoneInfoRes& answer) {
    if (answer.empireLines.size() != kBattleLines || answer.unionLines.size() != kBattleLines ||
        !isBattleZone(answer.zone))
        return;
    BattleField& field = m_battleFields[static_cast<size_t>(answer.zone)];
    // Reads kBattleLines entries without a check of its own and relies on the sizes tested above.
    const auto fill = [](Force& side, const std::vector<MsgBattleZoneInfoRes::PeopleBattle>& lines, int64_t score,
                         int32_t players) {
        for (size_t line = 0; line < kBattleLines; ++line)
            side.lines[line] = {.value = lines[line].lineValue,
                                .roleCount = lines[line].players,
                                .level = lines[line].marks,
                                .score = lines[line].score};
        side.score = score;
        side.roleCount = players;
    };
    fill(field.sides[BATTLE_CAMP_EMPIRE], answer.empireLines, answer.empireScore, answer.empirePlayers);
    fill(field.sides[BATTLE_CAMP_UNION], answer.unionLines, answer.unionScore, answer.unionPlayers);
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_INFO);
}

void HandlerWar::onMsgBattleFightRes(const MsgBattleFightRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok) {
        notifyMsg(answer.result);
        return;
    }
    // An extra fight uses up all the horns, an ordinary one takes a single horn: 5 become 0 or 4.
    // The count never falls below 0.
    m_horns = m_extraFight ? 0 : std::max(m_horns - 1, 0);
    m_extraFight = false;
    // The match may arrive before this answer, and FIGHT_MATCHED must not be turned back into
    // FIGHT_ACCEPTED.
    if (m_fightState != FIGHT_MATCHED)
        m_fightState = FIGHT_ACCEPTED;
    m_liveFeed.clear();
    hooks.pushLineUp();
    dispatchEvent(WarEvent::WAR_BATTLE_FIGHT_RESULT);
    dispatchEvent(WarEvent::WAR_BATTLE_STATE_UPDATE);
}

void HandlerWar::onMsgBattleFightExitRes(const MsgBattleFightExitRes& answer) {
    // Read and cleared in one step, so that after a refused exit the wish to edit does not carry
    // over to the next one.
    const bool toEdit = std::exchange(m_editAfterCancel, false);
    if (answer.result != E_BATTLE_RES::Ok) {
        notifyMsg(answer.result);
    } else {
        // The answer is read by what was last asked: a cancel frees the player for another fight,
        // while leaving keeps a state of its own and shows the results so far.
        m_fightState = m_cancelRequested ? FIGHT_IDLE : FIGHT_LEFT;
        hooks.leaveLineUp();
        if (!m_cancelRequested)
            hooks.showFightResults();
        else if (toEdit)
            hooks.editLineUp(E_BATTLE_LINE{m_currLine});
    }
    // A refused exit is told too, so that the line-up shows the fight that goes on as it stands.
    dispatchEvent(WarEvent::WAR_BATTLE_STATE_UPDATE);
}

void HandlerWar::onMsgBattleVedioOnline(const MsgBattleField& message) {
    const BattleFightVideo& fight = message.fight;
    // The newest fight goes in front, so cutting the list to its limit drops the oldest one.
    m_liveFeed.insert(m_liveFeed.begin(), takeFight(fight));
    if (m_liveFeed.size() > kMaxLiveFeed)
        m_liveFeed.resize(kMaxLiveFeed);
    const bool won = fight.won == BattleFightVideo::kWon;
    if (won) {
        const ScreenId screen = hooks.currentScreen();
        if (screen == ScreenId::WarHall || screen == ScreenId::WarBattle)
            requestBattlePowerFightAward();
    }
    // The chain goes on only after a win that is still short of kChainWins. A loss ends it, and so
    // does the win that completes it.
    if (won && fight.winStreak < kChainWins) {
        m_winStreak = static_cast<uint8_t>(fight.winStreak);
    } else {
        m_fightState = FIGHT_IDLE;
        m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_FIGHT_OVER;
        popupFightOver();
        dispatchEvent(WarEvent::WAR_BATTLE_FIGHT_OVER);
        // A completed chain keeps its number of wins; a loss sets the streak to 0.
        m_winStreak = won ? static_cast<uint8_t>(fight.winStreak) : 0;
    }
    dispatchEvent(WarEvent::WAR_BATTLE_VEDIO_ONLINE);
}

void HandlerWar::onMsgBattleOverViewRes(const MsgBattleOverViewRes& message) {
    m_opened = message.open;
    m_startTime = message.startTime;
    m_endTime = message.endTime;
    m_currZone = message.zone;
    m_warResult = message.outcome;
    setGetRewardsStateCount(message.exploitAwardState, message.constructionAwardState);
    // A message without a valid camp leaves the known force in place.
    if (Force* force = getForce(message.forceId))
        m_myForce = force;
    // Checked after the times and the flag are stored, as isOpen reads them. It covers a war
    // already under way, whose start no tick will cross.
    if (isOpen())
        dispatchEvent(WarEvent::ACTIVITY_BEGIN);
}

void HandlerWar::onMsgBattleMatchRes(const MsgBattleFightMatchInfo& message) {
    m_matchHero = message.hero;
    m_matchCards = message.cards;
    m_matchExtraIds.clear();
    // The limit counts the places looked at, not the ids kept; ids of 0 or below are skipped, so
    // 7, 0, 9 become 7, 9.
    for (size_t index = 0; index < message.artifactDefIds.size() && index < kMaxLiveFeed; ++index) {
        if (message.artifactDefIds[index] > 0)
            m_matchExtraIds.push_back(message.artifactDefIds[index]);
    }
    m_fightState = FIGHT_MATCHED;
    EquipBonus equipment = matchEquipmentOf(message);
    m_matchEquipAttrs = std::move(equipment.attrs);
    m_matchEquipSkills = std::move(equipment.skills);
    // Sent last, when the hero, cards and equipment of the opponent are all in place for the views
    // that read them.
    dispatchEvent(WarEvent::WAR_BATTLE_STATE_UPDATE);
}

void HandlerWar::onMsgBattleMirrorFightRes(const MsgBattleLogisticsFightRes& answer) {
    if (answer.result != E_BATTLE_RES::Ok) {
        // The combat is called off before the reason is shown, since a refused fight must not go
        // on.
        HandlerCombat::getInstance()->cancelCombat();
        notifyMsg(answer.result);
        return;
    }
    m_horns = std::max(m_horns - 1, 0);
    dispatchEvent(WarEvent::WAR_BATTLE_FIGHT_RESULT);
}

void HandlerWar::onMsgBattleMirrorFightResult(const MsgBattleLogisticsFightResult& message) {
    if (message.rewardAmount <= 0)
        return;
    announce(RewardTip{.type = TipType::WarBuild, .id = message.rewardAmount, .count = message.rewardAmount});
}

void HandlerWar::onMsgBattleSystem(const MsgBattleSystem& message) {
    if (message.code != E_BATTLE_RES::DayOver) {
        notifyMsg(message.code);
        return;
    }
    // The server's own word of the day's end takes the same path as the clock's. Both set one
    // flag, so if both come before a screen can take it, one notice is shown.
    m_fightState = FIGHT_IDLE;
    m_popupFlags = (m_popupFlags & ~POPUP_NONE) | POPUP_DAY_OVER;
    popupFightOver();
}

void HandlerWar::onMsgBattleReportRes(const MsgBattleReportRes& answer) {
    // A first part replaces the list and later parts add to it, so a long report can come in
    // several messages.
    if (!answer.append)
        m_reports.clear();
    for (const BattleFightVideo& record : answer.records)
        m_reports.push_back(takeFight(record));
    dispatchEvent(WarEvent::WAR_BATTLE_REPORT);
}

void HandlerWar::onMsgBattleEnd(const MsgBattleEndNtf& message) {
    // Only the outcome and the state of the rewards are stored; the notice of the war's end comes
    // from onClockTick when m_endTime passes.
    m_warResult = message.outcome;
    setGetRewardsStateCount(message.exploitAwardState, message.constructionAwardState);
}

void HandlerWar::onNormalBuyUpdate(const HandlerCommonEvent& event) {
    // Purchases of every kind come through this event, so other goods and tickets not yet bought
    // are passed over.
    if (event.type != E_NORMAL_BUY_TYPE::BattleTicket || event.state != HandlerCommonEvent::kBought)
        return;
    // The event counts purchases, not horns: 3 purchases at 5 horns each would add 15.
    m_horns += event.count * JointWarCfg::getInstance()->m_hornsPerPurchase;
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_INFO);
}

} // namespace qf
