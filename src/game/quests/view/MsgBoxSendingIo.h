#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class EditBox;

/// Sends an invitation through the invitation offer; the host answers, and a sent one empties and closes the box.
class MsgBoxSendingIo final : public MsgBox<MsgBoxSendingIo> {
public:
    QF_RTTI(MsgBoxSendingIo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/sending_offer.ui";

    bool postAttachedFromXml() override;
    void resetInput();

private:
    void onBtnSendClicked();
    void onSent();

    EditBox* m_EditBox = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
