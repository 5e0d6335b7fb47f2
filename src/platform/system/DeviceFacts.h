#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// What the host knows about the device and the installation. It takes no lock: the host fills it
/// before it starts the renderer.
class DeviceFacts {
public:
    static DeviceFacts* getInstance();

    void setDeviceId(std::string_view id) { m_deviceId = id; }
    void setAndroidId(std::string_view id) { m_androidId = id; }
    void setGoogleAdvertisingId(std::string_view id) { m_advertisingId = id; }
    void setDeviceModel(std::string_view model) { m_deviceModel = model; }
    void setVersionName(std::string_view name) { m_versionName = name; }
    void setSystemVersion(std::string_view version) { m_systemVersion = version; }
    void setPackageName(std::string_view name) { m_packageName = name; }
    void setAId(std::string_view id) { m_aId = id; }
    void setMacAddress(std::string_view address) { m_macAddress = address; }
    void setIMEI(std::string_view imei) { m_imei = imei; }
    /// Stores it in lower case.
    void setLanguage(std::string_view language);
    /// Takes the names joined by "|": every piece is a name, so an empty text gives one empty name.
    void setAccounts(std::string_view accounts);
    /// Leaves no names, as when the host has none to give.
    void clearAccounts();
    /// Also opens the folder to the application's group, whose uploader collects the reports.
    void setDumpFilePath(std::string_view folder);

    const std::string& getDeviceIdString() const { return m_deviceId; }
    const std::string& getAndroidId() const { return m_androidId; }
    const std::string& getGoogleAdvertisingId() const { return m_advertisingId; }
    const std::string& getDeviceModelString() const { return m_deviceModel; }
    const std::string& getVersionNameString() const { return m_versionName; }
    const std::string& getSystemVersion() const { return m_systemVersion; }
    const std::string& getPackageNameString() const { return m_packageName; }
    const std::string& getAId() const { return m_aId; }
    const std::string& getMacAddress() const { return m_macAddress; }
    const std::string& getIMEI() const { return m_imei; }
    const std::string& getLanguageString() const { return m_language; }
    const std::vector<std::string>& getAccountsString() const { return m_accounts; }
    const std::string& getDumpFilePathString() const { return m_dumpFilePath; }

private:
    std::string m_deviceId;
    std::string m_androidId;
    std::string m_advertisingId;
    std::string m_deviceModel;
    std::string m_versionName;
    std::string m_systemVersion;
    std::string m_packageName;
    std::string m_aId;
    std::string m_macAddress;
    std::string m_imei;
    std::string m_language;
    std::vector<std::string> m_accounts;
    std::string m_dumpFilePath;
};

} // namespace qf
