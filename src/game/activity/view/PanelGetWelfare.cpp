/*
 * Shows the day's energy slots as rows and lets the player collect from one that is open. An
 * energy update from the activity handler rebuilds the rows, and the first collectable one sets
 * the index that the button will send. The handler's take result then marks that row as taken and
 * disables the button until a later rebuild finds another slot. Whether a row can be collected is
 * judged against server time when the row is filled, while the reward-time queries read the clock
 * on each call.
 */
#include "game/activity/view/PanelGetWelfare.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/BindingSource.h"
#include "net/HandlerHeartbeat.h"

#include <ctime>

namespace qf {
namespace {

const Vector4 kBright{1, 1, 1, 1};
/// A slot not yet open, or missed.
const Vector4 kFaded{1, 1, 1, 0.5F};
constexpr int64_t kSecondsADay = 24 * 60 * 60;
constexpr int64_t kSecondsAnHour = 60 * 60;

const DefineConfig& defines() {
    return *DefineConfig::getInstance();
}

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

int64_t serverNow() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// The hour of day at the server's zone.
int64_t hourOf(int64_t time) {
    // Shifts to the server's zone before cutting off the days. The second modulo keeps a negative
    // local time in range: -3600 gives -3600, then 82800, which is hour 23.
    const int64_t local = time + HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
    return ((local % kSecondsADay) + kSecondsADay) % kSecondsADay / kSecondsAnHour;
}

} // namespace

bool PanelEnergyItem::postAttachedFromXml() {
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_PicAction = bind<Picture>("m_PicAction");
    m_LblAction = bind<RichLabel>("m_LblAction");
    m_PicDone = bind<Picture>("m_PicDone");
    m_LblTimeout = bind<RichLabel>("m_LblTimeout");
    return true;
}

// Fills the row from one slot. The window includes its begin and excludes its end: for 12:00 to
// 14:00, a time of 11:59 is faded but still shows its amount, 12:00 is collectable, and 14:00 is
// missed. A state other than taken or open changes only the time text and leaves the row
// uncollectable.
void PanelEnergyItem::setEnergyItemInfo(int64_t begin, int64_t end, int32_t state, bool /*isVip*/) {
    m_llBeginTime = begin;
    m_llEndTime = end;
    m_iState = state;
    const int zone = HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
    m_strTime = formatText("(#0~#1)", TimeUtil::getTimeOfZoneStringHMS(begin, zone),
                           TimeUtil::getTimeOfZoneStringHMS(end, zone));
    m_bCanCollect = false;
    const int64_t now = serverNow();
    if (state == kTaken) {
        showTaken();
    } else if (state == kOpen) {
        const bool missed = now >= end;
        m_bCanCollect = !missed && now >= begin;
        m_PicAction->setVisible(!missed);
        m_LblAction->setVisible(!missed);
        m_PicDone->setVisible(false);
        m_LblTimeout->setVisible(missed);
        if (!missed)
            m_LblAction->setText(
                StringUtilEx::formatFontColor(escapeMarkup(tr("ACTIVITY_WELFARE_POINT_#0", defines().SysPresentEnergy)),
                                              m_bCanCollect ? "cs_GreenTxt" : "cs_White"));
        setColorScale(m_bCanCollect ? kBright : kFaded);
    }
    showTime();
}

// Restores full brightness too, because the row may have been faded while it was open.
void PanelEnergyItem::showTaken() {
    m_PicAction->setVisible(false);
    m_LblAction->setVisible(false);
    m_LblTimeout->setVisible(false);
    m_PicDone->setVisible(true);
    setColorScale(kBright);
}

void PanelEnergyItem::showTime() {
    m_LblTime->setText(tr("ACTIVITY_WELFARE_TIME: <font color='cs_yellowTxt02'>#0</font>", m_strTime));
}

// Updates this row alone after a successful take, so the list need not be rebuilt. The stored
// state changes as well, which makes inRewardTime false from here on.
void PanelEnergyItem::collectEnergySucc() {
    m_bCanCollect = false;
    m_iState = kTaken;
    showTaken();
    showTime();
}

// Compares whole hours of the day and ignores the date. A slot from 12:00 to 14:00 matches at
// 13:59, hour 13, but not at 14:00. A begin of zero means that there is no slot to match.
bool PanelEnergyItem::inRewardTime() const {
    if (m_iState == kTaken || m_llBeginTime == 0)
        return false;
    const int64_t hour = hourOf(serverNow());
    return hourOf(m_llBeginTime) <= hour && hour < hourOf(m_llEndTime);
}

bool PanelGetWelfare::postAttachedFromXml() {
    m_LstEnergyItem = bind<List>("m_LstEnergyItem");
    // The row's path leads through the list, so it is bound before the list is emptied below.
    m_rows.bind(*this, "m_LstEnergyItem/m_PanelItem0");
    // The list holds the day's slots and nothing else.
    m_LstEnergyItem->removeAllChildren();
    m_BtnGetWelfare = bindButton("m_BtnGetWelfare", &PanelGetWelfare::onGetBtnClick);
    m_LblGetAction = bind<RichLabel>("m_BtnGetWelfare/m_PanelGetWelfare/m_LblGetAction");
    bindButton("m_BtnBeingVip", &PanelGetWelfare::onBtnVipClicked);
    m_LblAction = bind<RichLabel>("m_PicActionBg/m_LblAction");
    m_LblJoinAction = bind<RichLabel>("m_LblJoinAction");
    m_handlerEvents.listen(*m_LblAction, WindowEvent::TOUCH_EVENT_BEGIN, &PanelGetWelfare::onEnergyTouchBegin);
    // Gives the label a tip before the first touch; later touches renew it.
    onEnergyTouchBegin();
    // Stays disabled until a refresh finds a collectable slot.
    m_BtnGetWelfare->setEnabled(false);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelGetWelfare::updateBtnGetWelfare);
    m_handlerEvents.listen(activity(), HandlerActivityEvent::ENERGYINFO_UPDATE, &PanelGetWelfare::refreshEnergyList);
    m_handlerEvents.listen(activity(), HandlerActivityEvent::ENERGY_TAKE_RESULT, &PanelGetWelfare::onCollectEnergySucc);
    return true;
}

void PanelGetWelfare::enterTab(TAB_ID /*tab*/) {
    setGetWelfareBtnTxt();
    updateEnergyValue();
}

void PanelGetWelfare::onEnergyTouchBegin() {
    m_LblAction->setTip(getSysEnergyLeftTimeStr());
}

void PanelGetWelfare::onBtnVipClicked() {
    HandlerTrade::getInstance()->hooks.openMallUI();
}

void PanelGetWelfare::updateBtnGetWelfare() {
    setGetWelfareBtnTxt();
}

// Rows are appended in slot order, so a row's position is also its slot index. With the first slot
// taken and the next two collectable, the index becomes 1 and stays there; with none collectable
// it remains -1.
void PanelGetWelfare::refreshEnergyList() {
    m_iCollectIndex = -1;
    m_rows.clear();
    m_LstEnergyItem->removeAllChildren();
    const std::vector<MsgSysEnergyInfoRes::Gift>& slots = activity().getDailyRewards().energy.slots;
    const bool isVip = HandlerRole::getInstance()->isVip();
    for (size_t index = 0; index < slots.size(); ++index) {
        PanelEnergyItem& row = m_rows.append();
        row.setEnergyItemInfo(slots[index].startTime, slots[index].endTime, slots[index].state, isVip);
        if (m_iCollectIndex < 0 && row.canCollect())
            m_iCollectIndex = static_cast<int32_t>(index);
    }
    // A short list stands still.
    m_LstEnergyItem->setTouchable(m_rows.size() > kRowsInView);
    m_BtnGetWelfare->setEnabled(m_iCollectIndex >= 0);
    // Shows the surplus that a VIP gets over the plain amount: 50 against 30 would show 20.
    m_LblJoinAction->setText(
        tr("ACTIVITY_WELFARE_POINT_#0", defines().SysPresentVipEnergy - defines().SysPresentEnergy));
    updateEnergyValue();
}

// At or above the energy limit the player gets a notice and no request is sent. Otherwise the
// index is the one from the last refresh, which enabled the button only for a valid slot.
void PanelGetWelfare::onGetBtnClick() {
    if (HandlerRole::getInstance()->getEnergy() >= defines().SysPresentEnergyLimit)
        return noticeText(trMarkup("PANEL_GET_WELFARE_CAN_NOT_COLLECT"), {.slideIn = false, .keepDoubles = false});
    activity().requestTakeEnergy(m_iCollectIndex);
}

void PanelGetWelfare::onCollectEnergySucc() {
    const EnergyState& energy = activity().getDailyRewards().energy;
    // Uses the index held by the handler, not the one picked here. The negative check comes first,
    // since the cast would turn -1 into a huge number.
    if (energy.takenIndex >= 0 && static_cast<size_t>(energy.takenIndex) < m_rows.size())
        m_rows[static_cast<size_t>(energy.takenIndex)].collectEnergySucc();
    else
        logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
    m_BtnGetWelfare->setEnabled(false);
    if (energy.takenAmount != 0)
        announce(AmountTip{.type = TipType::Energy, .amount = energy.takenAmount},
                 {.slideIn = true, .keepDoubles = true});
    updateEnergyValue();
}

void PanelGetWelfare::setGetWelfareBtnTxt() {
    const bool isVip = HandlerRole::getInstance()->isVip();
    m_LblGetAction->setText(
        tr("ACTIVITY_WELFARE_POINT_#0", isVip ? defines().SysPresentVipEnergy : defines().SysPresentEnergy));
}

void PanelGetWelfare::updateEnergyValue() {
    m_LblAction->setText(formatText("#0/#1", HandlerRole::getInstance()->getEnergy(), RoleProfile::getMaxEnergy()));
}

// The button's enabled state doubles as the answer, so enabling or disabling it for another reason
// would change what callers see.
bool PanelGetWelfare::hasEnergyToGet() const {
    return m_BtnGetWelfare->isEnabled();
}

bool PanelGetWelfare::inRewardTime() const {
    for (const PanelEnergyItem* row : m_rows.all()) {
        if (row->inRewardTime())
            return true;
    }
    return false;
}

} // namespace qf
