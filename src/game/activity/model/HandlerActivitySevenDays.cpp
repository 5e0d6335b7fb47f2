// The seven-day event: the configuration fetched once, the calendar and the player's tasks fetched on every visit and
// day change, the claims, the free cash, the hunts, the score exchange and the piece sales, with the marquee's
// reminders. The score is a balance of the player's, which the answers change.

#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/SevenDayRules.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Chat.h"

#include <algorithm>
#include <optional>

namespace qf {
namespace {

using enum ERewardItemType;

/// The marquee reminds of the event at most this often.
constexpr int64_t kNoticeSeconds = 2 * kSecondsPerHour;
/// A claim is always for everything that waits.
constexpr int32_t kClaimAll = 1;
/// How often the reward time's watch looks at the server's clock.
constexpr float kRewardWatchSeconds = 1.0F;
/// The event's texts and the score and cash it pays show where they stand; only what an exchange brings slides in.
constexpr RewardShowOptions kInPlace{.slideIn = false};
/// A hunt answer of this kind was ten searches.
constexpr int32_t kTenHunts = 1;

/// How the amount that an exchange brings is told, by the money type it was exchanged for.
struct ExchangeNotice {
    money_type money;
    std::optional<ERewardItemType> kind; ///< Told as a reward of this kind...
    std::optional<TipType> tip;          ///< ...or as a notice of this tip.
};

constexpr ExchangeNotice kExchangeNotices[] = {
    {money_type::Gold, Gold, {}},
    {money_type::Cash, Cash, {}},
    {money_type::Scroll, Scroll, {}},
    {money_type::Honor, Honor, {}},
    {money_type::SkyGateScore, SkyGateScore, {}},
    {money_type::CrusadeScore, CrusadeScore, {}},
    {money_type::GuildScore, GuildScore, {}},
    {money_type::PeakArenaCoin, PeakArenaCoin, {}},
    {money_type::GemChip, GemChip, {}},
    {money_type::Ore, Ore, {}},
    {money_type::DragonCoin, {}, TipType::DragonCoin},
    {money_type::Energy, Energy, {}},
    {money_type::MazeKey, {}, TipType::MazeKey},
    {money_type::MagicBookScore, MagicBookScore, {}},
    {money_type::PeachHouseCoin, GiftItem, {}},
    {money_type::GuildPoint, GuildPoint, {}},
    {kFavorScoreMoney, FavorScore, {}},
    {money_type::GambleScore, GambleScore, {}},
    {money_type::SevenDayScore, SevenDayScore, {}},
};

int zoneOffset() {
    return HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
}

} // namespace

void HandlerActivity::subscribeSevenDays() {
    subscribe(&HandlerActivity::onMsgSevenDayCfgRes);
    subscribe(&HandlerActivity::onMsgSevenDayInfoRes);
    subscribe(&HandlerActivity::onMsgSevenDayUserInfoRes);
    subscribe(&HandlerActivity::onMsgSevenDayClaimRes);
    subscribe(&HandlerActivity::onMsgSevenDayClaimFreeRes);
    subscribe(&HandlerActivity::onMsgSevenDayHuntRes);
    subscribe(&HandlerActivity::onMsgSevenDayScoreExchangeRes);
    subscribe(&HandlerActivity::onMsgSevenDayChipTraderRes);
}

bool HandlerActivity::requestSevenDayCfg() {
    // The configuration stays until a restart; only the calendar and the player's state change.
    if (!m_sevenDay.taskConfigs.empty())
        return requestSevenDayInfo();
    return sendMessage(MsgHappyDayCfgReq{});
}

bool HandlerActivity::requestSevenDayInfo() {
    return sendMessage(MsgHappyMainInfoReq{});
}

bool HandlerActivity::requestSevenDayUserInfo() {
    return sendMessage(MsgHappyUserInfoReq{});
}

bool HandlerActivity::requestSevenDayClaim(int32_t day, E_HAPPYDAY_TASK_TYPE type) {
    MsgHappyTakeTaskAwardReq request;
    request.day = day;
    request.taskType = static_cast<int32_t>(type);
    request.claimFlag = kClaimAll;
    return sendMessage(request);
}

bool HandlerActivity::requestSevenDayClaimFree() {
    return sendMessage(MsgHappyTakeFreeCashReq{});
}

bool HandlerActivity::requestSevenDayHunt(int32_t kind) {
    MsgHappyHuntReq request;
    request.ten = kind;
    return sendMessage(request);
}

bool HandlerActivity::requestSevenDayScoreExchange(money_type money, int32_t score) {
    MsgHappyExchangeReq request;
    request.moneyType = static_cast<int32_t>(money);
    request.score = score;
    return sendMessage(request);
}

bool HandlerActivity::requestSevenDayChipTrader(int32_t count) {
    MsgHappyPiceSellReq request;
    request.pieceCount = count;
    return sendMessage(request);
}

void HandlerActivity::onMsgSevenDayCfgRes(const MsgHappyDayCfgRes& message) {
    SevenDayState& state = m_sevenDay;
    state.freeCashRate = message.freeCashRate;
    state.piecePrice = message.pieceScore;
    state.pieceCardId = message.pieceCardId;
    state.fourthValue = message.unused;
    state.huntCostOne = message.huntCostOne;
    state.huntCostTen = message.huntCostTen;
    state.taskConfigs = message.tasks;
    state.exchangeRates = message.exchangeRates;
    requestSevenDayInfo();
}

void HandlerActivity::onMsgSevenDayInfoRes(const MsgHappyMainInfoRes& message) {
    SevenDayState& state = m_sevenDay;
    state.firstValue = message.unused;
    state.startTime = message.startTime;
    state.rewardTime = message.taskEndTime;
    state.endTime = message.endTime;
    state.freeDay = message.freeCashDay;
    makeSevenDayNotice();
    requestSevenDayUserInfo();
}

void HandlerActivity::onMsgSevenDayUserInfoRes(const MsgHappyUserInfoRes& message) {
    SevenDayState& state = m_sevenDay;
    state.dailySpending = message.dailyCash;
    state.tasks = message.taskStates;
    state.freeCashClaimed = message.freeCashTaken;
    HandlerRole::getInstance()->setBalance(money_type::SevenDayScore, message.score);
    HandlerRole::getInstance()->notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);

    // The tasks end at the reward time: then the calendar and the free day are asked again. The moment is watched on
    // the server's clock, which runs on while the frames' clock stands, as when the game is put aside.
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &HandlerActivity::onSevenDayReward);
    const int64_t time = now();
    if (state.startTime < time && time < state.rewardTime) {
        m_sevenDayRewardWatch.restart(time);
        ui.scheduleUpdate(kRewardWatchSeconds, this, &HandlerActivity::onSevenDayReward);
    }
    raise(HandlerActivityEvent::SEVEN_DAY_UPDATE);
}

void HandlerActivity::onMsgSevenDayClaimRes(const MsgHappyTakeTaskAwardRes& answer) {
    if (notifySevenDay(answer.result))
        return;
    if (answer.scoreGained > 0) {
        announce(RewardTip{.type = TipType::SevenDayScore, .id = answer.scoreGained, .count = answer.scoreGained},
                 kInPlace);
        changeSevenDayScore(answer.scoreGained);
    }
    auto& tasks = m_sevenDay.tasks;
    const auto task = std::ranges::find_if(
        tasks, [&](const HappyDayTask& each) { return each.day == answer.day && each.taskType == answer.taskType; });
    if (task == tasks.end())
        return;
    task->claimed = task->progress;
    raise(HandlerActivityEvent::SEVEN_DAY_UPDATE);
}

void HandlerActivity::onMsgSevenDayClaimFreeRes(const MsgHappyTakeFreeCashRes& answer) {
    if (notifySevenDay(answer.result))
        return;
    m_sevenDay.freeCashClaimed = 1;
    // The balance itself comes as a change of the player's.
    if (answer.cash > 0)
        announce(RewardTip{.type = TipType::Cash, .id = answer.cash, .count = answer.cash}, kInPlace);
    raise(HandlerActivityEvent::SEVEN_DAY_UPDATE);
}

void HandlerActivity::onMsgSevenDayHuntRes(const MsgHappyHuntRes& answer) {
    if (notifySevenDay(answer.result)) {
        raise(HandlerActivityEvent::SEVEN_DAY_SEARCH_REFUSED);
        return;
    }
    const SevenDayState& state = m_sevenDay;
    changeSevenDayScore(-(answer.ten != 0 ? state.huntCostTen : state.huntCostOne));
    // The prizes come as messages of their own, whose notices wait for the hunt to play.
    raise(HandlerActivityEvent::SEVEN_DAY_SEARCH, {.flag = static_cast<uint8_t>(answer.ten == kTenHunts)});
}

void HandlerActivity::onMsgSevenDayScoreExchangeRes(const MsgHappyExchangeRes& answer) {
    if (notifySevenDay(answer.result))
        return;
    changeSevenDayScore(-int64_t{answer.scoreSpent});
    raise(HandlerActivityEvent::SEVEN_DAY_UPDATE);

    const auto money = static_cast<money_type>(answer.moneyType);
    const auto* told = std::ranges::find(kExchangeNotices, money, &ExchangeNotice::money);
    if (told == std::end(kExchangeNotices))
        return;
    if (told->kind)
        notifyRewardItem(*told->kind, answer.amount, answer.amount, {});
    else if (told->tip == TipType::MazeKey)
        announce(AmountTip{.type = TipType::MazeKey, .amount = answer.amount});
    else if (told->tip)
        announce(RewardTip{.type = *told->tip, .id = answer.amount, .count = answer.amount});
}

void HandlerActivity::onMsgSevenDayChipTraderRes(const MsgHappyPiceSellRes& answer) {
    if (notifySevenDay(answer.result))
        return;
    notifyRewardItem(SevenDayScore, answer.scoreGained, answer.scoreGained, {});
    changeSevenDayScore(answer.scoreGained);
    raise(HandlerActivityEvent::SEVEN_DAY_UPDATE);
}

void HandlerActivity::changeSevenDayScore(int64_t score) {
    HandlerRole& role = *HandlerRole::getInstance();
    role.setBalance(money_type::SevenDayScore,
                    std::max<int64_t>(0, role.getBalance(money_type::SevenDayScore) + score));
    role.notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
}

int64_t HandlerActivity::getSevenDayScore() {
    return HandlerRole::getInstance()->getBalance(money_type::SevenDayScore);
}

std::string HandlerActivity::getSevenDayTime() const {
    const SevenDayState& state = m_sevenDay;
    const int64_t time = now();
    if (time < state.startTime)
        return trMarkup("SEVEN_DAY_MAIN_C_START_TIME_#0",
                        TimeUtil::getTimeDurationString(saturatingSub(state.startTime, time)));
    if (time >= state.endTime)
        return trMarkup("SEVEN_DAY_MAIN_C_OVER_TIME_#0", tr("SEVEN_DAY_MAIN_C_OVER"));
    // In the task period too the countdown runs to the end of the event.
    const std::string left = TimeUtil::getTimeDurationString(saturatingSub(state.endTime, time));
    return time < state.rewardTime ? trMarkup("SEVEN_DAY_MAIN_C_OVER_TIME_#0", left)
                                   : trMarkup("SEVEN_DAY_MAIN_C_REWARD_TIME_#0", left);
}

int32_t HandlerActivity::getCurrSevenDay() const {
    return SevenDayRules::currentDay(m_sevenDay, now(), zoneOffset());
}

int32_t HandlerActivity::getCurrSevenDayClaimCount(int32_t day) const {
    return SevenDayRules::claimCount(m_sevenDay, day, now(), zoneOffset());
}

bool HandlerActivity::isSevenDayEnable() const {
    const int64_t time = now();
    return isFeatureOn(Feature::SevenDay) && m_sevenDay.startTime < time && time < m_sevenDay.endTime;
}

bool HandlerActivity::notifySevenDay(E_HAPPYDAY_RES code) const {
    if (code == E_HAPPYDAY_RES::Ok)
        return false;
    const std::string_view key = SevenDayRules::refusalKey(code);
    if (key.empty())
        noticeText(trMarkup("SEVEN_DAY_RES_C_FAILE_CODE_#0", static_cast<int32_t>(code)), kInPlace);
    else
        noticeText(trMarkup(key), kInPlace);
    return true;
}

void HandlerActivity::onSevenDayReward(const SystemEvent& /*event*/) {
    if (!m_sevenDayRewardWatch.look(now()).reaches(m_sevenDay.rewardTime))
        return;
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerActivity::onSevenDayReward);
    // Without a connection the lobby asks again once the game is back.
    if (IMsgMgr::getInstance()->isConnected())
        requestSevenDayCfg();
}

void HandlerActivity::onOneDayBegin() {
    requestSevenDayCfg();
}

void HandlerActivity::onSevenDayBroadCast(const SystemEvent& /*event*/) {
    makeSevenDayNotice();
}

void HandlerActivity::makeSevenDayNotice() {
    SevenDayState& state = m_sevenDay;
    UiSystem& ui = *UiSystem::getInstance();
    const int64_t time = now();
    if (time < state.startTime || time > state.endTime) {
        ui.unscheduleUpdate(this, &HandlerActivity::onSevenDayBroadCast);
        return;
    }
    MsgMarqueeNotify notice;
    notice.kind = 0;
    notice.repeatCount = 1;
    notice.textMode = MsgMarqueeNotify::TextMode::Key;
    if (time < state.rewardTime && saturatingSub(time, state.lastTaskNoticeTime) >= kNoticeSeconds) {
        state.lastTaskNoticeTime = time;
        notice.text = "NOTICE_SEVEN_DAY_#0";
        notice.params = {StringUtil::int2str(getCurrSevenDay() + 1)};
    } else if (time > state.rewardTime && saturatingSub(time, state.lastRewardNoticeTime) >= kNoticeSeconds &&
               state.freeDay != SevenDayState::kNoFreeDay) {
        state.lastRewardNoticeTime = time;
        notice.text = "NOTICE_SEVEN_DAY_REWARD_#0";
        notice.params = {StringUtil::int2str(state.freeDay + 1)};
    } else {
        // Nothing to tell: the next calendar answer starts the reminders again.
        return;
    }
    HandlerCommon::getInstance()->addMsgMarqueeNotify(notice);
    ui.unscheduleUpdate(this, &HandlerActivity::onSevenDayBroadCast);
    ui.scheduleUpdate(static_cast<float>(kNoticeSeconds), this, &HandlerActivity::onSevenDayBroadCast, 1);
}

void HandlerActivity::stopSevenDayTimers() {
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &HandlerActivity::onSevenDayReward);
    ui.unscheduleUpdate(this, &HandlerActivity::onSevenDayBroadCast);
}

} // namespace qf
