#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class RichLabel;

/// Recommends the first of the publisher's other games that the device lacks.
class MsgBoxGamePush final : public MsgBox<MsgBoxGamePush> {
public:
    QF_RTTI(MsgBoxGamePush, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_game_push.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void refresh();
    void onBtnDownloadClicked();

    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDesc = nullptr;
    Button* m_BtnDownload = nullptr;
};

} // namespace qf
