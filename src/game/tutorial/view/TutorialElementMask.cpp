/*
 * Plays one tutorial step that masks the screen around a target window and points an animated hand
 * at it. Playing looks the target up, shows the mask through MaskMgr, places the hand and, for a
 * mask on the modal layer, starts a watch. A tap, a call to end and a failed watch all lead to
 * finish, which tears everything down before it reports the end.
 */
#include "game/tutorial/view/TutorialElementMask.h"

#include "base/Log.h"
#include "game/common/view/Guards.h"
#include "game/tutorial/model/TutorialWindowPath.h"
#include "game/tutorial/view/MaskMgr.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/style/PieceInfo.h"

#include <array>

namespace qf {
namespace {

/// Where the hand of each arrow type stands by the hole, and how it moves.
struct HandPlacement {
    Vector3 fixedOffset;
    Vector3 shareOfHole;
    const char* action;
};

// Indexed by the numeric value of ARROW_TYPE, so the order must follow that enum. A null action
// marks a type that has no hand.
constexpr std::array<HandPlacement, 5> kHands{{
    {{0, 0, 0}, {0, 0, 0}, nullptr},
    {{7, 30, 0}, {0, 0.3f, 0}, "animation_arrow_up"},
    {{-6, -70, 0}, {0, -0.3f, 0}, "animation_arrow_down"},
    {{30, 8, 0}, {0.3f, 0, 0}, "animation_arrow_left"},
    {{-70, 7, 0}, {-0.3f, 0, 0}, "animation_arrow_right"},
}};

const HandPlacement* findHand(TutorialMaskData::ARROW_TYPE arrow) {
    const auto index = static_cast<size_t>(arrow);
    return index < kHands.size() && kHands[index].action ? &kHands[index] : nullptr;
}

} // namespace

TutorialElementMask::TutorialElementMask() : m_actionId(ActionMgr::genId()) {}

TutorialElementMask::TutorialElementMask(const TutorialMaskData& data)
    : TutorialMaskData(data), m_actionId(ActionMgr::genId()) {}

// With the id shared, removeHand on either object also cancels a hand action started by the other.
TutorialElementMask::TutorialElementMask(const TutorialElementMask& other)
    : ITutorialElement(other), TutorialMaskData(other), m_actionId(other.m_actionId) {}

TutorialElementMask::~TutorialElementMask() {
    removeHand();
}

std::unique_ptr<ITutorialElement> TutorialElementMask::clone() const {
    return std::make_unique<TutorialElementMask>(*this);
}

Picture* TutorialElementMask::getHand() const {
    return m_hand.get();
}

// Without useAbsPos the path names the target itself, and an empty path gives null. With it the
// path names an area, and the target is whatever window lies under position there.
IWindow* TutorialElementMask::getTargetWindow() const {
    if (!useAbsPos)
        return controlPath.empty() ? nullptr : findTutorialWindowModalFirst(controlPath);
    IWindow* area = findTutorialWindowScreenFirst(controlPath);
    return area ? area->findWindowUnderPoint(position) : nullptr;
}

bool TutorialElementMask::internalPlay() {
    IWindow* target = getTargetWindow();
    if (!target) {
        if (useAbsPos)
            logError("Can not find window, path=%s, x=%d, y=%d", controlPath.c_str(), static_cast<int>(position.x),
                     static_cast<int>(position.y));
        else
            logError("Can not find window, path = %s", controlPath.c_str());
        return false;
    }

    MaskMgr& masks = *MaskMgr::getInstance();
    masks.reset();
    masks.registerEvent(MaskMgrEvent::MASK_CLICK, this, &TutorialElementMask::onMaskClicked);

    const Vector3 centre = CoordinateUtil::getScreenPositionCenter(target);
    // One non-zero component is enough for size to be taken whole: (120, 0, 0) is used as it
    // stands, and only (0, 0, 0) falls back to the target's size.
    const bool hasSize = size.x != 0 || size.y != 0 || size.z != 0;
    const Vector3 holeSize = hasSize ? size : target->getSize();
    logDebug("target from outside id=%s, class=%s", target->getId().c_str(), target->getRtti()->getClsName());
    masks.showMask(target, holeSize, offset, type);
    playArrow(centre, holeSize, offset);
    // A mask that is not a modal window gets no watch, since onWatchTick would end its step at the
    // first tick.
    if (UiSystem::getInstance()->isModalWindowShowing(masks.getCurrentMask()))
        m_watch = everySecond({this, &TutorialElementMask::onWatchTick});
    return true;
}

void TutorialElementMask::onWatchTick() {
    const IMask* mask = MaskMgr::getInstance()->getCurrentMask();
    if (mask && UiSystem::getInstance()->isModalWindowShowing(mask))
        return;
    logInfo("the mask over %s was taken away with its box: the step is passed over", controlPath.c_str());
    finish();
}

// With the animation_arrow_up entry, centre (400, 300), hole 100 by 50 and hand 60 by 80, x is 400
// - 30 + 7 = 377 and y is 300 - 40 + 30 + 15 = 305.
Vector3 TutorialElementMask::getHandPosition(ARROW_TYPE arrow, const Vector3& centre, const Vector3& holeSize,
                                             const Vector3& handSize) {
    const HandPlacement* hand = findHand(arrow);
    if (!hand)
        return centre;
    return centre - handSize / 2 + hand->fixedOffset + holeSize * hand->shareOfHole;
}

void TutorialElementMask::playArrow(const Vector3& centre, const Vector3& holeSize, const Vector3& handOffset) {
    const HandPlacement* placement = findHand(arrowType);
    if (!placement)
        return;
    removeHand();

    Screen* layer = UiSystem::getInstance()->getParticleScreen();
    auto* hand = layer->createChild<Picture>();
    hand->setTouchable(false);
    hand->setPieceInfo(kHandPiece);
    // The size has to be set before the position, which is worked out from half of it.
    if (const PieceInfo* piece = hand->getPieceInfo())
        hand->setSize(piece->getSize());
    // The centre is in screen coordinates and a child's position is relative to its layer, hence
    // the subtraction.
    hand->setPosition(getHandPosition(arrowType, centre, holeSize, hand->getSize()) - layer->getPosition() +
                      handOffset);
    hand->setVisible(false);
    m_hand = hand;
    act::run(act::sequence(act::show(hand), act::load(hand, placement->action)), m_actionId);
}

void TutorialElementMask::stop() {
    ITutorialElement::stop();
    m_watch.release();
    removeHand();
    stopListening();
}

void TutorialElementMask::onMaskClicked(MaskMgrEvent& /*event*/) {
    finish();
}

void TutorialElementMask::end() {
    finish();
}

// The notification comes last because it can start the next step at once; clearing the mask after
// it could take away the mask of that step.
void TutorialElementMask::finish() {
    m_watch.release();
    removeHand();
    MaskMgr::getInstance()->clearMask();
    stopListening();
    notifyEnd();
}

// Can be called with no hand on show: the checks skip the removal. The action goes first because
// it works on the hand.
void TutorialElementMask::removeHand() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    if (Picture* hand = m_hand.get(); hand && hand->getParent())
        hand->getParent()->removeChild(hand);
    m_hand = nullptr;
}

void TutorialElementMask::stopListening() {
    MaskMgr::getInstance()->unregisterEvent(MaskMgrEvent::MASK_CLICK, this, &TutorialElementMask::onMaskClicked);
}

} // namespace qf
