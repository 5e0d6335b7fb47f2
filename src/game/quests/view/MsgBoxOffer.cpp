/*
 * Offers the player a column of buttons that lead to outside offer walls. Attaching the layout
 * binds the buttons, hides or disables some by language and platform, and then closes the gaps
 * between those left. Each showing sets anew which of the four switched offers can be pressed,
 * while the choice of visible buttons stays as it was made at the start.
 */
#include "game/quests/view/MsgBoxOffer.h"

#include "game/common/view/UiAdaptUtil.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/quests/view/MsgBoxSendingIo.h"
#include "gui/controls/Button.h"
#include "platform/edition/Config.h"

namespace qf {

using Offer = OutsidePages::Offer;

namespace {

/// The room between two offers, one under the other.
constexpr float kOfferSpacing = 8;

} // namespace

bool MsgBoxOffer::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxOffer::closeModal);
    m_BtnTapjoy = bindButton("m_BtnTapjoy", [] { HandlerMisc::openTapjoy(); });
    m_BtnSponsorPay = bindButton("m_BtnSponsorPay", [] { HandlerMisc::openSponsorPay(); });
    m_BtnTapCash = bindButton("m_BtnTapCash", [] { HandlerMisc::openTapCash(); });
    m_BtnSending = bindButton("m_BtnSending", &MsgBoxOffer::onBtnSending);
    m_BtnCA = bindButton("m_BtnCA", [] { HandlerMisc::openCA(); });
    m_BtnZucks = bindButton("m_BtnZucks", [] { HandlerMisc::openZucks(); });
    const Config& config = *Config::getInstance();
    applyEdition(config.getLanguage(), config.getPlatform());
    // Has to follow applyEdition: only the buttons still shown are lined up, and one hidden later
    // would leave a gap.
    UiAdaptUtil::lineUpShown(
        *m_BtnTapjoy->getParent(),
        {.direction = IWindow::WINDOW_LAYOUT::Vertical, .centred = false, .spacing = kOfferSpacing});
    return true;
}

// The rules add up, and the later ones only hide more. A Japanese edition on iOS, for example,
// loses TapCash, Sending, Zucks and SponsorPay and shows CA. A German one on iOS has TapCash and
// Sending both disabled and hidden.
void MsgBoxOffer::applyEdition(LANGUAGES language, DEVICE_PLATFORM platform) {
    using enum LANGUAGES;
    if (language == German || language == French || language == Russian) {
        m_BtnTapCash->setEnabled(false);
        m_BtnSending->setEnabled(false);
    } else if (language == Japanese) {
        m_BtnTapCash->setVisible(false);
        m_BtnSending->setVisible(false);
        m_BtnCA->setVisible(true);
        m_BtnZucks->setVisible(false);
        m_BtnSponsorPay->setVisible(false);
    }
    if (platform == DEVICE_PLATFORM::Ios) {
        m_BtnSponsorPay->setVisible(false);
        m_BtnTapCash->setVisible(false);
        m_BtnSending->setVisible(false);
    }
    if (language == English || language == TaiwanPartner || language == Korean)
        m_BtnTapCash->setVisible(false);
}

// CA and Zucks have no switch here and keep the state that the edition gave them.
void MsgBoxOffer::onShow() {
    // The switches may have changed since the edition's rules ran; they win over its disabling.
    m_BtnTapjoy->setEnabled(HandlerMisc::isOfferEnable(Offer::Tapjoy));
    m_BtnSponsorPay->setEnabled(HandlerMisc::isOfferEnable(Offer::SponsorPay));
    m_BtnTapCash->setEnabled(HandlerMisc::isOfferEnable(Offer::TapCash));
    m_BtnSending->setEnabled(HandlerMisc::isOfferEnable(Offer::SendingIo));
}

void MsgBoxOffer::onBtnSending() {
    MsgBoxSendingIo::getInstance()->showModal();
}

} // namespace qf
