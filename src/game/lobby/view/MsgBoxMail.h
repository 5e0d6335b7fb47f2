#pragma once

#include "game/common/view/MsgBox.h"
#include "game/lobby/view/MailItems.h"
#include "gui/layout/RowList.h"

namespace qf {

/// The letters and the reward inbox, each on a tab: a list beside the opened entry.
class MsgBoxMail final : public MsgBox<MsgBoxMail> {
public:
    QF_RTTI(MsgBoxMail, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_mail.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override;

private:
    static constexpr int64_t kNone = -1;

    void onShow() override;
    void onMailTapped(const PanelMailEvent& row);
    void onRewardTapped(const PanelMailEvent& row);
    void refresh();

    RowList<PanelMailItem> m_mails;
    RowList<PanelRewardItem> m_rewards;
    int64_t m_openMailId = kNone;
    int64_t m_openRewardId = kNone;
};

} // namespace qf
