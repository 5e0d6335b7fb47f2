#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// The latest winners of a draw, kept on the device between runs under a settings key: each entry is a winner line
/// and a reward line. The stored text holds the entries in order, each as "winner&reward|" (or "winner|" for one read
/// without a reward line); "%", "&" and "|" inside
/// a line are escaped, so a player's name cannot split or join entries.
class WinnerCache {
public:
    static constexpr size_t kMaxEntries = 10;

    struct Entry {
        std::string winner;
        std::string reward;
        /// An entry stored without "&" has no reward line at all, which is not the same as an empty one.
        bool hasReward = true;

        bool operator==(const Entry&) const = default;
    };

    /// Reads the stored text; empty parts are skipped, and an entry without "&" has no reward line.
    static std::vector<Entry> parse(std::string_view stored);
    static std::string join(const std::vector<Entry>& entries);

    explicit WinnerCache(std::string_view key) : m_key(key) {}

    /// From the settings store.
    const std::vector<Entry>& load();
    /// Drops the oldest beyond the limit, and writes the store to the device.
    void push(Entry entry);
    const std::vector<Entry>& getEntries() const { return m_entries; }

private:
    std::string m_key;
    std::vector<Entry> m_entries;
};

} // namespace qf
