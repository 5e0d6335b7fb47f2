#pragma once

#include "game/loading/view/PanelLoading.h"

namespace qf {

class ScreenLoading final : public PanelScreen<PanelLoading, ScreenId::Loading> {
public:
    QF_RTTI(ScreenLoading, VykScreen);

protected:
    void onPreEnterScreen() override;
    void onPreExitScreen() override;
    void onPostExitScreen() override;
    /// There is no going back from here.
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
