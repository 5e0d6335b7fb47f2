#include "gamedef/TableFile.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"

namespace qf {
namespace {

constexpr size_t kMaxFileSize = 64 << 20;
constexpr size_t kFirstArenaBlock = 4 * 1024;
constexpr size_t kLargestArenaBlock = 64 * 1024;

bool parse(google::protobuf::Message& table, const std::string& bytes) {
    if (bytes.size() > kMaxFileSize || !table.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return false;
    // Checked apart, since the runtime would tell the standard error stream instead of our log.
    if (!table.IsInitialized())
        logError("%s lacks required fields: %s", table.GetTypeName().c_str(),
                 table.InitializationErrorString().c_str());
    return table.IsInitialized();
}

/// Reads and parses the table; on failure it is cleared, and told whether the file was read.
template <class OnFailure>
bool readOrTell(google::protobuf::Message& table, std::string_view path, OnFailure onFailure) {
    std::string bytes;
    const bool isRead = IFileUtil::getInstance()->readFileIntoString(bytes, path);
    if (isRead && parse(table, bytes))
        return true;
    onFailure(isRead);
    table.Clear();
    return false;
}

} // namespace

google::protobuf::ArenaOptions tableArenaOptions() {
    google::protobuf::ArenaOptions options;
    options.start_block_size = kFirstArenaBlock;
    options.max_block_size = kLargestArenaBlock;
    return options;
}

bool readTableFile(google::protobuf::Message& table, std::string_view path, const TableLog& log) {
    return readOrTell(table, path, [&log](bool isRead) { isRead ? log.logParseFailed() : log.logReadFailed(); });
}

bool readTableFile(google::protobuf::Message& table, std::string_view path) {
    // Worded only for a table that failed: start-up reads many that do not.
    return readOrTell(table, path, [path](bool isRead) {
        const std::string line =
            std::string(isRead ? "parse file " : "read file ") + StringUtil::getFileNameWithExt(path) + " failed";
        logError("%s", line.c_str());
    });
}

} // namespace qf
