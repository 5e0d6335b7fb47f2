#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/controls/Button.h"

#include <memory>

namespace qf {

class Particle;
class Picture;
class Sprite;
class TimeLine;

/// A gate's treasure chest: closed with a glow while it waits, and an opening that leaves it open.
class RewardBoxButton final : public Button {
public:
    QF_RTTI(RewardBoxButton, Button);

    bool postAttachedFromXml() override;

    /// Shown, its glow plays; hidden, the glow stops.
    void show(bool visible);
    /// Closed again, without its glow.
    void reset();
    /// The opening, to be run by the caller. Stopped early, it still ends on the open chest.
    std::unique_ptr<TimeLine> createOpenATL();

private:
    void onOpenATLStart();
    void onOpenATLInternalStop();

    Picture* m_Picture0 = nullptr;
    Picture* m_Picture1 = nullptr;
    Sprite* m_Sprite = nullptr;
    Particle* m_Particle = nullptr;
};

/// What a gate's chest holds, as the layout shows it.
class MsgSkyGateRewardBox final : public MsgBox<MsgSkyGateRewardBox> {
public:
    QF_RTTI(MsgSkyGateRewardBox, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/baoxiangkaiqi.ui";

    struct Data {
        int gateId = 0;
        uint8_t boxFlag = 0;
    };

    bool postAttachedFromXml() override;
    void setupUi(const Data& /*data*/) {}
};

} // namespace qf
