/*
 * Shows and hides a glow made of a particle effect and two pictures animated by named actions;
 * postAttachedFromXml must have bound all three before play or hide is called.
 */
#include "game/shop/view/Card5StarParticle.h"

#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Picture.h"

namespace qf {

bool Card5StarParticle::postAttachedFromXml() {
    m_Particle = bind<Particle>("m_Particle");
    m_Pic04 = bind<Picture>("m_Pic04");
    m_Pic03 = bind<Picture>("m_Pic03");
    return true;
}

void Card5StarParticle::play() {
    setVisible(true);
    m_Particle->start();
    act::run(act::load(m_Pic03, "animation_chengjiuwc03"));
    act::run(act::load(m_Pic04, "animation_chengjiuwc04"));
}

void Card5StarParticle::hide() {
    setVisible(false);
    m_Particle->stop();
    // play starts these animations without an action id, so they are removed by window.
    ActionMgr::getInstance()->removeActionByWindow(m_Pic03);
    ActionMgr::getInstance()->removeActionByWindow(m_Pic04);
}

} // namespace qf
