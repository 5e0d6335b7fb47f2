#pragma once

#include "game/combat/view/MsgBoxCombatLoading.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Opens the loading box and ends at once, or closes it and lasts until it has gone.
class PanelCombatLoadingATL final : public TimeLine {
public:
    explicit PanelCombatLoadingATL(bool begins) : TimeLine("PanelCombatLoadingATL"), m_begins(begins) {}

private:
    static MsgBoxCombatLoading& box() { return *MsgBoxCombatLoading::getInstance(); }

    void onBegin() override { m_begins ? box().loadingBegin() : box().loadingEnd(); }
    bool onInternalUpdate(float) override { return !m_begins && box().isShowing(); }
    void onInternalAbort() override {
        if (MsgBoxCombatLoading::findInstance())
            box().loadingEnd();
    }

    const bool m_begins;
};

} // namespace qf
