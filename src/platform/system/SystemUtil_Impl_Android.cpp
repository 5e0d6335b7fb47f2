#include "base/Log.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/IHost.h"
#include "platform/system/ISystemUtil.h"
#include "platform/system/MemoryFigures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace qf {
namespace {

constexpr mode_t kFolderMode = 0770;
constexpr int64_t kUnknownMemory = -1024;
constexpr size_t kReportBlock = 16 * 1024;

/// Files in /proc claim a size of 0, so they are read to their end, a block at a time: a process's map report runs
/// to hundreds of kilobytes.
std::string readReport(const char* path) {
    std::string report;
    std::FILE* file = std::fopen(path, "r");
    if (!file)
        return report;
    std::array<char, kReportBlock> block{};
    for (size_t got = 0; (got = std::fread(block.data(), 1, block.size(), file)) > 0;)
        report.append(block.data(), got);
    std::fclose(file);
    return report;
}

int64_t systemMemory(std::initializer_list<std::string_view> keys) {
    const std::string report = readReport("/proc/meminfo");
    if (report.empty())
        logDebug("Unable to open /proc/meminfo");
    return sumMemoryFigures(report, keys).value_or(kUnknownMemory);
}

bool isFolder(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

const DeviceFacts& facts() {
    return *DeviceFacts::getInstance();
}

/// Needs only Linux and an IHost, so the desktop runs the Android edition with it too.
class SystemUtil_Impl_Android final : public ISystemUtil {
public:
    const std::string& getDeviceId() const override { return facts().getDeviceIdString(); }
    const std::string& getAndroidId() const override { return facts().getAndroidId(); }
    const std::string& getGoogleAdvertisingId() const override { return facts().getGoogleAdvertisingId(); }
    const std::string& getAppleGameCenterId() const override { return m_noGameCenterId; }
    const std::string& getAId() const override { return facts().getAId(); }
    const std::string& getMacAddress() const override { return facts().getMacAddress(); }
    const std::string& getIMEI() const override { return facts().getIMEI(); }
    const std::string& getDeviceModel() const override { return m_deviceModel; }
    DEVICE_PLATFORM getDevicePlatform() const override { return DEVICE_PLATFORM::Android; }
    std::string getSystemVersion() const override { return facts().getSystemVersion(); }
    const std::string& getPackageName() const override { return m_packageName; }
    const std::string& getVersionName() const override { return m_versionName; }
    const std::string& getLanguage() const override { return facts().getLanguageString(); }
    const std::vector<std::string>& getAccounts() const override { return facts().getAccountsString(); }
    NetworkType getNetworkType() const override { return IHost::getInstance()->getNetworkType(); }

    std::string getExternalFileDir() const override { return IHost::getInstance()->getExternalFileDir(); }
    const std::string& getDumpFilePath() const override { return m_dumpFilePath; }

    bool makeDir(const std::string& path) override {
        if (path.empty() || path == "/")
            return false;
        if (!checkFileExist(path)) {
            for (size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1))
                mkdir(path.substr(0, end).c_str(), kFolderMode);
            mkdir(path.c_str(), kFolderMode);
        }
        return isFolder(path);
    }

    bool checkFileExist(const std::string& path) const override { return access(path.c_str(), F_OK) == 0; }
    bool removeFile(const std::string& path) override { return std::remove(path.c_str()) == 0; }

    int64_t getTotalPhysicsMemory() const override { return systemMemory({"MemTotal:"}); }
    int64_t getFreePhysicsMemory() const override { return systemMemory({"MemFree:", "Cached:"}); }

    int64_t getProcessAvaMemory() const override { return proportionalSetSize(readReport("/proc/self/smaps")); }

    int64_t getProcessMemoryHWM() const override {
        return sumMemoryFigures(readReport("/proc/self/status"), {"VmHWM:"}).value_or(0);
    }

private:
    const std::string m_deviceModel = facts().getDeviceModelString();
    const std::string m_versionName = facts().getVersionNameString();
    const std::string m_packageName = facts().getPackageNameString();
    const std::string m_dumpFilePath = facts().getDumpFilePathString();
    const std::string m_noGameCenterId;
};

} // namespace

ISystemUtil* ISystemUtil::getInstance() {
    static SystemUtil_Impl_Android instance;
    return &instance;
}

} // namespace qf
