#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class EditBox;

/// Lets the player tell the server what went wrong in a battle. HandlerCombat hears the answer.
class MsgBoxBattleReport final : public MsgBox<MsgBoxBattleReport> {
public:
    QF_RTTI(MsgBoxBattleReport, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/exception_report.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void onBtnReportClicked();

    EditBox* m_EBReport = nullptr;
};

} // namespace qf
