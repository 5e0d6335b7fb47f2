#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/RefreshShopBox.h"

namespace qf {

/// The secret shop, shown as the time-limited shop: six goods at most, a refresh bought by the day.
class MsgBoxTimeLimitMall final : public MsgBox<MsgBoxTimeLimitMall, RefreshShopBox> {
public:
    QF_RTTI(MsgBoxTimeLimitMall, RefreshShopBox);
    static constexpr std::string_view kLayout = "ui/huds/purchase_limit.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void refresh();
    void onUpdateTimeCount();
    void onBtnRefresh() override;
};

} // namespace qf
