#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class ButtonCardHead;
class Panel;
class Picture;
class RichLabel;
class TabBar;

/// Invites to the first purchase of cash: the bonus cash it brings, and the card or hero that it gives.
class MsgBoxFirstReserve final : public MsgBox<MsgBoxFirstReserve> {
public:
    QF_RTTI(MsgBoxFirstReserve, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/first_reserve.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void resetTabs();
    void showGift();
    void onCardButtonClick();
    void toStore();

    TabBar* m_TabBar = nullptr;
    Panel* m_PanelBAS = nullptr;
    RichLabel* m_LblCashGet = nullptr;
    Panel* m_PanelSP = nullptr;
    ButtonCardHead* m_BtnFirstCard = nullptr;
    Picture* m_Picframe = nullptr;
};

} // namespace qf
