#pragma once

#include "protocol/records/Common.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace qf {

/// The player's cards, or heroes, in the order in which they arrived. `kId` is the member that holds an instance's id.
template <class Record, auto kId>
class OwnedList {
public:
    const std::vector<Record>& all() const { return m_records; }

    const Record* find(int id) const {
        const auto found = std::ranges::find(m_records, id, kId);
        return found == m_records.end() ? nullptr : &*found;
    }
    Record* edit(int id) { return const_cast<Record*>(find(id)); }

    /// The ids of the records that pass, the newest first.
    std::vector<int> select(const auto& passes) const {
        std::vector<int> ids;
        for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
            if (passes(*record))
                ids.push_back((*record).*kId);
        }
        return ids;
    }

    /// Takes one message of a whole new list, and says whether that is now complete.
    bool receive(const std::vector<Record>& part, BatchMarker marker) {
        if (!m_isReceiving)
            *this = {};
        m_records.insert(m_records.end(), part.begin(), part.end());
        m_isReceiving = marker != BatchMarker::Last;
        return !m_isReceiving;
    }

    void refresh(const Record& record) {
        m_confirmedFlags.erase(record.*kId);
        const auto found = std::ranges::find(m_records.rbegin(), m_records.rend(), record.*kId, kId);
        if (found == m_records.rend())
            m_records.push_back(record);
        else
            *found = record;
    }

    void remove(int id) {
        m_confirmedFlags.erase(id);
        if (const auto found = std::ranges::find(m_records, id, kId); found != m_records.end())
            m_records.erase(found);
    }

    /// Locks or unlocks ahead of the server. Gives the flags to ask it for, unless nothing has changed.
    std::optional<int> setLock(int id, bool lock) {
        constexpr int kDecimal = 10;
        Record* record = edit(id);
        if (!record)
            return std::nullopt;
        const int flags = record->flags - record->flags % kDecimal + (lock ? 1 : 0);
        if (flags == record->flags)
            return std::nullopt;
        m_confirmedFlags.try_emplace(id, record->flags);
        return record->flags = flags;
    }

    /// The server's answer to that. A refusal brings back the flags that it last agreed to.
    void settleLock(int id, int flags, PlainResult result) {
        Record* record = edit(id);
        if (!record)
            return;
        int& confirmed = m_confirmedFlags.try_emplace(id, record->flags).first->second;
        if (result == PlainResult::Ok)
            confirmed = flags;
        record->flags = confirmed;
    }

private:
    std::vector<Record> m_records;
    std::map<int, int> m_confirmedFlags;
    bool m_isReceiving = false;
};

} // namespace qf
