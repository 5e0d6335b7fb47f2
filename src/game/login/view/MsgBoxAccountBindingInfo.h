#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/controls/Button.h"

namespace qf {

/// Explains why an account is worth binding.
class MsgBoxAccountBindingInfo final : public MsgBox<MsgBoxAccountBindingInfo> {
public:
    QF_RTTI(MsgBoxAccountBindingInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_account_binding_information.ui";

    bool postAttachedFromXml() override {
        bindButton("m_BtnClose", &MsgBoxAccountBindingInfo::closeModal);
        return true;
    }
};

} // namespace qf
