#pragma once

#include <concepts>
#include <map>
#include <set>
#include <span>

namespace qf {

/// For a key that more than one stored row holds, the row of the lowest id stands.
struct LowestIdWins {};

/// For a key that more than one stored row holds, the row read last stands. `readIds` are the ids of the file's rows
/// in its order, repeats and all; the table keeps the first row of an id, so a repeat counts as read where it first
/// was.
struct LastReadWins {
    std::span<const int> readIds;
};

/// A look-up of a table's rows by something other than their id, such as a type and a level. It is built from the
/// stored rows once they are all read, so a row that the table dropped for repeating an id claims no key.
///
///     m_defIdsByTypeAndLevel.build(m_defs, [](const Def& def) { return std::pair(def.type, def.level); },
///                                  LowestIdWins{});
template <class Key>
class RowIndex {
public:
    /// `rows` maps ids to the stored rows. `keysOf(row)` gives the row's key, or a list of its keys.
    template <class Rows, class KeysOf>
    void build(const Rows& rows, const KeysOf& keysOf, LowestIdWins) {
        m_ids.clear();
        for (const auto& [id, row] : rows)
            claim(id, keysOf(row), false);
    }

    template <class Rows, class KeysOf>
    void build(const Rows& rows, const KeysOf& keysOf, LastReadWins tie) {
        m_ids.clear();
        std::set<int> seen;
        for (const int id : tie.readIds) {
            const auto row = rows.find(id);
            if (row != rows.end() && seen.insert(id).second)
                claim(id, keysOf(row->second), true);
        }
    }

    /// The id of the row that holds the key, or null.
    const int* find(const Key& key) const {
        const auto found = m_ids.find(key);
        return found == m_ids.end() ? nullptr : &found->second;
    }

    /// The stored row that holds the key, or null.
    template <class Rows>
    const typename Rows::mapped_type* findIn(const Rows& rows, const Key& key) const {
        const int* id = find(key);
        const auto row = id ? rows.find(*id) : rows.end();
        return row == rows.end() ? nullptr : &row->second;
    }

private:
    template <class Keys>
    void claim(int id, const Keys& keys, bool replaces) {
        if constexpr (std::convertible_to<const Keys&, Key>) {
            if (replaces)
                m_ids.insert_or_assign(keys, id);
            else
                m_ids.try_emplace(keys, id);
        } else {
            for (const auto& key : keys)
                claim(id, key, replaces);
        }
    }

    std::map<Key, int> m_ids;
};

} // namespace qf
