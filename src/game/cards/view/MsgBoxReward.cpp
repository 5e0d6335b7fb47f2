/*
 * Shows reward notices one at a time, either through the message box queue or at once for the
 * pooled copies. `setupUi` stores a notice and, while the box is off screen, fills the forms with
 * it. `onShow` then hands the queue a closure that carries its own notice, options, marks and
 * number, and `doShow` runs from it to open the modal window and start the slide, the sound and
 * the countdown. A tap and a countdown that runs out both end in `dismiss`, which closes the box
 * and then tells listeners which notice has ended.
 */
#include "game/cards/view/MsgBoxReward.h"

#include "game/common/model/RewardTips.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/Guards.h"
#include "game/common/view/WndPool.h"
#include "gui/actions/Actions.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr size_t kPoolCapacity = 3;

// Made on first use and never deleted, so no destructor runs for it at exit; `terminate` empties
// it instead.
WndPool<MsgBoxRewardSimple>& pool() {
    static auto* pool = new WndPool<MsgBoxRewardSimple>(MsgBoxReward::kLayout, kPoolCapacity);
    return *pool;
}

} // namespace

bool MsgBoxReward::postAttachedFromXml() {
    m_forms.bind(*this);
    hooks().followCampaignDoubling(*this, m_campaignEvents);
    return true;
}

MsgBoxReward::Hooks& MsgBoxReward::hooks() {
    static Hooks all;
    return all;
}

void MsgBoxReward::onGameReset() {
    reset();
}

void MsgBoxReward::reset() {
    // Cleared before `close`, which would otherwise fill the forms with the oldest waiting notice.
    m_pendingTips.clear();
    m_tipType = TipType::Text;
    // `close` returns early when the box is not on screen, so it cannot be relied on to end the
    // countdown.
    m_countdown.release();
    close();
}

bool MsgBoxReward::isShowing() const {
    return UiSystem::getInstance()->isModalWindowShowing(this);
}

bool MsgBoxReward::setupUi(RewardNotice notice) {
    return setUp(std::move(notice), doubled);
}

bool MsgBoxReward::setUp(RewardNotice notice, const DoubledRewards& marks) {
    // Replaced even while the box is on screen, because the `show` that follows queues whatever
    // `m_setup` holds.
    m_setup = std::move(notice);
    if (isShowing()) {
        m_pendingTips.push_back(m_setup);
        return false;
    }
    fill(m_setup, marks);
    return true;
}

void MsgBoxReward::fill(const RewardNotice& notice, const DoubledRewards& marks) {
    m_forms.fill(notice, marks);
    if (const std::optional<TipType> type = tipTypeOf(notice))
        m_tipType = *type;
}

void MsgBoxReward::onShow(const RewardShowOptions& options) {
    // Relies on the box types from `FirstReward` on keeping the order of `TipType`: a tip type of
    // value 2 becomes `FirstReward` + 2.
    const auto type = static_cast<BoxType>(static_cast<int>(BoxType::FirstReward) + static_cast<int>(m_tipType));
    MsgboxMgr::getInstance()->pushMsgbox(
        type, *this, [this, notice = m_setup, options, marks = takeDoubles(options), number = numberNextNotice()] {
            // Set up again, since later notices may have replaced `m_setup` and the forms while
            // this one waited.
            setUp(notice, marks);
            doShow(options, marks, number);
            return isShowing();
        });
}

DoubledRewards MsgBoxReward::takeDoubles(const RewardShowOptions& options) {
    const DoubledRewards marks = doubled;
    if (!options.keepDoubles)
        clearDoubles();
    return marks;
}

void MsgBoxReward::doShow(const RewardShowOptions& options, const DoubledRewards& marks, int32_t notice) {
    if (!isVisible()) // A spare, for a layout that could not be read.
        return;
    m_shownNotice = notice;
    // A countdown belongs to the notice it was started for: one the box was taken off the screen with ends here, so
    // that it cannot close this notice.
    m_countdown.release();
    UiSystem::getInstance()->showModalWindow(this);
    // A slide left from an earlier show would go on moving the body after it is placed below.
    ActionMgr::getInstance()->removeActionById(m_slideId);
    // In a box 640 wide, a sliding body starts at x = 640 and reaches 0 in 0.2 seconds; otherwise
    // it starts at 0.
    const Vector3 start{options.slideIn ? getWidth() : 0, 0, 0};
    m_forms.getBody().setPosition(start);
    if (options.slideIn)
        act::run(act::moveTo(&m_forms.getBody(), start, {}, kSlideSeconds), m_slideId);

    // A countdown or a reward item has no kind of its own: it takes the marks and the sound of the kind shown last.
    m_forms.markDoubles(m_tipType, marks);
    if (const std::string_view sound = RewardTips::getSound(m_tipType); !sound.empty())
        SoundMgr::getInstance()->playEffect(sound);
    if (const auto* tip = std::get_if<AutoCloseTip>(&m_setup); tip && tip->seconds > 0)
        startCountdown(*tip);
}

void MsgBoxReward::startCountdown(const AutoCloseTip& tip) {
    // The closure keeps its own count and lowers it before showing it: a tip of 3 seconds shows 2,
    // 1 and 0 on successive ticks, and is dismissed at 0.
    const auto onCountDown = [this, tip, secondsLeft = tip.seconds]() mutable {
        // Taken off the screen some other way than by its close.
        if (!isShowing()) {
            m_countdown.release();
            return;
        }
        m_forms.showCountdown(tip, --secondsLeft);
        if (secondsLeft < 1)
            dismiss();
    };
    m_countdown = everySecond({this, onCountDown});
}

bool MsgBoxReward::close() {
    if (!UiSystem::getInstance()->closeModalWindow(this))
        return false;
    m_countdown.release();
    // Must come before `next`, which may put another notice on screen: a tip dealt after that
    // would find the box showing and go to the back of the waiting list.
    dealPendingTip();
    return MsgboxMgr::getInstance()->next(*this);
}

void MsgBoxReward::dealPendingTip() {
    if (m_pendingTips.empty())
        return;
    setupUi(std::move(m_pendingTips.front()));
    m_pendingTips.pop_front();
}

// A direct `close` or `reset` does not pass through here, so it sends no close event and
// `awaitLastNotice` handlers stay uncalled.
void MsgBoxReward::dismiss() {
    if (!isShowing())
        return;
    // Closing may show the next notice at once.
    const int32_t notice = m_shownNotice;
    close();
    notifyCloseEvent(notice);
}

void MsgBoxReward::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    dismiss();
}

bool MsgBoxReward::onKeyPressed(KEY_CODE key) {
    return key == KEY_CODE::Back;
}

void MsgBoxRewardSimple::terminate() {
    pool().clear();
}

std::unique_ptr<MsgBoxRewardSimple> MsgBoxRewardSimple::checkOut() {
    return pool().checkOutOldest();
}

bool MsgBoxRewardSimple::checkIn(std::unique_ptr<MsgBoxRewardSimple> box) {
    return pool().checkIn(std::move(box));
}

} // namespace qf
