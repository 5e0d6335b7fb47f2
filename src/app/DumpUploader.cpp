/*
 * Turns a crash into a report for the host. The crash handler calls dumpCallback, which gathers
 * facts about the device, build, account and memory and passes them with the dump to
 * processDumpFileUpload. That marks the crash in the settings, tries to send the dump and, when
 * that fails, writes the facts to an info file and sends a local message. storeCrashMark and
 * crashMarkKey have to build their key in the same form, or the host would not find the mark.
 */
#include "app/DumpUploader.h"

#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/ILogUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/XmlUtil.h"
#include "game/login/model/AccountMgr.h"
#include "net/local/ApplicationMessages.h"
#include "platform/crash/CrashHandler.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/ISystemUtil.h"

#include <tinyxml.h>

namespace qf {
namespace {

constexpr std::string_view kDumpExtension = ".dmp";
constexpr std::string_view kInfoExtension = ".info";

int64_t accountId() {
    return currentAccount().ulvoId;
}

// Rounds down, so 2047 bytes give 1. The count must not be negative, since the cast would wrap it
// to a huge number.
uint64_t kibibytes(int64_t bytes) {
    constexpr uint64_t kBytesPerKibibyte = 1024;
    return static_cast<uint64_t>(bytes) / kBytesPerKibibyte;
}

std::string memoryLine(const ISystemUtil& system) {
    const int64_t total = system.getTotalPhysicsMemory();
    // Read once, so that the free and the used figures come from the same moment.
    const int64_t free = system.getFreePhysicsMemory();
    return formatText("Total phy:#0kb Free phy:#1kb Used phy:#2kb App Used Phy:#3kb App HWM Phy:#4kb", kibibytes(total),
                      kibibytes(free), kibibytes(total - free), kibibytes(system.getProcessAvaMemory()),
                      kibibytes(system.getProcessMemoryHWM()));
}

std::string systemLine(const ISystemUtil& system, const Config& config) {
    // The note brings its own leading space, so the line has no gap when dumps are not enabled and
    // the note is empty.
    const std::string note = config.isDumpEnabled() ? formatText(" Param(#0)", config.getDumpParam()) : "";
    // The collector sorts reports by the environment that the build was made for, not the one chosen at run time.
    return formatText("OS(#0)#1 ENV(#2)", system.getSystemVersion(), note,
                      Config::getEnvironmentTag(config.getInstalledEdition().environment));
}

/// Only the name changes: a folder may have ".dmp" in its name too.
std::string infoPathOf(std::string_view dumpPath) {
    // "/a.dmp/x.dmp" becomes "/a.dmp/x.info". A path without the extension keeps its whole name
    // and gets ".info" added.
    if (dumpPath.ends_with(kDumpExtension))
        dumpPath.remove_suffix(kDumpExtension.size());
    return std::string(dumpPath).append(kInfoExtension);
}

} // namespace

void installCrashHandler() {
    CrashHandler::install({.folder = DeviceFacts::getInstance()->getDumpFilePathString(), .callback = dumpCallback});
}

bool dumpCallback(const char* dumpPath, bool succeeded) {
    ILogUtil::getInstance()->stopWaiting();
    logDebug("Dump File Path is : '%s'\n", dumpPath);
    // A failed dump ends here unless Config enables dumps. In that case the report is still made,
    // so the code below can run with succeeded false.
    if (!succeeded && !Config::getInstance()->isDumpEnabled()) {
        logDebug("DUMP FAILED!!");
        return false;
    }

    logDebug("DUMP SUCCEEDED!!");
    const DumpUploader::Parameters parameters = DumpUploader::dumpUploadParameters();
    logDebug("start upload dump file...");
    if (!DumpUploader::processDumpFileUpload(dumpPath, parameters, true))
        logDebug("upload dump file failed");
    // The handler learns how the dump went, not how the upload did.
    return succeeded;
}

// For account 42 the key is CrashDump_42.
std::string crashMarkKey() {
    // The account as the settings hold it: the host asks after the next launch, before anyone has signed in.
    return formatText("CrashDump_#0", Cache::getInt64(AccountMgr::LAST_LOGIN_ULVO_ID));
}

void storeCrashMark() {
    // The mark names the account that is playing, the one the report names too.
    Cache::setString(formatText("CrashDump_#0", accountId()), "1");
    // The cache goes first: were the writer flushed before it, anything the cache then passed on
    // would still be waiting when the process ends.
    Cache::flush();
    // A crashed process ends as soon as its report is made, and the writer's thread with it: the mark must be on the
    // device by then.
    AsynchrFileWriter::getInstance()->flush();
}

DumpUploader::Parameters DumpUploader::dumpUploadParameters() {
    const ISystemUtil& system = *ISystemUtil::getInstance();
    const Config& config = *Config::getInstance();
    // The map sorts by name, so the info file gets the fields in that order and not in the one
    // below.
    Parameters parameters{
        {"DeviceMode", system.getDeviceModel()},
        {"DevicePlatform", std::to_string(static_cast<int32_t>(system.getDevicePlatform()))},
        {"VersionName", system.getVersionName()},
        // The build's game, as the sign-in and the host name it.
        {"GameId", config.getGameId({.channel = config.getInstalledEdition().channel})},
        {"SvnVersion", Config::FULL_VERSION_STRING},
        {"DeviceId", system.getDeviceId()},
        {"ProName", "VYK"},
        {"UlvoAccount", std::to_string(accountId())},
        {"Param2", memoryLine(system)},
        {"Param1", systemLine(system, config)},
    };
    // If the logs can't be encoded, the report goes without Param3 rather than not at all.
    if (std::optional<std::string> logs = StringUtil::encodeStoredText(ILogUtil::getInstance()->getLogs()))
        parameters.emplace("Param3", std::move(*logs));
    return parameters;
}

bool DumpUploader::processDumpFileUpload(const std::string& dumpPath, const Parameters& parameters, bool compress) {
    if (dumpPath.empty()) {
        logDebug("dump file path is not exist!");
        return false;
    }
    // Marked before the upload is tried, so the mark does not depend on its outcome. An empty path
    // has already returned and leaves neither mark nor message.
    storeCrashMark();

    // The dump is deleted only once it has been sent. Otherwise it stays, because the info file
    // names it for the host to upload.
    if (sendRequest({.url = Config::getInstance()->endpoints().get(Endpoints::DUMPFILE_URL),
                     .parameters = parameters,
                     .filePath = dumpPath,
                     .filePartName = "UpLoadFile",
                     .compress = compress})) {
        ISystemUtil::getInstance()->removeFile(dumpPath);
        logDebug("remove dump file %s", dumpPath.c_str());
        return true;
    }

    // The info file is written before the message goes out, so that a host that reacts at once can
    // already read it.
    saveUploadParameters(dumpPath, parameters);
    MsgLocAction action;
    action.type = MsgLocAction::ACTION_TYPE::CrashReportStored;
    ISystemUtil::getInstance()->sendLocalMessage(action);
    return false;
}

void DumpUploader::saveUploadParameters(const std::string& dumpPath, const Parameters& parameters) {
    TiXmlElement root("DumpInfo");
    root.SetAttribute("file", dumpPath.c_str());
    for (const auto& [name, value] : parameters)
        XmlUtil::setXmlString(root, name.c_str(), value);

    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "utf-8", "yes"));
    // TinyXML inserts a copy of the node, so the root has to be filled before this point; later
    // changes to it would not reach the document.
    document.InsertEndChild(root);
    const std::string infoPath = infoPathOf(dumpPath);
    document.SaveFile(infoPath.c_str());
    logDebug("save dump info in %s", infoPath.c_str());
}

bool DumpUploader::sendRequest(const Request& request) {
    const char* path = request.filePath.c_str();
    if (request.filePath.empty()) {
        logDebug("dump upload file parameter error!");
        return false;
    }
    if (!ISystemUtil::getInstance()->checkFileExist(request.filePath)) {
        logDebug("dump upload file[%s] is not exist", path);
        return false;
    }
    const std::optional<std::string> file = readWholeFile(request.filePath);
    if (!file) {
        logDebug("dump file[%s] read error!", path);
        return false;
    }

    if (!request.compress) {
        logDebug("DumpUploader::sendRequest [%s] [%s]", path, request.url.c_str());
        // The second argument picks the overload that takes the bytes, so this does not call
        // itself.
        return sendRequest(request, asBytes(*file));
    }
    // Only the bytes in memory are compressed. The dump that stays on the device after a failure
    // is the plain one.
    const std::optional<Bytes> compressed = StringUtil::compressData(asBytes(*file));
    if (!compressed) {
        logDebug("dump compress data failed!");
        return false;
    }
    return sendRequest(request, *compressed);
}

} // namespace qf
