#pragma once

#include "gui/actions/IAction.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Particle;
class PictureMask;
class RichLabel;
class Sprite;

/// The fanfare of a victory: a flash, a winged crest, and the word that lands on it.
class PanelWinEffect final : public Panel {
public:
    QF_RTTI(PanelWinEffect, Panel);

    bool postAttachedFromXml() override;

    /// `isNeutral` puts a plain title in place of the word, for a fight that is only over.
    void playWinAnim(bool isNeutral);
    void stopWinAnim();

private:
    ActionPtr createEntranceAct();

    ActionId m_actionId = kNoAction;
    WindowPropCache m_props;
    Vector3 m_maskOffset;

    /// Each plays its own action when the flash is over. Those of the second list are hidden until then.
    std::vector<IWindow*> m_animated;
    std::vector<IWindow*> m_revealed;
    IWindow* m_PanelWin = nullptr;
    IWindow* m_PicWinMask = nullptr;
    IWindow* m_PicWinTextHd = nullptr;
    RichLabel* m_LblResult = nullptr;
    PictureMask* m_PictureMask = nullptr;
    Sprite* m_SpriteWinBgGlow = nullptr;
    Sprite* m_SpriteWinText = nullptr;
    Particle* m_ParticleBg = nullptr;
    Particle* m_ParticleWindLeft = nullptr;
    Particle* m_ParticleWindRight = nullptr;
};

/// What a defeat shows is all in the layout.
class PanelLoseEffect final : public Panel {
public:
    QF_RTTI(PanelLoseEffect, Panel);
};

} // namespace qf
