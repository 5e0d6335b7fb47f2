#pragma once

#include "base/StringUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "gui/controls/Picture.h"

#include <string_view>

namespace qf {

/// The badge of a product that also fills a money box: shown while that offer can still be bought. A cell whose
/// layout has no badge passes null.
inline void showMoneyBoxBadge(Picture* badge, std::string_view productId) {
    if (!badge)
        return;
    const HandlerActivity& activity = *HandlerActivity::getInstance();
    const int32_t order = StringUtil::str2int(productId);
    if (const MONEY_BOX_INFO* box = activity.findMoneyBoxByItem(order))
        badge->setPieceInfo(box->storeIcon);
    badge->setVisible(activity.canBuyMoneyBox(order));
}

} // namespace qf
