/*
 * Switches a chest between its closed picture, its opening sprite and its open picture, with a
 * particle glow run separately. The caller runs the timeline from createOpenATL, whose callbacks
 * change the pictures, and calls reset before the chest is used closed again.
 */
#include "game/tower/view/RewardBoxButton.h"

#include "base/Translate.h"
#include "game/common/view/GameActions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "timeline/ActionTimeLine.h"

namespace qf {

bool RewardBoxButton::postAttachedFromXml() {
    m_Picture0 = bind<Picture>("m_Picture0");
    m_Picture1 = bind<Picture>("m_Picture1");
    m_Sprite = bind<Sprite>("m_Sprite");
    m_Particle = bind<Particle>("m_Particle");
    // The chests and the animation show as the layout has them.
    m_Particle->setVisible(false);
    return Button::postAttachedFromXml();
}

// Only the button and its glow change here; an opened chest shown again stays open until reset.
void RewardBoxButton::show(bool visible) {
    setVisible(visible);
    m_Particle->setVisible(visible);
    if (visible)
        m_Particle->start();
    else
        m_Particle->stop();
}

void RewardBoxButton::reset() {
    m_Particle->setVisible(false);
    m_Picture0->setVisible(true);
    m_Picture1->setVisible(false);
    m_Sprite->setVisible(false);
}

std::unique_ptr<TimeLine> RewardBoxButton::createOpenATL() {
    auto opening = std::make_unique<ActionTimeLine>(
        std::make_unique<ActionPlaySprite>(m_Sprite, SpriteMgr::getInstance()->getSpritePath("WorldMap_01"),
                                           ActionPlaySprite::Options{}),
        this, "RewardBoxButton:OpenATL");
    // The start callback leaves only the sprite visible. Stop and abort share one handler, so an
    // interrupted opening cannot leave the sprite on screen.
    opening->setOnStartFun(&RewardBoxButton::onOpenATLStart);
    opening->setOnInternalStop(&RewardBoxButton::onOpenATLInternalStop);
    opening->setOnInternalAbort(&RewardBoxButton::onOpenATLInternalStop);
    return opening;
}

void RewardBoxButton::onOpenATLStart() {
    m_Picture0->setVisible(false);
    m_Picture1->setVisible(false);
    m_Sprite->setVisible(true);
}

void RewardBoxButton::onOpenATLInternalStop() {
    m_Picture0->setVisible(false);
    m_Picture1->setVisible(true);
    m_Sprite->setVisible(false);
    // Hiding the sprite is not relied on to end its playback, so it is stopped as well.
    m_Sprite->stop();
    // The glow stays on the opened chest until the chest is hidden or reset.
}

bool MsgSkyGateRewardBox::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgSkyGateRewardBox::closeModal);
    return true;
}

} // namespace qf
