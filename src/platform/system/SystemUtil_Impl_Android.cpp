#include "base/FileChanges.h"
#include "base/Log.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/IHost.h"
#include "platform/system/ISystemUtil.h"
#include "platform/system/MemoryFigures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace qf {
namespace {

constexpr mode_t kFolderMode = 0770;
constexpr int64_t kUnknownMemory = -1024;

/// Files in /proc claim a size of 0, so they are read to their end, a block at a time.
std::string readReport(const char* path) {
    constexpr size_t kBlockSize = 16 * 1024;
    std::string report;
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return report;
    for (size_t size = 0;;) {
        report.resize(size + kBlockSize);
        const ssize_t count = ::read(file, report.data() + size, kBlockSize);
        if (count < 0 && errno == EINTR)
            continue;
        size += std::max<ssize_t>(count, 0);
        if (count <= 0) {
            report.resize(size);
            break;
        }
    }
    ::close(file);
    return report;
}

/// The proportional set size. The kernel's own sum of all the maps costs a fraction of the report per map, and
/// serves unless a map must be left out, which the list of maps, with no figures to gather, tells.
int64_t processProportionalSize() {
    if (!hasUncountedMap(readReport("/proc/self/maps"))) {
        const std::string rollup = readReport("/proc/self/smaps_rollup");
        if (!rollup.empty())
            return proportionalSetSize(rollup);
    }
    return proportionalSetSize(readReport("/proc/self/smaps"));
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
    bool removeFile(const std::string& path) override {
        if (std::remove(path.c_str()) != 0)
            return false;
        FileChanges::tellRemoved(path);
        return true;
    }

    int64_t getTotalPhysicsMemory() const override { return systemMemory({"MemTotal:"}); }
    int64_t getFreePhysicsMemory() const override { return systemMemory({"MemFree:", "Cached:"}); }

    int64_t getProcessAvaMemory() const override { return processProportionalSize(); }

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
