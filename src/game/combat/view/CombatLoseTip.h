#pragma once

#include "gui/core/Panel.h"

namespace qf {

/// Two ways on for a beaten player: to grow what they have, or to draw something new.
class CombatLoseTip final : public Panel {
public:
    QF_RTTI(CombatLoseTip, Panel);

    /// Gives it its own layout, for one that no other layout holds.
    bool initialize();
    bool postAttachedFromXml() override;
};

} // namespace qf
