/*
 * Extends the general question box with a link button, a price button that stands in for Yes, and
 * a message that counts down and closes the box. onSetUp clears these extras for every question,
 * so callers add them afterwards. A countdown may be set before or during the showing:
 * setCountdown starts it at once if the box is visible, otherwise onShow does. Closing drops it.
 */
#include "game/common/view/MsgBoxCommon.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/view/Guards.h"
#include "gui/controls/Button.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

constexpr size_t kPoolCapacity = 2;

} // namespace

// The pooled copies are separate from the single instance, which is all that the base's terminate
// deletes, so both must go here.
void MsgBoxCommon::terminate() {
    MsgBox::terminate();
    getPool().clear();
}

// The pool object itself is never deleted; terminate empties it instead.
WndPool<MsgBoxCommon>& MsgBoxCommon::getPool() {
    static auto* pool = new WndPool<MsgBoxCommon>(kLayout, kPoolCapacity);
    return *pool;
}

void MsgBoxCommonLarge::terminate() {
    MsgBox::terminate();
    getPool().clear();
}

WndPool<MsgBoxCommonLarge>& MsgBoxCommonLarge::getPool() {
    static auto* pool = new WndPool<MsgBoxCommonLarge>(kLayout, kPoolCapacity);
    return *pool;
}

bool MsgBoxCommon::postAttachedFromXml() {
    m_BtnUrl = bindAnswer("m_BtnUrl", MsgBoxEvent::Link);
    m_BtnMoney = bindAnswer<MoneyButton>("m_BtnMoney", MsgBoxEvent::Yes);
    m_BtnMoney->setVisible(false);
    return QuestionBox::postAttachedFromXml();
}

void MsgBoxCommon::onSetUp(const Data& data) {
    m_countdown = {};
    m_BtnMoney->setVisible(false);
    m_BtnUrl->setVisible(data.buttons & MsgBoxEvent::Link);
    if (!data.linkText) {
        // Without a text of its own, the link sits in the middle when it is the sole button, and
        // on the right otherwise, as with Yes and Link together.
        m_BtnUrl->setPosition(m_places[data.buttons == MsgBoxEvent::Link ? Middle : Right]);
        return;
    }
    // Given its text, the link moves only to make room for Yes.
    m_BtnUrl->setText(*data.linkText);
    if (data.buttons & MsgBoxEvent::Yes)
        m_BtnUrl->setPosition(m_places[Right]);
}

void MsgBoxCommon::setMoneyButton(int price, EShopMoney money, std::string_view caption, const PriceOptions& options) {
    m_BtnYes->setVisible(false);
    m_BtnMoney->setVisible(true);
    m_BtnMoney->setPosition(m_BtnYes->getPosition());
    m_BtnMoney->setFunctionText(caption);
    m_BtnMoney->setNum(price, money, options);
}

// Turning it off stores an empty countdown, whose missing describe makes startCountdown return
// early.
void MsgBoxCommon::setCDTime(std::string pattern, int64_t endTime, bool on) {
    if (!on)
        return setCountdown({});
    setCountdown({
        .getEndTime = [endTime] { return endTime; },
        .describe = [pattern = std::move(pattern)](int64_t seconds) { return formatText(pattern, seconds); },
    });
}

// The query runs again for both the end time and the cost on each tick, so the two follow changes.
// No end time counts as 0, long past on the server's clock, which closes the box.
void MsgBoxCommon::setupEquipMaterialModel(std::function<Smelting()> query) {
    const auto describe = [query](int64_t seconds) {
        return tr("EQUIP_MATER_SMELT_CLEAR_TIME_#0_#1", query().clearCost, TimeUtil::getTimeDurationStringHMS(seconds));
    };
    setCountdown({.getEndTime = [query] { return query().endTime.value_or(0); }, .describe = describe});
}

void MsgBoxCommon::setCountdown(Countdown countdown) {
    m_countdown = std::move(countdown);
    if (isShowing())
        startCountdown();
}

void MsgBoxCommon::startCountdown() {
    if (!m_countdown.describe)
        return;
    m_countdown.timer = everySecond({this, &MsgBoxCommon::updateTimer});
    // Fills in the text at once rather than a second later. If the end has already passed, this
    // also closes the box.
    updateTimer();
}

void MsgBoxCommon::updateTimer() {
    const int64_t secondsLeft =
        saturatingSub(m_countdown.getEndTime(), HandlerHeartbeat::getInstance()->getServerTime());
    // Clamped so that a late tick, say at -2, still reads 0. The text must be set before closing,
    // because onClose discards describe.
    m_LblMessage->setText(m_countdown.describe(std::max<int64_t>(secondsLeft, 0)));
    if (secondsLeft <= 0)
        closeModal();
}

void MsgBoxCommon::onShow() {
    QuestionBox::onShow();
    startCountdown();
}

void MsgBoxCommon::onClose() {
    m_countdown = {};
    QuestionBox::onClose();
}

} // namespace qf
