/*
 * Keeps an index of local files in memory and mirrors it to an XML file. After initialize has set
 * the index path and read the old records, lookups, additions and removals work on the map, and a
 * dirty flag tells whether it has changed since its text was last handed to AsynchrFileWriter. On
 * terminate, what is still unsaved is handed over and the writer is waited for.
 */
#include "loader/FileCache.h"

#include "base/AsynchrFileWriter.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "platform/system/ISystemUtil.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {

bool isSafeLocalName(std::string_view name) {
    // The byte is taken as unsigned, since as a negative signed char each byte of a non-ASCII
    // UTF-8 character would count as a control character.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return !name.empty() && std::ranges::none_of(name, isControl) && StringUtil::isInsideFolder(name);
}

bool FileCacheRecord::fromXml(const XmlRow& row, const std::string& directory) {
    row.readAttributes("lf", localName, "ts", size, "md5", md5);
    fullPath = directory + localName;
    return isSafeLocalName(localName);
}

std::string FileCacheRecord::toXml() const {
    return R"(<file lf=")" + escapeMarkup(localName) + R"(" ts=")" + std::to_string(size) + R"(" md5=")" +
           escapeMarkup(md5) + R"(" />)";
}

bool FileCache::initialize(std::string_view fileName) {
    const std::string directory = ISystemUtil::getInstance()->getExternalFileDir();
    m_indexPath = directory + std::string(fileName);
    logDebug("file cache path: %s", m_indexPath.c_str());
    // The last index handed over may still be on its way to the device.
    const std::optional<std::string> text = AsynchrFileWriter::getInstance()->readFile(m_indexPath);
    // False also when no index could be read; the path is set by then, so later saves still have a
    // target.
    return text && readIndex(*text, directory);
}

void FileCache::terminate() {
    if (m_isDirty)
        saveFileCacheInfo();
    AsynchrFileWriter::getInstance()->flush();
}

bool FileCache::readIndex(const std::string& text, const std::string& directory) {
    TiXmlDocument document;
    const XmlRow root(XmlUtil::parseQuietly(document, text));
    for (const XmlRow& row : root.rows("file")) {
        // A refused name skips only its own row, and of two rows with the same name the first
        // wins.
        if (FileCacheRecord record; record.fromXml(row, directory))
            m_records.try_emplace(record.localName, record);
    }
    return bool(root);
}

std::string FileCache::getIndexText() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\n<root>\n";
    for (const auto& [name, record] : m_records)
        text += '\t' + record.toXml() + '\n';
    return text + "</root>\n";
}

FileCacheRecord* FileCache::getFileCacheRecord(const std::string& localName) {
    const auto found = m_records.find(localName);
    return found == m_records.end() ? nullptr : &found->second;
}

const FileCacheRecord* FileCache::getCheckedRecord(const std::string& localName) {
    FileCacheRecord* record = getFileCacheRecord(localName);
    if (!record)
        return nullptr;
    // Only a file that was found is remembered, which spares the disk further checks; one deleted
    // after that still counts as present.
    record->isChecked = record->isChecked || ISystemUtil::getInstance()->checkFileExist(record->fullPath);
    if (record->isChecked)
        return record;
    removeFileCacheRecord(localName);
    return nullptr;
}

void FileCache::addFileCacheRecord(const FileCacheRecord& record) {
    // A record already held under this name stays as it is; new values get in only after
    // removeFileCacheRecord.
    m_records.try_emplace(record.localName, record);
    markChanged();
}

void FileCache::removeFileCacheRecord(const std::string& localName) {
    // A removal waits for the next save: a record left in the index is found missing or outdated again.
    if (m_records.erase(localName) > 0)
        m_isDirty = true;
}

void FileCache::setWriteCacheFileWhenCacheChange(bool isOn) {
    m_writesOnChange = isOn;
    // Changes made while this was off go out together in one write.
    if (isOn && m_isDirty)
        saveFileCacheInfo();
}

void FileCache::markChanged() {
    m_isDirty = true;
    if (m_writesOnChange)
        saveFileCacheInfo();
}

void FileCache::saveFileCacheInfo() {
    if (m_indexPath.empty())
        return;
    AsynchrFileWriter::getInstance()->asynchrWriteXmlFile(m_indexPath, getIndexText());
    // Means handed over, not yet written, which is why terminate also flushes.
    m_isDirty = false;
}

} // namespace qf
