#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

/// Asks the player to accept the newest terms of service.
class MsgBoxAgreement final : public MsgBox<MsgBoxAgreement> {
public:
    QF_RTTI(MsgBoxAgreement, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/privacy_agreement.ui";

    bool postAttachedFromXml() override;

private:
    void onBtnAgreeClicked();
};

} // namespace qf
