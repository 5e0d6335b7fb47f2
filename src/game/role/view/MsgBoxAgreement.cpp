/*
 * Offers the terms and the privacy policy as pages, opened by a local message, and a button that
 * accepts them. Accepting writes the newest version into the local profile before the request goes
 * out and the box closes.
 */
#include "game/role/view/MsgBoxAgreement.h"

#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "net/local/ServiceMessages.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

void openPage(std::string url) {
    MsgLocShowView page;
    page.url = std::move(url);
    page.firstFlag = true;
    ISystemUtil::getInstance()->sendLocalMessage(page);
}

} // namespace

bool MsgBoxAgreement::postAttachedFromXml() {
    // The address is read at the click, not at binding, so a later change of the configuration
    // still counts.
    bindButton("m_BtnTermsOfService", [] { openPage(Config::getInstance()->endpoints().getAgreementUrl()); });
    bindButton("m_BtnPrivacyPolicy", [] { openPage(Config::getInstance()->endpoints().getPolicyUrl()); });
    bindButton("m_BtnAgree", &MsgBoxAgreement::onBtnAgreeClicked);
    return true;
}

void MsgBoxAgreement::onBtnAgreeClicked() {
    // Agreed from now on: the start-up waits for this, not for the server's answer.
    HandlerRole& player = *HandlerRole::getInstance();
    player.editProfile().acceptedTermsVersion = player.getProfile().newestTermsVersion;
    player.requestTermsOfServiceUpdate();
    closeModal();
}

} // namespace qf
