#pragma once

#include "game/common/view/ScreenMgr.h"
#include "game/map/view/PanelWorld.h"

#include <tuple>

namespace qf {

class MsgBoxAreaHide;
class MsgBoxMapRecommend;
class MsgBoxMission;
class MsgBoxStarAward;

class ScreenMap final : public PanelScreen<PanelWorld, ScreenId::Map> {
public:
    QF_RTTI(ScreenMap, VykScreen);

    /// Goes to a map, or with PanelWorld::kNone to the one last shown, and opens the area if one is given.
    /// Where the player has not come yet, it says so and returns false.
    static bool open(int32_t mapId, int32_t areaId = PanelWorld::kNone);
    /// One of the boxes that the world map opens, held by the campaign's screen; null without the screen.
    template <class Box>
    static Box* findBox() {
        const ScreenMap* screen = ScreenMgr::getInstance()->getScreen<ScreenMap>();
        return screen ? std::get<Box*>(screen->m_boxes) : nullptr;
    }

    /// Builds the world map, then the boxes that it opens, in that order; false at the first that fails, the rest
    /// being left unbuilt.
    bool initialize() override;
    void terminate() override;
    /// Closes the campaign's boxes, which forget the session.
    void reset() override;

private:
    void onPreEnterScreen() override;

    /// The boxes that the world map opens, each built once and reused.
    std::tuple<MsgBoxMission*, MsgBoxStarAward*, MsgBoxAreaHide*, MsgBoxMapRecommend*> m_boxes{};
};

} // namespace qf
