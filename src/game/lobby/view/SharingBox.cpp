/*
 * Shows a message with the player's invitation and passes them on by Facebook, Line or the
 * clipboard. Display, sharing and copying all build the invitation anew through
 * describeInvitation, so they follow the current profile. Sharing and copying leave through
 * ISystemUtil as local messages.
 */
#include "game/lobby/view/SharingBox.h"

#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {

bool SharingBox::postAttachedFromXml() {
    // The layout needs a label for each of the three invitation lines, as updateUI writes to them
    // all.
    bindEach(m_lines, "m_LblLine#0");
    bindButton("m_BtnClose", &SharingBox::closeModal);
    bindButton("m_BtnFacebook", [this] { sendShareMsg(Target::Facebook); });
    bindButton("m_BtnLine", [this] { sendShareMsg(Target::Line); });
    bindButton("m_BtnCopy", &SharingBox::onBtnCopyClicked);
    return true;
}

void SharingBox::onShow() {
    // Invitation details that arrive while the box is open redraw the lines.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::INVITE_INFO_UPDATE, &SharingBox::updateUI);
    updateUI();
}

void SharingBox::setMessage(std::string message) {
    // The plain text is kept for sharing; only the label gets the formatted form.
    m_message = std::move(message);
    bind<RichLabel>("m_LblMessage")->setText(StringUtilEx::formatHtmlText(m_message));
}

std::array<std::string, SharingBox::kInvitationLines> SharingBox::describeInvitation() {
    const auto& profile = HandlerRole::getInstance()->getProfile();
    // The order is a contract: callers unpack the array by position as code, Android, iOS.
    return {tr("SOCIAL_INVITE_CODE_#0", profile.inviteCode), "Android: " + profile.inviteAndroidText,
            "Ios: " + profile.inviteIosText};
}

void SharingBox::updateUI() {
    const auto texts = describeInvitation();
    for (size_t line = 0; line < texts.size(); ++line)
        m_lines[line]->setText(StringUtilEx::formatHtmlText(texts[line]));
}

void SharingBox::sendShareMsg(Target platform) {
    const Endpoints endpoints = Config::getInstance()->endpoints();
    const auto [code, android, ios] = describeInvitation();
    MsgLocPlatformShareRequest request;
    request.platform = platform;
    // Three texts go out: the message, the code, and both stores joined by a line break.
    request.texts = {m_message, code, android + "\n" + ios};
    // Only Facebook gets a link; for Line the field stays empty.
    request.link = platform == Target::Facebook ? endpoints.getFbFansWallUrl() : "";
    request.picture = endpoints.getLogoUrl();
    // The waiting prompt goes up before the request is sent, so that no answer can come ahead of
    // it.
    Prompts::get().showWaiting({.dimBackground = true}); // Until HandlerMisc hears the answer.
    ISystemUtil::getInstance()->sendLocalMessage(request);
}

void SharingBox::onBtnCopyClicked() {
    const auto [code, android, ios] = describeInvitation();
    // The copy holds the three invitation lines without m_message.
    copyToClipboard(formatText("#0\n#1\n#2", code, android, ios));
}

void copyToClipboard(std::string text) {
    MsgLocPlatformCopy copy;
    copy.text = std::move(text);
    ISystemUtil::getInstance()->sendLocalMessage(copy);
    alert(tr("SOCIAL_COPIED"));
}

} // namespace qf
