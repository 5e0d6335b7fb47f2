/*
 * Two actions that each play one sprite of the gem draw to its end. The first update starts the
 * sprite and its listeners, later ones wait, and the sprite's STOP handler sets m_finished, upon
 * which the next update ends the action. Together m_pending and m_finished tell the destructors
 * whether a sprite was cut off midway. Without a sprite, the action ends at its next update.
 */
#include "game/shop/view/GemDrawActions.h"

#include "game/common/model/SoundMgr.h"
#include "game/gem/model/GemConfig.h"
#include "gui/animation/Sprite.h"
#include "gui/core/UiSystem.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

constexpr std::array<const char*, 5> kFigureSounds = {
    "sound/effect/gem_draw_from_01.mp3", "sound/effect/gem_draw_from_02.mp3", "sound/effect/gem_draw_from_03.mp3",
    "sound/effect/gem_draw_from_04.mp3", "sound/effect/gem_draw_from_05.mp3"};
constexpr char kStartSound[] = "sound/effect/gem_draw_start.mp3";
constexpr float kSecondsToTheBoom = 0.6F;

// The place among the parent's children, counted from 0, or -1 without a parent.
int indexInParent(const IWindow& window) {
    const IWindow* parent = window.getParent();
    if (!parent)
        return -1;
    const auto& siblings = parent->getChildren();
    const auto found = std::ranges::find(siblings, &window);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void replay(Sprite& sprite) {
    sprite.restart(Sprite::kLoopsOfFile);
    sprite.setVisible(true);
}

/// A run that the action began and that has not ended goes with the action.
void endUnfinished(Sprite* sprite, bool hasBegun, bool hasEnded) {
    if (!sprite || !hasBegun || hasEnded)
        return;
    sprite->stop();
    sprite->setVisible(false);
}

} // namespace

ActionEffectLight::ActionEffectLight(Sprite* sprite) : m_sprite(sprite) {}

ActionEffectLight::~ActionEffectLight() {
    endUnfinished(m_sprite.get(), !m_pending, m_finished);
}

void ActionEffectLight::update(float /*dt*/) {
    Sprite* sprite = m_sprite.get();
    if (m_finished || !sprite) {
        stop();
        return;
    }
    if (!m_pending)
        return;
    m_pending = false;
    replay(*sprite);
    m_sprites.listen(*sprite, SpriteEvent::STOP, &ActionEffectLight::onSpriteStop);
    // The sprite's place in its parent picks the sound: the third child has index 2 and plays
    // gem_draw_from_03.mp3. A place beyond the five sounds plays none, so reordering the layout
    // changes the sounds.
    const int figure = indexInParent(*sprite);
    if (figure >= 0 && figure < std::ssize(kFigureSounds))
        SoundMgr::getInstance()->playEffect(kFigureSounds[static_cast<size_t>(figure)]);
}

void ActionEffectLight::onSpriteStop() {
    if (Sprite* sprite = m_sprite.get())
        sprite->setVisible(false);
    m_sprites.clear();
    m_finished = true;
}

ActionEffectDraw::ActionEffectDraw(Sprite* sprite, int index, int star)
    : m_sprite(sprite), m_index(index), m_star(star) {}

ActionEffectDraw::~ActionEffectDraw() {
    endUnfinished(m_sprite.get(), !m_pending, m_finished);
}

void ActionEffectDraw::update(float /*dt*/) {
    Sprite* sprite = m_sprite.get();
    if (m_finished || !sprite) {
        stop();
        return;
    }
    if (!m_pending)
        return;
    m_pending = false;
    replay(*sprite);
    m_keys.listen(*sprite, SpriteEvent::ANIMATION_KEY, &ActionEffectDraw::onSpriteKey);
    m_stops.listen(*sprite, SpriteEvent::STOP, &ActionEffectDraw::onSpriteStop);
    // Below one star the sprite plays without either sound.
    if (m_star >= 1) {
        SoundMgr::getInstance()->playEffect(kStartSound);
        UiSystem::getInstance()->scheduleUpdate(kSecondsToTheBoom, this, &ActionEffectDraw::onBoomGem, 1);
    }
}

void ActionEffectDraw::onSpriteKey() {
    // Cleared first, so that later keys of the same run raise nothing.
    m_keys.clear();
    raise(ActionEvent::ACTION_KEY, std::to_string(m_index));
}

void ActionEffectDraw::onSpriteStop() {
    m_keys.clear();
    m_stops.clear();
    if (Sprite* sprite = m_sprite.get())
        sprite->setVisible(false);
    // The action itself ends at the next update, not inside the sprite's event.
    m_finished = true;
}

void ActionEffectDraw::onBoomGem() {
    // The top star has a sound of its own; the lower ones share the other.
    SoundMgr::getInstance()->playEffect(m_star == GemConfig::kMaxStar ? "sound/effect/gem_draw_5_star.mp3"
                                                                      : "sound/effect/gem_draw_1_4_star.mp3");
}

} // namespace qf
