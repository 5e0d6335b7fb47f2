/*
 * Builds the small actions and window changes that the battle's animations are put together from.
 * The builders hand their action to the caller to run, and several give null where there is
 * nothing to play, which atKey and withId accept. The window helpers act at once instead, and
 * showChoiceMark also starts the mark's animation itself.
 */
#include "game/combat/view/CombatEffects.h"

#include "base/math/UiMath.h"
#include "game/common/model/SkillConfig.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Panel.h"

namespace qf::fx {
namespace {

constexpr Vector3 kChosenMarkPosition{-15, -15, 0};

// The old animation goes first, so a repeated refresh neither stacks a second one nor starts from
// where the last had moved the mark. Under a hidden holder it is just stopped.
void showChosenMark(const Panel& holder) {
    IWindow* mark = holder.getChildByIndex(0);
    ActionMgr::getInstance()->removeActionByWindow(mark);
    if (mark && holder.isVisible()) {
        mark->setPosition(kChosenMarkPosition);
        act::run(act::load(mark));
    }
}

} // namespace

ActionPtr sprite(IWindow* window, std::string_view name, const ActionPlaySprite::Options& options) {
    return std::make_unique<ActionPlaySprite>(window, SpriteMgr::getInstance()->getSpritePath(name), options);
}

ActionPtr spriteOver(IWindow* window, const std::string& file) {
    if (file.empty())
        return nullptr;
    return std::make_unique<ActionPlaySprite>(window, file, ActionPlaySprite::Options{.isOnTop = true});
}

ActionPtr playOnce(Sprite* sprite) {
    return act::play(sprite, 1);
}

ActionPtr skillSound(std::string_view name) {
    return name.empty() ? nullptr : act::sound(SkillConfig::getSkillSound(name));
}

ActionPtr moveOnto(IWindow* window, const IWindow* target, float seconds) {
    if (!target)
        return nullptr;
    // From centre to centre: a window at (100, 50) and a target at (300, 200) give a way of (200,
    // 150).
    const Vector3 way =
        CoordinateUtil::getScreenPositionCenter(target) - CoordinateUtil::getScreenPositionCenter(window);
    return act::moveBy(window, way, seconds);
}

ActionPtr atKey(ActionPtr lead, std::string_view key, ActionPtr followUp) {
    // With one of them missing the other plays alone; with both missing the result is null.
    if (!lead || !followUp)
        return lead ? std::move(lead) : std::move(followUp);
    // The trigger watches `lead` through a plain pointer, so it has to be made before `lead` is
    // moved away, and both go into one action.
    auto trigger = std::make_unique<ActionByKey>(lead.get(), key, std::move(followUp));
    return act::combine(std::move(lead), std::move(trigger));
}

ActionPtr withId(ActionId id, ActionPtr action) {
    if (action)
        action->setId(id);
    return action;
}

void raiseInto(IWindow* window, IWindow* layer) {
    // Read before the detach, since a position is relative to the parent and the parent is about
    // to change.
    const Vector3 position = CoordinateUtil::getScreenPosition(window);
    detach(window);
    layer->addChild(window);
    CoordinateUtil::setScreenPosition(window, position);
}

void detach(IWindow* window) {
    if (IWindow* parent = window->getParent())
        parent->detachChild(window);
}

void setDepth(IWindow* window, float z) {
    window->setPosition(window->getPosition().x, window->getPosition().y, z);
}

void resetPulse(IWindow* window) {
    if (window) {
        window->setScale(1);
        window->setColorScale(UiMath::VEC4_ONE);
    }
}

void copyPose(IWindow* window, const IWindow& sample) {
    window->setRotation(sample.getRotation());
    window->setScale(sample.getScale());
    window->setColorScale(sample.getColorScale());
}

void showChoiceMark(IWindow* button, int32_t marks) {
    Panel* flag = button ? button->find<Panel>("m_PanelFlag") : nullptr;
    if (!flag)
        return;
    flag->setVisible(marks & CHOICE_MARK_SHOWN);
    // Panels among the children follow the chosen bit and sprites the offered one: marks of 5 show
    // the flag and run its sprites, but hide its panels.
    for (IWindow* child : flag->getChildren()) {
        if (auto* chosen = dynamic_cast<Panel*>(child)) {
            chosen->setVisible(marks & CHOICE_MARK_CHOSEN);
            showChosenMark(*chosen);
        } else if (auto* offered = dynamic_cast<Sprite*>(child)) {
            offered->setVisible(marks & CHOICE_MARK_OFFERED);
            offered->isVisible() ? offered->start() : offered->stop();
        }
    }
}

} // namespace qf::fx
