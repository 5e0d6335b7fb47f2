/*
 * Plays the shine as two actions with separate ids: the burst that getAction builds, and the loop
 * of two pictures that the burst starts through onPlayLoopAct. play clears any earlier run before
 * it starts the burst, and stop ends both actions and the sprites.
 */
#include "game/upgrade/view/PanelPlayShineAct.h"

#include "game/common/model/SoundMgr.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/PictureMask.h"

namespace qf {
namespace {

constexpr std::string_view kPopSound = "sound/effect/inherit_success_pop.mp3";

} // namespace

bool PanelPlayShineAct::postAttachedFromXml() {
    m_PanelParticle = bind("m_Panel/m_PanelParticle");
    m_Particle = bind<Particle>("m_Panel/m_PanelParticle/m_Particle");
    m_PicShine0 = bind<Picture>("m_Panel/m_PicShine0");
    m_PicShine1 = bind<Picture>("m_Panel/m_PicShine1");
    m_PicShineUp = bind<Picture>("m_PicShineUp");
    m_PicShineDown = bind<Picture>("m_PicShineDown");
    m_PicMask = bind<Picture>("m_PicMask");
    m_SpriteUp = bind<Sprite>("m_SpriteUp");
    m_SpriteDown = bind<Sprite>("m_SpriteDown");
    m_PicLight = bind<PictureMask>("m_PicLight");
    return true;
}

void PanelPlayShineAct::play() {
    stop();
    act::run(getAction(), m_shineId);
}

void PanelPlayShineAct::stop() {
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(m_shineId);
    // The loop runs under its own id, so removing the burst alone would leave it turning.
    actions.removeActionById(m_loopId);
    for (Sprite* sprite : {m_SpriteUp, m_SpriteDown}) {
        sprite->stop();
        sprite->setVisible(false);
    }
    m_PicMask->setVisible(false);
    // A mask left partly faded would otherwise begin the next show that way.
    m_PicMask->setAlpha(1);
}

ActionPtr PanelPlayShineAct::getAction() {
    auto shine =
        act::combine(act::load(m_PanelParticle), act::load(m_PicShineUp), act::load(m_PicShineDown),
                     act::show(m_PicMask), act::load(m_PicMask), act::call(this, &PanelPlayShineAct::onPlayLoopAct),
                     act::sequence(act::load(this), act::load(m_PicLight)),
                     act::call(this, [] { SoundMgr::getInstance()->playEffect(kPopSound); }));
    // Set here so that the burst carries the id that stop removes, even when code other than play
    // runs it.
    shine->setId(m_shineId);
    // The sprites wait for the burst to start; building the action shows nothing yet.
    shine->registerEvent(ActionEvent::ACTION_STARTED, this, &PanelPlayShineAct::onShineActStartted);
    return shine;
}

void PanelPlayShineAct::onShineActStartted() {
    for (Sprite* sprite : {m_SpriteUp, m_SpriteDown}) {
        sprite->setVisible(true);
        sprite->start(Sprite::kForever);
    }
}

void PanelPlayShineAct::onPlayLoopAct() {
    act::run(act::combine(act::load(m_PicShine0), act::load(m_PicShine1)), m_loopId);
}

} // namespace qf
