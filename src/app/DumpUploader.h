#pragma once

#include "base/StringUtil.h"

#include <map>

namespace qf {

/// From now on a crash leaves a report in the host's dump folder. Later calls do nothing.
void installCrashHandler();

/// Turns a minidump into a report, on the thread that crashed. Returns `succeeded`.
bool dumpCallback(const char* dumpPath, bool succeeded);

/// The crash mark that the host reads and sets through getHostData: the one of the account last signed in, also
/// after a restart. A crash sets the mark of the account that is playing, which is that one once it has loaded.
std::string crashMarkKey();
void storeCrashMark();

/// Completes a crash report. The library has no transport of its own for one, so each ends as an
/// info file beside its dump, for the host to upload.
class DumpUploader {
public:
    using Parameters = std::map<std::string, std::string>;

    struct Request {
        std::string url;
        const Parameters& parameters;
        std::string filePath;
        std::string filePartName;
        bool compress = false;
    };

    DumpUploader() = delete;

    /// Describes the device, the build, the account and the memory, and takes the recent log lines.
    static Parameters dumpUploadParameters();
    /// Marks the crash and sends the report; failing that, stores it and tells the host. True if it was sent.
    static bool processDumpFileUpload(const std::string& dumpPath, const Parameters& parameters, bool compress);
    static void saveUploadParameters(const std::string& dumpPath, const Parameters& parameters);

private:
    static bool sendRequest(const Request& request);
    /// Where a transport would go.
    static bool sendRequest(const Request&, ByteView /*file*/) { return false; }
};

} // namespace qf
