#pragma once

#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class MoneyButton;

/// Up to three packages of tower materials, each bought for cash after the usual money check.
class MsgBoxWarBuyMaterials final : public MsgBox<MsgBoxWarBuyMaterials> {
public:
    QF_RTTI(MsgBoxWarBuyMaterials, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_buy_materials.ui";
    static constexpr size_t kPackages = 3;

    bool postAttachedFromXml() override;
    /// The packages of the server's tower configuration, before each opening.
    bool setupUi();

private:
    void onBtnBuy(size_t index);

    std::array<MoneyButton*, kPackages> m_buttons{};
    std::array<int32_t, kPackages> m_buyIds{};
};

} // namespace qf
