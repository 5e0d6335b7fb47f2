#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class ButtonReward;
class RichLabel;

/// Shows the card that a hidden area holds, while it is still closed.
class MsgBoxAreaHide final : public MsgBox<MsgBoxAreaHide> {
public:
    QF_RTTI(MsgBoxAreaHide, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/yingchang.ui";

    bool postAttachedFromXml() override;
    void setupUi(int32_t mapId, int32_t areaId);

private:
    ButtonReward* m_Panel1 = nullptr;
    RichLabel* m_LblName = nullptr;
};

} // namespace qf
