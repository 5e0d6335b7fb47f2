/*
 * Collects what the game wants to know of its device from uname, the locale variables and a file
 * in the data folder, and hands it to the DeviceFacts singleton. The id file is read and written
 * through AsynchrFileWriter, so that must be usable first.
 */
#include "hosts/desktop/services/DesktopFacts.h"

#include "base/AsynchrFileWriter.h"
#include "base/Log.h"
#include "platform/system/DeviceFacts.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace qf {
namespace {

constexpr const char* kPackageName = "com.ulvo.tolvik.quillfen";

/// It signs the guest account in, so it must be neither guessable nor lost.
std::string keptDeviceId(const std::string& path) {
    AsynchrFileWriter& writer = *AsynchrFileWriter::getInstance();
    if (const auto stored = writer.readFile(path); stored && !stored->empty())
        return *stored;

    std::random_device random;
    // Four groups of eight hex digits and the terminating zero: 4 * 8 + 1 = 33.
    char id[33];
    std::snprintf(id, sizeof id, "%08x%08x%08x%08x", random(), random(), random(), random());
    // The id is returned before the write has ended. If the write fails, this run keeps its id and
    // the failure is only logged.
    writer.asynchrWriteFile(path, id, [path](bool isWritten) {
        if (!isWritten)
            logError("Cannot store the device id in %s", path.c_str());
    });
    return id;
}

/// The language code of the user's locale: "de" for "de_AT.UTF-8".
std::string userLanguage() {
    // The first variable that is set and not empty decides, even if it names "C", which becomes
    // "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        return code == "C" || code == "POSIX" ? "en" : std::string(code);
    }
    return "en";
}

} // namespace

void setDesktopFacts(const std::string& dataFolder, const std::string& dumpFolder) {
    utsname system{};
    uname(&system);
    const std::string id = keptDeviceId(dataFolder + "/device-id");

    DeviceFacts& facts = *DeviceFacts::getInstance();
    facts.setDeviceId(id);
    facts.setDeviceModel(std::string(system.sysname) + " " + system.machine);
    facts.setSystemVersion(system.release);
    facts.setVersionName(QF_VERSION);
    facts.setPackageName(kPackageName);
    facts.setLanguage(userLanguage());
    facts.setDumpFilePath(dumpFolder);
}

} // namespace qf
