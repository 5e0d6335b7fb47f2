/*
 * Runs the dungeon screen: a tab for each race, the list of that race's areas, and labels that
 * count down to a shut race's opening. Entering requests the dungeon info; if that call returns
 * true, the summary event fills the list and starts the countdown, otherwise both happen at once.
 * The countdown then reschedules itself by the minute and rebuilds the rows when the current race
 * opens or shuts. Tab numbers serve as race ids throughout, so both have to share one order.
 */
#include "game/dungeon/view/ScreenDungeon.h"

#include "base/TimeUtil.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/dungeon/view/MsgBoxDungeonMaterial.h"
#include "game/dungeon/view/PanelResultDungeon.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

bool PanelDungeon::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnMaterial", [] { MsgBoxDungeonMaterial::getInstance()->showModal(); });
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelDungeon::updateUi);
    m_rows.bind(*this, "m_LstDungeon/m_PanelTemplateDungeon");
    for (int tab = 0; tab < m_TabBar->getTabCount(); ++tab) {
        IWindow& button = *m_TabBar->getTabButton(tab);
        TabLabels& labels = m_tabLabels.emplace_back(TabLabels{.countDown = button.bind<RichLabel>("m_RichLabel"),
                                                               .closed = button.bind<RichLabel>("m_RichLabel0"),
                                                               .open = button.bind<RichLabel>("m_RichLabel1")});
        // Until the first tick knows the times, each tab looks open.
        labels.countDown->setVisible(false);
        labels.closed->setVisible(false);
        labels.open->setVisible(true);
    }
    HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
    m_events.listen(dungeon, HandlerDungeonEvent::DUNGEON_SUMMARY_UPDATE, &PanelDungeon::onSummaryUpdate);
    m_events.listen(dungeon, HandlerDungeonEvent::DUNGEON_CLEAR, &PanelDungeon::onClear);
    return true;
}

bool PanelDungeon::initialize() {
    // A won fight shows what its conditions met; a lost one has the common defeat panel.
    MsgBoxCombatResult::getInstance()->setMode(
        CombatType::Dungeon, {.showVictory = [] {
            MsgBoxCombatResult::getInstance()->showPanel<PanelResultDungeon>("m_PanelResultDungeon").setupUi();
        }});
    return true;
}

void PanelDungeon::onPostEnterScreen() {
    triggerTutorial("dungeon_enter");
    if (HandlerDungeon::getInstance()->requestDungeonInfo())
        return; // The summary builds the list.
    updateUi();
    startCountDown();
}

void PanelDungeon::updateUi() {
    const int race = m_TabBar->getCurrentTab();
    // Cleared before the lookup, so a race without a table shows an empty list rather than the
    // last race's rows.
    m_rows.clear();
    m_rowsOpen = HandlerDungeon::getInstance()->getRaceAreaNextTime(race) == 0;
    const DungeonConfig::DUNGEON_RACE_tag* table = DungeonConfig::getInstance()->getDungeonRaceById(race);
    if (!table)
        return;
    m_rows.show(table->areas, [race](PanelDungeonItem& row, const DungeonConfig::DUNGEON_AREA_tag& area) {
        row.setupUi(race, area.id);
    });
}

void PanelDungeon::onSummaryUpdate() {
    // Drawing first refreshes m_rowsOpen, so the tick that startCountDown runs at once need not
    // build the rows a second time.
    updateUi();
    stopCountDown();
    startCountDown();
}

void PanelDungeon::onClear() {
    m_rows.clear();
    stopCountDown();
}

void PanelDungeon::startCountDown() {
    // The first tick runs right away, so that the labels need not wait for a full minute.
    onCountDown();
}

void PanelDungeon::stopCountDown() {
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelDungeon::onCountDown);
}

void PanelDungeon::onCountDown() {
    const HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
    for (size_t tab = 0; tab < m_tabLabels.size(); ++tab) {
        const int64_t left = dungeon.getRaceAreaNextTime(static_cast<int>(tab));
        const TabLabels& labels = m_tabLabels[tab];
        if (left > 0)
            labels.countDown->setText(TimeUtil::getTimeDurationStringDHM(left, false));
        labels.countDown->setVisible(left > 0);
        labels.closed->setVisible(left > 0);
        labels.open->setVisible(left <= 0);
    }
    // When the current race's time runs from 5 to 0, m_rowsOpen is still false and the rows are
    // rebuilt; updateUi then sets it, so later ticks leave them alone.
    if ((dungeon.getRaceAreaNextTime(m_TabBar->getCurrentTab()) == 0) != m_rowsOpen)
        updateUi();
    // Minutes are what the tabs show, so the next tick falls on the next full minute.
    const HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    const ZoneTime now = TimeUtil::getTimeOfZone(clock.getServerTime(), clock.getServerTimeOfZoneInSecs());
    // At second 20 the next tick comes in 40 seconds, at second 0 in 60. The pending tick is
    // dropped first, lest two chains of ticks run side by side.
    stopCountDown();
    UiSystem::getInstance()->scheduleUpdate(static_cast<float>(kSecondsPerMinute - now.second), this,
                                            &PanelDungeon::onCountDown, 1);
}

} // namespace qf
