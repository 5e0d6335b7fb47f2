/*
 * Gathers what the host needs to schedule notifications and sends it as one message.
 * requestPushConfig asks the server for the rules, the subscribed handler stores them in m_config,
 * and sendSchedule joins them with the player's energy, the tower's state and translated texts.
 * Until the rules have arrived, sendSchedule does nothing. The per-kind switches are kept by
 * NotificationSwitches.
 */
#include "game/lobby/model/HandlerPushService.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "net/local/NotificationMessages.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

using Rule = std::array<int32_t, 3>;

/// The host takes the three words of a rule in another order than the server sends them: the first, the third, then
/// the second. What they mean is the host's business.
Rule forHost(const Rule& words, bool keepsThird = true) {
    enum Word { First, Second, Third };
    // Words {10, 20, 30} become {10, 30, 20}, or {10, 0, 20} when the third is not kept.
    return {words[First], keepsThird ? words[Third] : 0, words[Second]};
}

} // namespace

HandlerPushService* HandlerPushService::getInstance() {
    static auto* const instance = new HandlerPushService;
    return instance;
}

bool HandlerPushService::initialize() {
    return subscribe(&HandlerPushService::onMsgPushConfig);
}

void HandlerPushService::terminate() {
    unsubscribeAll();
    hooks = {};
    reset();
}

bool HandlerPushService::reset() {
    m_isAsked = false;
    m_config.reset();
    return true;
}

std::string HandlerPushService::composeCacheKey(NotificationKind kind) {
    return NotificationSwitches::cacheKey(kind);
}

bool HandlerPushService::isNotificationEnabled(NotificationKind kind) {
    return NotificationSwitches::isEnabled(kind);
}

void HandlerPushService::setNotificatinEnable(NotificationKind kind, bool enabled) {
    NotificationSwitches::setEnabled(kind, enabled);
}

void HandlerPushService::synchronizeSetting(NotificationKind kind, bool enabled) {
    MsgLocPushSetting setting;
    setting.kind = static_cast<int32_t>(kind);
    setting.isEnabled = enabled;
    ISystemUtil::getInstance()->sendLocalMessage(setting);
}

void HandlerPushService::requestPushConfig() {
    // The flag takes the result of sendMessage, so a request that reports false can be tried
    // again, while one that went out is not repeated before a reset.
    if (!m_isAsked)
        m_isAsked = sendMessage(MsgGetClientPushConfigReq());
}

void HandlerPushService::sendSchedule() const {
    if (!m_config)
        return;
    const auto& rules = m_config->config;
    const Tower tower = hooks.getTower();

    MsgLocPushService schedule;
    schedule.energy = HandlerRole::getInstance()->getEnergy();
    schedule.energyRules = forHost(rules.energyValues);
    schedule.energyText = tr("PUSH_MSG_C_ENERGY_FULL");
    schedule.towerValue = tower.scrolls;
    // While the tower is disabled its third word goes out as 0; the other two words and the scroll
    // count are still sent.
    schedule.towerRules = forHost(rules.towerValues, tower.isEnabled);
    schedule.towerText = tr("PUSH_MSG_C_TWOER_VOLUMN");
    schedule.shopText = tr("PUSH_MSG_C_SECRET_SHOP");
    schedule.shopRuleMinutes = rules.secretShopSeconds / kSecondsPerMinute;
    // Hours become seconds, so 9 is sent as 32400. The multiplication runs in 64 bits before the
    // result is narrowed.
    for (const int64_t hour : rules.secretShopHours)
        schedule.shopTimes.push_back(static_cast<int32_t>(hour * kSecondsPerHour));
    schedule.guildText = tr("PUSH_MSG_C_GUILD_BATTLE");
    // Battle times are absolute server times, and the host gets the distance from now: 1000 at
    // server time 400 gives 600. A time already past gives a negative delay, and one beyond the
    // 32-bit range is held at its limit.
    for (const int32_t time : m_config->guildBattleTimes)
        schedule.battleDelays.push_back(
            clampToInt32(saturatingSub(time, HandlerHeartbeat::getInstance()->getServerTime())));
    ISystemUtil::getInstance()->sendLocalMessage(schedule);
}

} // namespace qf
