/*
 * Keeps the client's state of the guild dungeons, sends the requests about them and stores the
 * server's answers. Requests go out without waiting; each answer lands in its handler, which
 * updates the state and then dispatches an event, so listeners read the new values through the
 * queries. The dungeons live in one map that several answers fill in part: the list gives status
 * and limits, the configuration names, areas and booty, later answers progress, monsters and
 * stock. An entry is therefore updated in place, and only a reset drops it. The current ids and
 * the assignment target are remembered when a request is sent, because some answers are handled
 * with their help.
 */
#include "game/legioncopy/model/HandlerLegionCopy.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ResultText.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace qf {
namespace {

using Result = ELegionCopyResult;
using BuyResult = MsgLegionCopyBuyFightCountRes::Result;

// Ok and MaxBootyReceived have no row here because notifyMsg() deals with both before it turns to
// this table.
constexpr ResultText<Result> kResultTexts[] = {
    {Result::NotMember, "LEGION_COPY_NO_MEMBER"},
    {Result::NotOfficer, "LEGION_COPY_NO_MASTER"},
    {Result::NoActivityPoints, "LEGION_COPY_NO_ENERGY"},
    {Result::NoFightsLeft, "LEGION_COPY_FIGHT_NOTIMES"},
    {Result::NeedsArea, "LEGION_COPY_NEEDAREA"},
    {Result::NoResetNeeded, "LEGION_COPY_NONEED_RESET"},
    {Result::NoSuchBooty, "LEGION_COPY_BOOTY_NOITEM"},
    {Result::AlreadyApplied, "LEGION_COPY_BOOTY_HADAPPLY"},
    {Result::NoAssignmentsLeft, "LEGION_COPY_BOOTY_NO_ASSIGNTIMES"},
    {Result::CoolingDown, "LEGION_COPY_FIGHT_NOCD"},
    {Result::FightNeedsArea, "LEGION_COPY_FIGHT_NEEDAREA"},
    {Result::AreaCleared, "LEGION_COPY_FIGHT_OVER"},
    {Result::NoMonster, "LEGION_COPY_FIGHT_NOMONSTER"},
    {Result::NoEnergy, "LEGION_COPY_FIGHT_NO_ENERGY"},
    {Result::QueueFull, "LEGION_COPY_ITEM_APPLY_FULL"},
};

// Unlike the table above this one has a row for Ok, since the purchase handler shows a notice for
// success as well as for failure.
constexpr ResultText<BuyResult> kBuyTexts[] = {
    {BuyResult::Ok, "LEGION_COPY_FIGHT_BUY_SUCC"},
    {BuyResult::NoMoney, "LEGION_COPY_FIGHT_BUY_FAIL_NO_MONEY"},
    {BuyResult::NoPurchasesLeft, "LEGION_COPY_FIGHT_BUY_FAIL_NO_NOCOUNT"},
    {BuyResult::SystemError, "LEGION_COPY_FIGHT_BUY_FAIL_SYS"},
    {BuyResult::BadConfig, "LEGION_COPY_FIGHT_BUY_FAIL_CFG"},
    {BuyResult::NotOpen, "LEGION_COPY_FIGHT_BUY_FAIL_NOTOPEN"},
    {BuyResult::Other, "LEGION_COPY_FIGHT_BUY_FAIL_OTHER"},
    {BuyResult::NoGuild, "LEGION_COPY_FIGHT_BUY_FAIL_NOGUILD"},
};

// Booty rows store their kind as a plain integer, so the enum values are converted once here for
// the comparison.
constexpr int32_t kCardKind = static_cast<int32_t>(ERewardItemType::Card);
constexpr int32_t kHeroKind = static_cast<int32_t>(ERewardItemType::Hero);

/// "2:301:1|5:1:1" into its pieces of numbers; a piece with anything else than numbers is left out.
std::vector<std::vector<int32_t>> numberPieces(std::string_view text) {
    // The caller has to check how many numbers a piece holds: the extra reward takes pieces of
    // three, the area drops pieces of two, and other lengths are skipped there.
    std::vector<std::vector<int32_t>> pieces;
    for (const std::string& piece : StringUtil::splitString(text, "|")) {
        std::vector<int32_t> numbers;
        bool isNumbers = true;
        for (const std::string& part : StringUtil::splitString(piece, ":")) {
            int32_t value = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
            // from_chars stops at the first character that does not fit, so "12a" parses as 12
            // with the end pointer before the "a"; comparing the end refuses it. A number too
            // large for 32 bits comes back as an error. One bad part drops its whole piece, but
            // not the pieces after it.
            if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
                isNumbers = false;
                break;
            }
            numbers.push_back(value);
        }
        if (isNumbers)
            pieces.push_back(std::move(numbers));
    }
    return pieces;
}

// The length follows kMonsterSlots, so a change of that constant carries through to here.
std::vector<int32_t> tenOf(int32_t value) {
    return std::vector<int32_t>(HandlerLegionCopy::kMonsterSlots, value);
}

// Writes one zero for each possible slot, while the area's card list holds only the occupied ones.
// The health list can thus be longer than the card list, so walk them by the card list's length.
void markBeaten(HandlerLegionCopy::AREA_INFO_tag& area) {
    area.progress = HandlerLegionCopy::kFullProgress;
    area.monsterHps = tenOf(0);
    area.bossHp = 0;
}

} // namespace

// Created at the first call and never deleted, so the pointer stays valid until the process ends.
HandlerLegionCopy* HandlerLegionCopy::getInstance() {
    static auto* instance = new HandlerLegionCopy;
    return instance;
}

// Each answer handler is registered here; a new one needs its line too, or its answer never
// reaches the state. terminate() removes them all together.
bool HandlerLegionCopy::initialize() {
    subscribe(&HandlerLegionCopy::onMsgLegionCopyOpenRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyListRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyAreaListRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyHurtRankRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyAreaItemRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyBootyApplyRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyBootQueueRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyBootyAssignRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyBootyLogRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyMonsterInfoRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyFightRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyCfgRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyFightResultRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyPlayerInfoRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopySelfApplyListRes);
    subscribe(&HandlerLegionCopy::onMsgLegionCopyFightBuyRes);
    return true;
}

// Unsubscribes first, so that no answer can refill what the next lines clear. The assignment times
// and the last fight's result are cleared here because reset() leaves them alone.
void HandlerLegionCopy::terminate() {
    unsubscribeAll();
    reset();
    autoAssignTimes.clear();
    fightResult = {};
    enteredCopyId = 0;
}

bool HandlerLegionCopy::reset() {
    assignTarget = 0;
    curCopyId = 0;
    curAreaId = 0;
    bootyAllowance = 0;
    // Must fall together with the map below: names, areas and booty come only from the
    // configuration answer, and with the flag still set requestLegionCopyCfg() would never ask for
    // them again.
    cfgRequested = false;
    applicantQueue.clear();
    copies.clear();
    bootyLog.clear();
    hurtRank.clear();
    myApplications.clear();
    bootyCounts.clear();
    enteredCopyId = 0;
    // Sent last, so that a listener which reads back from here finds everything already empty.
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_CLEAR);
    return true;
}

// Requests

void HandlerLegionCopy::requestLegionCopyOpen(int32_t copyId) {
    curCopyId = copyId;
    MsgLegionCopyOpenReq request;
    request.copyId = copyId;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyList() {
    sendMessage(MsgLegionCopyInfoReq{});
}

// An id of zero or less is ignored before curCopyId is touched, so a bad call does not lose the
// current dungeon.
void HandlerLegionCopy::requestLegionCopyAreaList(int32_t copyId) {
    if (copyId <= 0)
        return;
    curCopyId = copyId;
    MsgLegionCopyAreaInfoReq request;
    request.copyId = copyId;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyHurtRank(int32_t copyId) {
    curCopyId = copyId;
    MsgLegionCopyAreaHurtsReq request;
    request.copyId = copyId;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyAreaItemReq(int32_t copyId) {
    curCopyId = copyId;
    MsgLegionCopyAreaItemReq request;
    request.copyId = copyId;
    sendMessage(request);
}

// Works only for booty whose itemId has already arrived with the item answer; any other id ends in
// the "no such booty" notice without a request. For a card or a hero the bag is checked for one
// more first, and a positive check ends the call.
void HandlerLegionCopy::requestLegionCopyBootApply(int32_t itemId) {
    const AREAITEM_INFO_tag* item = getAreaItemInfoById(itemId);
    if (!item) {
        notifyMsg(Result::NoSuchBooty);
        return;
    }
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    if ((item->rewardType == kCardKind && bags.checkMaxCardNum(1)) ||
        (item->rewardType == kHeroKind && bags.checkMaxHeroNum(1)))
        return;
    // Lets notifyMsg() tell, if the server answers that the maximum is reached, that the player's
    // own application was meant and not an assignment to another member.
    assignTarget = HandlerRole::getInstance()->getPlayerId();
    MsgLegionCopySpoilsApplyReq request;
    request.itemId = itemId;
    sendMessage(request);
}

// Withdrawing is an application for the special id kWithdrawItem, so the argument has no effect.
// onMsgLegionCopyBootyApplyRes() recognises the answer by the same id.
void HandlerLegionCopy::requestLegionCopyBootyApplyCancel(int32_t /*ignored*/) {
    MsgLegionCopySpoilsApplyReq request;
    request.itemId = kWithdrawItem;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyBootyQueue(int32_t itemId) {
    MsgLegionCopySpoilsListReq request;
    request.itemId = itemId;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyBootyAssign(int64_t playerId, int32_t itemId) {
    // notifyMsg() receives nothing but the result code, so the receiver has to be remembered until
    // the answer comes.
    assignTarget = playerId;
    MsgLegionCopySpoilsAssignReq request;
    request.itemId = itemId;
    request.playerId = playerId;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyBootyLog() {
    sendMessage(MsgLegionCopyAssignListReq{});
}

// The area is taken from the stored dungeon, so the call does nothing for a dungeon that no answer
// has created yet.
void HandlerLegionCopy::requestLegionCopyMonsterInfo(int32_t copyId) {
    const LEGIONCOPY_tag* copy = getLegionCopyById(copyId);
    if (!copy)
        return;
    curCopyId = copyId;
    MsgLegionCopyMonsterInfoReq request;
    request.copyId = copyId;
    request.areaId = copy->curAreaId;
    sendMessage(request);
}

void HandlerLegionCopy::requestLegionCopyFight(int32_t copyId, int32_t areaId) {
    curCopyId = copyId;
    curAreaId = areaId;
    MsgLegionCopyFightReq request;
    request.copyId = copyId;
    request.areaId = areaId;
    sendMessage(request);
}

// Asks once: the flag is set when sending, not when the answer arrives, so several windows opening
// in a row cause one request. reset() makes the next call send again.
void HandlerLegionCopy::requestLegionCopyCfg() {
    if (cfgRequested)
        return;
    cfgRequested = true;
    sendMessage(MsgLegionCopyCfgReq{});
}

void HandlerLegionCopy::requestLegionCopyPlayInfo() {
    sendMessage(MsgLegionCopyPlayerInfoReq{});
}

void HandlerLegionCopy::requestLegionCopySelfApplyList() {
    sendMessage(MsgLegionCopySelfSpoilsApplyListReq{});
}

// Leaves curCopyId unchanged, unlike most requests for a dungeon; the answer brings its own id.
void HandlerLegionCopy::requestLegionCopyFightBuy(int32_t copyId) {
    MsgLegionCopyBuyFightCountReq request;
    request.copyId = copyId;
    sendMessage(request);
}

// Queries

HandlerLegionCopy::LEGIONCOPY_tag* HandlerLegionCopy::find(int32_t copyId) {
    const auto found = copies.find(copyId);
    return found == copies.end() ? nullptr : &found->second;
}

// Lets the list and the configuration arrive in either order: whichever comes first creates the
// entry, the other completes it. The mapId set here is what the configuration handler builds the
// translation keys from.
HandlerLegionCopy::LEGIONCOPY_tag& HandlerLegionCopy::findOrCreate(int32_t copyId) {
    const auto [found, isNew] = copies.try_emplace(copyId);
    if (isNew) {
        found->second.copyId = copyId;
        found->second.mapId = copyId + kMapIdOffset;
    }
    return found->second;
}

const HandlerLegionCopy::LEGIONCOPY_tag* HandlerLegionCopy::getLegionCopyById(int32_t copyId) const {
    const auto found = copies.find(copyId);
    return found == copies.end() ? nullptr : &found->second;
}

// The pointer leads into the stored dungeon, so do not keep it across a reset or another
// configuration answer, which may add areas.
const HandlerLegionCopy::AREA_INFO_tag* HandlerLegionCopy::getCopyAreaById(int32_t copyId, int32_t areaId) const {
    const LEGIONCOPY_tag* copy = getLegionCopyById(copyId);
    if (!copy)
        return nullptr;
    const auto found = std::ranges::find(copy->areas, areaId, &AREA_INFO_tag::areaId);
    return found == copy->areas.end() ? nullptr : &*found;
}

// Searches the booty of every dungeon, as an itemId alone does not tell where it belongs. Booty
// from the configuration starts with itemId 0 and gets its real id in
// onMsgLegionCopyAreaItemRes(); before that, a real id is not found.
const HandlerLegionCopy::AREAITEM_INFO_tag* HandlerLegionCopy::getAreaItemInfoById(int32_t itemId) const {
    for (const auto& [id, copy] : copies) {
        const auto found = std::ranges::find(copy.booty, itemId, &AREAITEM_INFO_tag::itemId);
        if (found != copy.booty.end())
            return &*found;
    }
    return nullptr;
}

// Takes the boss of the last area in stored order, which is the order in which the configuration
// first named them. Without areas the result is 0.
int32_t HandlerLegionCopy::getCopyBossDefId(int32_t copyId) const {
    const LEGIONCOPY_tag* copy = getLegionCopyById(copyId);
    return copy && !copy->areas.empty() ? copy->areas.back().bossHeroId : 0;
}

// A dungeon that is not in the list gives the list's length, not -1. With the ids 1, 2 and 3,
// dungeon 9 gives index 3, which getCopyIdByIndex() turns into 0.
int32_t HandlerLegionCopy::getIndexByCopyId(int32_t copyId) const {
    const std::vector<int32_t> ids = openOrBeatenIds();
    return static_cast<int32_t>(std::distance(ids.begin(), std::ranges::find(ids, copyId)));
}

int32_t HandlerLegionCopy::getCopyIdByIndex(int32_t index) const {
    const std::vector<int32_t> ids = openOrBeatenIds();
    if (index < 0 || index >= static_cast<int32_t>(ids.size()))
        return 0;
    return ids[static_cast<size_t>(index)];
}

// Depends on the order of the status values: all that are declared greater than NeverOpened count.
// Keep that in mind when adding a status.
int32_t HandlerLegionCopy::getCopyCount() const {
    return static_cast<int32_t>(
        std::ranges::count_if(copies, [](const auto& entry) { return entry.second.status > NeverOpened; }));
}

// The shared basis of the index, previous and next queries, so that they agree on which dungeons
// can be paged through and in which order. The order is that of the map.
std::vector<int32_t> HandlerLegionCopy::openOrBeatenIds() const {
    std::vector<int32_t> ids;
    for (const auto& [id, copy] : copies) {
        if (copy.status == Open || copy.status == Beaten)
            ids.push_back(id);
    }
    return ids;
}

// Returns 0 both for an unknown dungeon and for the first one. With the ids 1, 3 and 4, the one
// before 3 is 1, and before 1 there is none, so 0.
int32_t HandlerLegionCopy::getPrevCopyId(int32_t copyId) const {
    if (copyId <= 0)
        return 0;
    const std::vector<int32_t> ids = openOrBeatenIds();
    const auto found = std::ranges::find(ids, copyId);
    return found == ids.end() || found == ids.begin() ? 0 : *std::prev(found);
}

// The counterpart of getPrevCopyId(): with the ids 1, 3 and 4, the one after 3 is 4, and after 4
// the result is 0.
int32_t HandlerLegionCopy::getNextCopyId(int32_t copyId) const {
    if (copyId <= 0)
        return 0;
    const std::vector<int32_t> ids = openOrBeatenIds();
    const auto found = std::ranges::find(ids, copyId);
    return found == ids.end() || std::next(found) == ids.end() ? 0 : *std::next(found);
}

// An empty ranking gives 0, so a caller that divides by the result has to check it first.
int32_t HandlerLegionCopy::getMaxHurt() const {
    int32_t most = 0;
    for (const USER_INFO_tag& row : hurtRank)
        most = std::max(most, row.hurt);
    return most;
}

// Gives the item of the first stored application, or 0 without one; the place in its queue comes
// from getApplyRank().
int32_t HandlerLegionCopy::getApplied() const {
    return myApplications.empty() ? 0 : myApplications.begin()->first;
}

int32_t HandlerLegionCopy::getApplyRank(int32_t itemId) const {
    const auto found = myApplications.find(itemId);
    return found == myApplications.end() ? 0 : found->second;
}

// A player whom the last list did not name is given the full allowance, the same value as a member
// who has received the maximum.
int32_t HandlerLegionCopy::getBootyCount(int64_t playerId) const {
    const auto found = std::ranges::find(bootyCounts, playerId, &std::pair<int64_t, int32_t>::first);
    return found == bootyCounts.end() ? bootyAllowance : found->second;
}

// Gives one of four results: empty text if the dungeon is not open or has no time limit, a fixed
// text once it is beaten, another once the time is over, and otherwise the time left with the
// reward.
std::string HandlerLegionCopy::getCopyLeftExtraTime(int32_t copyId) const {
    const LEGIONCOPY_tag* copy = getLegionCopyById(copyId);
    if (!copy || copy->openTime == 0 || copy->extraTime == 0 || copy->status == NotListed ||
        copy->status == NeverOpened)
        return {};
    if (copy->status == Beaten)
        return tr("LEGION_COPY_PASS");
    // The limit counts from the opening. Opened at 1000 with 600 seconds, at server time 1200
    // there are 400 left; from 1600 on the value is zero or less and the overtime text appears.
    // The saturating calls keep extreme server values from overflowing.
    const int64_t left =
        saturatingSub(saturatingAdd(copy->openTime, copy->extraTime), HandlerHeartbeat::getInstance()->getServerTime());
    if (left <= 0)
        return tr("LEGION_COPY_OVERTIME");
    const std::string icon =
        DefineConfig::getRewardIconByKey(ERewardItemType{copy->extraRewardType}, copy->extraRewardId);
    return trMarkup("LEGION_COPY_EXTRA_REWARD",
                    TimeUtil::getLeftTimeFormatAuto(left, {.ceilHours = true, .showZero = false}), Markup{icon},
                    copy->extraRewardCount);
}

// Seconds until the next assignment, or -1 without any times. Each time is a number written as
// hours, minutes and seconds: 123000 is 12:30:00. The times must be sorted ascending, because the
// first one later than now is returned; the configuration handler sorts them. The hour, minute and
// second must belong to the same moment as now.
int64_t HandlerLegionCopy::autoAssignSecondsAt(const std::vector<int32_t>& times, int64_t now, int hour, int minute,
                                               int second) {
    constexpr int32_t kHourDigits = 10000;
    constexpr int32_t kMinuteDigits = 100;
    if (times.empty())
        return -1;
    // Going back by the time of day gives the start of the day in the caller's zone: at 20:00:00
    // that is 72000 seconds before now.
    const int64_t midnight = saturatingSub(now, int64_t{hour} * kSecondsPerHour + minute * kSecondsPerMinute + second);
    // Today's times are tried first, then the same ones a day later. At 20:00:00 the times 90000
    // and 210000 give 3600, for 21:00 today; with 90000 alone the result is 46800, for 9:00
    // tomorrow.
    for (const int64_t offset : {int64_t{0}, int64_t{kSecondsPerDay}}) {
        for (const int32_t time : times) {
            const int64_t candidate =
                saturatingAdd(midnight, offset + int64_t{time / kHourDigits} * kSecondsPerHour +
                                            int64_t{(time / kMinuteDigits) % kMinuteDigits} * kSecondsPerMinute +
                                            time % kMinuteDigits);
            // Strictly later: at the very second of an assignment that one is passed over, and a
            // single daily time then gives a full day, 86400.
            if (candidate > now)
                return saturatingSub(candidate, now);
        }
    }
    return 0;
}

// The time of day is worked out with the zone offset from the heartbeat handler, not with the
// device's own zone, so the countdown does not depend on the player's settings.
int64_t HandlerLegionCopy::getCopyAutoAssignTime() const {
    const HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    const int64_t now = clock.getServerTime();
    const ZoneTime zone = TimeUtil::getTimeOfZone(now, clock.getServerTimeOfZoneInSecs());
    return autoAssignSecondsAt(autoAssignTimes, now, zone.hour, zone.minute, zone.second);
}

// Puts the guild's members into the same row type as the rankings. The rank is only the position
// in the member list, counted from 1.
std::vector<HandlerLegionCopy::USER_INFO_tag> HandlerLegionCopy::getMemberList() const {
    std::vector<USER_INFO_tag> rows;
    for (const _ST_MEMBER_INFO& member : HandlerLegion::getInstance()->getMemberList()) {
        rows.push_back({.playerId = member.playerId,
                        .headId = member.portraitHero,
                        .level = member.level,
                        .rank = static_cast<int32_t>(rows.size()) + 1,
                        .name = member.name});
    }
    return rows;
}

// Progress is counted in hundredths of a percent, so 4250 becomes "42.50%".
std::string HandlerLegionCopy::progressPercent(int32_t progress) {
    constexpr double kPercent = 100.0;
    return StringBuilder::strformat("%.2f%%", static_cast<double>(progress) / kPercent);
}

// Returns true if the answer was a refusal, which it has then already announced; the handlers
// leave at once in that case. Call it before clearing assignTarget, since the maximum case still
// reads it.
bool HandlerLegionCopy::notifyMsg(ELegionCopyResult code) {
    if (code == Result::Ok)
        return false;
    if (code == Result::MaxBootyReceived) {
        const bool isSelf = assignTarget == HandlerRole::getInstance()->getPlayerId();
        const auto found = std::ranges::find(bootyCounts, assignTarget, &std::pair<int64_t, int32_t>::first);
        // The server's refusal proves that this member has the maximum, so the count is corrected
        // without asking for the list again. A member without a row needs none, as getBootyCount()
        // already returns the allowance for him.
        if (found != bootyCounts.end())
            found->second = bootyAllowance;
        assignTarget = 0;
        HandlerLegion::getInstance()->dispatchEvent(HandlerLegionEvent::LEGION_DETAIL_INFO);
        notice(isSelf ? "LEGION_COPY_MAX_BOOTY" : "LEGION_COPY_MAX_BOOTY_ASSIGN");
        return true;
    }
    noticeResult(kResultTexts, code);
    return true;
}

// Builds a temporary hero to have its maximum health calculated. Without a definition for the boss
// the player's own level stands in.
int32_t HandlerLegionCopy::fullBossHp(int32_t bossHeroId) const {
    const HeroConfig::HERO_DEF_tag* def = HeroConfig::getInstance()->getHeroDef(bossHeroId);
    HeroData boss;
    boss.initWithHeroDefId(bossHeroId, def ? def->iLvl : HandlerRole::getInstance()->getLevel(), true);
    return boss.m_nMaxHp;
}

// Free fights that are overused do not eat into bought ones: with 3 free, 5 used and 2 bought, 2
// are left, not 0. The sum is made in 64 bits and then limited to the 32-bit range. Call this
// after changing any of its three inputs, which arrive in different answers.
void HandlerLegionCopy::countFightsLeft(LEGIONCOPY_tag& copy) {
    const int64_t freeLeft = std::max<int64_t>(0, int64_t{copy.dailyFreeFights} - copy.usedFights);
    copy.fightsLeft =
        static_cast<int32_t>(std::clamp<int64_t>(copy.boughtFights + freeLeft, 0, std::numeric_limits<int32_t>::max()));
}

// Answers

void HandlerLegionCopy::onMsgLegionCopyOpenRes(const MsgLegionCopyOpenRes& answer) {
    if (notifyMsg(answer.result))
        return;
    // Opened now, at the first stage: whatever the list said of it, it is open.
    if (LEGIONCOPY_tag* copy = find(answer.copyId)) {
        copy->status = Open;
        copy->curAreaProgress = 0;
        copy->curAreaId = 1;
        // Set here so that getCopyLeftExtraTime() can count at once; with an openTime of 0 it
        // would return empty text until the next list.
        copy->openTime = HandlerHeartbeat::getInstance()->getServerTime();
        copy->progress = 0;
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_OPEN, {.copyId = answer.copyId});
    HandlerLegion::getInstance()->queryLegionDetail();
}

void HandlerLegionCopy::onMsgLegionCopyListRes(const MsgLegionCopyInfo& answer) {
    bootyCounts.clear();
    for (const MemberBootyCount& member : answer.memberBooty)
        bootyCounts.emplace_back(member.playerId, member.received);
    bootyAllowance = answer.maxBootyPerMember;
    // Marks all dungeons as absent before the loop below revives those in the answer. The entries
    // themselves stay, because they also hold the names, areas and booty of the configuration.
    for (auto& [id, copy] : copies)
        copy.status = NotListed;
    for (const MsgLegionCopyInfo::LegionCopyInfo& record : answer.copies) {
        LEGIONCOPY_tag& copy = findOrCreate(record.copyId);
        copy.progress = record.progress;
        copy.openCost = record.openCost;
        copy.openTime = record.openTime;
        // Full progress is tested first, so a beaten dungeon stays beaten even if its openTime is
        // 0.
        copy.status = record.progress == kFullProgress ? Beaten : record.openTime == 0 ? NeverOpened : Open;
        copy.dailyFreeFights = record.dailyFights;
        countFightsLeft(copy);
        copy.extraTime = record.extraRewardSeconds;
        // If several pieces fit, the last one wins: "2:301:1|5:1:1" leaves kind 5, id 1, count 1,
        // unless that kind is kLegionCopyNoReward. If none fits, the earlier values remain.
        for (const std::vector<int32_t>& piece : numberPieces(record.extraReward)) {
            constexpr size_t kRewardNumbers = 3;
            if (piece.size() != kRewardNumbers || piece[0] == kLegionCopyNoReward)
                continue;
            copy.extraRewardType = piece[0];
            copy.extraRewardId = piece[1];
            copy.extraRewardCount = piece[2];
        }
    }
    // Comes after the loop above, so that dungeons created by this same answer are found.
    for (const CopyFightBuyLimit& limit : answer.buyLimits) {
        if (LEGIONCOPY_tag* copy = find(limit.copyId))
            copy->maxBuyTimes = limit.maxBuys;
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_LIST);
}

void HandlerLegionCopy::onMsgLegionCopyCfgRes(const MsgLegionCopyCfgRes& answer) {
    autoAssignTimes = answer.autoAssignTimes;
    // autoAssignSecondsAt() returns the first later time it meets, which is the nearest one only
    // in a sorted list.
    std::ranges::sort(autoAssignTimes);
    for (const SC_LegionCopyAreaCfgInfo& record : answer.areas) {
        LEGIONCOPY_tag& copy = findOrCreate(record.copyId);
        copy.name = tr(formatText("z_map_#0", copy.mapId));
        auto found = std::ranges::find(copy.areas, record.areaId, &AREA_INFO_tag::areaId);
        // The iterator is taken anew from insert(), because growing the list may invalidate the
        // one from the search.
        if (found == copy.areas.end())
            found = copy.areas.insert(copy.areas.end(), AREA_INFO_tag{});
        AREA_INFO_tag& area = *found;
        area.areaId = record.areaId;
        area.name = tr(formatText("z_map_#0_#1", copy.mapId, record.areaId));
        // The lists are emptied so that a repeated configuration replaces the area's monsters and
        // drops instead of appending them a second time.
        area.monsterCardIds.clear();
        area.monsterSkillIds.clear();
        area.dropTypes.clear();
        area.dropIds.clear();
        area.energyCost = record.energyCost;
        area.bossHeroId = record.bossHeroId;
        // The record's lists may be shorter than the number of slots, and an id of 0 is an empty
        // slot. Card and skill are always added together, so equal indexes belong together: ids
        // 101, 0, 103 with the single skill 7 give cards 101, 103 and skills 7, 0.
        for (size_t slot = 0; slot < kMonsterSlots; ++slot) {
            const int32_t cardId = slot < record.monsterIds.size() ? record.monsterIds[slot] : 0;
            if (cardId == 0)
                continue;
            area.monsterCardIds.push_back(cardId);
            area.monsterSkillIds.push_back(slot < record.monsterExtraSkillIds.size() ? record.monsterExtraSkillIds[slot]
                                                                                     : 0);
        }
        // Each drop is a kind and an id. A pair named twice is kept once in the area:
        // "5:301|5:301|1:20" gives two drops.
        for (const std::vector<int32_t>& piece : numberPieces(record.booty)) {
            constexpr size_t kDropNumbers = 2;
            if (piece.size() != kDropNumbers)
                continue;
            const int32_t kind = piece[0], id = piece[1];
            bool isKnown = false;
            for (size_t i = 0; i < area.dropTypes.size(); ++i)
                isKnown = isKnown || (area.dropTypes[i] == kind && area.dropIds[i] == id);
            if (!isKnown) {
                area.dropTypes.push_back(kind);
                area.dropIds.push_back(id);
            }
            // The dungeon has one booty row for each reward, even if several areas drop it. The
            // rows are not emptied for a new configuration, so itemId, stock and applicants
            // already received survive.
            const bool isListed = std::ranges::any_of(copy.booty, [&](const AREAITEM_INFO_tag& item) {
                return item.rewardType == kind && item.rewardId == id;
            });
            if (!isListed)
                copy.booty.push_back({.itemId = 0, .rewardType = kind, .rewardId = id});
        }
    }
    // Needs the areas from the loop above; coins for a dungeon or area that is not there are
    // dropped.
    for (const AreaCoinReward& coins : answer.coinRewards) {
        LEGIONCOPY_tag* copy = find(coins.copyId);
        if (!copy)
            continue;
        const auto area = std::ranges::find(copy->areas, coins.areaId, &AREA_INFO_tag::areaId);
        if (area != copy->areas.end())
            area->guildCoin = coins.guildCoins;
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_LIST);
}

void HandlerLegionCopy::onMsgLegionCopyAreaListRes(const MsgLegionCopyAreaInfo& answer) {
    LEGIONCOPY_tag& copy = findOrCreate(answer.copyId);
    copy.progress = answer.progress;
    copy.curAreaId = answer.currentAreaId;
    copy.curAreaProgress = answer.currentAreaProgress;
    // An area answer alone is enough to make a dungeon count as open, whatever status the list
    // gave it before.
    copy.status = copy.progress == kFullProgress ? Beaten : Open;
    // The answer describes only the current area, and the others follow from their ids. With area
    // 3 current at 4250, areas 1 and 2 become full, 3 gets 4250, and 4 gets 0. In a beaten dungeon
    // all of them are marked. Without a configuration there are no areas to go through.
    for (AREA_INFO_tag& area : copy.areas) {
        if (area.areaId < copy.curAreaId || copy.status == Beaten)
            markBeaten(area);
        else
            area.progress = area.areaId > copy.curAreaId ? 0 : copy.curAreaProgress;
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_AREA_SCHEDULE, {.copyId = answer.copyId});
}

void HandlerLegionCopy::onMsgLegionCopyMonsterInfoRes(const MsgLegionCopyMonsterInfoRes& answer) {
    LEGIONCOPY_tag* copy = find(answer.copyId);
    if (!copy)
        return;
    curAreaId = answer.currentAreaId;
    copy->curAreaId = answer.currentAreaId;
    for (AREA_INFO_tag& area : copy->areas) {
        if (area.areaId < answer.currentAreaId || copy->status == Beaten) {
            markBeaten(area);
        } else if (area.areaId > answer.currentAreaId) {
            // The server sends monsters for the current area only. A later area is still
            // untouched, so its boss gets the full health calculated here.
            area.progress = 0;
            area.bossHp = fullBossHp(area.bossHeroId);
        } else {
            const AreaMonsterState& state = answer.state;
            area.bossHeroId = state.bossHeroId;
            area.bossHp = state.bossHp;
            area.monsterCardIds.clear();
            area.monsterSkillIds.clear();
            area.monsterHps.clear();
            // Living monsters go to the front and dead ones to the back, so the living come out in
            // reverse order: cards 11, 12, 13 with health 50, 0, 30 become 13, 11, 12 with 30, 50,
            // 0. The three lists must be changed at the same position each time to stay matched. A
            // slot without a health value counts as dead.
            for (size_t slot = 0; slot < kMonsterSlots; ++slot) {
                const int32_t cardId = slot < state.monsterIds.size() ? state.monsterIds[slot] : 0;
                if (cardId == 0)
                    continue;
                const int32_t hp = slot < state.monsterHp.size() ? state.monsterHp[slot] : 0;
                const int32_t skill = slot < state.monsterExtraSkillIds.size() ? state.monsterExtraSkillIds[slot] : 0;
                if (hp > 0) {
                    area.monsterCardIds.insert(area.monsterCardIds.begin(), cardId);
                    area.monsterSkillIds.insert(area.monsterSkillIds.begin(), skill);
                    area.monsterHps.insert(area.monsterHps.begin(), hp);
                } else {
                    area.monsterCardIds.push_back(cardId);
                    area.monsterSkillIds.push_back(skill);
                    area.monsterHps.push_back(0);
                }
            }
        }
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_AREA_SCHEDULE,
                  {.copyId = answer.copyId, .areaId = answer.currentAreaId});
}

void HandlerLegionCopy::onMsgLegionCopyPlayerInfoRes(const MsgLegionCopyPlayerInfo& answer) {
    for (const CopyFightPurchase& purchase : answer.purchases) {
        if (LEGIONCOPY_tag* copy = find(purchase.copyId)) {
            copy->boughtFights = purchase.boughtFights;
            // Cut to the limit from the dungeon list, and only when purchases arrive; a later list
            // that changes the limit does not adjust this value.
            copy->buyTimes = std::min(purchase.buyTimes, copy->maxBuyTimes);
            countFightsLeft(*copy);
        }
    }
    // Purchases and used fights are separate lists that need not name the same dungeons, so the
    // remaining fights are recounted in both loops.
    for (const CopyFightUsage& usage : answer.usage) {
        if (LEGIONCOPY_tag* copy = find(usage.copyId)) {
            copy->usedFights = usage.usedFights;
            countFightsLeft(*copy);
        }
    }
    // The answer covers many dungeons and has no single id of its own, so the event carries the
    // one last asked about.
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_AREA_SCHEDULE, {.copyId = curCopyId});
}

void HandlerLegionCopy::onMsgLegionCopyFightBuyRes(const MsgLegionCopyBuyFightCountRes& answer) {
    // Before the check on purpose: success has its own text in kBuyTexts.
    noticeResult(kBuyTexts, answer.result);
    if (answer.result != BuyResult::Ok)
        return;
    LEGIONCOPY_tag* copy = find(answer.copyId);
    if (!copy)
        return;
    // The answer holds totals, so they replace the stored values and are not added to them.
    copy->boughtFights = answer.boughtFights;
    copy->buyTimes = std::min(answer.buyTimes, copy->maxBuyTimes);
    countFightsLeft(*copy);
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_FIGHT_BUY_UPDATE, {.copyId = answer.copyId});
}

void HandlerLegionCopy::onMsgLegionCopyHurtRankRes(const MsgLegionCopyAreaHurtsRes& answer) {
    hurtRank.clear();
    for (const HurtRankEntry& row : answer.rows) {
        // The order of the answer decides the rank: the size before the row is added, plus 1,
        // makes the first row rank 1.
        hurtRank.push_back({.playerId = row.playerId,
                            .headId = row.avatarHeroId,
                            .level = row.level,
                            .hurt = row.damage,
                            .rank = static_cast<int32_t>(hurtRank.size()) + 1,
                            .rewardType = static_cast<int32_t>(row.reward.kind),
                            .rewardId = row.reward.id,
                            .rewardCount = row.reward.count,
                            .name = row.name.str()});
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_HURT_RANK, {.copyId = answer.copyId});
}

void HandlerLegionCopy::onMsgLegionCopyAreaItemRes(const MsgLegionCopyAreaItemRes& answer) {
    // Booty missing from the answer is no longer in stock, so everything starts at zero. The
    // itemId is kept, so getAreaItemInfoById() still finds such a row.
    for (auto& [id, copy] : copies) {
        for (AREAITEM_INFO_tag& item : copy.booty) {
            item.count = 0;
            item.applicants = 0;
        }
    }
    for (auto& [id, copy] : copies) {
        for (AREAITEM_INFO_tag& item : copy.booty) {
            // Rows are matched by kind and definition, not by dungeon, so a reward that two
            // dungeons share gets the same id and stock in both. If several rows match, the last
            // one counts.
            for (const AreaItem& row : answer.items) {
                if (row.kind != item.rewardType || row.defId != item.rewardId)
                    continue;
                item.itemId = row.itemId;
                item.count = row.count;
                item.applicants = row.applyCount;
            }
        }
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_BOOTY, {.copyId = answer.copyId});
    // Asked only now, because the handler of that answer drops applications whose itemId is not
    // yet known from this one.
    requestLegionCopySelfApplyList();
}

void HandlerLegionCopy::onMsgLegionCopySelfApplyListRes(const MsgLegionCopySelfSpoilsApplyList& answer) {
    myApplications.clear();
    for (const SelfApplyEntry& entry : answer.applications) {
        // Keeps only applications for known booty, so that getApplied() never returns an item that
        // cannot be looked up. If an item comes twice, its first rank stays.
        if (getAreaItemInfoById(entry.itemId))
            myApplications.try_emplace(entry.itemId, entry.rank);
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_APPLY_RANK);
}

void HandlerLegionCopy::onMsgLegionCopyBootyApplyRes(const MsgLegionCopySpoilsApplyRes& answer) {
    if (notifyMsg(answer.result))
        return;
    // The refusal check above still needed the target; now the application is settled and a later
    // refusal must not be linked to it.
    assignTarget = 0;
    const HandlerLegionCopyEvent event{.itemId = answer.itemId, .playerId = HandlerRole::getInstance()->getPlayerId()};
    // One message answers both applying and withdrawing, and only the special id tells which event
    // is due.
    dispatchEvent(answer.itemId == kWithdrawItem ? HandlerLegionCopyEvent::LEGIONCOPY_BOOTY_APPLY_CANCEL
                                                 : HandlerLegionCopyEvent::LEGIONCOPY_BOOTY_APPLY,
                  event);
    requestLegionCopySelfApplyList();
}

// A refusal leaves the earlier queue in place, since it is emptied only after the check. Ranks are
// the positions in the answer, counted from 1.
void HandlerLegionCopy::onMsgLegionCopyBootQueueRes(const MsgLegionCopySpoilsListRes& answer) {
    if (notifyMsg(answer.result))
        return;
    applicantQueue.clear();
    for (const BootyQueueEntry& row : answer.queue) {
        applicantQueue.push_back({.playerId = row.playerId,
                                  .headId = row.avatarHeroId,
                                  .level = row.level,
                                  .rank = static_cast<int32_t>(applicantQueue.size()) + 1,
                                  .name = row.name.str()});
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_BOOTY_APPLY_QUEUE);
}

void HandlerLegionCopy::onMsgLegionCopyBootyAssignRes(const MsgLegionCopySpoilsAssignRes& answer) {
    if (notifyMsg(answer.result))
        return;
    assignTarget = 0;
    notice("LEGION_COPY_BOOTY_ASSIGN_SUCC");
    // The assignment affects guild data kept by the other handler, so that one is asked to refresh
    // its own copy.
    HandlerLegion::getInstance()->queryLegionDetail();
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_BOOTY_ASSIGN,
                  {.itemId = answer.itemId, .playerId = answer.playerId});
}

void HandlerLegionCopy::onMsgLegionCopyBootyLogRes(const MsgLegionCopyAssignListRes& answer) {
    bootyLog.clear();
    for (const LegionCopyAssignListInfo& record : answer.log) {
        // Inserting at the front turns the answer around: records A, B, C are stored as C, B, A.
        bootyLog.insert(bootyLog.begin(), {.rewardType = record.kind,
                                           .rewardId = record.defId,
                                           .assignerName = record.assignerName.str(),
                                           .assignTime = record.assignTime,
                                           .receiverName = record.receiverName.str(),
                                           .assignMode = record.assignType});
    }
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_BOOTY_LOG);
}

void HandlerLegionCopy::onMsgLegionCopyFightRes(const MsgLegionCopyFightRes& answer) {
    // Done before the check, so even a refused fight discards the previous result and nobody reads
    // old rewards as those of this attempt.
    fightResult = {.fightCopyId = answer.copyId, .fightAreaId = answer.areaId};
    if (notifyMsg(answer.result))
        return;
    // The battle's playback holds the queued boxes closed until its result has been seen.
    HandlerCombat::getInstance()->beginFight();
}

void HandlerLegionCopy::onMsgLegionCopyFightResultRes(const MsgLegionCopyFightResultRes& answer) {
    // The server's first, second and fourth marks double the coins, the honour and the cash of the fight's own
    // notices; the others are cleared.
    constexpr size_t kCoinsMark = 0, kHonorMark = 1, kCashMark = 3;
    // Has to be a named object: it then lives until the function returns and spans the notices at
    // the end, while a temporary would be gone after this statement.
    const DoubledNotices doubles({.gold = answer.doubleFlags[kCoinsMark] != 0,
                                  .honor = answer.doubleFlags[kHonorMark] != 0,
                                  .cash = answer.doubleFlags[kCashMark] != 0});
    // Collected in a local object and moved over when complete, so that fightResult never holds
    // half of a reward list.
    FightResult result{.fightCopyId = answer.copyId,
                       .fightAreaId = answer.areaId,
                       .fightHurt = answer.damage,
                       .fightKill = answer.killed,
                       .rankBefore = answer.previousRank,
                       .rankAfter = answer.rank,
                       .resultRewardCount = answer.coins,
                       .resultArrived = true};
    // The only place that appends to the three reward lists, which keeps kind, id and count at
    // equal indexes.
    const auto add = [&result](ERewardItemType kind, int32_t id, int32_t count) {
        result.rewardTypes.push_back(static_cast<int32_t>(kind));
        result.rewardIds.push_back(id);
        result.rewardCounts.push_back(count);
    };
    // For rewards that are a mere amount: their id is 0, and an amount of 0 adds no row.
    const auto addAmount = [&add](ERewardItemType kind, int32_t amount) {
        if (amount != 0)
            add(kind, 0, amount);
    };
    // The key is the id and the value the count; a pair is skipped unless both are positive.
    const auto addPairs = [&add](ERewardItemType kind, const std::vector<KEY_VAL>& pairs) {
        for (const KEY_VAL& pair : pairs) {
            if (pair.key > 0 && pair.value > 0)
                add(kind, pair.key, pair.value);
        }
    };
    addAmount(ERewardItemType::GuildScore, answer.reward17);
    addAmount(ERewardItemType::Experience, answer.exp);
    addAmount(ERewardItemType::Honor, answer.honor);
    // Here the server sends an id and no amount, so the count is fixed at 1.
    if (answer.idKind12 != 0)
        add(ERewardItemType::ScrollFragment, answer.idKind12, 1);
    addAmount(ERewardItemType::Cash, answer.cash);
    addAmount(ERewardItemType::Energy, answer.energy);
    addAmount(ERewardItemType::SkyGateScore, answer.crusadeScore);
    addPairs(ERewardItemType::Card, answer.cards);
    addPairs(ERewardItemType::Hero, answer.heroes);
    addPairs(ERewardItemType::CardPiece, answer.cardPieces);
    addPairs(ERewardItemType::HeroPiece, answer.heroPieces);
    addPairs(ERewardItemType::DungeonMaterial, answer.materials);
    // These go into lists of their own and are taken over unfiltered, unlike the rewards above.
    for (const RewardItem& item : answer.extraRewards) {
        result.itemRewardTypes.push_back(static_cast<int32_t>(item.kind));
        result.itemRewardIds.push_back(item.id);
        result.itemRewardCounts.push_back(item.count);
    }
    // From here on result has been moved from, so the rest reads fightResult.
    fightResult = std::move(result);
    dispatchEvent(HandlerLegionCopyEvent::LEGIONCOPY_FIGHT_RESULT, {.copyId = curCopyId});

    // The fight has changed the remaining fights and perhaps the booty, so both are fetched again.
    // The second request also makes this dungeon the current one and in turn leads to the player's
    // applications being refreshed.
    requestLegionCopyPlayInfo();
    requestLegionCopyAreaItemReq(answer.copyId);
    // The fight's own notices name the dungeon.
    const LEGIONCOPY_tag* copy = getLegionCopyById(fightResult.fightCopyId);
    if (!copy)
        return;
    const RewardShowOptions options{.slideIn = true};
    if (fightResult.fightKill == 1)
        noticeText(trMarkup("LEGION_COPY_FIGHT_KILL", copy->name, formatText("#0-#1", answer.copyId, answer.areaId)),
                   options);
    // A smaller number is the better place, so only a rise is announced: from 5 to 3 shows the
    // notice, from 3 to 3 or 3 to 5 does not.
    if (fightResult.rankAfter < fightResult.rankBefore)
        noticeText(trMarkup("LEGION_COPY_FIGHT_RANK", copy->name, fightResult.rankBefore, fightResult.rankAfter),
                   options);
}

} // namespace qf
