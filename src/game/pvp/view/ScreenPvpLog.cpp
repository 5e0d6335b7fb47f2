/*
 * Shows the logs of five kinds of fight on tabs, with a window over them for the slot fights of
 * one God Ruins fight. showTab asks the matching handler for its log and at once draws what is
 * already held; the answer arrives as an event that runs updateUi again. m_currentTab keeps the
 * chosen tab and stops a selection event from asking twice. The screen holds the window as a child
 * and notes in m_isVideoListShown whether it was open.
 */
#include "game/pvp/view/ScreenPvpLog.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/DynamicAttribute.h"
#include "gui/layout/UiParser.h"

#include <ranges>

namespace qf {
namespace {

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

FunctionLockConfig& locks() {
    return *FunctionLockConfig::getInstance();
}

} // namespace

bool PanelPvpLog::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_TabBar = bind<TabBar>("m_ScrollContainer/m_TabBar");
    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &PanelPvpLog::onTabChanged);
    m_classicRows.bind(*this, "m_ListClassic/m_PanelPvpClassicLogItem");
    m_robRows.bind(*this, "m_ListRob/m_PanelPvpRobLogItem");
    m_superPvpRows.bind(*this, "m_ListSuperPvp/m_PanelSuperPvpLogItem");
    m_godsList = bind("m_ListPvpGods");
    // The row template here has the same name as the one in the robbery list, so the list's part
    // of the path tells them apart. updateUi fills these rows through PanelPvpGodsLogItem.
    m_godsRows.bind(*this, "m_ListPvpGods/m_PanelPvpRobLogItem");
    m_pvpRows.bind(*this, "m_ListPvp/m_PanelPvpLogItem");
    // Fewer arena fights give up the first rows; the rows left are filled again.
    m_pvpRows.shrinkFromFront();
    // The three handlers share one updateUi, which draws the tab in view. An answer for another
    // tab therefore just redraws the current one, and its data shows when that tab is chosen.
    m_handlerEvents.listen(pvp(), HandlerPvpEvent::PVP_LOG_LIST_UPDATE, &PanelPvpLog::updateUi);
    m_handlerEvents.listen(superPvp(), HandlerSuperPvpEvent::SUPER_PVP_BATTLE_LOG, &PanelPvpLog::updateUi);
    m_handlerEvents.listen(*HandlerPvpGods::getInstance(), HandlerPvpGodsEvent::PVP_GODS_FIGHT_LOG,
                           &PanelPvpLog::updateUi);
    return true;
}

void PanelPvpLog::onPreEnterScreen() {
    showTab(tabOf(getArguments().getString("tab")));
}

PanelPvpLog::TABS PanelPvpLog::tabOf(std::string_view name) const {
    if (name == "rob")
        return TAB_ROB;
    if (name == "classic")
        return TAB_CLASSIC;
    if (name == "super_pvp")
        return TAB_SUPER_PVP;
    if (name == "gods_pvp")
        return TAB_PVP_GODS;
    // A missing or unknown name keeps the tab chosen last. TAB_PVP has no name here, so an
    // argument cannot ask for it.
    return m_currentTab;
}

void PanelPvpLog::showTab(TABS tab) {
    m_TabBar->showTab(TAB_PVP_GODS, HandlerPvpGods::getInstance()->isEnabled(), true);
    m_TabBar->showTab(TAB_PVP, true, true);
    // An empty answer from the lock check counts as unlocked; the tab is enabled when the arena is
    // also shown.
    m_TabBar->enableTab(TAB_SUPER_PVP,
                        HandlerSuperPvp::isShown() && locks().checkFunctionLock(E_FUNCTION_ID::PeakArena).empty());
    // A hidden tab is chosen all the same: its page shows, and its fights are asked for.
    m_currentTab = tab;
    // m_currentTab has to be set before this call. If selecting raises TAB_CHANGED, onTabChanged
    // then finds the same tab and does not start showTab again.
    m_TabBar->selectTab(tab);
    switch (tab) {
    case TAB_SUPER_PVP: superPvp().requestCombatLogList(); break;
    case TAB_PVP: pvp().requestPvPVideoList(); break;
    case TAB_CLASSIC: pvp().requestLogList(HandlerPvp::VIDEO_TYPE::Ladder); break;
    case TAB_ROB: pvp().requestLogList(HandlerPvp::VIDEO_TYPE::Rob); break;
    case TAB_PVP_GODS: HandlerPvpGods::getInstance()->requestGetVideoList(); break;
    default: break;
    }
    updateUi();
}

void PanelPvpLog::onTabChanged() {
    const auto tab = static_cast<TABS>(m_TabBar->getCurrentTab());
    if (tab != m_currentTab)
        showTab(tab);
}

void PanelPvpLog::updateUi() {
    switch (m_TabBar->getCurrentTab()) {
    case TAB_SUPER_PVP: {
        const auto& fights = superPvp().getSuperPvpCombatLog();
        // The rows are fitted to the number of fights before they are indexed. This list is filled
        // by its own loop because its setupUi also takes the position, starting from 0.
        m_superPvpRows.fit(fights.size());
        for (size_t i = 0; i < fights.size(); ++i)
            m_superPvpRows[i].setupUi(fights[i], static_cast<int>(i));
        break;
    }
    case TAB_PVP: m_pvpRows.show(pvp().getVideos(), &PanelPvpLogItem::setupUi); break;
    case TAB_CLASSIC: m_classicRows.show(pvp().ladderLogs, &PanelPvpClassicLogItem::setupUi); break;
    case TAB_ROB:
        // The newest robbery comes last from the server, and first here.
        m_robRows.show(pvp().robLogs | std::views::reverse, &PanelPvpRobLogItem::setupUi);
        break;
    case TAB_PVP_GODS:
        m_godsRows.show(HandlerPvpGods::getInstance()->getFightMetaList(), &PanelPvpGodsLogItem::setupUi);
        break;
    default: break;
    }
}

bool ScreenPvpLog::initialize() {
    if (!PanelScreen::initialize())
        return false;
    m_videoList = addChild(std::make_unique<PanelPvpGodsBattleVideoList>());
    // The window stays hidden until a fight is passed to showVideoList.
    m_videoList->setVisible(false);
    if (!UiParser::getInstance()->attachFromFile(PanelPvpGodsBattleVideoList::kLayout, m_videoList))
        return false;
    CoordinateUtil::centerWindow(m_videoList);
    return true;
}

void ScreenPvpLog::onPreEnterScreen() {
    PanelScreen::onPreEnterScreen();
    // A list of slot fights left open, as when one of them was watched, is open again on the way back.
    showVideoList(m_isVideoListShown);
}

void ScreenPvpLog::onPostExitScreen() {
    // The list closes itself with its own button, so what it shows on leaving is what it shows on coming back.
    m_isVideoListShown = m_videoList && m_videoList->isVisible();
    PanelScreen::onPostExitScreen();
}

void ScreenPvpLog::reset() {
    // Another game's fights are not shown.
    showVideoList(false);
    PanelScreen::reset();
}

void ScreenPvpLog::showVideoList(const GodRuinFightMeta& fight) {
    if (!m_videoList)
        return;
    // The window is filled before it is made visible, so the previous fight's list does not show.
    m_videoList->updateUI(fight);
    showVideoList(true);
}

void ScreenPvpLog::showVideoList(bool shown) {
    // The flag is written even when there is no window. Through reset this clears it, so the next
    // entry does not open the list again.
    m_isVideoListShown = shown;
    if (m_videoList)
        m_videoList->setVisible(shown);
}

} // namespace qf
