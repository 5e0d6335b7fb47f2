#pragma once

#include "base/events/IEvent.h"

#include <cstdint>
#include <vector>

namespace qf {

/// What a mode learns of its groups when the three-deck editor closes, or when the player asks to see the enemy.
struct PanelCommonThreeDeckEditorEvent : Event<PanelCommonThreeDeckEditorEvent> {
    QF_EVENT(MSGBOX_CLOSED);

    enum BUTTON_MASK : uint32_t {
        Closed = 0x1, ///< Without saving.
        Saved = 0x2,
        EnemyView = 0x4, ///< The editor stays open.
    };
    /// Which groups the editor was asked for; the editor's own numbering.
    enum DISPLAY_MODEL : int32_t { Attack = 0, Defence = 1 };

    /// Attack unless the groups were saved.
    DISPLAY_MODEL model = Attack;
    BUTTON_MASK button = Closed;
    /// Only Saved carries groups. A group without a hero has none here.
    std::vector<int> heroes;
    std::vector<std::vector<int64_t>> cards;
    std::vector<std::vector<int64_t>> artifacts;
};

} // namespace qf
