#pragma once

#include "gui/actions/ActionMgr.h"
#include "gui/core/Panel.h"

namespace qf {

class Particle;
class Picture;

/// The glow around a drawn card of five stars or more, or around one that the tower favours.
class Card5StarParticle final : public Panel {
public:
    QF_RTTI(Card5StarParticle, Panel);

    bool postAttachedFromXml() override;

    void play();
    void hide();

private:
    Particle* m_Particle = nullptr;
    Picture* m_Pic04 = nullptr;
    Picture* m_Pic03 = nullptr;
};

} // namespace qf
