#pragma once

#include "base/StringUtil.h"

namespace qf {

/// The settings that the device remembers between runs. The game uses them on the main thread; the host may read
/// and set some from its own threads.
///
/// A key has three slots that do not disturb each other: one for a bool, one for an int, and one that strings,
/// 64-bit numbers and data share. No setter writes to the device: call flush after changes that must survive a kill.
/// The file is written on the writer's thread (AsynchrFileWriter), never on the caller's, and replaced whole.
class Cache {
public:
    Cache() = delete;

    /// Forgets all values and reads those stored in the folder, once what was flushed is there. Without a folder,
    /// values live in memory only.
    static void open(std::string_view folder);
    /// Hands all values to the writer, which puts all or none of them on the device: they are there once the writer
    /// has been flushed, or the process has ended. A failure is logged, and the next flush tries again.
    static void flush();

    static bool getBool(std::string_view key, bool fallback = false);
    static void setBool(std::string_view key, bool value);

    static int getInt(std::string_view key, int fallback = 0);
    static void setInt(std::string_view key, int value);

    static int64_t getInt64(std::string_view key, int64_t fallback = 0);
    static void setInt64(std::string_view key, int64_t value);

    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setString(std::string_view key, std::string_view value);

    /// Nothing for data that is absent, empty or damaged.
    static std::optional<Bytes> getData(std::string_view key);
    static bool setData(std::string_view key, ByteView bytes);
};

} // namespace qf
