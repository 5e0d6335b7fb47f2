#include "game/champion/view/ScreenChampion.h"

#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/PanelChampionAudition.h"
#include "game/champion/view/PanelChampionSignUp.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {
namespace {

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

constexpr const char* kTabIds[] = {"m_TabBar/m_BtnSignUp", "m_TabBar/m_BtnAudition", "m_TabBar/m_BtnFinals"};

} // namespace

bool PanelChampionLobby::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        TabMarks& marks = m_tabs[static_cast<size_t>(tab)];
        marks.button = bind<TabButton>(kTabIds[tab]);
        marks.normal = marks.button->bind<Picture>("m_Picture");
        marks.current = marks.button->bind<Picture>("m_Picture1");
    }
    m_signUp = bind<PanelChampionSignUp>("m_PanelSignUp");
    m_audition = bind<PanelChampionAudition>("m_PanelAudition");
    m_TabBar->setTouchable(true);
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(ConfigHelp::HELP_MODE::Tournament); });
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelChampionLobby::onBtnTabBarChanged);
    return true;
}

void PanelChampionLobby::onPreEnterScreen() {
    whileShown().listen(champion(), HandlerChampionEvent::CHAMPION_STAGE_CHANGE, &PanelChampionLobby::onDataUpdate);
    champion().requestChampion();
    onDataUpdate();
    m_signUp->enter();
    m_audition->enter();
}

void PanelChampionLobby::markCurrent(int tab) {
    for (int other = 0; other < TAB_COUNT; ++other) {
        m_tabs[static_cast<size_t>(other)].normal->setVisible(other != tab);
        m_tabs[static_cast<size_t>(other)].current->setVisible(other == tab);
    }
}

void PanelChampionLobby::onDataUpdate() {
    markCurrent(-1);
    int tab = -1;
    int open = 0;
    switch (champion().getStage()) {
    case HandlerChampion::STAGE_SIGN_UP: tab = TAB_SIGN_UP, open = 1; break;
    case HandlerChampion::STAGE_AUDITION: tab = TAB_AUDITION, open = 2; break;
    case HandlerChampion::STAGE_DIVISIONS:
    case HandlerChampion::STAGE_FINALS:
    case HandlerChampion::STAGE_RESULTS: tab = TAB_FINALS, open = TAB_COUNT; break;
    case HandlerChampion::STAGE_FINISHED: break;
    default: return;
    }
    if (tab >= 0 && m_TabBar->getCurrentTab() != tab)
        m_TabBar->selectTab(tab);
    for (int index = 0; index < TAB_COUNT; ++index)
        m_TabBar->enableTab(index, index < open);
    if (tab >= 0)
        markCurrent(tab);
}

void PanelChampionLobby::onBtnTabBarChanged() {
    const int selected = m_TabBar->getCurrentTab();
    const int stage = champion().getStage();
    for (int tab = 0; tab < stage && tab < TAB_COUNT; ++tab) {
        m_tabs[static_cast<size_t>(tab)].normal->setVisible(tab != selected);
        m_tabs[static_cast<size_t>(tab)].current->setVisible(tab == selected);
    }
}

} // namespace qf
