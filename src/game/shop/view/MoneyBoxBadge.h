#pragma once

#include "base/StringUtil.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/Picture.h"

#include <string_view>

namespace qf {

/// The badge of a product that also fills a money box: shown while that offer can still be bought. A cell whose
/// layout has no badge passes null.
inline void showMoneyBoxBadge(Picture* badge, std::string_view productId) {
    if (!badge)
        return;
    const HandlerMall::Hooks& boxes = HandlerMall::getInstance()->hooks;
    const int32_t order = StringUtil::str2int(productId);
    if (const std::optional<std::string> icon = boxes.findMoneyBoxIcon(order))
        badge->setPieceInfo(*icon);
    badge->setVisible(boxes.canBuyMoneyBox(order));
}

} // namespace qf
