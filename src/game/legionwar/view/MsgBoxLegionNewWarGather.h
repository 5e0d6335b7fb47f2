#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class TabBar;

/// A member calls a reinforcement at a stronghold, choosing how long it gathers troops before it sets off.
class MsgBoxLegionNewWarGather final : public MsgBox<MsgBoxLegionNewWarGather> {
public:
    QF_RTTI(MsgBoxLegionNewWarGather, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_request_reinforcements.ui";
    static constexpr int32_t kSecondsAMinute = 60;

    bool postAttachedFromXml() override;
    void setupUi(int32_t holdId);

private:
    void onBtnOkClicked();

    int32_t m_holdId = 0;
    TabBar* m_TabBar = nullptr;
};

} // namespace qf
