/*
 * Runs the dig-room lobby: entry prices and remaining entries per tier, the countdown, the marks
 * on its buttons and the way into a room. Entering the screen registers the handler events,
 * requests fresh data and starts a one-second tick; most answers lead to setupUi, while room
 * information may open the room screen. A click on a tier stores it in m_chosenTier, which the
 * confirmation, the payment and the final entry then read in turn. The tick matters beyond the
 * countdown, since entry opens and closes by the clock without an event.
 */
#include "game/mining/view/ScreenDigBombMain.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/mining/model/DigBombConfig.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/view/MiningViews.h"
#include "game/mining/view/MsgBoxDigBombRankList.h"
#include "game/mining/view/MsgBoxDigBombReport.h"
#include "game/mining/view/MsgBoxDigBombWaiting.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using DigEvent = HandlerDigBombEvent;

/// A preview leaves out the pool's items of this kind.
constexpr ERewardItemType kHiddenPreviewKind = static_cast<ERewardItemType>(5);

HandlerDigBomb& digs() {
    return *HandlerDigBomb::getInstance();
}

// The tier must have a room config, because the result is used without a check.
int32_t priceOf(int32_t tier) {
    return digs().getDigBombRoomConfig(tier)->entryCost;
}

int64_t cash() {
    return HandlerRole::getInstance()->getCash();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

// Wires each tier's widgets once. Both buttons of a tier carry its number as their tag, and the
// click handlers get the tier back from there.
bool PanelDigBombMain::postAttachedFromXml() {
    m_PicMarkReward = bind<PictureMarking>("m_ButtonReward/m_PicMarkReward");
    m_PicMarkSpaceDoc = bind<PictureMarking>("m_ButtonSpaceDoc/m_PicMarkSpaceDoc");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    // The lobby's boxes go when it moves on to a room by itself.
    bindButton("m_ButtonReward", [] { MsgBoxDigBombRankList::getInstance()->showModalOn(ScreenId::DigBombMain); });
    bindButton("m_ButtonSpaceDoc", &PanelDigBombMain::onBtnSpaceDocClick);
    bindButton("m_BtnOpenLive", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::DigBombRoom); });
    m_LbHaveCash = bind<RichLabel>("m_Picture/m_LbHaveCash");
    m_RLMainDes = bind<RichLabel>("m_RLMainDes");
    m_RLCD = bind<RichLabel>("m_RLCD");
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        IWindow* panel = bind(formatText("m_PanelSelect/m_Item#0", tier));
        Tier& row = m_tiers[static_cast<size_t>(tier)];
        row.playCount = panel->bind<RichLabel>("m_RLPlayCount");
        row.cash = panel->bind<Picture>("m_PicCash");
        row.cashNeed = panel->bind<RichLabel>("m_RLCashNeed");
        row.enter = panel->bind<Button>("m_BtnCostSkillScore");
        row.enter->setTag(tier);
        // The button pointer is captured by value, since the loop's row reference is gone by the
        // time of a click.
        m_handlerEvents.listen(*row.enter, ButtonEvent::BUTTON_CLICKED,
                               [this, button = row.enter] { onBtnEnterClick(*button); });
        Button* search = panel->bind<Button>("m_BtnSearch");
        search->setTag(tier);
        m_handlerEvents.listen(*search, ButtonEvent::BUTTON_CLICKED, [this, search] { onBtnSearchClick(*search); });
        row.matchMark = panel->bind<Picture>("m_PicMatchMark");
        // Hidden until updateClockStates knows whether a match is running for the tier.
        row.matchMark->setVisible(false);
    }
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelDigBombMain::updateRoleInfo);
    return true;
}

// Runs on each entry to the screen, so everything here must bear being repeated.
void PanelDigBombMain::onPreEnterScreen() {
    if (getArguments().getBool("init"))
        reset();
    HandlerDigBomb& handler = digs();
    // These stay after the lobby is left: the room can still take the player in from a later screen.
    const auto keep = [&](const auto& name, auto method) {
        // Because the registrations outlive the screen, a second visit would add them again and
        // each event would be handled twice; only those not found are added.
        if (!handler.findRegisterEvent(name, this, method))
            m_handlerEvents.listen(handler, name, method);
    };
    keep(DigEvent::DIG_BONM_ROOM_INFO, &PanelDigBombMain::onBombRoomInfo);
    keep(DigEvent::DIG_BONM_IN_ROOM, &PanelDigBombMain::onInRoom);
    keep(DigEvent::DIG_BONM_INFO, &PanelDigBombMain::setupUi);
    keep(DigEvent::DIG_BOMB_RANK_LIST, &PanelDigBombMain::setupUi);
    keep(DigEvent::DIG_BOMB_GET_REWARD, &PanelDigBombMain::setupUi);
    keep(DigEvent::DIG_BOMB_REPORT_LIST, &PanelDigBombMain::setupUi);
    keep(DigEvent::DIG_BONM_SUMARY, &PanelDigBombMain::onBombRoomInfo);
    // The answers come back through the events above, so the requests follow the registrations.
    handler.requestBombSummaryReq();
    handler.requestBombInfoReq();
    handler.requestBombRankInfo();
    handler.requestBombReport();
    m_ticker = everySecond({this, &PanelDigBombMain::onTimerCD});
    // Draws at once from what the handler holds already, without waiting for the answers or for
    // the first tick.
    updateRoleInfo();
    setupUi();
    onTimerCD();
}

// Stops the tick and takes down what the lobby left open, so that no question can be answered
// after its screen is gone.
void PanelDigBombMain::onPostExitScreen() {
    m_ticker.release();
    closeQuestionAskedBy(getDispatcherId());
    // The payment question belongs to the trade handler, which other screens may use as well. It
    // is closed only if the lobby raised it, and the flag is cleared in the same step.
    if (std::exchange(m_asksToPay, false))
        closeQuestionAskedBy(HandlerTrade::getInstance()->getDispatcherId());
    if (MsgBoxHelp* help = MsgBoxHelp::findInstance(); help && help->isShowing())
        help->closeModal();
}

// Redraws what depends on the handler's data. The countdown text is left to onTimerCD.
void PanelDigBombMain::setupUi() {
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        Tier& row = m_tiers[static_cast<size_t>(tier)];
        const int32_t price = priceOf(tier);
        const int32_t count = digs().getDigBombEnterRoomCount(tier);
        row.playCount->setText(
            trMarkup("DIG_BOMB_MAIN_ROOM_PLAY_COUNT_#0", count, count <= 0 ? "cs_Redtxt" : "cs_yellowTxt"));
        // The price turns red when the cash does not cover it: 300 cash against a price of 500 is
        // red, 500 against 500 is white.
        const std::string_view colour = cash() < price ? "cs_Redtxt" : "cs_White";
        // Built in two steps because both placeholders are number 0: the colour is put in first,
        // and the price fills the one appended afterwards.
        row.cashNeed->setText(formatMarkup(formatText("<font color='#0'>", colour) + "#0</font>", price));
        // A free tier shows neither price nor cash icon.
        row.cashNeed->setVisible(price > 0);
        row.cash->setVisible(price > 0);
    }
    updateClockStates();
    // Reports are counted as unseen against the state that the report box saved, and only while
    // the event is open; otherwise the mark is 0.
    const int32_t unseen = digs().isOpen() ? DigBombRules::unseenReports(PlayerSettings::getDigBombReportState(),
                                                                         digs().m_nStartTime, digs().m_lReports)
                                           : 0;
    m_PicMarkSpaceDoc->setCount(unseen);
}

void PanelDigBombMain::updateRoleInfo() {
    m_LbHaveCash->setInt(cash());
    m_LbHaveCash->setTip(getCashTip());
}

// Called by each tick as well as by setupUi, because these states change with time alone.
void PanelDigBombMain::updateClockStates() {
    // Entry needs an open event that has not yet reached its reward period, where only claiming is
    // left.
    const bool mayEnter = digs().isOpen() && !digs().isGetAwardTime();
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        Tier& row = m_tiers[static_cast<size_t>(tier)];
        row.enter->setEnabled(digs().getDigBombEnterRoomCount(tier) >= 1 && mayEnter);
        row.matchMark->setVisible(digs().getMatchTimeLeft(static_cast<E_BOMB_ROOM_TYPE>(tier)) > 0);
    }
    // The mark stands for one claimable reward, so its count is 1 or 0.
    m_PicMarkReward->setCount(digs().GetRewardStatus() == HandlerDigBomb::Claimable ? 1 : 0);
}

// Counts down to the reward period first, then to its end. With the reward period at 1000 and the
// end at 1600, time 940 shows 60 seconds and time 1100 shows 500.
void PanelDigBombMain::onTimerCD() {
    const int64_t left = saturatingSub(digs().m_nAwardTime, now());
    if (left >= 0) {
        m_RLCD->setText(tr("DIG_BOMB_END_TIME_TITEL_#0", TimeUtil::getTimeDurationString(left, false)));
    } else {
        int64_t claim = saturatingSub(digs().m_nEndTime, now());
        if (claim < 0) {
            // Past the end this would hold on every tick, so the flag is cleared as it is read and
            // the full redraw runs once.
            if (std::exchange(m_refreshAtAwardEnd, false))
                setupUi();
            // The text stays at zero after the end instead of showing a negative duration.
            claim = 0;
        }
        m_RLCD->setText(tr("DIG_BOMB_AWARD_END_TIME_#0", TimeUtil::getTimeDurationString(claim, false)));
    }
    m_RLMainDes->setText(tr(digs().isGetAwardTime() ? "DIG_BOMB_MAIN_GET_AWARD_DES" : "DIG_BOMB_MAIN_ROOM_SELECT"));
    updateClockStates();
}

// Being in a room is not enough to open it, as its state is still unknown here. The information
// requested comes back to onBombRoomInfo, which decides.
void PanelDigBombMain::onInRoom() {
    if (digs().m_bInRoom)
        digs().requestBombRoomInfoReq();
}

void PanelDigBombMain::onBombRoomInfo() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The registration stays active on later screens, so the event can arrive while another one is
    // current; nothing is pushed over that one.
    if (screens.getCurScreenId() != ScreenId::DigBombMain)
        return;
    const int32_t state = digs().m_msgRoomInfo.state;
    // Only a room whose match runs takes the player in; waiting and "no room" stay in the lobby.
    if (digs().m_bInRoom && (state == HandlerDigBomb::Bidding || state == HandlerDigBomb::Opening)) {
        screens.pushScreen(ScreenId::DigBombRoom);
        screens.getScreen<ScreenDigBombRoom>()->panel().setupUi(digs().m_msgRoomInfo.roomType);
    }
    setupUi();
}

void PanelDigBombMain::onBtnSpaceDocClick() {
    // The mark goes out with the click; later redraws count again from the state that the report
    // box saves when it fills.
    m_PicMarkSpaceDoc->setCount(0);
    MsgBoxDigBombReport::getInstance()->showModalOn(ScreenId::DigBombMain);
}

// Follows the tier to its reward pool and from there to the gift that lists the items. If either
// is missing, no preview opens.
void PanelDigBombMain::onBtnSearchClick(const Button& button) {
    const DigBombConfig::Reward_Pool_Cfg* pool = DigBombConfig::getInstance()->getRewardPoolCfg(button.getTag());
    if (!pool)
        return;
    const DefineConfig::GIFT_INFO_tag* gift = DefineConfig::getInstance()->getGiftInfoById(pool->dropId);
    if (!gift)
        return;
    std::vector<_AwardBagPreviewItem> items;
    for (const DefineConfig::GiftItem& item : gift->items) {
        if (item.kind != kHiddenPreviewKind)
            items.push_back({.kind = static_cast<int32_t>(item.kind), .defId = item.id, .unused = item.count});
    }
    MsgBoxCardPackPreview* preview = MsgBoxCardPackPreview::getInstance();
    preview->setupUI(items, pool->title);
    preview->showModalOn(ScreenId::DigBombMain);
}

// The button may have been drawn before the last entry was used, so the count is checked again
// before any question is asked.
void PanelDigBombMain::onBtnEnterClick(const Button& button) {
    m_chosenTier = button.getTag();
    if (digs().getDigBombEnterRoomCount(m_chosenTier) < 1)
        return;
    const int32_t price = priceOf(m_chosenTier);
    // Only a free tier skips the question; any tier with a price asks first, even when the cash is
    // short.
    if (price == 0 && cash() >= price)
        return enterChosenTier();
    confirm(trMarkup("DIG_BOMB_MAIN_ENTER_NEED_COST_#0", price), {this, &PanelDigBombMain::onCommitBuySeepUpCount},
            {.closeButton = true});
}

// Runs once the player has confirmed. The payment calls enterChosenTier when it goes through, and
// a refusal clears m_asksToPay.
void PanelDigBombMain::onCommitBuySeepUpCount() {
    const int32_t price = priceOf(m_chosenTier);
    pay(money_type::Cash, price, {this, &PanelDigBombMain::enterChosenTier},
        {.question = trMarkup("DIG_BOMB_MAIN_ENTER_NEED_COST_#0", price),
         .onRefused = {this, [this] { m_asksToPay = false; }}});
    // Paying may raise a question of its own. The flag is set only if the box found now was asked
    // by the trade handler, which tells onPostExitScreen what to close.
    const MsgBoxCommon* question = MsgBoxCommon::findInstance();
    m_asksToPay = question && question->isAskedBy(HandlerTrade::getInstance()->getDispatcherId());
}

// The last step of both the free and the paid way in.
void PanelDigBombMain::enterChosenTier() {
    m_asksToPay = false;
    // Entries can run out while a question is open, hence another check.
    if (digs().getDigBombEnterRoomCount(m_chosenTier) < 1)
        return;
    MsgBoxDigBombWaiting* waiting = MsgBoxDigBombWaiting::getInstance();
    // Showing comes first: the box takes the handler's room in onShow, and updateUi draws its
    // members from that copy. The request goes last, so the box is ready for the answer.
    waiting->showModal();
    waiting->updateUi(m_chosenTier);
    digs().requestBombRoomEnterReq(m_chosenTier);
}

} // namespace qf
