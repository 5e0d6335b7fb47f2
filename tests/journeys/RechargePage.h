#pragma once

#include "game/shop/view/PanelRechargeList.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {

/// The recharge page on its own, over the current screen, as the shop screen holds it; laid out once a frame has run.
inline PanelRechargeList& showRechargePage(JourneyTest& game) {
    IWindow& screen = *UiSystem::getInstance()->getCurrentScreen();
    auto made = createFromLayout<PanelRechargeList>(PanelRechargeList::kLayout);
    PanelRechargeList& page = *screen.addChild(std::move(made));
    const Vector3 size = page.getSize();
    page.setPosition((screen.getSize().x - size.x) / 2, (screen.getSize().y - size.y) / 2, 0);
    page.refreshChargeItemList();
    const HandlerRecharge::NextAward next = HandlerRecharge::getInstance()->getNextAward();
    page.setAwardInfo(next.index, next.total);
    game.wait(0.5f);
    return page;
}

} // namespace qf
