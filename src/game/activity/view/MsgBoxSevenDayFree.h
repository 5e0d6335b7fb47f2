#pragma once

#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class Button;
class Picture;
class RichLabel;
class TabButton;

/// The free cash of the seven days: what the player spent on each day and what it would pay back, with the free day
/// that the server named on the last button, and its claim.
class MsgBoxSevenDayFree final : public MsgBox<MsgBoxSevenDayFree> {
public:
    QF_RTTI(MsgBoxSevenDayFree, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/seven_day_view.ui";
    static constexpr size_t kButtons = 7;

    bool postAttachedFromXml() override;
    void updateUi();

private:
    void onShow() override;
    void onCountDown();
    void onBtnDayClicked(const IEvent& event);
    void onBtnClaimClicked();
    void check(const TabButton* day);

    RichLabel* m_BtnCurrDay = nullptr;
    Button* m_BtnClaim = nullptr;
    RichLabel* m_LblClaimNum = nullptr;
    RichLabel* m_RichLabel = nullptr;
    Picture* m_PicDone = nullptr;
    RichLabel* m_LblCost = nullptr;
    RichLabel* m_LblTime = nullptr;
    std::array<RichLabel*, kButtons> m_LblDays{};
    std::array<TabButton*, kButtons> m_BtnDays{};
};

} // namespace qf
