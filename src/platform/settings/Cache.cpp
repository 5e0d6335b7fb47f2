#include "platform/settings/Cache.h"

#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/FileChanges.h"
#include "base/Log.h"
#include "platform/Json.h"

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <mutex>
#include <utility>

namespace qf {
namespace {

constexpr std::string_view kFileName = "settings.json";
constexpr const char* kBoolSlots = "bool";
constexpr const char* kIntSlots = "int";
constexpr const char* kStringSlots = "string";

void onLost(const std::string& path);

/// The values as the file has them: {"bool": {key: ...}, "int": {...}, "string": {...}}.
class SettingsFile {
public:
    explicit SettingsFile(std::string path = {}) : m_path(std::move(path)) {
        if (m_path.empty() || ::access(m_path.c_str(), F_OK) != 0)
            return;
        if (auto values = parseJsonObject(readWholeFile(m_path).value_or(""))) {
            m_values = std::move(*values);
            return;
        }
        // It may hold the only trace of a guest's account, so the next flush must not overwrite it.
        logError("Cache: %s is damaged and has been set aside", m_path.c_str());
        if (const std::string aside = m_path + ".damaged"; std::rename(m_path.c_str(), aside.c_str()) == 0)
            FileChanges::tellRenamed(m_path, aside);
    }

    const Json::Value& get(const char* kind, std::string_view key) const {
        const Json::Value& slots = m_values[kind];
        return slots.isObject() ? slots[nameOf(key)] : Json::Value::nullSingleton();
    }

    /// A stored number that is not one, or out of range, reads as the fallback and stays in the file as it is.
    int number(std::string_view key, int fallback) const {
        JsonFields fields;
        const int value = fields.number<int>(m_values[kIntSlots], nameOf(key), fallback);
        return report(fields, kIntSlots) ? value : fallback;
    }

    void set(const char* kind, std::string_view key, Json::Value value) {
        if (get(kind, key) == value)
            return;
        Json::Value& slots = m_values[kind];
        if (!slots.isObject())
            slots = Json::objectValue;
        slots[nameOf(key)] = std::move(value);
        m_hasChanges = true;
    }

    /// Hands a copy of every value to the writer. One that fails to reach the device leaves the values changed, so
    /// that the next save tries again.
    void save() {
        if (!m_hasChanges || m_path.empty())
            return;
        m_hasChanges = false;
        auto onWritten = [path = m_path](bool isWritten) {
            if (!isWritten)
                onLost(path);
        };
        AsynchrFileWriter::getInstance()->asynchrWriteFile(m_path, writeJson(m_values), std::move(onWritten));
    }

    /// A write that failed is tried again with the next save, unless the store has moved to another file since.
    void markUnwritten(const std::string& path) {
        logError("Cache: cannot write %s", path.c_str());
        m_hasChanges = m_hasChanges || path == m_path;
    }

private:
    static bool report(const JsonFields& fields, const char* kind) {
        if (!fields.isSound())
            logError("Cache: the %s setting %s", kind, fields.fault().c_str());
        return fields.isSound();
    }

    static std::string nameOf(std::string_view key) { return std::string(key.substr(0, key.find('\0'))); }

    std::string m_path;
    Json::Value m_values{Json::objectValue};
    bool m_hasChanges = false;
};

SettingsFile& settings() {
    static auto* file = new SettingsFile; // Never destroyed: singletons store their state as they go at exit.
    return *file;
}

/// The host reads and sets settings from threads of its own. Recursive, so that a crash in the middle of a
/// change can still leave its mark from the same thread.
std::recursive_mutex& settingsMutex() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

using SettingsLock = std::scoped_lock<std::recursive_mutex>;

void onLost(const std::string& path) {
    const SettingsLock lock(settingsMutex());
    settings().markUnwritten(path);
}

} // namespace

void Cache::open(std::string_view folder) {
    // The file may still be on its way to the device.
    AsynchrFileWriter::getInstance()->flush();
    const SettingsLock lock(settingsMutex());
    settings() =
        SettingsFile(folder.empty() ? "" : StringUtil::getFileFullPath(StringUtil::formatDir(folder), kFileName));
}

void Cache::flush() {
    const SettingsLock lock(settingsMutex());
    settings().save();
}

bool Cache::getBool(std::string_view key, bool fallback) {
    const SettingsLock lock(settingsMutex());
    const Json::Value& value = settings().get(kBoolSlots, key);
    return value.isBool() ? value.asBool() : fallback;
}

void Cache::setBool(std::string_view key, bool value) {
    const SettingsLock lock(settingsMutex());
    settings().set(kBoolSlots, key, value);
}

int Cache::getInt(std::string_view key, int fallback) {
    const SettingsLock lock(settingsMutex());
    return settings().number(key, fallback);
}

void Cache::setInt(std::string_view key, int value) {
    const SettingsLock lock(settingsMutex());
    settings().set(kIntSlots, key, value);
}

/// Kept as a decimal text, read as far as its digits go: an empty or a wordy one reads as 0, a long one as the nearest
/// 64-bit value.
int64_t Cache::getInt64(std::string_view key, int64_t fallback) {
    return StringUtil::str2int64(getString(key, StringUtil::int642str(fallback)));
}

void Cache::setInt64(std::string_view key, int64_t value) {
    setString(key, StringUtil::int642str(value));
}

std::string Cache::getString(std::string_view key, std::string_view fallback) {
    const SettingsLock lock(settingsMutex());
    const Json::Value& value = settings().get(kStringSlots, key);
    return value.isString() ? value.asString() : std::string(fallback);
}

void Cache::setString(std::string_view key, std::string_view value) {
    const SettingsLock lock(settingsMutex());
    settings().set(kStringSlots, key, std::string(value));
}

std::optional<Bytes> Cache::getData(std::string_view key) {
    // The device's own blobs: any length that the block can state reads back.
    return StringUtil::uncompressData(StringUtil::base64Decode(getString(key)), std::numeric_limits<uint32_t>::max());
}

bool Cache::setData(std::string_view key, ByteView bytes) {
    const auto stored = StringUtil::encodeStoredText(asText(bytes));
    if (stored)
        setString(key, *stored);
    return stored.has_value();
}

} // namespace qf
