#pragma once

#include "game/common/view/MsgBox.h"
#include "game/social/model/ChatRecords.h"

namespace qf {

class ToggleButton;

/// What the player can do about the sender of a chat line: whisper, befriend, gag, report, see their id, invite them
/// into the guild; or, on their own line, change their name.
class MsgBoxChatMenu final : public MsgBox<MsgBoxChatMenu> {
public:
    QF_RTTI(MsgBoxChatMenu, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/chat_menu.ui";

    bool postAttachedFromXml() override;
    /// Opens at the point, moved so that the menu stays inside the box; the point follows.
    void show(const CommonChatInfo& entry, Vector3& point);
    const CommonChatInfo& getEntry() const { return m_entry; }

protected:
    void onTouchEnd(const Vector3& point) override;

private:
    void showStyle(bool ownLine);
    void onBtnShowRenamed();
    void onBtnWhisperClicked();
    void onBtnAddFirendClicked();
    void onBtnBanClicked();
    void onBtnReportClicked();
    void onBtnULVOIdClicked();
    void onBtnInviteClicked();
    void onReportConfirmed();

    IWindow* m_PanelMenu = nullptr;
    IWindow* m_PanelMe = nullptr;
    IWindow* m_PanelPlayer = nullptr;
    ToggleButton* m_TBtnBan = nullptr;
    CommonChatInfo m_entry;
};

} // namespace qf
