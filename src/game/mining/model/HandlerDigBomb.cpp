/*
 * Holds the client's state of the digging event and exchanges messages with the server about it.
 * Requests go out through small methods; the answers reach the handlers subscribed in
 * initialize(), which tell the views through events. The summary sets the schedule, from which the
 * timers and the open and reward checks follow. Room info drives the play: each one is compared
 * with the one held before replacing it, so that a change of phase or layer is noticed. The rules
 * at the top get the time as an argument and keep no state.
 */
#include "game/mining/model/HandlerDigBomb.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerSocial.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <charconv>

namespace qf {
namespace {

using DigEvent = HandlerDigBombEvent;

/// How long the notice of a bidding phase's outcome stays.
constexpr int32_t kBidNoticeSeconds = 5;

// Ok is left out because notify() returns before the lookup. A code without an entry here gets a
// general text that carries its number.
constexpr ResultText<E_BOMB_RES> kResultTexts[] = {
    {E_BOMB_RES::Closed, "DIG_BOMB_RES_FAIL_CLOSE"},
    {E_BOMB_RES::ServerClosed, "DIG_BOMB_RES_FAIL_SERVER_CLOSE"},
    {E_BOMB_RES::InRoom, "DIG_BOMB_RES_FAIL_IN_ROOM"},
    {E_BOMB_RES::TooFewPlayers, "DIG_BOMB_RES_FAIL_LESS_PEOPLE"},
    {E_BOMB_RES::RoomLimit, "DIG_BOMB_RES_FAIL_ROOM_COUNT"},
    {E_BOMB_RES::NoFreeEntries, "DIG_BOMB_RES_FAIL_FREE_COUNT"},
    {E_BOMB_RES::NotEnoughCash, "DIG_BOMB_RES_FAIL_CASH"},
    {E_BOMB_RES::WrongRoom, "DIG_BOMB_RES_FAIL_ERR_ROOM"},
    {E_BOMB_RES::NotInRoom, "DIG_BOMB_RES_FAIL_NOT_IN_ROOM"},
    {E_BOMB_RES::NoUser, "DIG_BOMB_RES_FAIL_NOT_USER"},
    {E_BOMB_RES::WrongState, "DIG_BOMB_RES_FAIL_ERR_STATE"},
    {E_BOMB_RES::NotEnoughCashToBid, "DIG_BOMB_RES_FAIL_BID_CASH"},
    {E_BOMB_RES::BoxAlreadyOpen, "DIG_BOMB_RES_FAIL_BOX_OPEN"},
    {E_BOMB_RES::AlreadyClaimed, "DIG_BOMB_RES_FAIL_GET_REWARD_DONE"},
    {E_BOMB_RES::NoReward, "DIG_BOMB_RES_FAIL_NO_REWARD"},
    {E_BOMB_RES::SystemError, "DIG_BOMB_RES_FAIL_SYS"},
};

// An exit code outside these bounds is stored as Trapped.
constexpr int32_t kLowestExitCode = -1;
constexpr int32_t kHighestExitCode = 4;

void plainNotice(std::string text) {
    noticeText(std::move(text), {.slideIn = false});
}

int64_t ownId() {
    return HandlerRole::getInstance()->getPlayerId();
}

const BOMB_USER_IFNO* memberOf(const MsgBombRoomInfoRes& room, int64_t id) {
    const auto found = std::ranges::find(room.members, id, &BOMB_USER_IFNO::playerId);
    return found == room.members.end() ? nullptr : &*found;
}

template <class T>
const T* at(const std::vector<T>& list, int index) {
    // A negative or too large index gives null, which the callers replace with a default. The sign
    // is tested first because the cast would turn -1 into a huge number.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

bool readInt64(std::string_view text, int64_t& value) {
    // The whole text must be a number: "12x" fails because parsing stops before the end, and an
    // empty text fails as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// Rules

int32_t DigBombRules::matchTimeLeft(const std::map<int32_t, int32_t>& matchTimes, E_BOMB_ROOM_TYPE tier, int64_t now) {
    // The map is sorted by tier, so this takes the lowest tier whose time is still ahead, up to
    // and including BOMB_ROOM_ANY, and not the soonest time. With now at 100 and two such tiers at
    // 90 and 130, the first is skipped and the result is 30.
    if (tier == BOMB_ROOM_ANY) {
        for (const auto& [each, time] : matchTimes) {
            if (each > BOMB_ROOM_ANY)
                break;
            if (time > now)
                return clampToInt32(saturatingSub(time, now));
            if (each == BOMB_ROOM_ANY)
                break;
        }
        return 0;
    }
    // A tier without a time, or with one that has been reached, gives 0.
    const auto found = matchTimes.find(tier);
    return found != matchTimes.end() && found->second > now ? clampToInt32(saturatingSub(found->second, now)) : 0;
}

int DigBombRules::rewardStatus(const EventTimes& times, int64_t now, bool rewardGot, int32_t myRank) {
    using Status = HandlerDigBomb::RewardStatus;
    // The order of the checks decides the answer: the period comes first, then the claim, then the
    // rank. With start 10, award 20 and end 30, the times 20 to 30 inclusive get as far as the
    // claim check, so a player with a rank can still claim at 30 exactly.
    if (now < times.start)
        return Status::NotStarted;
    if (now < times.award)
        return Status::StillPlaying;
    if (now > times.end)
        return Status::Over;
    if (rewardGot)
        return Status::Claimed;
    if (myRank <= 0)
        return Status::NotRanked;
    return Status::Claimable;
}

int32_t DigBombRules::unseenReports(std::string_view storedState, int64_t eventStart,
                                    const std::vector<BombReport>& reports) {
    // The stored state is the event's start and the newest report time seen, joined by an
    // underscore. With "500_620", an event start of 500 and reports at 600, 620 and 650, one is
    // unseen. If the text can't be read or belongs to another event, all three count.
    const std::vector<std::string> parts = StringUtil::splitString(storedState, "_");
    int64_t start = 0;
    int64_t newest = 0;
    if (parts.size() == 2 && readInt64(parts[0], start) && readInt64(parts[1], newest) && start == eventStart)
        return static_cast<int32_t>(
            std::ranges::count_if(reports, [&](const BombReport& report) { return report.time > newest; }));
    return static_cast<int32_t>(reports.size());
}

// The handler

HandlerDigBomb* HandlerDigBomb::getInstance() {
    static auto* instance = new HandlerDigBomb;
    return instance;
}

HandlerDigBomb::HandlerDigBomb() {
    reset();
}

bool HandlerDigBomb::initialize() {
    subscribe(&HandlerDigBomb::onMsgBombSummaryRes);
    subscribe(&HandlerDigBomb::onMsgBombInfoRes);
    subscribe(&HandlerDigBomb::onMsgBombRoomInfoRes);
    subscribe(&HandlerDigBomb::onMsgBombBidRes);
    subscribe(&HandlerDigBomb::onMsgBombSeeTrapRes);
    subscribe(&HandlerDigBomb::onMsgBombRoomEnterRes);
    subscribe(&HandlerDigBomb::onMsgBombRoomExitRes);
    subscribe(&HandlerDigBomb::onMsgBombOpenBoxRes);
    subscribe(&HandlerDigBomb::onMsgBombRankInfoRes);
    subscribe(&HandlerDigBomb::onMsgBombRewardCfgRes);
    subscribe(&HandlerDigBomb::onMsgBombGetRewardRes);
    subscribe(&HandlerDigBomb::onMsgBombReportRes);
    subscribe(&HandlerDigBomb::onMsgBombNotifyRes);
    HandlerSocial::getInstance()->hooks.wasMetInDigRoom = [this](int64_t id) { return findLogUser(id); };
    return true;
}

void HandlerDigBomb::terminate() {
    unsubscribeAll();
    // The hook captures this handler, so it is withdrawn here and social code no longer calls into
    // it.
    HandlerSocial::getInstance()->hooks.wasMetInDigRoom = nullptr;
    reset();
}

bool HandlerDigBomb::reset() {
    m_nMyRank = 0;
    // Stays at -1 until a ranking page brings a key; requestBombRankInfo() sends whichever is
    // held.
    m_nRankKey = -1;
    m_nExitCode = InRoom;
    m_nMyScore = 0;
    m_bRewardGot = false;
    m_bOpenBox = false;
    m_nBoxScore = 0;
    m_lRankList.clear();
    m_lRewardCfg.clear();
    m_lReports.clear();
    m_lRoomUserCount.clear();
    m_lLogUsers.clear();
    m_mMatchTime.clear();
    // The event's times, tiers and timers are the same for every player; the summary of the next entry replaces them.
    initUserOper();
    return true;
}

void HandlerDigBomb::initUserOper() {
    // Clears what belongs to a single stay in a room. It also runs on every exit, so the ranking,
    // the reports and the list of players met are left to reset().
    m_nUserOper = NoOper;
    m_nMyBid = 0;
    m_bInRoom = false;
    m_msgBombInfo.score = 0;
    m_msgBombInfo.unused = 0;
    m_msgBombInfo.inRoom = false;
    m_msgBombInfo.entriesLeft.clear();
    m_msgRoomInfo = MsgBombRoomInfoRes();
    // Must follow the assignment above, which would overwrite the state.
    m_msgRoomInfo.state = NoRoom;
}

int64_t HandlerDigBomb::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

void HandlerDigBomb::endTimers() {
    // Runs on every summary before a new timer is set, so repeated summaries don't pile up timers
    // from older schedules.
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &HandlerDigBomb::onRefreshSummary);
    ui.unscheduleUpdate(this, &HandlerDigBomb::onAwardTime);
    ui.unscheduleUpdate(this, &HandlerDigBomb::onRefreshRank);
}

void HandlerDigBomb::onRefreshSummary() {
    requestBombSummaryReq();
}

void HandlerDigBomb::onAwardTime() {
    // The ranking is asked for at once and again after a delay, so the second answer can replace
    // standings that were not yet final.
    requestBombRankInfo();
    UiSystem::getInstance()->scheduleUpdate(kSecondRankRefreshSeconds, this, &HandlerDigBomb::onRefreshRank, 1);
}

void HandlerDigBomb::onRefreshRank() {
    requestBombRankInfo();
}

// Requests

void HandlerDigBomb::requestBombSummaryReq() {
    sendMessage(MsgBombSummaryReq());
}

void HandlerDigBomb::requestBombInfoReq() {
    sendMessage(MsgBombInfoReq());
}

void HandlerDigBomb::requestBombRoomInfoReq() {
    sendMessage(MsgBombRoomInfoReq());
}

void HandlerDigBomb::requestBombRoomEnterReq(int tier) {
    m_msgRoomInfo.deadline = 0;
    // The server may queue and charge the player before it answers: from here on leaving must be asked for.
    m_nExitCode = InRoom;
    MsgBombRoomEnterReq request;
    request.roomType = tier;
    sendMessage(request);
}

void HandlerDigBomb::requestBombRoomExitReq() {
    MsgBombRoomExitReq request;
    request.state = m_msgRoomInfo.state;
    sendMessage(request);
}

void HandlerDigBomb::requestBombBidReq(int amount) {
    // Remembered before the server answers, so that announceBidOutcome() can name the amount if
    // the bid loses.
    m_nMyBid = amount;
    MsgBombBidReq request;
    request.bid = amount;
    sendMessage(request);
}

void HandlerDigBomb::requestBombSeeTrapReq() {
    sendMessage(MsgBombSeeTrapReq());
}

void HandlerDigBomb::requestBombOpenBoxReq(int box) {
    // Set before sending: the answer's handler takes any box opened without this mark as the
    // server's doing and switches to Hosted.
    m_nUserOper = OwnOpen;
    hooks.holdBoxQueue();
    MsgBombOpenBoxReq request;
    request.boxIndex = box;
    sendMessage(request);
}

void HandlerDigBomb::requestBombRankInfo() {
    MsgBombRankInfoReq request;
    request.listKey = m_nRankKey;
    sendMessage(request);
}

void HandlerDigBomb::requestBombRewardCfg() {
    // The tiers are fetched only while none are held; reset() empties them and so allows a new
    // request.
    if (m_lRewardCfg.empty())
        sendMessage(MsgBombRankRewardCfgReq());
}

void HandlerDigBomb::requestBombGetReward() {
    sendMessage(MsgBombGetRewardReq());
}

void HandlerDigBomb::requestBombReport() {
    sendMessage(MsgBombReportReq());
}

// Queries

bool HandlerDigBomb::isOpen() const {
    // The start counts as open and the end doesn't, since no time remains then.
    return now() >= m_nStartTime && getTimeRemaining() > 0;
}

int64_t HandlerDigBomb::getTimeRemaining() const {
    // Negative once the event is over; the subtraction saturates instead of overflowing.
    return saturatingSub(m_nEndTime, now());
}

bool HandlerDigBomb::isGetAwardTime() const {
    const int64_t time = now();
    // Both limits are exclusive, while rewardStatus() includes them.
    return isOpen() && time > m_nAwardTime && time < m_nEndTime;
}

int HandlerDigBomb::GetRewardStatus() const {
    return DigBombRules::rewardStatus({.start = m_nStartTime, .award = m_nAwardTime, .end = m_nEndTime}, now(),
                                      m_bRewardGot, m_nMyRank);
}

int32_t HandlerDigBomb::getMatchTimeLeft(E_BOMB_ROOM_TYPE tier) const {
    return DigBombRules::matchTimeLeft(m_mMatchTime, tier, now());
}

const BOMB_ROOM_CFG* HandlerDigBomb::getDigBombRoomConfig(int tier) const {
    // The tier is used directly as an index into the list. The result is never null, because an
    // unknown tier gets the default configuration.
    const BOMB_ROOM_CFG* config = at(m_lRoomCfg, tier);
    return config ? config : &m_defaultRoomCfg;
}

int32_t HandlerDigBomb::getDigBombEnterRoomCount(int tier) const {
    const int32_t* count = at(m_msgBombInfo.entriesLeft, tier);
    return count ? *count : 0;
}

bool HandlerDigBomb::isMyLive() const {
    const BOMB_USER_IFNO* self = memberOf(m_msgRoomInfo, ownId());
    return self && self->alive;
}

int32_t HandlerDigBomb::getLastBidCost() {
    // Not a plain query: it replaces the remembered bid with the one in the latest room info, or
    // with 0 if the player is not among the members.
    m_nMyBid = 0;
    const int64_t self = ownId();
    for (const BOMB_USER_IFNO& member : m_msgRoomInfo.members) {
        if (member.playerId == self)
            m_nMyBid = member.bid;
    }
    return m_nMyBid;
}

int32_t HandlerDigBomb::getBidGapCast(int amount) {
    // The part of a new bid that comes on top of the standing one: raising 30 to 50 gives 20. It
    // is negative for a lower amount, and the call also refreshes m_nMyBid.
    return amount - getLastBidCost();
}

int HandlerDigBomb::getOpenBoxState() const {
    // Each refusal shows its notice as well as returning a state, so calling this has a visible
    // effect. Only the first failing check is reported.
    const auto refuse = [](OpenBoxState state, std::string_view key) {
        plainNotice(tr(key));
        return state;
    };
    if (m_msgRoomInfo.state != Opening)
        return refuse(NotOpening, "DIG_BOMB_ROOM_OPEN_BOX_COST_HINT");
    if (m_bOpenBox)
        return refuse(AlreadyOpened, "DIG_BOMB_ROOM_OPEN_BOX_DONE");
    if (!isMyLive())
        return refuse(Dead, "DIG_BOMB_ROOM_OPEN_BOX_DIE");
    return MayOpen;
}

int32_t HandlerDigBomb::getSeeTrapCount() const {
    // Traps whose place has not been revealed yet; opened boxes play no part.
    return m_msgRoomInfo.trapCount - static_cast<int32_t>(m_msgRoomInfo.seenTraps.size());
}

int32_t HandlerDigBomb::getSurplusTrapCount() const {
    // Takes each opened box off the unseen traps: 5 traps, 2 seen and 1 box opened leave 2. The
    // result doesn't go below 0.
    const int32_t left = getSeeTrapCount() - static_cast<int32_t>(m_msgRoomInfo.openedBoxes.size());
    return std::max(left, 0);
}

int32_t HandlerDigBomb::getSeeSurplusTrapCount() const {
    // Ignores the seen traps, so 5 traps and 1 opened box give 4. Unlike the count above, it never
    // falls below 1.
    const int32_t left = m_msgRoomInfo.trapCount - static_cast<int32_t>(m_msgRoomInfo.openedBoxes.size());
    return left <= 0 ? 1 : left;
}

BOMB_USER_IFNO HandlerDigBomb::getUserByIndexId(MsgBombRoomInfoRes info) {
    // The pointer leads into the by-value parameter, which ends with the call, so the member is
    // returned as a copy. Without a top bidder in the list the result is a default member.
    if (const BOMB_USER_IFNO* found = memberOf(info, info.topBidderId))
        return *found;
    return BOMB_USER_IFNO();
}

bool HandlerDigBomb::findLogUser(int64_t id) const {
    return std::ranges::find(m_lLogUsers, id) != m_lLogUsers.end();
}

bool HandlerDigBomb::notify(E_BOMB_RES code) {
    // True means that the request failed and the player has been told, so callers use it as a
    // guard before applying an answer.
    if (code == E_BOMB_RES::Ok)
        return false;
    const std::string_view key = findResultKey(kResultTexts, code);
    plainNotice(key.empty() ? tr("DIG_BOMB_RES_FAIL_CODE_#0", static_cast<int32_t>(code)) : tr(key));
    return true;
}

// Messages

void HandlerDigBomb::onMsgBombSummaryRes(const MsgBombSummaryRes& summary) {
    m_nStartTime = summary.openTime;
    m_nAwardTime = summary.digEndTime;
    m_nEndTime = summary.endTime;
    m_lRoomCfg = summary.rooms;
    m_lRoomUserCount = summary.roomSeats;
    endTimers();
    // A summary that comes exactly at the opening, or once the reward period has begun, awaits nothing.
    UiSystem& ui = *UiSystem::getInstance();
    // With the opening at 100 and the award at 400, a summary at 40 sets a refresh in 60 seconds,
    // and one at 150 sets the award timer in 250.
    const int64_t time = now();
    if (time < m_nStartTime)
        ui.scheduleUpdate(static_cast<float>(saturatingSub(m_nStartTime, time)), this,
                          &HandlerDigBomb::onRefreshSummary, 1);
    else if (time > m_nStartTime && time < m_nAwardTime)
        ui.scheduleUpdate(static_cast<float>(saturatingSub(m_nAwardTime, time)), this, &HandlerDigBomb::onAwardTime, 1);
    dispatchEvent(DigEvent::DIG_BONM_SUMARY);
}

void HandlerDigBomb::onMsgBombInfoRes(const MsgBombInfoRes& info) {
    m_msgBombInfo = info;
    m_nMyScore = info.score;
    m_bInRoom = info.inRoom;
    dispatchEvent(m_bInRoom ? DigEvent::DIG_BONM_IN_ROOM : DigEvent::DIG_BONM_INFO);
}

void HandlerDigBomb::announceBidOutcome(const MsgBombRoomInfoRes& room) {
    // Null if the top bidder is not among the members; the texts then get an empty name.
    const BOMB_USER_IFNO* winner = memberOf(room, room.topBidderId);
    const std::string name = winner ? StringUtilEx::formatSystemFont(winner->name.str()) : std::string();
    hooks.closeQuestion();
    std::string text;
    // The cases are tried in order: nobody bid, the player won, the player bid and lost, the
    // player only watched. The last two differ by m_nMyBid, so it must not have been cleared yet.
    if (room.topBid == 0) {
        text = tr("DIG_BOMB_BID_NO_ONEER");
    } else if (room.topBidderId == ownId()) {
        text = formatText(tr("DIG_BOMB_BID_WINNER_#0_#1"), name, room.topBid);
        hooks.holdBoxQueue();
    } else if (m_nMyBid != 0) {
        text = tr("DIG_BOMB_BID_FAID_#0", m_nMyBid);
    } else {
        text = formatText(tr("DIG_BOMB_BID_NONE_#0"), name);
    }
    announce(AutoCloseTip{.description = std::move(text), .seconds = kBidNoticeSeconds}, {.slideIn = false});
}

void HandlerDigBomb::onMsgBombRoomInfoRes(const MsgBombRoomInfoRes& room) {
    // Both comparisons need the previous room info, so they have to come before it is overwritten.
    if (m_msgRoomInfo.state == Bidding && room.state == Opening)
        announceBidOutcome(room);
    // Only a move deeper from a known layer holds the queue; the first info after entering has no
    // layer before it, since the cleared one holds no positive value.
    if (m_msgRoomInfo.layer > 0 && m_msgRoomInfo.layer < room.layer)
        hooks.holdBoxQueue();
    m_msgRoomInfo = room;
    const int64_t self = ownId();
    // Other players are noted once each, and they stay listed after the room is left because
    // findLogUser() answers the social hook from this list.
    for (const BOMB_USER_IFNO& member : room.members) {
        if (member.playerId != self && !findLogUser(member.playerId))
            m_lLogUsers.push_back(member.playerId);
    }
    // A bidding phase gives the player a new pick. The bid is dropped once boxes may be opened,
    // after the announcement above has used it.
    if (room.state == Bidding)
        m_bOpenBox = false;
    else if (room.state == Opening)
        m_nMyBid = 0;
    dispatchEvent(DigEvent::DIG_BONM_ROOM_INFO);
}

void HandlerDigBomb::onMsgBombBidRes(const MsgBombBidRes& answer) {
    if (answer.result == E_BOMB_RES::NotEnoughCashToBid)
        plainNotice(tr("DIG_BOMB_ROOM_CALL_COST_FAIL"));
    dispatchEvent(DigEvent::DIG_BONM_ROOM_BID);
}

void HandlerDigBomb::onMsgBombSeeTrapRes(const MsgBombSeeTrapRes&) {
    dispatchEvent(DigEvent::DIG_BONM_ROOM_SEE_TRAP);
}

void HandlerDigBomb::onMsgBombOpenBoxRes(const MsgBombOpenBoxRes& answer) {
    // A box that the player did not ask for was opened by the server: the player is hosted.
    if (m_nUserOper != OwnOpen)
        m_nUserOper = Hosted;
    // A refused result spends the phase's pick too; it only adds no score.
    m_bOpenBox = true;
    // The score of the box is added to the running total here; later event info or a changed
    // ranking page overwrites that total with the server's figure.
    if (!notify(answer.result)) {
        m_nBoxScore = answer.score;
        m_nMyScore += answer.score;
        logDebug("DigBomb OpenBox Score : %d", answer.score);
    }
    if (answer.hitTrap)
        m_nExitCode = Trapped;
    dispatchEvent(DigEvent::DIG_BONM_ROOM_OPEN_BOX, {.m_nValue = answer.boxIndex});
}

void HandlerDigBomb::onMsgBombRoomEnterRes(const MsgBombRoomEnterRes&) {
    m_nExitCode = InRoom;
    // Hosting starts afresh in each room, and the room's contents are requested separately.
    initHosting();
    requestBombRoomInfoReq();
    dispatchEvent(DigEvent::DIG_BONM_ROOM_ENTER);
}

void HandlerDigBomb::onMsgBombRoomExitRes(const MsgBombRoomExitRes& answer) {
    initHosting();
    initUserOper();
    // The event carries the raw code while the field holds a known one: a 9 is stored as Trapped
    // but dispatched as 9. The field is set after the clean-up.
    const bool isKnown = answer.exitCode >= kLowestExitCode && answer.exitCode <= kHighestExitCode;
    m_nExitCode = isKnown ? answer.exitCode : Trapped;
    logDebug("DigBomb Exit Code:%d", answer.exitCode);
    dispatchEvent(DigEvent::DIG_BONM_ROOM_EXIT, {.m_nValue = answer.exitCode});
}

void HandlerDigBomb::onMsgBombRankInfoRes(const MsgBombRankInfoRes& page) {
    using Mode = RankPageBody::Mode;
    // An unchanged list keeps the key, rank, score and claim already held. Of the other modes,
    // only Replace empties the list first; rows that come with the page are appended in every
    // case.
    if (page.listMode != Mode::Unchanged) {
        m_nRankKey = page.listKey;
        m_nMyRank = page.myRank;
        m_nMyScore = page.myScore;
        m_bRewardGot = page.rewardTaken;
        if (page.listMode == Mode::Replace)
            m_lRankList.clear();
    }
    m_lRankList.insert(m_lRankList.end(), page.rows.begin(), page.rows.end());
    dispatchEvent(DigEvent::DIG_BOMB_RANK_LIST);
}

void HandlerDigBomb::onMsgBombRewardCfgRes(const MsgBombRankRewardCfgRes& tiers) {
    // Without the append flag the message starts the list over, so tiers from an earlier answer
    // don't appear twice.
    if (!tiers.append)
        m_lRewardCfg.clear();
    m_lRewardCfg.insert(m_lRewardCfg.end(), tiers.tiers.begin(), tiers.tiers.end());
    dispatchEvent(DigEvent::DIG_BOMB_REWARD_CFG);
}

void HandlerDigBomb::onMsgBombGetRewardRes(const MsgBombGetRewardRes& answer) {
    if (notify(answer.result))
        return;
    // Reached only on success, so after a refusal GetRewardStatus() doesn't change to Claimed.
    m_bRewardGot = true;
    dispatchEvent(DigEvent::DIG_BOMB_GET_REWARD);
}

void HandlerDigBomb::onMsgBombReportRes(const MsgBombReportRes& part) {
    // The first page empties the list and the last one dispatches the event, so listeners are not
    // told of a half-filled list. A single page may be both.
    if (part.firstPage)
        m_lReports.clear();
    m_lReports.insert(m_lReports.end(), part.reports.begin(), part.reports.end());
    if (part.lastPage)
        dispatchEvent(DigEvent::DIG_BOMB_REPORT_LIST);
}

void HandlerDigBomb::onMsgBombNotifyRes(const MsgBombRoomNotify& notice) {
    // A later notice for the same room type replaces the time. The summary's event is reused, so
    // its listeners refresh for this too.
    m_mMatchTime[notice.roomType] = static_cast<int32_t>(notice.matchTime);
    dispatchEvent(DigEvent::DIG_BONM_SUMARY);
}

} // namespace qf
