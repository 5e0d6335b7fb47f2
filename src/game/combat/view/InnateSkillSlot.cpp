/*
 * Drives the icon, name and sprites of one talent. reset chooses the talent and puts the windows
 * in their resting state; after that the icon can be lit, left with a looping sprite or disabled,
 * and createActiveAct builds the animation of the talent going off. The definition found by reset
 * decides everything: while it is null the slot stays hidden and activeSkillIcon does nothing.
 * bind must come before any of this.
 */
#include "game/combat/view/InnateSkillSlot.h"

#include "base/StringBuilder.h"
#include "game/combat/view/CombatEffects.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

// The index becomes part of the window names: 1 binds m_PicPower1 and m_LblInnateSkill1.
void InnateSkillSlot::bind(IWindow& hero, int index) {
    m_frame = hero.bind<Picture>(formatText("m_PicPower#0", index));
    m_PicIcon = m_frame->bind<Picture>("m_PicIcon");
    m_SpriteRelease = m_frame->bind<Sprite>("m_SpriteRelease");
    m_SpriteRemain = m_frame->bind<Sprite>("m_SpriteRemain");
    m_label = hero.bind<RichLabel>(formatText("m_LblInnateSkill#0", index));
    m_props.addWindow(m_frame);
    m_props.addWindow(m_label);
}

void InnateSkillSlot::reset(int32_t innateId) {
    m_def = SkillConfig::getInstance()->getInnateDef(innateId);
    // Undoes what animations left on the frame and the label. It comes first, so that the settings
    // below are not overwritten by restored values.
    m_props.restoreProps();
    m_frame->setVisible(m_def != nullptr);
    m_SpriteRelease->setVisible(false);
    m_SpriteRemain->setVisible(false);
    m_SpriteRemain->stop();
    m_label->setVisible(false);
    m_label->setText(m_def ? StringUtilEx::getSkillBaseName(m_def->name) : "");
    if (!m_def)
        return;
    const auto margin = static_cast<float>(m_label->getAttributes().getInt("offset_width", 0));
    // The width follows the text just set, plus the layout's offset_width: a text 80 wide with an
    // offset of 12 gives 92.
    m_label->setSize(m_label->getTextSize().x + margin, m_label->getHeight(), 0);
    activeSkillIcon(false);
}

void InnateSkillSlot::activeSkillIcon(bool isActive) {
    if (!m_def)
        return;
    m_PicIcon->setPieceInfo(isActive ? m_def->Pic : m_def->Pic2);
    // Takes back what disable() did to the icon.
    m_PicIcon->setEnabled(true);
    m_frame->setVisible(true);
    // A lit icon is raised within the hero's window, so that its neighbours do not cover the
    // animation.
    if (IWindow* hero = m_frame->getParent(); hero && isActive)
        fx::raiseInto(m_frame, hero);
}

void InnateSkillSlot::playRemain() {
    activeSkillIcon(false);
    m_SpriteRemain->setVisible(true);
    m_SpriteRemain->start(Sprite::kForever);
}

void InnateSkillSlot::disable() {
    m_PicIcon->setEnabled(false);
    m_SpriteRemain->stop();
    m_SpriteRemain->setVisible(false);
}

ActionPtr InnateSkillSlot::createActiveAct() {
    // Runs while the action is built: the slot is back at rest before anything plays.
    m_props.restoreProps();
    m_label->setVisible(false);
    activeSkillIcon(false);

    // `isActive` is copied into the call, which runs long after this method has returned.
    const auto light = [this](bool isActive) { return act::call(m_frame, [=, this] { activeSkillIcon(isActive); }); };
    // The name shows while the label's own action plays and is hidden again afterwards. It starts
    // at the "trigger" key of the frame's animation.
    auto name = act::sequence(act::combine(act::show(m_label), act::load(m_label)), act::show(m_label, false));
    auto flash =
        act::combine(fx::atKey(act::load(m_frame, "animation_tianfu"), "trigger", std::move(name)), light(true));
    // The release sprite plays to its end before the icon lights up, and the icon goes dark after
    // the flash. The sound starts with the sprite.
    return act::combine(act::sequence(fx::playOnce(m_SpriteRelease), std::move(flash), light(false)),
                        act::sound("sound/effect/ingame_talent.mp3"));
}

} // namespace qf
