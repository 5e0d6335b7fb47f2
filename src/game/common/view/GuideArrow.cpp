// The hand that points at a function which has just opened.

#include "game/common/model/FunctionLockConfig.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Picture.h"
#include "loader/TextureProviderMgr.h"

#include <numbers>

namespace qf {
namespace {

constexpr Vector3 kArrowSize{100, 100, 0};
constexpr Vector3 kRingPosition{-100, -100, 0};
constexpr Vector3 kHandSize{123, 136, 0};
constexpr Vector3 kHandPosition{26, -61, 0};
constexpr const char* kHandAction = "animation_arrow_hand";

// The ring takes no touch, so it does not block what lies beneath it. It starts only if its sprite
// data could be set; otherwise the arrow is left with the hand alone.
void addRing(Picture& arrow) {
    auto* ring = arrow.createChild<Sprite>();
    ring->setWindowState(WINDOW_STATE_NO_TOUCH | WINDOW_STATE_AUTO_SIZE, true);
    ring->setPosition(kRingPosition);
    const std::string file = SpriteMgr::getInstance()->getSpritePath("xsyd_ring");
    if (ring->setSpriteData(file, TextureProviderMgr::getTextureProviderBySpriteDataFile(file, "sprite_texture")))
        ring->start(Sprite::kForever);
}

void addHand(Picture& arrow, ActionId actionId) {
    auto* hand = arrow.createChild<Picture>();
    hand->setTouchable(false);
    hand->setPieceInfo("guide_hand");
    hand->setSize(kHandSize);
    hand->setPosition(kHandPosition);
    // The two runs add up where the action file moves the hand by steps.
    ActionMgr::getInstance()->runWindowAction(hand, kHandAction);
    // This run carries the id by which removeArrow stops it.
    ActionMgr::getInstance()->runWindowAction(hand, kHandAction, actionId);
}

} // namespace

// Removes the arrow held by the handle first, so repeated calls with the same handle and id leave
// one arrow and not a pile. The new arrow belongs to the parent, and the handle only refers to it.
// Without a configuration for the function the arrow is still made, but keeps its default position
// and rotation.
void FunctionLockConfig::playArrow(E_FUNCTION_ID id, Handle<Picture>& arrow, uint32_t actionId, IWindow& parent) const {
    removeArrow(arrow, actionId);
    arrow = parent.createChild<Picture>();
    arrow->setTouchable(false);
    arrow->setSize(kArrowSize);
    addRing(*arrow);
    addHand(*arrow, actionId);
    if (const FUNCTIONLOCK_CONFIG_tag* lock = getFunctionCfgById(id)) {
        constexpr int kQuarterTurns = 4;
        arrow->setPosition(lock->ArrowPosX, lock->ArrowPosY, 0);
        // The type counts quarter turns in radians: type 1 gives half of pi, and type 5 gives the
        // same, since 5 % 4 is 1.
        arrow->setRotation(static_cast<float>(lock->ArrowType % kQuarterTurns) * std::numbers::pi_v<float> / 2);
    }
}

// Stops the action before the picture it moves is taken away. Ring and hand are children of the
// arrow and leave the parent with it.
void FunctionLockConfig::removeArrow(Handle<Picture>& arrow, uint32_t actionId) {
    ActionMgr::getInstance()->removeActionById(actionId);
    // The handle may be empty, or its picture already detached. It is emptied in either case, so a
    // second call is harmless.
    if (arrow && arrow->getParent())
        arrow->getParent()->removeChild(arrow.get());
    arrow.reset();
}

} // namespace qf
