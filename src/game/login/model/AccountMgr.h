#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// How a player proves who they are. The settings store knows these numbers.
enum LOGIN_PLATFORM : int32_t {
    /// That of the current account.
    LOGIN_PLATFORM_LAST_USED = 0,
    LOGIN_PLATFORM_GOOGLE = 2,
    LOGIN_PLATFORM_GUEST = 7,
    LOGIN_PLATFORM_GAME_CENTER = 12,
};

/// Keeps the account that the player is signed in with, also between runs.
class AccountMgr {
public:
    struct ACCOUNT_INFO_tag {
        LOGIN_PLATFORM eLoginPlatform = LOGIN_PLATFORM_GUEST;
        int64_t loginTime = 0;
        /// A credential: never log or show it.
        std::string ulvoAccessToken;
        int64_t ulvoId = 0;
        std::string name;
        std::string picUrl;
        /// For Google, the device account that signed in.
        std::string accountName;
        std::string gameCenterId;
        /// Whether the account can be reached through a platform account.
        bool binded = true;

        bool operator==(const ACCOUNT_INFO_tag&) const = default;
    };

    // Settings keys
    static constexpr const char* LAST_LOGIN_PLATFORM = "LAST_LOGIN_PLATFORM";
    static constexpr const char* LAST_LOGIN_TIME = "LAST_LOGIN_TIME";
    static constexpr const char* LAST_LOGIN_ACCESS_TOKEN = "LAST_LOGIN_ACCESS_TOKEN";
    static constexpr const char* LAST_LOGIN_ULVO_ID = "LAST_LOGIN_ULVO_ID";
    static constexpr const char* LAST_LOGIN_NAME = "LAST_LOGIN_NAME";
    static constexpr const char* LAST_LOGIN_PIC_URL = "LAST_LOGIN_PIC_URL";
    static constexpr const char* LAST_LOGIN_ACCOUNT = "LAST_LOGIN_ACCOUNT";
    static constexpr const char* LAST_LOGIN_GAME_CENTER_ID = "LAST_LOGIN_GAME_CENTER_ID";
    static constexpr const char* LAST_LOGIN_BINDED = "LAST_LOGIN_BINDED";
    static constexpr const char* GUEST_ULVO_ID = "GUEST_ULVO_ID";
    static constexpr const char* BIND_GAME_CENTER_ID = "BIND_GAME_CENTER_ID";
    static constexpr const char* BIND_DEVICE_ID = "BIND_DEVICE_ID";
    /// Devices have it stored under this spelling.
    static constexpr const char* BIND_ANDROID_ID = "BIND_ANDRDOI_ID";
    static constexpr const char* BIND_AD_ID = "BIND_AD_ID";

    static AccountMgr* getInstance();

    bool initialize();
    /// The account survives a restart of the game.
    void reset() {}
    void terminate() { flush(); }
    /// Flushes the settings store, but writes nothing to it: see `flushCurrentAccount`.
    void flush();

    const ACCOUNT_INFO_tag& getCurrentAccount() const { return m_current; }
    // Both reach storage at once.
    bool setCurrentAccount(const ACCOUNT_INFO_tag& account);
    bool clearCurrentAccount();
    /// Stores the record, and everything below with it.
    bool flushCurrentAccount(const ACCOUNT_INFO_tag& account);

    // The identifiers that have been bound to the guest account. They sign it in, so they are credentials too.
    const std::string& getBindDeviceId() const { return m_deviceIdBind; }
    const std::string& getBindAndroidId() const { return m_androidIdBind; }
    const std::string& getBindAdId() const { return m_adIdBind; }
    void setBindDeviceId(std::string_view id) { m_deviceIdBind = id; }
    void setBindAndroidId(std::string_view id) { m_androidIdBind = id; }
    void setBindAdId(std::string_view id) { m_adIdBind = id; }

    /// This device's guest account.
    int64_t ulvoIdGuest = 0;
    /// The Game Center player to whom that account belongs.
    std::string gameCenterIdBind;

private:
    void logAccount(const ACCOUNT_INFO_tag& account) const;

    ACCOUNT_INFO_tag m_current{.binded = false};
    std::string m_deviceIdBind;
    std::string m_androidIdBind;
    std::string m_adIdBind;
};

using AccountInfo = AccountMgr::ACCOUNT_INFO_tag;

inline const AccountInfo& currentAccount() {
    return AccountMgr::getInstance()->getCurrentAccount();
}

} // namespace qf
