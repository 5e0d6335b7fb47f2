/*
 * Draws the seven-day event's page from the state the activity handler holds and turns its buttons
 * into requests, boxes and other screens. Entering subscribes, asks for the configuration, selects
 * today's tab and draws at once from what is already held; SEVEN_DAY_UPDATE then draws it again.
 * updateUi is the full redraw, run on entry, on a tab change and on that event, while balance
 * events refresh just the chips and the score. A redraw rebuilds the task lines, and each line
 * keeps its type and day for a later click. A one-second ticker keeps the time left current and
 * removes the card-pack lines once that activity closes.
 */
#include "game/activity/view/ScreenSevenDay.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/SevenDayRules.h"
#include "game/activity/view/MsgBoxSevenDayChipTrader.h"
#include "game/activity/view/MsgBoxSevenDayFree.h"
#include "game/activity/view/MsgBoxSevenDayScoreExchange.h"
#include "game/activity/view/MsgBoxSevenDaySearch.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using Task = E_HAPPYDAY_TASK_TYPE;
using SevenDayRules::TaskLineState;

// #0 is the score and #1 the icon, so the arguments come in the opposite order to the screen: a
// score of 5 shows the icon first and then X5.
constexpr std::string_view kScoreText = R"(<image id="#1" scale="0.6" /> X#0)";
// #0 is the number of pieces held and #1 the number an exchange needs: 12 held of 30 reads ( 12/30
// ).
constexpr std::string_view kChipProgress =
    R"(<font color="NULL">( </font>#0<font color="cs_GreenTxt">/#1</font><font color="NULL"> )</font>)";
/// The card packs' tab of the hub is open while this activity is.
constexpr E_ACTIVITY_STATE_TYPE kCardPackActivity = 1;
/// The boxes of the campaign open once this area is passed.
constexpr int32_t kBoxesMap = 2;
constexpr int32_t kBoxesArea = 6;
constexpr int32_t kBoxesStars = 1;
/// The daily task that leads to the maze's boxes.
constexpr E_DailyTaskType kBoxesTask = 1;

/// Where a task's way there leads, as a function, a text and a number.
struct TaskWay {
    Task task;
    E_FUNCTION_ID function;
    std::string_view text;
    int64_t number;
};

// Searched by task in onBtnGoClicked, where the first match wins, so a second row for the same
// task would have no effect. Rows may share a function and a text and differ in the number alone:
// HORNOR_GEM and CASH_GEM both open DrawShop with "3", one with 3 and the other with 1. A task
// that needs a condition or another handler belongs in the switch there instead.
constexpr TaskWay kTaskWays[] = {
    {Task::COIN_CARD, E_FUNCTION_ID::DrawShop, "1", 1},      {Task::CASH_CARD, E_FUNCTION_ID::DrawShop, "1", 0},
    {Task::CASH_HERO, E_FUNCTION_ID::DrawShop, "2", 0},      {Task::HORNOR_GEM, E_FUNCTION_ID::DrawShop, "3", 3},
    {Task::CASH_GEM, E_FUNCTION_ID::DrawShop, "3", 1},       {Task::SKILLSCORE_SKILL, E_FUNCTION_ID::DrawShop, "4", 13},
    {Task::CASH_SKILLCASH, E_FUNCTION_ID::DrawShop, "4", 1}, {Task::ENERGY_MINE, E_FUNCTION_ID::SecretPortals, "4", 0},
    {Task::CASH_MINE, E_FUNCTION_ID::SecretPortals, "4", 1}, {Task::GAMBLE_RUN, E_FUNCTION_ID::ActivityHub, "6", 0},
    {Task::CAR_BAG, E_FUNCTION_ID::ActivityHub, "9", 0},
};

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

const SevenDayState& sevenDay() {
    return activity().getSevenDay();
}

// The clock against which the entry measures the event's rewardTime and endTime.
int64_t serverNow() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

bool PanelSevenDayTaskItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_PanelExp = bind<Panel>("m_PanelExp");
    // The percent text and the bar are children of m_PanelExp, hence the longer paths; showing
    // that panel shows them with it.
    m_LblPercent = bind<RichLabel>("m_PanelExp/m_LblPercent");
    m_ProgressBar = bind<ProgressBarH>("m_PanelExp/m_ProgressBar");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelSevenDayTaskItem::onBtnClaimClicked);
    m_BtnGo = bindButton("m_BtnGo", &PanelSevenDayTaskItem::onBtnGoClicked);
    m_PicDone = bind<Picture>("m_PicDone");
    m_LblScore = bind<RichLabel>("m_LblScore");
    return true;
}

// A null task counts as progress 0 and claimed 0, so a configured task without a record still gets
// a full line. Progress, claims and target choose which control is seen; the days then decide
// whether it can be pressed.
void PanelSevenDayTaskItem::setupUi(const HappyDayTask* task, const SC_HAPPYDAY_TASK_CFG* config, int32_t selectedDay,
                                    int32_t today, int32_t freeDay) {
    // A task whose type has no configuration leaves the line as its layout made it.
    if (!config)
        return;
    // All three are hidden first because the switch below shows at most one of them, and none for
    // TaskLineState::None.
    m_PicDone->setVisible(false);
    m_BtnClaim->setVisible(false);
    m_BtnGo->setVisible(false);
    // Type and day are kept for later: the claim sends both, the way there is looked up by type,
    // and the page's countdown finds the card-pack lines by it.
    m_taskType = config->taskType;
    m_day = selectedDay;
    const int32_t completed = task ? task->progress : 0;
    const int32_t claimed = task ? task->claimed : 0;
    const int32_t target = config->target;
    m_ProgressBar->setProgress(completed, 0, target);
    m_LblScore->setText(
        formatText(kScoreText, config->score, DefineConfig::getRewardIconByKey(ERewardItemType::SevenDayScore)));
    m_PanelExp->setVisible(true);

    switch (SevenDayRules::taskLineState(completed, claimed, target)) {
    case TaskLineState::Claim:
    case TaskLineState::ClaimAll: {
        // Both states share one button and differ only in its caption; the click sends the same
        // request for either.
        const bool all = SevenDayRules::taskLineState(completed, claimed, target) == TaskLineState::ClaimAll;
        m_BtnClaim->setVisible(true);
        m_BtnClaim->setText(tr(all ? "SEVEN_DAY_MAIN_ITEM_U_BTN_CLAIM_ALL" : "SEVEN_DAY_MAIN_ITEM_U_BTN_CLAIM"));
        break;
    }
    case TaskLineState::Go: m_BtnGo->setVisible(true); break;
    case TaskLineState::Done: m_PicDone->setVisible(true); break;
    case TaskLineState::None: break;
    }
    // Once the free day is named the tasks are over; on past days only a claim is left.
    const bool tasksRun = freeDay == SevenDayState::kNoFreeDay;
    // Days count from 0. With today at 3 and no free day named, a line on tab 1 has its way there
    // disabled while its claim still works; on tab 3 both work. Once a free day is named, both are
    // disabled on every tab.
    m_BtnGo->setEnabled(tasksRun && selectedDay == today);
    m_BtnClaim->setEnabled(tasksRun);

    // A type without a description key loses both texts, but the score, the bar and the buttons
    // set above stay.
    const std::string descKey = SevenDayRules::taskDescKey(m_taskType);
    if (descKey.empty()) {
        m_LblName->setText({});
        m_LblPercent->setText({});
        return;
    }
    // Both texts get the same three numbers in the same places, target as #0, progress as #1 and
    // claimed as #2, so changing the order here would change what every translation shows.
    m_LblName->setText(trMarkup(descKey, target, completed, claimed));
    m_LblPercent->setText(trMarkup(SevenDayRules::taskProgressKey(m_taskType), target, completed, claimed));
}

// The day sent is the one the line was drawn for. A type below 0 means setupUi never had a
// configuration, and then nothing is sent. The line does not change here; it is rebuilt when
// SEVEN_DAY_UPDATE arrives.
void PanelSevenDayTaskItem::onBtnClaimClicked() {
    if (m_taskType >= 0)
        activity().requestSevenDayClaim(m_day, static_cast<Task>(m_taskType));
}

// The table is tried first and a hit returns, so a task with a row in kTaskWays never reaches the
// switch. A type found in neither does nothing.
void PanelSevenDayTaskItem::onBtnGoClicked() {
    const auto task = static_cast<Task>(m_taskType);
    if (const auto* way = std::ranges::find(kTaskWays, task, &TaskWay::task); way != std::end(kTaskWays)) {
        ModuleMgr::getInstance()->openFunctionById(way->function, way->text, way->number);
        return;
    }
    switch (task) {
    case Task::COIN_BOX:
    case Task::CASH_BOX:
        // The notice names the same three constants that the check uses, map 2, area 6 and stars
        // 1, so the condition and its message stay together when they change.
        if (FunctionLockConfig::getInstance()->hooks.isStagePassed({kBoxesMap, kBoxesArea, kBoxesStars}))
            HandlerAssistant::getInstance()->onTaskItemClick(kBoxesTask);
        else
            noticeText(trMarkup("#0-#1 #2 xing kai qi", kBoxesMap, kBoxesArea, kBoxesStars), {.slideIn = false});
        break;
    case Task::CHARGE: HandlerMall::openMallUI(); break;
    case Task::BUY_ENERGY: HandlerAssistant::getInstance()->onBuyEnergy(); break;
    default: break;
    }
}

bool PanelSevenDay::postAttachedFromXml() {
    bindButton("m_BtnClose", [] { ScreenMgr::getInstance()->popScreen(); });
    bind<RichLabel>("m_BtnHelp")->registerEvent(WindowEvent::WINDOW_CLICKED, this, [] {
        MsgBoxHelp::show(ConfigHelp::HELP_MODE::SevenDay);
    });
    m_BtnReward = bind<ButtonReward>("m_PanelRight/m_BtnReward");
    bindButton("m_PanelRight/m_BtnScoreExchange", [] { MsgBoxSevenDayScoreExchange::getInstance()->showModal(); });
    bindButton("m_PanelRight/m_BtnScoreSearch", [] { MsgBoxSevenDaySearch::getInstance()->showModal(); });
    m_BtnChipExchange =
        bindButton("m_PanelRight/m_BtnChipExchange", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::CardPiece); });
    m_LblChipProgress = bind<RichLabel>("m_PanelRight/m_LblChipProgress");
    m_BtnTrader = bindButton("m_PanelRight/m_BtnTrader", [] { MsgBoxSevenDayChipTrader::getInstance()->showModal(); });
    m_LblScore = bind<RichLabel>("m_PanelRight/m_LblScore");
    m_LblChipCount = bind<RichLabel>("m_PanelRight/m_LblChipCount");
    m_LblDayTitle = bind<RichLabel>("m_LblDayTitle");
    m_LblDayCost = bind<RichLabel>("m_LblDayCost");
    // Binds only the template; the lines themselves are made from it by updateUi.
    m_tasks.bind(*this, "m_List/m_ItemTemplate");
    m_TabBar = bind<TabBar>("m_TabBar");
    // A tab change runs the full redraw, which reads the selected tab back from the bar.
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelSevenDay::updateUi);
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_LblCurrDayDesc = bind<RichLabel>("m_LblCurrDayDesc");
    m_LblCurrDay = bind<RichLabel>("m_LblCurrDay");
    m_BtnCurrDay = bindButton("m_BtnCurrDay", &PanelSevenDay::onBtnCurrDayClicked);
    m_PicSevenDayMark = bind<PictureMarking>("m_BtnCurrDay/m_PicSevenDayMark");
    m_PicSevenDayMark->setCount(0);
    return true;
}

// The listeners are in place before the configuration is requested, so that its answer finds the
// page listening.
void PanelSevenDay::onPreEnterScreen() {
    HandlerActivity& handler = activity();
    whileShown().listen(handler, HandlerActivityEvent::SEVEN_DAY_UPDATE, &PanelSevenDay::onDataUpdate);
    // Purchases move the tasks and the day's spending on the server.
    whileShown().listen(handler, HandlerActivityEvent::DAILY_OFF_BUY_UPDATE, &PanelSevenDay::onPurchase);
    whileShown().listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NORMAL_BUY_UPDATE,
                        &PanelSevenDay::onPurchase);
    // Hunts, sales and the prizes that come as messages of their own move the score and the pieces without a word
    // of the event's.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                        &PanelSevenDay::onBalanceMoved);
    whileShown().listen(*HandlerMall::getInstance(),
                        {HandlerMallEvent::CARD_PIECE_INIT, HandlerMallEvent::CARD_PIECE_UPDATE},
                        &PanelSevenDay::onBalanceMoved);
    m_ticker = everySecond({this, &PanelSevenDay::onCountDown});
    // Entering in the reward period offers the free cash at once, by what is held before the entry asks again.
    const SevenDayState& state = handler.getSevenDay();
    const int64_t now = serverNow();
    // Both ends are excluded: with a rewardTime of 100 and an endTime of 200, entering at 150
    // makes the offer, and entering at 100 or 200 does not.
    m_offerFreeCash = state.rewardTime < now && now < state.endTime;
    handler.requestSevenDayCfg();
    // The current day is below 0 outside the event; the tab then falls back to 0, and updateUi
    // returns without drawing.
    m_TabBar->selectTab(std::max(0, handler.getCurrSevenDay()));
    updateUi();
}

// Entry only decides on the offer, and the box opens here once the page has been entered. The
// exchange clears the flag as it reads it, so one entry opens the box at most once.
void PanelSevenDay::onPostEnterScreen() {
    if (std::exchange(m_offerFreeCash, false))
        onBtnCurrDayClicked();
}

void PanelSevenDay::onPostExitScreen() {
    // The ticker is held apart from the whileShown listeners and has to be let go here, or the
    // countdown would go on after the page is left.
    m_ticker.release();
}

void PanelSevenDay::onDataUpdate() {
    updateUi();
}

// Refreshes the corner and the score alone, so the task lines are not torn down and rebuilt each
// time a balance moves.
void PanelSevenDay::onBalanceMoved() {
    // Outside the event the page stays as it was.
    if (activity().getCurrSevenDay() < 0)
        return;
    updateChips();
    updateScore();
}

// Asks for fresh data instead of redrawing, since the state held still dates from before the
// purchase; SEVEN_DAY_UPDATE does the redraw.
void PanelSevenDay::onPurchase() {
    activity().requestSevenDayCfg();
}

void PanelSevenDay::onBtnCurrDayClicked() {
    MsgBoxSevenDayFree::getInstance()->showModal();
}

void PanelSevenDay::onCountDown() {
    m_LblTime->setText(activity().getSevenDayTime());
    if (activity().activityIsOpen(kCardPackActivity))
        return;
    // The card packs have closed: their tasks leave, a line a second.
    for (PanelSevenDayTaskItem* line : m_tasks.all()) {
        // Returns right after the first match, so the loop does not walk on over a list that is
        // losing a line. A second card-pack line waits for the next tick.
        if (line->getTaskType() == static_cast<int32_t>(Task::CAR_BAG)) {
            line->destroyLater();
            return;
        }
    }
}

// A null piece means the mall holds no record for the event's card: the progress is blank, the
// count reads X0, and both the trader and the exchange are disabled.
void PanelSevenDay::updateChips() {
    const int32_t cardId = sevenDay().pieceCardId;
    const auto* piece = HandlerMall::getInstance()->getCardPieceByDefId(cardId);
    const int owned = piece ? piece->count : 0;
    m_LblChipProgress->setText(piece ? formatText(kChipProgress, piece->count, piece->exchangeNum) : std::string());
    // The button shows the card piece without a number; the count held goes to m_LblChipCount
    // instead.
    m_BtnReward->setData({.type = ERewardItemType::CardPiece, .count = 0, .id = cardId, .showCount = false});
    m_LblChipCount->setText(formatText("X#0", owned));
    m_BtnTrader->setEnabled(piece && owned != 0);
    // The exchange opens only with more pieces than one card needs.
    m_BtnChipExchange->setEnabled(piece && owned > piece->exchangeNum);
}

void PanelSevenDay::updateScore() {
    m_LblScore->setText(StringUtilEx::formatStringWithComma(HandlerActivity::getSevenDayScore()));
}

// Outside the event it returns before touching anything, so the page keeps its last look.
// Otherwise it sets every part from the handler's state, and running it again is harmless.
void PanelSevenDay::updateUi() {
    HandlerActivity& handler = activity();
    const int32_t today = handler.getCurrSevenDay();
    if (today < 0)
        return;
    const SevenDayState& state = handler.getSevenDay();
    updateChips();
    updateScore();

    for (int tab = 0; tab < m_TabBar->getTabCount(); ++tab) {
        // Tabs count from 0 and their captions from 1. With today at 2, tabs 0 to 2 read as days 1
        // to 3 and can be opened, and the later ones are disabled.
        m_TabBar->getTabButton(tab)->setText(tr("SEVEN_DAY_MAIN_C_TAB_DAY_#0", tab + 1));
        m_TabBar->enableTab(tab, tab <= today);
    }
    // Naming the free day switches the page over: the label with the current day gives way to the
    // button with the free day, and the title of today's tab changes to that of a day that is
    // over.
    const bool named = state.freeDay != SevenDayState::kNoFreeDay;
    m_LblCurrDay->setText(tr("SEVEN_DAY_MAIN_C_TAB_DAY_#0", today + 1));
    m_BtnCurrDay->setText(tr("SEVEN_DAY_MAIN_C_TAB_DAY_#0", state.freeDay + 1));
    m_BtnCurrDay->setVisible(state.freeDay >= 0);
    m_LblCurrDay->setVisible(!named);
    m_LblTime->setText(handler.getSevenDayTime());
    m_LblCurrDayDesc->setText(tr(named ? "SEVEN_DAY_MAIN_C_FREE_DAY" : "SEVEN_DAY_MAIN_C_ACTIVITY_DAY"));

    const int32_t selected = m_TabBar->getCurrentTab();
    m_LblDayTitle->setText(selected == today && !named ? tr("SEVEN_DAY_MAIN_C_TAG_DAY_#0", today + 1)
                                                       : tr("SEVEN_DAY_MAIN_C_OVER_DAY"));
    m_LblDayCost->setText(tr("SEVEN_DAY_MAIN_C_COST_CASH_#0", SevenDayRules::spendingOf(state, selected)));
    m_PicSevenDayMark->setCount(handler.getCurrSevenDayClaimCount(SevenDayRules::kFreeCashOnly));

    const auto shown = SevenDayRules::tasksOfDay(state, selected, handler.activityIsOpen(kCardPackActivity));
    // Every refresh makes its lines anew from the layout, so that a line that the data cannot describe keeps the
    // layout's look and not that of the task it showed before.
    m_tasks.clear();
    // Each line gets the selected day for its claim, and today and the free day to decide what may
    // be pressed.
    m_tasks.show(shown, [&](PanelSevenDayTaskItem& line, const SevenDayRules::ShownTask& task) {
        line.setupUi(task.task, task.config, selected, today, state.freeDay);
    });
}

} // namespace qf
