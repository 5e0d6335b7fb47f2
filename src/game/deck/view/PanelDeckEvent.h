#pragma once

#include "base/events/IEvent.h"
#include "game/common/model/GameDefine.h"

#include <optional>

namespace qf {

/// Raised by the deck view and the deck editor to ask the screen that holds them for another mode.
struct PanelDeckEvent : Event<PanelDeckEvent> {
    using DECK_MODE_TYPE = GameDefine::DECK_MODE_TYPE;

    QF_EVENT(SHOW_EDITOR_CARD);
    QF_EVENT(SHOW_EDITOR_ARTIFACT);
    QF_EVENT(SHOW_VIEW_CARD);
    /// Every sender and listener spells it so.
    static constexpr Name SHOW_VIEW_ARTIFACT{"SHOW_VIEW_ARTIFACE"};

    /// The mode that the event asks for; none for another name.
    std::optional<DECK_MODE_TYPE> getMode() const;
};

} // namespace qf
