#pragma once

#include "game/common/view/FastListBase.h"
#include "gui/controls/ToggleButton.h"

#include <cstdint>
#include <optional>

namespace qf {

/// An item of a list of toggles whose box changed.
struct ToggledItem {
    int64_t id = 0;
    /// Whether its check mark showed, when the list last bound it.
    bool wasSelected = false;
    bool isTicked = false;
};

/// The button of type `Item` whose box changed in a list's event, if it is one; `id` reads the item's id from it.
template <class Item, class Id>
std::optional<ToggledItem> toggledButton(const FastListEvent& event, Id id) {
    if (!event.getItem<ToggleButton>())
        return std::nullopt;
    for (const IWindow* window = event.getItem<IWindow>(); window; window = window->getParent()) {
        if (const auto* button = dynamic_cast<const Item*>(window))
            return ToggledItem{
                .id = id(*button), .wasSelected = button->isChecked(), .isTicked = button->isToggleChecked()};
    }
    return std::nullopt;
}

} // namespace qf
