/*
 * Answers for the device out of the facts in DeviceFacts, the installed host and the reports that
 * Linux keeps in /proc. Four facts are copied when the single instance is made, so DeviceFacts
 * must hold them before the first getInstance call; the other facts are fetched at each call.
 * Memory queries read their report afresh, hand its text to the parsers of MemoryFigures and
 * return bytes.
 */
#include "base/FileChanges.h"
#include "base/Log.h"
#include "base/StringUtil.h"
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
#include <limits>
#include <optional>

namespace qf {
namespace {

constexpr mode_t kFolderMode = 0770;
constexpr int64_t kKibibyte = 1024;
// The same -1024 that results when the report can be read but holds none of the keys:
// systemMemoryFigure then gives -1, which is scaled like a real figure. Callers should test for a
// negative number, not for -1.
constexpr int64_t kUnknownMemory = -kKibibyte;

/// Files in /proc claim a size of 0, so they are read to their end, a block at a time, or up to the limit. Empty
/// when the file cannot be opened or read.
std::optional<std::string> readReport(const char* path, size_t limit = std::numeric_limits<size_t>::max()) {
    constexpr size_t kBlockSize = 16 * 1024;
    std::string report;
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    for (size_t size = 0;;) {
        // Never asks for more than the limit leaves. With a limit of 255, a first read that fills
        // all 255 bytes leaves a block of 0, which ends the loop without another read; a shorter
        // read is followed by one for the remainder.
        const size_t block = std::min(kBlockSize, limit - size);
        report.resize(size + block);
        const ssize_t count = block == 0 ? 0 : ::read(file, report.data() + size, block);
        // A signal interrupted the read before it delivered anything. As size has not moved, the
        // next round asks for the same block again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            ::close(file);
            // What was read before the error is discarded, so a caller never adds up half a
            // report.
            return std::nullopt;
        }
        size += static_cast<size_t>(count);
        if (count == 0) {
            // Cuts off the block that was made ready for the last read but not filled.
            report.resize(size);
            break;
        }
    }
    ::close(file);
    return report;
}

int64_t systemMemory(std::initializer_list<std::string_view> keys) {
    const std::optional<std::string> report = readReport("/proc/meminfo", kMemInfoExamined);
    if (!report) {
        logDebug("Unable to open /proc/meminfo");
        return kUnknownMemory;
    }
    return systemMemoryFigure(*report, keys) * kKibibyte;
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

    /// Every level is tried, whether or not it can be made: a folder that is missing shows when a file in it is
    /// written. Each level is taken from the root, a relative path included.
    bool makeDir(const std::string& path) override {
        if (path.empty() || path == "/")
            return false;
        if (checkFileExist(path))
            return true;
        std::string folder;
        // The path grows by one piece a round, because mkdir makes only the last level of what it
        // is given: "a/b" gives "/a", then "/a/b". For a level that exists, mkdir fails and leaves
        // it as it is.
        for (const std::string& piece : StringUtil::splitString(path, "/")) {
            folder += '/';
            folder += piece;
            mkdir(folder.c_str(), kFolderMode);
        }
        return true;
    }

    bool checkFileExist(const std::string& path) const override { return access(path.c_str(), F_OK) == 0; }
    bool removeFile(const std::string& path) override {
        if (std::remove(path.c_str()) != 0)
            return false;
        // Told only after the file is really gone; a failed removal reports no change.
        FileChanges::tellRemoved(path);
        return true;
    }

    int64_t getTotalPhysicsMemory() const override { return systemMemory({"MemTotal:"}); }
    // Cached pages count as free, since the kernel can reclaim them. MemFree at 200000 kB and
    // Cached at 300000 kB give 500000 * 1024 = 512000000 bytes.
    int64_t getFreePhysicsMemory() const override { return systemMemory({"MemFree:", "Cached:"}); }

    int64_t getProcessAvaMemory() const override {
        // The parser takes a view of a temporary string, which lives until the full expression
        // ends; that is long enough because only a number comes back. An unreadable report counts
        // as an empty one and gives 0.
        return proportionalSetSize(readReport("/proc/self/smaps").value_or(""));
    }

    int64_t getProcessMemoryHWM() const override {
        return sumMemoryFigures(readReport("/proc/self/status").value_or(""), {"VmHWM:"}).value_or(0);
    }

private:
    const std::string m_deviceModel = facts().getDeviceModelString();
    const std::string m_versionName = facts().getVersionNameString();
    const std::string m_packageName = facts().getPackageNameString();
    const std::string m_dumpFilePath = facts().getDumpFilePathString();
    // The getter returns a reference, so it needs a string that lives as long as this object.
    const std::string m_noGameCenterId;
};

} // namespace

ISystemUtil* ISystemUtil::getInstance() {
    static SystemUtil_Impl_Android instance;
    return &instance;
}

} // namespace qf
