#pragma once

#include "game/common/view/ScreenMgr.h"
#include "game/shop/view/PanelMall.h"
#include "game/shop/view/PanelRechargeList.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {

/// The shop screen's recharge page, once the product list has come again and a frame has laid it out.
inline PanelRechargeList& showRechargePage(JourneyTest& game) {
    PanelMall::open();
    game.awaitScreen(ScreenId::Mall);
    game.wait(0.5f);
    return ScreenMgr::getInstance()->getScreen<ScreenMall>()->panel().rechargePage();
}

} // namespace qf
