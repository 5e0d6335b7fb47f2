#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

/// The choice among the places of adventure.
class MsgBoxMapEntrance final : public MsgBox<MsgBoxMapEntrance> {
public:
    QF_RTTI(MsgBoxMapEntrance, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_map_entrance.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
};

} // namespace qf
