#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/tower/view/PanelSkyGate.h"

namespace qf {

class PanelSkyGateRanking;

/// The climb, or in its place the ranking. It opens on the ranking when it is entered with the tab "rank".
class ScreenSkyGate final : public PanelScreen<PanelSkyGate, ScreenId::SkyGate> {
public:
    QF_RTTI(ScreenSkyGate, VykScreen);

    enum class PANELS { Gate = 0, Ranking = 1 };

    bool initialize() override;
    void terminate() override;
    void showPanel(PANELS panel);

    PanelSkyGateRanking& ranking() const { return *m_panelRanking; }

protected:
    void onPostEnterScreen() override;
    bool onKeyPressed(KEY_CODE key) override;

private:
    PanelSkyGateRanking* m_panelRanking = nullptr;
};

} // namespace qf
