#include "game/pvp/view/ScreenPvpLog.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/core/DynamicAttribute.h"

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
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelPvpLog::onTabChanged);
    m_classicRows.bind(*this, "m_ListClassic/m_PanelPvpClassicLogItem");
    m_robRows.bind(*this, "m_ListRob/m_PanelPvpRobLogItem");
    m_superPvpRows.bind(*this, "m_ListSuperPvp/m_PanelSuperPvpLogItem");
    // TODO(gods): the God Ruins tab lists its fights, and the screen holds their video list
    m_godsList = bind("m_ListPvpGods");
    m_pvpRows.bind(*this, "m_ListPvp/m_PanelPvpLogItem");
    pvp().registerEvent(HandlerPvpEvent::PVP_LOG_LIST_UPDATE, this, &PanelPvpLog::updateUi);
    superPvp().registerEvent(HandlerSuperPvpEvent::SUPER_PVP_BATTLE_LOG, this, &PanelPvpLog::updateUi);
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
    return m_currentTab;
}

void PanelPvpLog::showTab(TABS tab) {
    // God Ruins has no log of its own yet: its tab stays hidden.
    m_TabBar->showTab(TAB_PVP_GODS, false, true);
    m_godsList->setVisible(false);
    m_TabBar->showTab(TAB_PVP, true, true);
    m_TabBar->enableTab(TAB_SUPER_PVP,
                        HandlerSuperPvp::isShown() && locks().checkFunctionLock(E_FUNCTION_ID::PeakArena).empty());
    // A tab that is not shown is never chosen: the one chosen before stays.
    if (const TabButton* button = m_TabBar->getTabButton(tab); !button || !button->isVisible())
        tab = m_currentTab;
    m_currentTab = tab;
    m_TabBar->selectTab(tab);
    switch (tab) {
    case TAB_SUPER_PVP: superPvp().requestCombatLogList(); break;
    case TAB_PVP: pvp().requestPvPVideoList(); break;
    case TAB_CLASSIC: pvp().requestLogList(HandlerPvp::VIDEO_TYPE::Ladder); break;
    case TAB_ROB: pvp().requestLogList(HandlerPvp::VIDEO_TYPE::Rob); break;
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
    default: break;
    }
}

} // namespace qf
