/*
 * Keeps what the host reports in one object for the whole process, and brings some of the texts
 * into another form as they are stored.
 */
#include "platform/system/DeviceFacts.h"

#include "base/StringUtil.h"

#include <sys/stat.h>

namespace qf {
namespace {

// Owner and group may list, enter and change the folder; others get nothing.
constexpr mode_t kDumpFolderMode = 0770;

} // namespace

DeviceFacts* DeviceFacts::getInstance() {
    static DeviceFacts instance;
    return &instance;
}

void DeviceFacts::setLanguage(std::string_view language) {
    m_language = StringUtil::tolower(language);
}

void DeviceFacts::setAccounts(std::string_view accounts) {
    m_accounts = StringUtil::splitString(accounts, "|");
}

void DeviceFacts::clearAccounts() {
    m_accounts.clear();
}

void DeviceFacts::setDumpFilePath(std::string_view folder) {
    m_dumpFilePath = folder;
    chmod(m_dumpFilePath.c_str(), kDumpFolderMode);
}

} // namespace qf
