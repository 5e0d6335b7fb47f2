#pragma once

#include "gui/layout/RowList.h"

namespace qf {

/// Binds the rows of a list whose layout holds the sample row. The list then holds the rows alone: whatever else its
/// layout put in it is destroyed, so that the rows stand in it in the order of what they show.
template <class Row>
void bindListRows(RowList<Row>& rows, IWindow& owner, std::string_view samplePath,
                  std::source_location caller = std::source_location::current()) {
    const IWindow* sample = owner.find(samplePath);
    IWindow* list = sample ? sample->getParent() : nullptr;
    rows.bind(owner, samplePath, {}, caller);
    if (list)
        list->removeAllChildren();
}

} // namespace qf
