#pragma once

#include "game/legionwar/model/NewWarState.h"
#include "gui/controls/Picture.h"

namespace qf {

class RichLabel;

/// A troop's or a stronghold's order: the attack or defence mark, with its word beside it.
class PictureNewWarOrder final : public Picture {
public:
    QF_RTTI(PictureNewWarOrder, Picture);
    /// A troop that goes with a reinforcement.
    static constexpr int32_t kGatherOrder = 2;
    static constexpr int32_t kPlainOrder = -1;

    bool postAttachedFromXml() override;
    /// No side (-1) shows nothing.
    void setupUi(E_GUILDWAR_TROOP_TYPE side, int32_t kind);
    /// The order that a troop row shows for a troop in that state.
    static int32_t kindOfState(int32_t state);

private:
    RichLabel* m_LblOrder = nullptr;
};

} // namespace qf
