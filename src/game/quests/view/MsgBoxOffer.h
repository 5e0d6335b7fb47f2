#pragma once

#include "game/common/view/MsgBox.h"
#include "platform/edition/Edition.h"

namespace qf {

class Button;

/// The offer walls through which the player earns premium currency elsewhere: which show depends on the edition,
/// and which work on the server list's switches.
class MsgBoxOffer final : public MsgBox<MsgBoxOffer> {
public:
    QF_RTTI(MsgBoxOffer, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_offer.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    /// What the edition offers, once.
    void applyEdition(LANGUAGES language, DEVICE_PLATFORM platform);
    void onBtnSending();

    Button* m_BtnTapjoy = nullptr;
    Button* m_BtnSponsorPay = nullptr;
    Button* m_BtnTapCash = nullptr;
    Button* m_BtnSending = nullptr;
    Button* m_BtnCA = nullptr;
    Button* m_BtnZucks = nullptr;
};

} // namespace qf
