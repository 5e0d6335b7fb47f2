/*
 * Holds the goods and refresh times of three shops that share one state type, and plans the
 * device's reminder for the secret and the materia shop. The time left is measured against the
 * heartbeat's server time, not the device's clock.
 */
#include "game/shop/model/RefreshShops.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/lobby/model/HandlerPushService.h"
#include "net/HandlerHeartbeat.h"
#include "platform/system/ISystemUtil.h"

#include <algorithm>

namespace qf {
namespace {

struct Reminder {
    NotificationKind kind;
    std::string_view key;
    std::string_view textKey;
};

constexpr Reminder kSecretShopReminder{NotificationKind::SecretShop, "secret_shop", "SECRET_SHOP_REFRESH_NOTIFICATION"};
constexpr Reminder kMateriaShopReminder{NotificationKind::MateriaShop, "materia_shop",
                                        "MATERIA_SHOP_REFRESH_NOTIFICATION"};

} // namespace

void RefreshShop::fill(std::span<const SecretShopSlot> slots, std::span<const int32_t> payPercents, size_t cap) {
    cells.clear();
    const size_t count = std::min(slots.size(), cap);
    for (size_t i = 0; i < count; ++i) {
        SECRET_SHOP_SLOT_EX_tag& cell = cells.emplace_back();
        static_cast<SecretShopSlot&>(cell) = slots[i];
        // Percents pair with slots by index. With three slots and the single percent 80, the first
        // cell is 20 off and the others get 0, which isDiscounted treats as no discount.
        cell.payPercent = i < payPercents.size() ? payPercents[i] : 0;
    }
}

void RefreshShop::markSold(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < cells.size())
        cells[static_cast<size_t>(index)].slotFlag = true;
}

int64_t RefreshShop::secondsToRefresh(int64_t serverTime) const {
    // The subtraction saturates, so extreme times cannot overflow. A refresh at 1000 seen at 1060
    // gives -60, raised to 0.
    return std::max<int64_t>(0, saturatingSub(refreshTime, serverTime));
}

int64_t RefreshShops::getPeachHouseShopNextTime() const {
    return m_PeachHouse.secondsToRefresh(HandlerHeartbeat::getInstance()->getServerTime());
}

void RefreshShops::planRefreshNotification(const RefreshShop& shop, bool isSecretShop) {
    const Reminder& reminder = isSecretShop ? kSecretShopReminder : kMateriaShopReminder;
    if (!HandlerPushService::isNotificationEnabled(reminder.kind))
        return;
    const ISystemUtil& system = *ISystemUtil::getInstance();
    system.unscheduleLocalNotification(reminder.key);
    system.scheduleLocalNotification(shop.refreshTime, reminder.key, tr(reminder.textKey));
}

void RefreshShops::resetRefreshShops() {
    // Assigning a fresh state also sets isLoaded back to false, along with the goods, time and
    // cost.
    m_SecretShop = {};
    m_MateriaShop = {};
    m_PeachHouse = {};
}

} // namespace qf
