#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class ButtonReward;
class RichLabel;

/// Sells pieces of the seven days' card for score at a fixed price a piece. Each opening offers every piece held.
class MsgBoxSevenDayChipTrader final : public MsgBox<MsgBoxSevenDayChipTrader> {
public:
    QF_RTTI(MsgBoxSevenDayChipTrader, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/seven_day_pendingorder.ui";

    bool postAttachedFromXml() override;
    void updateUi();
    int32_t getCount() const { return m_count; }

private:
    void onShow() override;
    void onBtnIncClicked();
    void onBtnDecClicked();
    void onBtnOkClicked();
    void onConfirmed();

    ButtonReward* m_BtnReward = nullptr;
    RichLabel* m_EditBox = nullptr;
    RichLabel* m_LblTotal = nullptr;
    int32_t m_count = 0;
};

} // namespace qf
