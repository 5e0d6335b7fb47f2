#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/RefreshShopBox.h"

namespace qf {

/// The gift shop, paid in gift coins; it asks for new goods once when its time runs out.
class MsgBoxPeachHouseShop final : public MsgBox<MsgBoxPeachHouseShop, RefreshShopBox> {
public:
    QF_RTTI(MsgBoxPeachHouseShop, RefreshShopBox);
    static constexpr std::string_view kLayout = "ui/huds/gift_shop.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void refresh();
    void onUpdateTimeCount();

    /// Once an opening: a list that still carries a passed time leaves the countdown at zero.
    bool m_isReRequestAllowed = true;
    bool m_isCounting = false;
};

} // namespace qf
