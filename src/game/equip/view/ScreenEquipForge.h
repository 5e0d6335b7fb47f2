/*
 * Makes PanelEquipForge a screen under ScreenId::EquipForge, adding no behaviour of its own.
 */
#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/equip/view/PanelEquipForge.h"

namespace qf {

struct ScreenEquipForge final : PanelScreen<PanelEquipForge, ScreenId::EquipForge> {
    QF_RTTI(ScreenEquipForge, VykScreen);
};

} // namespace qf
