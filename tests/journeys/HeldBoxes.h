#pragma once

#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"
#include "game/legioncopy/view/MsgBoxLegionCopyDrop.h"
#include "game/legioncopy/view/MsgBoxLegionCopyHurtRank.h"
#include "game/legioncopy/view/MsgBoxLegionCopyMission.h"
#include "game/map/view/MsgBoxAreaHide.h"
#include "game/map/view/MsgBoxMapRecommend.h"
#include "game/map/view/MsgBoxMission.h"
#include "game/map/view/MsgBoxStarAward.h"

#include <vector>

namespace qf {

/// The boxes that the campaign map and the guild dungeon own instead of listing them, once their screens have built
/// them: the journeys show, close and count them beside the listed ones.
inline std::vector<PanelModal*> screenHeldBoxes() {
    std::vector<PanelModal*> held;
    for (PanelModal* box : std::initializer_list<PanelModal*>{
             MsgBoxMission::findInstance(), MsgBoxStarAward::findInstance(), MsgBoxAreaHide::findInstance(),
             MsgBoxMapRecommend::findInstance(), MsgBoxLegionCopyAllocationRecord::findInstance(),
             MsgBoxLegionCopyHurtRank::findInstance(), MsgBoxLegionCopyBooty::findInstance(),
             MsgBoxLegionCopyMission::findInstance(), MsgBoxLegionCopyBootyDetail::findInstance(),
             MsgBoxLegionCopyDrop::findInstance()})
        if (box)
            held.push_back(box);
    return held;
}

} // namespace qf
