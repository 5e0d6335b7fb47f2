#pragma once

#include "gui/actions/ActionMgr.h"
#include "gui/actions/IAction.h"
#include "gui/core/Panel.h"

namespace qf {

class Particle;
class Picture;
class PictureMask;
class Sprite;

/// The shine around a skill that has just been gained: a burst of light, then two rays that turn until stopped.
class PanelPlayShineAct final : public Panel {
public:
    QF_RTTI(PanelPlayShineAct, Panel);

    bool postAttachedFromXml() override;

    void play();
    void stop();
    /// The burst, which starts the endless part itself. Whoever runs it owns it.
    ActionPtr getAction();

private:
    void onShineActStartted();
    void onPlayLoopAct();

    const ActionId m_shineId = ActionMgr::genId();
    const ActionId m_loopId = ActionMgr::genId();

    IWindow* m_PanelParticle = nullptr;
    Particle* m_Particle = nullptr;
    Picture* m_PicShine0 = nullptr;
    Picture* m_PicShine1 = nullptr;
    Picture* m_PicShineUp = nullptr;
    Picture* m_PicShineDown = nullptr;
    Picture* m_PicMask = nullptr;
    Sprite* m_SpriteUp = nullptr;
    Sprite* m_SpriteDown = nullptr;
    PictureMask* m_PicLight = nullptr;
};

} // namespace qf
