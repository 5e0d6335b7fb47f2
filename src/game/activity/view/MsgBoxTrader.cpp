/*
 * Shows the trader's orders and the player's favour, on a bar that can fill across a change of
 * level. updateUi() redraws the orders and ends in updateFavor(), which compares the new points
 * with those last shown and either sets the bar at once or animates it. A fill is carried on or
 * finished in onBarStopped(), reached through the bar's stop event or settleUnlessAnimating(). The
 * points, maximum and player last shown persist between calls, and have to be stored after the
 * comparison but before settling.
 */
#include "game/activity/view/MsgBoxTrader.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/TraderRules.h"
#include "game/activity/view/PanelTraderItem.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerRecharge.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr int32_t kFavorFalling = 1;
constexpr Vector4 kOpaqueWhite{1, 1, 1, 1};

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool MsgBoxTrader::postAttachedFromXml() {
    m_Panel0 = bind<Panel>("m_Panel0");
    bindButton("m_BtnClose", &MsgBoxTrader::closeModal);
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(HelpMode::Trader); });
    m_ProgressBar = bind<ProgressBarH>("m_PanelProgress/m_ProgressBar");
    m_LblPercent = bind<RichLabel>("m_PanelProgress/m_LblPercent");
    m_PicState = bind<Picture>("m_PanelProgress/m_PicState");
    m_LblProgress = bind<RichLabel>("m_PanelProgress/m_LblProgress");
    m_ListOrder = bind<GridList>("m_ListOrder");
    m_orders.bind(*this, "m_ListOrder/m_ItemTemplate");

    ActionMgr::getInstance()->runWindowAction(m_PicState);
    // These registrations are not tied to a showing, so a new day or a completed recharge asks for
    // the trader's data even while the box is closed.
    m_handlerEvents.listen(*HandlerHeartbeat::getInstance(), HandlerHeartbeatEvent::ONE_DAY_BEGIN,
                           [] { activity().requestTraderCfg(); });
    m_handlerEvents.listen(*HandlerRecharge::getInstance(), HandlerRechargeEvent::RECHARGE_COMPLETE,
                           [] { activity().requestTraderCfg(); });
    m_handlerEvents.listen(*m_ProgressBar, ProgressBarHEvent::PROGRESS_ACTION_STOP, &MsgBoxTrader::onBarStopped);
    return true;
}

void MsgBoxTrader::onShow() {
    whileShown().listen(activity(), HandlerActivityEvent::TRADER_SUMMARY, &MsgBoxTrader::updateUi);
    // Summaries that came while the box was closed were not heard, so the current state is drawn
    // now.
    updateUi();
}

void MsgBoxTrader::updateUi() {
    const TraderState& trader = activity().getTrader();
    // Hidden first, so that a single order with celebration 1 is enough to show it and none leaves
    // it hidden.
    m_Panel0->setVisible(false);
    m_ListOrder->setWindowLayout(trader.orders.size() <= kOrdersInARow ? IWindow::WINDOW_LAYOUT::Horizontal
                                                                       : IWindow::WINDOW_LAYOUT::None);
    m_orders.fit(trader.orders.size());
    for (size_t index = 0; index < trader.orders.size(); ++index) {
        const SC_MYSTERY_ORDER& order = trader.orders[index];
        const auto addition = trader.limits.find(order.orderId);
        // An order without an entry in limits is set up with a null pointer.
        m_orders[index].setupUi(order, addition == trader.limits.end() ? nullptr : &addition->second);
        if (order.celebration == 1)
            m_Panel0->setVisible(true);
    }
    updateFavor();
}

void MsgBoxTrader::updateFavor() {
    const TraderState& trader = activity().getTrader();
    m_PicState->setVisible(false);
    const bool falling = trader.favorTrend == kFavorFalling;
    m_LblProgress->setTip(tr(falling ? "MSGBOX_TRADER_MAIN_C_FAVOR_DOWN" : "MSGBOX_TRADER_MAIN_C_FAVOR_NORMAL"));
    // A steady or rising favour shows no arrow.
    const std::string_view arrow = falling ? R"(<image id="common_sort_down03" />)" : "";

    const int32_t points = trader.favor;
    const TraderRules::FavorLevel level = TraderRules::favorLevel(trader.favorLevels, points);
    // The label reads markup, which the arrow needs; the translated name is escaped so that its
    // characters are not taken for tags.
    m_LblPercent->setText(formatText("#0#1", arrow, escapeMarkup(tr(level.nameKey))));
    // Another player's bar does not grow from what the last one was shown.
    const int64_t player = HandlerRole::getInstance()->getPlayerId();
    // An id of 0 counts as unknown: it neither clears what was shown nor replaces m_shownTo.
    if (player != 0 && m_shownTo != 0 && player != m_shownTo) {
        m_shownPoints = -1;
        m_shownMaximum = -1;
    }
    if (m_shownMaximum == -1)
        m_shownMaximum = level.maximum;
    resetBar();
    // A first showing, unchanged points or a loss, such as 50 to 30, sets the bar without
    // animation.
    if (m_shownPoints == -1 || m_shownPoints >= points) {
        showLabels(true);
        m_ProgressBar->setAnimate(false);
        m_ProgressBar->setProgress(points, 0, level.maximum);
    } else {
        m_ProgressBar->setAnimate(true);
        ActionMgr::getInstance()->runWindowAction(m_ProgressBar);
        // Hidden labels also mark a fill as unfinished, which settleUnlessAnimating() relies on.
        showLabels(false);
        // A level passed: the old one fills to its end first.
        if (m_shownMaximum < level.maximum)
            m_ProgressBar->setProgress(m_shownMaximum, 0, m_shownMaximum);
        else
            m_ProgressBar->setProgress(points, 0, level.maximum);
    }
    // From 80 of 100 to 130 of 200, the bar is now filling to 100 of 100, while these fields
    // already hold 130 and 200 for onBarStopped() to go on with.
    m_shownPoints = points;
    m_shownMaximum = level.maximum;
    if (player != 0)
        m_shownTo = player;
    settleUnlessAnimating();
    m_LblProgress->setText(points < level.maximum ? formatText("#0/#1", points, level.maximum)
                                                  : trMarkup("MSGBOX_TRADER_MAIN_C_MAX"));
}

// Ends whatever action still runs on the bar and restores its colour, so each update starts from
// the same look.
void MsgBoxTrader::resetBar() {
    m_ProgressBar->setColorScale(kOpaqueWhite);
    ActionMgr::getInstance()->removeActionByWindow(m_ProgressBar);
}

void MsgBoxTrader::showLabels(bool shown) {
    m_LblProgress->setVisible(shown);
    m_LblPercent->setVisible(shown);
}

void MsgBoxTrader::onBarStopped() {
    resetBar();
    // In that example 200 is above the bar's 100, so it restarts at 0 of 200 and fills to 130. At
    // the next stop the maximums are equal and the labels return.
    if (m_shownMaximum > m_ProgressBar->getMaximum()) {
        // The new level starts empty and fills to the points.
        m_ProgressBar->setAnimate(false);
        m_ProgressBar->setProgress(0, 0, m_shownMaximum);
        m_ProgressBar->setAnimate(true);
        ActionMgr::getInstance()->runWindowAction(m_ProgressBar);
        showLabels(false);
        m_ProgressBar->setProgress(m_shownPoints, 0, m_shownMaximum);
        settleUnlessAnimating();
        return;
    }
    showLabels(true);
}

void MsgBoxTrader::settleUnlessAnimating() {
    // A bar that had nothing to fill raises no end of its own.
    if (!m_ProgressBar->isAnimating() && !m_LblPercent->isVisible())
        onBarStopped();
}

} // namespace qf
