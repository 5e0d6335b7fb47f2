/*
 * Shows, day by day, the spending of the seven-day event and the free cash it earns, and claims
 * that of the free day. The checked day button is the only record of the selection: check sets it,
 * and updateUi reads it back to choose the day. The last button, kFreeDayButton, stands for the
 * free day itself, and those before it are mapped to days by SevenDayRules.
 */
#include "game/activity/view/MsgBoxSevenDayFree.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/SevenDayRules.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/view/MsgBoxHelp.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabButton.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using SevenDayRules::kFreeDayButton;

// The amount is #0 and the icon's id #1, so the arguments go in that order though the image comes
// first: 12 reads as the icon followed by x12.
constexpr std::string_view kFreeCash = R"(<image id="#1" scale="0.4" />x#0)";

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool MsgBoxSevenDayFree::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxSevenDayFree::closeModal);
    bind<RichLabel>("m_BtnHelp")->registerEvent(WindowEvent::WINDOW_CLICKED, this, [] {
        MsgBoxHelp::show(ConfigHelp::HELP_MODE::SevenDay);
    });
    m_BtnCurrDay = bind<RichLabel>("m_BtnCurrDay");
    bind<RichLabel>("m_LblCurrDay");
    m_BtnClaim = bindButton("m_BtnClaim", &MsgBoxSevenDayFree::onBtnClaimClicked);
    m_LblClaimNum = bind<RichLabel>("m_BtnClaim/m_LblClaimNum");
    m_RichLabel = bind<RichLabel>("m_BtnClaim/m_RichLabel");
    m_PicDone = bind<Picture>("m_BtnClaim/m_PicDone");
    m_LblCost = bind<RichLabel>("m_LblCost");
    m_LblTime = bind<RichLabel>("m_LblTime");
    bindEach(m_LblDays, "m_LblDay#0", 0);
    bindEach(m_BtnDays, "m_BtnDay#0", 0);
    for (TabButton* day : m_BtnDays)
        day->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &MsgBoxSevenDayFree::onBtnDayClicked);
    return true;
}

void MsgBoxSevenDayFree::onShow() {
    whileShown().listen(activity(), HandlerActivityEvent::SEVEN_DAY_UPDATE, &MsgBoxSevenDayFree::updateUi);
    // Must come before updateUi, which reads the checked button. Each opening thus starts on the
    // free day.
    check(m_BtnDays[kFreeDayButton]);
    updateUi();
    tickWhileShown({this, &MsgBoxSevenDayFree::onCountDown});
}

void MsgBoxSevenDayFree::onCountDown() {
    m_LblTime->setText(activity().getSevenDayTime());
}

void MsgBoxSevenDayFree::onBtnDayClicked(const IEvent& event) {
    check(event.getSender<TabButton>());
    updateUi();
}

// Checks one button and unchecks the rest, so that exactly one day is selected.
void MsgBoxSevenDayFree::check(const TabButton* day) {
    for (TabButton* each : m_BtnDays)
        each->setChecked(each == day);
}

void MsgBoxSevenDayFree::updateUi() {
    const SevenDayState& state = activity().getSevenDay();
    const int32_t freeDay = state.freeDay;
    m_LblTime->setText(activity().getSevenDayTime());
    // Days count from zero and are shown from one: a freeDay of 2 reads as day 3.
    m_BtnCurrDay->setText(tr("SEVEN_DAY_MAIN_C_TAB_DAY_#0", freeDay + 1));

    int32_t selected = kFreeDayButton;
    for (int32_t button = 0; button < kFreeDayButton; ++button) {
        const int32_t day = SevenDayRules::dayOfFreeCashButton(button, freeDay);
        m_LblDays[button]->setText(tr("SEVEN_DAY_MAIN_C_TAB_DAY_#0", day + 1));
        if (m_BtnDays[button]->isChecked())
            selected = day;
    }
    m_LblDays[kFreeDayButton]->setInt(freeDay + 1);
    if (m_BtnDays[kFreeDayButton]->isChecked()) {
        // With no free day there is nothing to select, so the cost and claim controls below are
        // left untouched.
        selected = freeDay;
        if (freeDay == SevenDayState::kNoFreeDay)
            return;
    }

    // Guards the lookup of the day's spending: with seven entries, days 0 to 6 are known, while -1
    // or 7 shows zero cost and zero free cash.
    const bool known = selected >= 0 && selected < std::ssize(state.dailySpending);
    const int32_t cost = known ? SevenDayRules::spendingOf(state, selected) : 0;
    const int64_t free = known ? SevenDayRules::freeCashOf(state.freeCashRate, cost) : 0;
    // Other days show what they earned, but only the free day can be claimed.
    const bool claimable = free > 0 && selected == freeDay;
    m_LblCost->setText(tr("SEVEN_DAY_MAIN_C_COST_CASH_#0", cost));
    m_LblClaimNum->setText(formatText(kFreeCash, free, DefineConfig::getRewardIconByKey(ERewardItemType::Cash)));

    // Once the free cash is taken, the button stays enabled but no longer reacts to touch, and the
    // done mark replaces its label.
    const bool claimed = state.freeCashClaimed != 0;
    m_BtnClaim->setTouchable(!(claimable && claimed));
    m_PicDone->setVisible(claimable && claimed);
    m_RichLabel->setVisible(!(claimable && claimed));
    m_BtnClaim->setEnabled(claimable);
}

void MsgBoxSevenDayFree::onBtnClaimClicked() {
    const SevenDayState& state = activity().getSevenDay();
    // Tested before the time window, so a repeated claim gets its notice even after the event has
    // ended.
    if (state.freeCashClaimed != 0) {
        activity().notifySevenDay(E_HAPPYDAY_RES::FreeCashTaken);
        return;
    }
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // Both ends of the window count as inside. Outside it, or with a negative freeDay, the press
    // does nothing.
    if (state.rewardTime <= now && now <= state.endTime && state.freeDay >= 0) {
        // Until the answer, so that the claim is not sent twice.
        if (activity().requestSevenDayClaimFree())
            m_BtnClaim->setEnabled(false);
    }
}

} // namespace qf
