#pragma once

#include "base/Translate.h"
#include "game/common/view/MsgBox.h"
#include "game/lobby/view/SharingBox.h"

namespace qf {

/// The player's invitation code, to hand to friends.
class MsgBoxInvite final : public MsgBox<MsgBoxInvite, SharingBox> {
public:
    QF_RTTI(MsgBoxInvite, SharingBox);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_invite.ui";

private:
    void onShow() override {
        SharingBox::onShow();
        setMessage(tr("SOCIAL_INVITE_MESSAGE"));
    }
};

} // namespace qf
