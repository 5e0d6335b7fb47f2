#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// What the device can remind the player of. The host and the settings store know these numbers.
enum class NotificationKind : int32_t {
    EnergyFull = 10001,
    SecretShop = 10002,
    TowerScrolls = 10003,
    GuildBattle = 10004,
    MateriaShop = 10005,
};

/// The player's switches for the reminders, kept on the device. A switch that was never stored is on.
struct NotificationSwitches {
    /// The settings key of a kind, its number standing for #0.
    static constexpr const char* kKey = "KEY_NOTIFICATION_ID_#0";

    static std::string cacheKey(NotificationKind kind);
    static bool isEnabled(NotificationKind kind);
    /// Stored at once.
    static void setEnabled(NotificationKind kind, bool enabled);
};

} // namespace qf
