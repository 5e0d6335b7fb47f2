/*
 * Runs one tutorial step at a time on a single panel. setupUi() copies the step and readies the
 * mask, texts and skip button; show() then attaches the panel and listens to the target, so it
 * needs the state that setupUi() left. A tap on the target, a tap on the panel or the last
 * automatic tick leads to notifyEnd(), which closes and empties the panel before it calls the
 * listener. The skip button instead ends the tutorial through TutorialMgr. The hole is kept
 * relative to the mask and converted wherever another space is needed.
 */
#include "game/tutorial/view/PanelTutorial.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/tutorial/model/TutorialWindowPath.h"
#include "game/tutorial/view/MaskRect.h"
#include "game/tutorial/view/PanelBubble.h"
#include "game/tutorial/view/TargetClick.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

#include <numbers>

namespace qf {
namespace {

constexpr std::string_view kSkipText = "skip_tutorial";
constexpr std::string_view kSkipCountText = "skip_tutorial (#0)";

bool isZero(const Vector3& size) {
    return size == Vector3{};
}

// The step gives its arrow's rotation in whole degrees, while setRotation() is given radians: 90
// becomes about 1.571.
float toRadians(int degrees) {
    constexpr float kHalfTurn = 180;
    return static_cast<float>(degrees) * std::numbers::pi_v<float> / kHalfTurn;
}

} // namespace

PanelTutorial::PanelTutorial() : m_handActionId(ActionMgr::genId()) {}

PanelTutorial::~PanelTutorial() {
    ActionMgr::getInstance()->removeActionById(m_handActionId);
}

bool PanelTutorial::postAttachedFromXml() {
    m_LblCenterText = bind<RichLabel>("m_LblCenterText");
    m_PanelBubble = bind<PanelBubble>("m_PanelBubble");
    m_PicMask = bind<Picture>("m_PicMask");
    m_PanelIndicate = bind<Panel>("m_PanelIndicate");
    m_PicHand = m_PanelIndicate->bind<Picture>("m_PicHand");
    m_SpriteRing = m_PanelIndicate->bind<Sprite>("m_SpriteRing");
    for (auto [group, id] : {std::pair{&m_skipLeft, "m_PanelSkipLeft"}, std::pair{&m_skipRight, "m_PanelSkipRight"}}) {
        const std::string path(id);
        group->panel = bind<Panel>(path);
        group->count = bind<RichLabel>(path + "/m_RLCountDown");
        group->button = bindButton(path + "/m_BtnSkip", &PanelTutorial::onBtnSkip);
    }
    m_RLTips = bind<RichLabel>("m_RLTips");
    m_speakers.bind(*bind<Panel>("m_PanelNormalContent"), *m_RLTips);
    // Kept so that close() can put the hand back where the layout had it, whatever its animation
    // did.
    m_handPosition = m_PicHand->getPosition();

    m_mask = addChild(std::make_unique<MaskRect>(), 0);
    CoordinateUtil::centerWindow(m_mask);
    CoordinateUtil::centerWindow(this);
    // Needs the mask and all the bindings above, since emptying the panel already touches them.
    setupUi(nullptr);
    resetSkipBtn();
    return true;
}

// Preparing a step

void PanelTutorial::setupUi(const Conversation* conversation) {
    // The panel works on its own copy, because ticks and touches read the step long after this
    // call. A null step leaves no copy and no countdown.
    m_conversation.reset();
    m_autoContinue = 0;
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &PanelTutorial::onAutoContinueTick);
    if (conversation) {
        m_conversation = std::make_unique<Conversation>(*conversation);
        // The number of ticks is also the number of seconds: 15 for the dialog box, 6 for the
        // other kinds. setupMask() cancels the countdown again if it finds a target.
        m_autoContinue =
            conversation->dialogType == DIALOG_TYPE::Normal ? kDialogAutoContinueTicks : kOtherAutoContinueTicks;
        ui.scheduleUpdate(kTickSeconds, this, &PanelTutorial::onAutoContinueTick, m_autoContinue);
    }
    const Conversation* kept = m_conversation.get();
    m_speakers.show(kept, m_typing);
    // Comes after the speakers, whose shades it hides when there is no target, and before the
    // centre text and skip button, which depend on the hole and on m_hasTarget.
    setupMask(kept);
    setupBubble(kept);
    setupCenterText(kept, m_holeCenter + m_mask->getPosition(), m_holeSize);
    setupSkipBtn(kept);
}

void PanelTutorial::setupMask(const Conversation* conversation) {
    m_holeCenter = {};
    m_holeSize = {};
    // A tip at a fixed place needs no target. Its position is the centre of the text: at (500,
    // 300) with size (200, 100) the label's corner goes to (400, 250).
    if (conversation && conversation->dialogType == DIALOG_TYPE::None && conversation->type == CONVERSATION_TYPE::Tip &&
        conversation->useAbsPos) {
        const Vector3 size{conversation->size.x, conversation->size.y, 0};
        m_RLTips->setSize(size);
        m_RLTips->setPosition(conversation->position - size / 2);
        showWithoutTarget();
        // Has to follow showWithoutTarget(), which makes this picture visible.
        m_PicMask->setVisible(false);
        return;
    }
    IWindow* target = getTargetWindow(conversation);
    if (!target) {
        showWithoutTarget();
        return;
    }
    m_mask->setSize(CoordinateUtil::getDeviceSizeInDesignSpace());
    // The mask gets its size and place before the hole is worked out, because the hole's centre is
    // measured from the mask's position.
    CoordinateUtil::centerWindow(m_mask);
    m_mask->setVisible(true);
    m_PanelIndicate->setVisible(true);
    m_PicMask->setVisible(false);
    m_hasTarget = true;
    // A step with a target waits for the player, so the countdown begun in setupUi() stops here.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelTutorial::onAutoContinueTick);

    Vector3 size = conversation->size;
    const Vector3 center =
        conversation->useAbsPos ? conversation->position : CoordinateUtil::getScreenPositionCenter(target);
    // A size given by the step wins; an all-zero one means that the hole takes the target's own
    // size.
    if (isZero(size))
        size = target->getSize();
    // With the target's centre at (600, 400) and the mask at (-100, 0), the hole's centre is (700,
    // 400) within the mask. setupUi() adds the mask's position back for the centre text.
    m_holeCenter = center - m_mask->getPosition();
    m_holeSize = size;

    m_SpriteRing->start(Sprite::kForever);
    m_PanelIndicate->setRotation(toRadians(conversation->arrowRotation));
    m_PicHand->setVisible(false);
    // The id is reused for each step, so the former step's hand must stop before a new one runs
    // under it.
    ActionMgr::getInstance()->removeActionById(m_handActionId);
    // The hand shows with its animation's first frame: a hand whose animation does not load stays hidden.
    if (ActionPtr hand = ActionParser::getInstance()->loadFromWindow(m_PicHand, m_handActionId)) {
        hand->registerEvent(ActionEvent::ACTION_UPDATE, this, &PanelTutorial::onHandActionUpdate);
        ActionMgr::getInstance()->runAction(std::move(hand));
    }
    m_mask->setMask(m_holeCenter, m_holeSize);
}

void PanelTutorial::showWithoutTarget() {
    m_mask->setVisible(false);
    m_PanelIndicate->setVisible(false);
    m_PicMask->setVisible(true);
    m_speakers.hideShades();
    m_hasTarget = false;
}

void PanelTutorial::onHandActionUpdate(ActionEvent& event) {
    // Needed for the first update only, so the handler takes itself off the action.
    if (auto* action = event.getSender<IAction>())
        action->unregisterEvent(ActionEvent::ACTION_UPDATE, this, &PanelTutorial::onHandActionUpdate);
    m_PicHand->setVisible(true);
}

void PanelTutorial::setupBubble(const Conversation* conversation) {
    m_PanelBubble->setVisible(false);
    // This range test relies on the bubble shapes standing together in the enum, from BubbleDown
    // to BubbleLeft.
    if (!conversation || conversation->dialogType < DIALOG_TYPE::BubbleDown ||
        conversation->dialogType > DIALOG_TYPE::BubbleLeft)
        return;
    m_PanelBubble->setVisible(true);
    if (RichLabel* label = m_PanelBubble->setText(conversation->text, conversation->dialogType))
        m_typing.typeOut(*label);
}

void PanelTutorial::setupCenterText(const Conversation* conversation, const Vector3& center, const Vector3& size) {
    m_LblCenterText->setVisible(false);
    if (!conversation || conversation->dialogType != DIALOG_TYPE::CenterText)
        return;
    m_LblCenterText->setVisible(true);
    m_LblCenterText->setPosition(center - size / 2);
    m_LblCenterText->setSize(size);
    m_typing.stop();
    // typeOut() receives just the label, so the words must be in it beforehand.
    m_LblCenterText->setText(conversation->text);
    m_typing.typeOut(*m_LblCenterText);
}

// The skip button

void PanelTutorial::resetSkipBtn() {
    // Stops the ticks as well as hiding both groups, so that an old countdown can't wake the
    // button of a later step.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelTutorial::onSkipTick);
    m_skipCount = 0;
    for (SkipGroup* group : {&m_skipLeft, &m_skipRight}) {
        group->panel->setVisible(false);
        group->count->setEnabled(false);
        group->button->setEnabled(false);
    }
}

void PanelTutorial::setupSkipBtn(const Conversation* conversation) {
    resetSkipBtn();
    // The button is offered only while a target is awaited; other steps go on by a tap or by
    // themselves.
    if (!conversation || !m_hasTarget)
        return;
    m_skipCount = kSkipCountdownTicks;
    UiSystem::getInstance()->scheduleUpdate(kTickSeconds, this, &PanelTutorial::onSkipTick, kSkipCountdownTicks);
    SkipGroup& group = shownSkipGroup();
    group.panel->setVisible(true);
    group.count->setText(tr(kSkipCountText, m_skipCount));
}

PanelTutorial::SkipGroup& PanelTutorial::shownSkipGroup() {
    // Left steps use the left group, and everything else, even no step, the right one. The setup
    // and the ticks both choose here, so they work on the same group throughout a step.
    const bool left = m_conversation && m_conversation->type == CONVERSATION_TYPE::Left;
    return left ? m_skipLeft : m_skipRight;
}

void PanelTutorial::onSkipTick(SystemEvent& /*event*/) {
    SkipGroup& group = shownSkipGroup();
    // The setup shows 5, the first four ticks show 4 to 1, and the fifth reaches 0 and enables the
    // button.
    if (--m_skipCount > 0) {
        group.count->setText(tr(kSkipCountText, m_skipCount));
        return;
    }
    m_skipCount = 0;
    group.count->setText(tr(kSkipText));
    group.count->setEnabled(true);
    group.button->setEnabled(true);
}

void PanelTutorial::onBtnSkip() {
    // Cleared so that the release of this same touch doesn't end the step too.
    m_endOnRelease = false;
    resetSkipBtn();
    TutorialMgr::getInstance()->end();
}

// Showing and ending

void PanelTutorial::show(Callback<PanelTutorialEvent&> onEnd) {
    UiSystem& ui = *UiSystem::getInstance();
    IWindow* target = m_hasTarget ? getTargetWindow(m_conversation.get()) : nullptr;
    // The panel joins the current screen if the target is outside the modal layer. For a target
    // inside that layer, for none, or without a current screen, it becomes a modal window itself.
    if (target && CoordinateUtil::getTopWindow(target) != ui.getModalScreen() && ui.getCurrentScreen()) {
        ui.getCurrentScreen()->addChild(this);
        CoordinateUtil::centerWindow(this);
    } else {
        ui.showModalWindow(this, MODAL_PLAIN);
    }
    if (target) {
        // Done only now, because the mask's screen position depends on where the panel was just
        // attached. A hole centred at (700, 400) puts an indicator of 100 by 100 at (650, 350).
        const Vector3 holeOnScreen = CoordinateUtil::getScreenPosition(m_mask) + m_holeCenter;
        CoordinateUtil::setScreenPosition(m_PanelIndicate, holeOnScreen - m_PanelIndicate->getSize() / 2);
        watchTarget(target, true);
    }
    m_onEnd = std::move(onEnd);
}

void PanelTutorial::close() {
    ActionMgr::getInstance()->removeActionById(m_handActionId);
    m_speakers.stopMarks();
    m_PicHand->setPosition(m_handPosition);
    m_SpriteRing->stop();
    UiSystem& ui = *UiSystem::getInstance();
    // Undoes whichever way show() attached the panel. With neither a modal window nor a parent
    // nothing is detached, so reset() may come while no step shows.
    if (ui.isModalWindowShowing(this))
        ui.closeModalWindow(this);
    else if (IWindow* parent = getParent())
        parent->removeChild(this);
}

void PanelTutorial::notifyEnd() {
    // The panel is emptied before the listener is called, because the listener may set up the next
    // step at once, and emptying it afterwards would wipe that step.
    close();
    setupUi(nullptr);
    // Taken first, so that a second end of the same step tells nobody.
    if (const Callback<PanelTutorialEvent&> onEnd = std::exchange(m_onEnd, {})) {
        PanelTutorialEvent event;
        event.setOrigin(PanelTutorialEvent::TUTORIAL_END, getDispatcherId());
        onEnd(event);
    }
}

void PanelTutorial::reset() {
    close();
    setupUi(nullptr);
    watchTarget(m_target.get(), false);
    // Dropped without a call: unlike notifyEnd(), a reset tells nobody that the step is over.
    m_onEnd = {};
    resetSkipBtn();
    m_endOnRelease = false;
}

IWindow* PanelTutorial::getTargetWindow(const Conversation* conversation) {
    if (!conversation)
        return nullptr;
    const std::string& path = conversation->controlPath;
    // Here the path names a root, and the target is the visible window under the position within
    // it. Position (500, 300) in a root at (100, 50) is looked up at (400, 250).
    if (conversation->useAbsPos) {
        IWindow* root = findTutorialWindowScreenFirst(path);
        if (!root) {
            logError("Can not locate the window path=%s, x=%d, y=%d", path.c_str(),
                     static_cast<int>(conversation->position.x), static_cast<int>(conversation->position.y));
            return nullptr;
        }
        // The position is one of the design area.
        return root->findVisibleWindowUnderPoint(conversation->position - CoordinateUtil::getScreenPosition(root));
    }
    // No path simply means a step without a target, so it isn't logged.
    if (path.empty())
        return nullptr;
    IWindow* found = findTutorialWindowModalFirst(path);
    if (!found)
        logError("Can not locate the window path=%s", path.c_str());
    return found;
}

// Taps

void PanelTutorial::watchTarget(IWindow* target, bool watch) {
    // A null target is ignored there, so callers may stop watching when nothing is watched.
    watchTargetClick(target, this, watch);
    if (watch)
        m_target = target;
    else
        m_target.reset();
}

void PanelTutorial::onButtonClicked(ButtonEvent& event) {
    onTargetClicked(event);
}

void PanelTutorial::onButtonChecked(ButtonEvent& event) {
    onTargetClicked(event);
}

void PanelTutorial::onWindowClicked(WindowEvent& event) {
    onTargetClicked(event);
}

void PanelTutorial::onTargetClicked(const IEvent& event) {
    // Events that the panel itself sent don't count as a tap on the target.
    if (event.getSenderId() == getDispatcherId())
        return;
    // Comes before notifyEnd(), whose listener may already store the next step's target in
    // m_target.
    watchTarget(m_target.get(), false);
    notifyEnd();
}

bool PanelTutorial::isOnMe(const Vector3& point) const {
    // The point is moved into the mask's space for the test. A point in the visible hole is not on
    // the panel, unless the step goes on by a click anywhere; then the hole belongs to the panel
    // too.
    if (!m_mask || !m_mask->isVisible() || !m_mask->holeContains(point - m_mask->getPosition()))
        return true;
    return m_conversation && m_conversation->clickAnywhereToContinue;
}

bool PanelTutorial::onPreTouchEnd(const Vector3& /*point*/) {
    m_endOnRelease = false;
    // A tap that completes the typing does no more, so going on takes another one.
    if (m_typing.finish())
        return false;
    if (m_hasTarget) {
        // With a target the end waits for onPostTouchEnd(); without one the step ends right here.
        m_endOnRelease = m_conversation && m_conversation->clickAnywhereToContinue;
        return true;
    }
    notifyEnd();
    return false;
}

void PanelTutorial::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    // The flag is cleared as it is read, so one touch ends the step at most once.
    if (std::exchange(m_endOnRelease, false))
        notifyEnd();
}

void PanelTutorial::onAutoContinueTick(SystemEvent& /*event*/) {
    if (--m_autoContinue <= 0) {
        m_autoContinue = 0;
        notifyEnd();
    }
}

} // namespace qf
