/*
 * Matches the name of a raised event against a fixed table of mode pairs and yields the mode it
 * requests, or an empty optional when no pair matches.
 */
#include "game/deck/view/PanelDeckEvent.h"

#include <utility>

namespace qf {

std::optional<PanelDeckEvent::DECK_MODE_TYPE> PanelDeckEvent::getMode() const {
    constexpr std::pair<Name, DECK_MODE_TYPE> kModes[] = {
        {SHOW_EDITOR_CARD, DECK_MODE_TYPE::EditCards},
        {SHOW_EDITOR_ARTIFACT, DECK_MODE_TYPE::EditArtifacts},
        {SHOW_VIEW_CARD, DECK_MODE_TYPE::ViewCards},
        {SHOW_VIEW_ARTIFACT, DECK_MODE_TYPE::ViewArtifacts},
    };
    for (const auto& [name, mode] : kModes) {
        if (is(name))
            return mode;
    }
    return std::nullopt;
}

} // namespace qf
