#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// What the host can read back, mostly to upload crash reports. The Java side knows these numbers.
enum class HostData : int32_t {
    GameId,
    FullVersion,
    CrashCollectorUrl,
    DevicePlatform,
    DeviceId,
    VersionName,
    DumpFolder,
    LanguageTag,
    Channel,
    Environment,
    CrashMark,    ///< "1" when the account last signed in has had a crash, else "0".
    SetCrashMark, ///< Stores "1", and answers it.
};

/// Empty for a number that names nothing.
std::string getHostData(HostData which);

} // namespace qf
