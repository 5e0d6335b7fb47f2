#pragma once

#include "game/map/view/PanelWorld.h"

namespace qf {

class ScreenMap final : public PanelScreen<PanelWorld, ScreenId::Map> {
public:
    QF_RTTI(ScreenMap, VykScreen);

    /// Goes to a map, or with PanelWorld::kNone to the one last shown, and opens the area if one is given.
    /// Where the player has not come yet, it says so and returns false.
    static bool open(int32_t mapId, int32_t areaId = PanelWorld::kNone);

    /// Closes the campaign's boxes.
    void reset() override;

private:
    void onPreEnterScreen() override;
};

} // namespace qf
