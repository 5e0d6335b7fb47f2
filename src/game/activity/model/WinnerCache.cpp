/*
 * Keeps a short list of winners and turns it into one settings string and back. load fills
 * m_entries from the store, while push changes that list and writes the whole of it out, so load
 * has to come before the first push or the stored entries are replaced.
 */
#include "game/activity/model/WinnerCache.h"

#include "platform/settings/Cache.h"

namespace qf {
namespace {

constexpr char kEntryEnd = '|';
constexpr char kLineBreak = '&';
constexpr char kEscape = '%';

// The escape sign is itself escaped: a name holding "%26" is stored as "%2526" and reads back
// unchanged, not as "&".
std::string escape(std::string_view line) {
    std::string escaped;
    for (const char letter : line) {
        switch (letter) {
        case kEscape: escaped += "%25"; break;
        case kLineBreak: escaped += "%26"; break;
        case kEntryEnd: escaped += "%7C"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

std::string unescape(std::string_view line) {
    std::string plain;
    for (size_t index = 0; index < line.size(); ++index) {
        const std::string_view code = line.substr(index, 3);
        if (code == "%25" || code == "%26" || code == "%7C") {
            plain += code == "%25" ? kEscape : code == "%26" ? kLineBreak : kEntryEnd;
            // Together with the loop's own step this passes all three characters; a "%" that
            // starts no known code is copied as it is.
            index += 2;
        } else {
            plain += line[index];
        }
    }
    return plain;
}

} // namespace

std::vector<WinnerCache::Entry> WinnerCache::parse(std::string_view stored) {
    std::vector<Entry> entries;
    while (!stored.empty()) {
        const size_t end = stored.find(kEntryEnd);
        const std::string_view part = stored.substr(0, end);
        stored = end == std::string_view::npos ? std::string_view{} : stored.substr(end + 1);
        if (part.empty())
            continue;
        // Splitting comes before unescaping, so an "&" from a name is not taken for the separator.
        // Text after a second separator is dropped.
        const size_t split = part.find(kLineBreak);
        const std::string_view rest = split == std::string_view::npos ? std::string_view{} : part.substr(split + 1);
        entries.push_back({unescape(part.substr(0, split)), unescape(rest.substr(0, rest.find(kLineBreak))),
                           split != std::string_view::npos});
    }
    return entries;
}

std::string WinnerCache::join(const std::vector<Entry>& entries) {
    std::string stored;
    for (const Entry& entry : entries) {
        if (entry.winner.empty() && entry.reward.empty())
            continue;
        stored += escape(entry.winner);
        if (entry.hasReward)
            stored += kLineBreak + escape(entry.reward);
        stored += kEntryEnd;
    }
    return stored;
}

const std::vector<WinnerCache::Entry>& WinnerCache::load() {
    m_entries = parse(Cache::getString(m_key));
    return m_entries;
}

void WinnerCache::push(Entry entry) {
    // A loop, since load sets no limit and a stored list may be longer than ten.
    while (m_entries.size() >= kMaxEntries)
        m_entries.erase(m_entries.begin());
    m_entries.push_back(std::move(entry));
    Cache::setString(m_key, join(m_entries));
    Cache::flush();
}

} // namespace qf
