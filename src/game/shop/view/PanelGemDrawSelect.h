#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class RichLabel;

/// The way into the gem draw: the player picks honour or cash, sees both balances, and may open the chip exchange or
/// live support.
class PanelGemDrawSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelGemDrawSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_chouka1.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override { updateAll(); }

private:
    void updateAll();
    void updateCash();
    void updateHonor();

    RichLabel* m_LbHonor = nullptr;
    RichLabel* m_LbCash = nullptr;
};

struct ScreenGemDrawSelect final : PanelScreen<PanelGemDrawSelect, ScreenId::GemDrawSelect> {
    QF_RTTI(ScreenGemDrawSelect, VykScreen);
};

} // namespace qf
