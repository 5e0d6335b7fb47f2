#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/PanelRechargeRewardItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;

/// The cumulative-recharge awards, each received, reached or still open, and a button that takes every reached one.
class MsgBoxRechargeBenefit final : public MsgBox<MsgBoxRechargeBenefit> {
public:
    QF_RTTI(MsgBoxRechargeBenefit, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_charge_benefit.ui";

    bool postAttachedFromXml() override;
    /// Rebuilds the rows from the award progress, whether the box shows or not.
    void onAwardListUpdate();

private:
    void onShow() override { onAwardListUpdate(); }
    void onBtnGetAll();

    RowList<PanelRechargeRewardItem> m_rows;
    Button* m_BtnAll = nullptr;
    Picture* m_PicAwardHint = nullptr;
};

} // namespace qf
