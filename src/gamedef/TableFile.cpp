#include "gamedef/TableFile.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"

namespace qf {
namespace {

constexpr size_t kMaxFileSize = 64 << 20;

bool parse(google::protobuf::Message& table, const std::string& bytes) {
    if (bytes.size() > kMaxFileSize || !table.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return false;
    // Checked apart, since the runtime would tell the standard error stream instead of our log.
    if (!table.IsInitialized())
        logError("%s lacks required fields: %s", table.GetTypeName().c_str(),
                 table.InitializationErrorString().c_str());
    return table.IsInitialized();
}

} // namespace

bool readTableFile(google::protobuf::Message& table, std::string_view path, const TableLog& log) {
    std::string bytes;
    const bool isRead = IFileUtil::getInstance()->readFileIntoString(bytes, path);
    if (isRead && parse(table, bytes))
        return true;
    if (isRead)
        log.logParseFailed();
    else
        log.logReadFailed();
    table.Clear();
    return false;
}

bool readTableFile(google::protobuf::Message& table, std::string_view path) {
    const std::string name = StringUtil::getFileNameWithExt(path);
    const std::string readFailed = "read file " + name + " failed";
    const std::string parseFailed = "parse file " + name + " failed";
    return readTableFile(
        table, path, {.readFailed = readFailed.c_str(), .parseFailed = parseFailed.c_str(), .level = LogLevel::Error});
}

} // namespace qf
