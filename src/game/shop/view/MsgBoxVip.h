#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/model/HandlerRecharge.h"

namespace qf {

class Button;
class RichLabel;

/// Describes the VIP time of a product and buys it.
class MsgBoxVip final : public MsgBox<MsgBoxVip> {
public:
    QF_RTTI(MsgBoxVip, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/star_fuli.ui";

    /// For a product that the VIP-time list lacks, an empty record.
    static void openVipBuy(std::string_view productId);

    bool postAttachedFromXml() override;
    void initUIData();

private:
    void onShow() override { initUIData(); }
    void onBtnJoinStarClicked();

    HandlerRecharge::RECHARGE_ORDER_INFO_tag m_product;
    Button* m_BtnJoinStar = nullptr;
    RichLabel* m_LblIntro = nullptr;
};

} // namespace qf
