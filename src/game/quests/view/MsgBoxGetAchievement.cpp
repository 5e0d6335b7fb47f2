/*
 * Shows one completed achievement as a modal box with a title, an icon and light effects. A
 * request only joins the queue of boxes; when its turn comes, doShow fills the controls, shows the
 * box and starts the opening animation. A touch swaps that for the closing animation, whose last
 * step closes the box. Both animations run under m_actionId and start from the properties kept in
 * m_props, so each first removes the running one and restores those properties.
 */
#include "game/quests/view/MsgBoxGetAchievement.h"

#include "base/StringBuilder.h"
#include "game/common/view/GameActions.h"
#include "game/quests/model/AchieveConfig.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxGetAchievement::postAttachedFromXml() {
    m_actionId = ActionMgr::genId();
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_ParticleLight = bind<Particle>("m_ParticleLight");
    bindEach(m_PicEffect, "m_PicEffect#0", 0);
    bindEach(m_SpriteEffect, "m_SpriteEffect#0", 0);
    // The light and the pictures are recorded as the layout made them. The box itself is recorded
    // later, in doShow, once it has its place on the screen.
    m_props.addWindow(m_ParticleLight);
    for (Picture* effect : m_PicEffect)
        m_props.addWindow(effect);
    return true;
}

void MsgBoxGetAchievement::setupUi(int32_t achieveId) {
    // An achievement that the table lacks has nothing to show: no toast at all, rather than the last one's.
    if (!AchieveConfig::getInstance()->getAchieveInfoById(achieveId))
        return;
    // The callback holds the id by value and fills the controls only when it is called, so several
    // completions can wait for this one box without overwriting each other's text.
    MsgboxMgr::getInstance()->pushMsgbox(BoxType::Achievement, *this, [this, achieveId] { return doShow(achieveId); });
}

bool MsgBoxGetAchievement::updateUi(int32_t achieveId) {
    const AchieveConfig& table = *AchieveConfig::getInstance();
    const AchieveConfig::ACHIEVE_DATA_tag* achievement = table.getAchieveInfoById(achieveId);
    if (!achievement)
        return false;
    m_LblTitle->setText(formatText(achievement->m_sDesc, achievement->m_iTargetNum));
    if (const AchieveConfig::ACHIEVE_SERIES_tag* series = table.getAchieveSeriesById(achievement->m_iSeries))
        m_PicIcon->setPieceInfo(series->m_sIcon);
    return true;
}

bool MsgBoxGetAchievement::doShow(int32_t achieveId) {
    if (!updateUi(achieveId))
        return false;
    showModal();
    // Where the modal layer put it: the animations start from there. The first record stays.
    m_props.addWindow(this);
    playShowAction();
    return isShowing();
}

// Both callers remove the running action first; otherwise it would go on changing the properties
// that are restored here.
void MsgBoxGetAchievement::resetEffects() {
    m_props.restoreProps();
    m_ParticleLight->stop();
    m_ParticleLight->setVisible(true);
    for (Sprite* sprite : m_SpriteEffect)
        sprite->stop();
}

void MsgBoxGetAchievement::playShowAction() {
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(m_actionId);
    resetEffects();
    auto group = act::combine(act::load(this));
    for (Picture* effect : m_PicEffect)
        group->addAction(act::load(effect));
    group->addAction(std::make_unique<ActionPlaySound>(kSound));
    act::run(std::move(group), m_actionId);
    m_ParticleLight->start();
    for (Sprite* sprite : m_SpriteEffect)
        sprite->start(Sprite::kForever);
}

void MsgBoxGetAchievement::playCloseAction() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    resetEffects();
    m_ParticleLight->setVisible(false);
    // closeModal is a step of the sequence, so the box stays up until its closing animation has
    // ended. As the sequence runs under m_actionId, a further touch starts the closing again
    // instead of adding a second one.
    act::run(act::sequence(act::load(this, kCloseAction), act::call(this, &MsgBoxGetAchievement::closeModal)),
             m_actionId);
}

void MsgBoxGetAchievement::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    playCloseAction();
}

} // namespace qf
