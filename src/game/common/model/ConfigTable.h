#pragma once

#include "game/common/model/IBaseConfig.h"
#include "game/common/model/RowIndex.h"

namespace qf {

/// Gives a table its single instance and its end, so that it need only declare its rows and read them.
/// DropSourceConfig is the smallest example. A test may also make a table of its own on the stack.
template <class Table>
class ConfigTable : public IBaseConfig {
public:
    static Table* getInstance() {
        static Table instance;
        return &instance;
    }

    /// Back to the state of construction.
    void terminate() override { static_cast<Table&>(*this) = Table(); }
};

/// The row of a map under that key, or null.
template <class Map, class Key>
const typename Map::mapped_type* findRow(const Map& rows, const Key& key) {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

/// The first row of a list whose column holds that value, or null: findRow(m_levels, &Level::id, id).
template <class List, class Row, class Column, class Value>
constexpr const Row* findRow(const List& rows, Column Row::* column, const Value& value) {
    for (const Row& row : rows) {
        if (row.*column == value)
            return &row;
    }
    return nullptr;
}

} // namespace qf
