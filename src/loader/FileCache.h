#pragma once

#include "base/XmlTable.h"

#include <map>

namespace qf {

/// Whether the name stays inside the directory that it is appended to, and can be kept in the index.
bool isSafeLocalName(std::string_view name);

struct FileCacheRecord {
    std::string localName;
    /// Empty for a record that was read from the index.
    std::string remoteName;
    std::string fullPath;
    /// What the package list gave at the time of the download.
    std::string md5;
    /// -1 when the server gave none.
    int32_t size = 0;
    int32_t code = 0;
    /// Whether the file was seen on the device in this run.
    bool isChecked = false;

    /// False without a safe local name.
    bool fromXml(const XmlRow& row, const std::string& directory);
    std::string toXml() const;
};

/// Remembers, from run to run, which files have been downloaded. Main thread only.
class FileCache {
public:
    /// Reads the index of that name in the external file directory. Without a sound one the cache starts empty.
    bool initialize(std::string_view fileName);
    /// Saves what changed.
    void terminate();

    /// Adds the records of an index whose files lie in `directory`.
    bool readIndex(const std::string& text, const std::string& directory);
    std::string getIndexText() const;

    FileCacheRecord* getFileCacheRecord(const std::string& localName);
    /// The same, but a record whose file has vanished is removed instead.
    const FileCacheRecord* getCheckedRecord(const std::string& localName);
    /// An existing record stays as it is.
    void addFileCacheRecord(const FileCacheRecord& record);
    /// Saves nothing: the removal reaches the index with the next save.
    void removeFileCacheRecord(const std::string& localName);

    void setWriteCacheFileWhenCacheChange(bool isOn);
    void saveFileCacheInfo();

private:
    void markChanged();

    std::string m_indexPath;
    std::map<std::string, FileCacheRecord> m_records;
    bool m_isDirty = false;
    bool m_writesOnChange = true;
};

} // namespace qf
