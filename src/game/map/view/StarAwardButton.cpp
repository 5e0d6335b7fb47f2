/*
 * Shows a star chest as closed, ready or open, and animates the change from one to the next.
 * `setupUi` stores the new status, settles the picture, and starts `playReady` or `playOpen` if
 * the same chest has just moved on by one status. Both animations end in `settle`, which draws
 * whatever `m_status` holds by then.
 */
#include "game/map/view/StarAwardButton.h"

#include "game/map/view/Effects.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

constexpr float kReadyDelay = 2;

} // namespace

bool StarAwardButton::postAttachedFromXml() {
    m_Picture0 = bind<Picture>("m_Picture0");
    m_Picture1 = bind<Picture>("m_Picture1");
    m_Sprite = bind<Sprite>("m_Sprite");
    m_LblStar = bind<RichLabel>("m_LblStar");
    m_Particle = bind<Particle>("m_Particle");
    m_Particle_01 = bind<Particle>("m_Particle_01");
    m_Sprite->registerEvent(SpriteEvent::STOP, this, &StarAwardButton::settle);
    settle();
    return true;
}

void StarAwardButton::setupUi(int32_t index, int32_t needStars, AWARD_STATUS status, int32_t mapId) {
    const bool isSameChest = mapId == m_mapId && index == m_index && needStars == m_needStars;
    const AWARD_STATUS before = std::exchange(m_status, status);
    // The new status is already stored, so the running animation ends on it: a chest claimed while
    // `playReady` runs is shown open by `settle`.
    if (m_animating && isSameChest)
        return;
    m_index = index;
    m_needStars = needStars;
    m_mapId = mapId;
    m_LblStar->setText(std::to_string(needStars));
    settle();
    if (isSameChest && before == AWARD_STATUS::TooFewStars && status == AWARD_STATUS::Ready)
        playReady();
    else if (isSameChest && before == AWARD_STATUS::Ready && status == AWARD_STATUS::Claimed)
        playOpen();
}

void StarAwardButton::playReady() {
    m_animating = true;
    // `settle` has just lit the steady glow for the ready status; it waits until the animation is
    // over.
    setPlaying(m_Particle, false);
    act::run(act::sequence(act::delay(kReadyDelay), act::call(this, [this] { setPlaying(m_Particle_01, true); }),
                           act::load(m_Picture0), act::call(this, &StarAwardButton::settle)),
             m_readyActionId);
}

void StarAwardButton::playOpen() {
    // If the sprite does not start, no stop event will end the animation, so the open picture is
    // shown at once.
    m_animating = m_Sprite->start(1);
    m_Sprite->setVisible(m_animating);
    m_Picture1->setVisible(!m_animating);
    setPlaying(m_Particle, m_animating);
}

void StarAwardButton::settle() {
    m_animating = false;
    ActionMgr::getInstance()->removeActionById(m_readyActionId);
    // A cancelled animation may have left the closed picture turned.
    m_Picture0->setRotation(0);
    m_Picture0->setVisible(m_status != AWARD_STATUS::Claimed);
    m_Picture1->setVisible(m_status == AWARD_STATUS::Claimed);
    setPlaying(m_Sprite, false);
    setPlaying(m_Particle_01, false);
    setPlaying(m_Particle, m_status == AWARD_STATUS::Ready);
}

} // namespace qf
