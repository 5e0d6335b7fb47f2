#pragma once

#include "game/common/view/PanelModal.h"
#include "net/local/ServiceMessages.h"

namespace qf {

class RichLabel;

/// What the invitation box and the share box have in common: a message, the player's invitation code, where to get the
/// game, and the buttons that pass all that on.
class SharingBox : public PanelModal {
public:
    QF_RTTI(SharingBox, PanelModal);
    using Target = MsgLocPlatformShareRequest::Target;

    bool postAttachedFromXml() override;

protected:
    void onShow() override;
    /// In plain text.
    void setMessage(std::string message);

private:
    /// The code and the two stores.
    static constexpr size_t kInvitationLines = 3;
    /// In plain text.
    static std::array<std::string, kInvitationLines> describeInvitation();
    void updateUI();
    void sendShareMsg(Target platform);
    void onBtnCopyClicked();

    std::string m_message;
    std::array<RichLabel*, kInvitationLines> m_lines{};
};

/// Puts the text on the device's clipboard, and says so.
void copyToClipboard(std::string text);

} // namespace qf
