/*
 * Keeps one on/off value per reminder kind in the settings cache, under a key built from the
 * kind's number: EnergyFull is read and written at KEY_NOTIFICATION_ID_10001.
 */
#include "game/common/model/NotificationSwitches.h"

#include "base/StringBuilder.h"
#include "platform/settings/Cache.h"

namespace qf {

std::string NotificationSwitches::cacheKey(NotificationKind kind) {
    return formatText(kKey, static_cast<int32_t>(kind));
}

bool NotificationSwitches::isEnabled(NotificationKind kind) {
    return Cache::getBool(cacheKey(kind), true);
}

void NotificationSwitches::setEnabled(NotificationKind kind, bool enabled) {
    Cache::setBool(cacheKey(kind), enabled);
    Cache::flush();
}

} // namespace qf
