#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/RefreshShopBox.h"

namespace qf {

/// The materia shop: its goods, and a refresh bought by the day.
class MsgBoxMateriaShop final : public MsgBox<MsgBoxMateriaShop, RefreshShopBox> {
public:
    QF_RTTI(MsgBoxMateriaShop, RefreshShopBox);
    static constexpr std::string_view kLayout = "ui/huds/material_shop.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void refresh();
    void onUpdateTimeCount();
    void onBtnRefresh() override;
};

} // namespace qf
