#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class EditBox;

/// Takes the code of the friend who invited the player, and closes once the server accepts it.
class MsgBoxEntertainYards final : public MsgBox<MsgBoxEntertainYards> {
public:
    QF_RTTI(MsgBoxEntertainYards, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_entertain_yards.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void onBtnExchangeClicked();

    EditBox* m_EditCode = nullptr;
};

} // namespace qf
