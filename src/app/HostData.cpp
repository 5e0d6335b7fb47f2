/*
 * Turns a numbered question from the host into text. `getHostData` maps each number to a source:
 * Config, DeviceFacts, ISystemUtil or the crash mark kept in Cache. Cases that need the Config
 * instance go through `config()`, which initialises it first, so they can be asked before
 * `Quillfen::initialize` has run. Numbers leave as decimal strings, so that a single return type
 * serves every case.
 */
#include "app/HostData.h"

#include "app/DumpUploader.h"
#include "base/Log.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

/// The host may ask before the application has started.
const Config& config() {
    // Runs again on each question that needs the configuration, and `Quillfen::initialize` calls
    // it too, so Config has to bear repeated calls.
    Config::getInstance()->initialize();
    return *Config::getInstance();
}

// Takes a scoped enum as well as a plain integer, since `std::to_string` accepts no scoped enum;
// an enumerator worth 3 becomes "3".
std::string decimal(auto selector) {
    return std::to_string(static_cast<int32_t>(selector));
}

std::string readCrashMark() {
    const std::string key = crashMarkKey();
    // A key that has never been stored reads as "0", the same answer as no crash.
    std::string mark = Cache::getString(key, "0");
    logDebug("%s %s", key.c_str(), mark.c_str());
    return mark;
}

} // namespace

std::string getHostData(HostData which) {
    const DeviceFacts& facts = *DeviceFacts::getInstance();
    switch (which) {
    case HostData::GameId: return config().getGameId();
    case HostData::FullVersion: return Config::FULL_VERSION_STRING;
    case HostData::CrashCollectorUrl: return config().endpoints().get(Endpoints::DUMPFILE_URL);
    case HostData::DevicePlatform: return decimal(ISystemUtil::getInstance()->getDevicePlatform());
    case HostData::DeviceId: return facts.getDeviceIdString();
    case HostData::VersionName: return facts.getVersionNameString();
    case HostData::DumpFolder: return facts.getDumpFilePathString();
    case HostData::LanguageTag: return Config::getLanguageTag(config().getLanguage());
    // The build's, whatever the server chooser has picked since.
    case HostData::Channel: return decimal(config().getInstalledEdition().channel);
    case HostData::Environment: return decimal(config().getInstalledEdition().environment);
    case HostData::CrashMark: return readCrashMark();
    // The answer is read back from Cache after the store, not assumed, so it shows what a later
    // CrashMark question would find.
    case HostData::SetCrashMark: storeCrashMark(); return readCrashMark();
    }
    // The enum can hold any 32-bit number that the host sends, so a number without a case falls
    // out of the switch to here.
    return {};
}

} // namespace qf
