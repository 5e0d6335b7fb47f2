/*
 * Binds the windows of the victory panel, plays their entrance and rewinds it. postAttachedFromXml
 * has to run first, because it fills the two window lists, the property cache and the saved mask
 * offset that the other methods depend on. playWinAnim begins with stopWinAnim, so each run starts
 * from the same state, then chains the opening actions to the act built by createEntranceAct. The
 * id kept in m_actionId is the one link to the running animation, and stopWinAnim uses it up.
 */
#include "game/combat/view/PanelWinEffect.h"

#include "base/Translate.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/PictureMask.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// Counted from the start of the entrance, which itself begins only after the opening actions of
// the panel and the mask have ended.
constexpr float kSecondsUntilWingsSpread = 0.32f;

} // namespace

bool PanelWinEffect::postAttachedFromXml() {
    m_PanelWin = bind("m_PanelWin");
    m_PicWinMask = bind("m_PicWinMask");
    m_PicWinTextHd = bind("m_PicWinTextHd");
    m_LblResult = bind<RichLabel>("m_LblResult");
    m_PictureMask = bind<PictureMask>("m_PictureMask");
    m_SpriteWinBgGlow = bind<Sprite>("m_SpriteWinBgGlow");
    m_SpriteWinText = bind<Sprite>("m_SpriteWinText");
    m_ParticleBg = bind<Particle>("m_ParticleBg");
    m_ParticleWindLeft = bind<Particle>("m_ParticleWindLeft");
    m_ParticleWindRight = bind<Particle>("m_ParticleWindRight");

    for (const char* id : {"m_PicBg1", "m_PicBg2", "m_PicBarBg", "m_PicBarBgGlow", "m_PicCenterGlow",
                           "m_PicWindLeftGlow", "m_PicWindRightGlow"})
        m_revealed.push_back(bind(id));
    // Copied before m_PanelWin joins m_revealed. With m_PanelWin in both lists its action would be
    // loaded twice, once in the loop over m_animated and once as the landing that the word waits
    // for.
    m_animated = m_revealed;
    m_animated.insert(m_animated.end(), {bind("m_PanelBgGlow"), bind("m_PicWindLeft"), bind("m_PicWindRight")});
    m_revealed.push_back(m_PanelWin);

    // Every window that gets an act::load in this class has to be in the cache, or stopWinAnim
    // would leave it where its animation had brought it. A window newly animated here needs adding
    // too.
    for (IWindow* window : m_animated)
        m_props.addWindow(window);
    for (IWindow* window : std::array<IWindow*, 5>{this, m_PanelWin, m_PicWinTextHd, m_PictureMask, m_PicWinMask})
        m_props.addWindow(window);
    // Saved by hand, and put back by hand in stopWinAnim, next to what the cache restores.
    m_maskOffset = m_PictureMask->getMaskOffset();
    m_LblResult->setVisible(false);
    return true;
}

void PanelWinEffect::playWinAnim(bool isNeutral) {
    stopWinAnim();
    if (isNeutral)
        m_LblResult->setText(tr("LEGION_COPY_UI_COMBAT_TITLE"));
    m_LblResult->setVisible(isNeutral);
    m_PicWinTextHd->setVisible(!isNeutral);
    m_SpriteWinText->setVisible(!isNeutral);
    // The two loads run side by side, and the entrance starts when both are done. The whole chain
    // has one id, so removing that id ends it at whatever stage it has reached.
    m_actionId = act::run(act::sequence(act::combine(act::load(this), act::load(m_PicWinMask)), createEntranceAct()));
}

ActionPtr PanelWinEffect::createEntranceAct() {
    auto entrance =
        act::combine(act::play(m_SpriteWinBgGlow, Sprite::kForever), act::play(m_ParticleBg),
                     act::sequence(act::delay(kSecondsUntilWingsSpread),
                                   act::combine(act::play(m_ParticleWindLeft), act::play(m_ParticleWindRight))));
    // These are the windows that stopWinAnim hid, so without this step their own actions would run
    // unseen.
    for (IWindow* window : m_revealed)
        entrance->addAction(act::show(window));
    for (IWindow* window : m_animated)
        entrance->addAction(act::load(window));

    ActionPtr landing = act::load(m_PanelWin);
    // The plain pointer is taken before the move, since landing is empty afterwards. The entrance
    // then owns both the landing and the ActionByKey that watches it, which keeps the two
    // together. The word starts on the landing's "hit" key and not after a fixed delay, so a
    // change to the landing's timing carries the word along with it.
    IAction* watched = landing.get();
    entrance->addAction(std::move(landing));
    entrance->addAction(std::make_unique<ActionByKey>(
        watched, "hit",
        act::sequence(act::combine(act::play(m_SpriteWinText, 1), act::load(m_PicWinTextHd)),
                      act::load(m_PictureMask))));
    return entrance;
}

void PanelWinEffect::stopWinAnim() {
    // The exchange leaves kNoAction behind, so a second stop does not name an action that is
    // already gone. The action is removed before the properties are restored, or it could go on
    // changing the windows afterwards.
    ActionMgr::getInstance()->removeActionById(std::exchange(m_actionId, kNoAction));
    m_props.restoreProps();
    // Done after restoreProps, so that these end up hidden whatever the cache has put back.
    for (IWindow* window : m_revealed)
        window->setVisible(false);
    for (Particle* particle : {m_ParticleBg, m_ParticleWindLeft, m_ParticleWindRight})
        particle->stop();
    m_SpriteWinBgGlow->stop();
    m_SpriteWinText->stop();
    m_PictureMask->setMaskOffset(m_maskOffset);
}

} // namespace qf
