#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

/// What a box on the crusade's map holds, for a box whose adversary still stands. Its layout says it all.
class MsgBoxCrusadeBox final : public MsgBox<MsgBoxCrusadeBox> {
public:
    QF_RTTI(MsgBoxCrusadeBox, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/crusade_box.ui";

    bool postAttachedFromXml() override {
        bindButton("m_BtnClose", &MsgBoxCrusadeBox::closeModal);
        return true;
    }
};

} // namespace qf
