/*
 * Shows the festival piece ranking on one tab and the quests shared by the server on another.
 * Opening the box, changing the tab and pressing refresh all go through requestPieceRankInfo(),
 * which asks for the data of the current tab. The handler's update events then fill the rows and
 * free the refresh button. m_iCurTab holds the tab in force, and the tab bar is made to follow it.
 */
#include "game/activity/view/MsgBoxEventPieceRank.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelEventPieceRankItem.h"
#include "game/activity/view/PanelPieceAllServerItem.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool MsgBoxEventPieceRank::postAttachedFromXml() {
    m_BtnRefresh = bindButton("m_BtnRefresh", &MsgBoxEventPieceRank::onBtnRefreshClicked);
    bindButton("m_BtnClose", &MsgBoxEventPieceRank::closeModal);
    bind<Panel>("m_Panelindividual");
    m_LblSelfRank = bind<RichLabel>("m_Panelindividual/m_PanelRank/m_LblSelfRank");
    m_LblNoRank = bind<RichLabel>("m_Panelindividual/m_PanelRank/m_LblNoRank");
    m_LblNumPiece = bind<RichLabel>("m_Panelindividual/m_PanelNumPiece/m_LblNumPiece");
    m_lines.bind(*this, "m_Panelindividual/m_ListRank/m_PieceItemTemplate");
    m_PicTip = bind<Picture>("m_Panelindividual/m_PicTip");
    bind<Panel>("m_PanelFullservice");
    m_quests.bind(*this, "m_PanelFullservice/m_ListAllSerRank/m_PieceAllServerItem");
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxEventPieceRank::onTabChanged);
    return true;
}

void MsgBoxEventPieceRank::onShow() {
    // Stays disabled until onEventPieceRankUpdate() runs, so that no second refresh is asked for
    // before an update has come.
    m_BtnRefresh->setEnabled(false);
    whileShown().listen(
        activity(), {HandlerActivityEvent::EVENT_PIECE_RANK_UPDATE, HandlerActivityEvent::EVENT_PIECE_RAWARD_UPDATE},
        &MsgBoxEventPieceRank::onEventPieceRankUpdate);
    // The bar is set to the tab already in m_iCurTab, so onTabChanged() would find nothing to do.
    // That is why the request below is made explicitly.
    m_TabBar->selectTab(m_iCurTab);
    requestPieceRankInfo();
}

void MsgBoxEventPieceRank::requestPieceRankInfo() {
    switch (m_iCurTab) {
    case Individual: activity().requestEventPieceRank(); break;
    case AllServer:
        // This tab needs two requests, one for the quest configuration and one for the shared
        // piece ranking.
        activity().requestFestivalMultiCfg();
        activity().requestFestivalMultiEventPieceRank();
        break;
    default: break;
    }
}

void MsgBoxEventPieceRank::showTab(int32_t tab) {
    // Set before selectTab(), so that a change event raised by it finds the tabs equal in
    // onTabChanged() and returns. In the other order the two methods could call each other and
    // send the request twice.
    m_iCurTab = tab;
    requestPieceRankInfo();
    m_TabBar->selectTab(tab);
}

void MsgBoxEventPieceRank::onTabChanged() {
    if (m_TabBar->getCurrentTab() == m_iCurTab)
        return;
    showTab(m_TabBar->getCurrentTab());
}

void MsgBoxEventPieceRank::onBtnRefreshClicked() {
    m_bRefreshNotice = true;
    m_BtnRefresh->setEnabled(false);
    requestPieceRankInfo();
}

void MsgBoxEventPieceRank::onEventPieceRankUpdate() {
    if (m_iCurTab == Individual) {
        setupUi();
        // Reads the flag and clears it in one step, so a refresh is announced once and later
        // updates stay quiet.
        if (std::exchange(m_bRefreshNotice, false))
            notice("EVENT_PIECE_RANK_UPDATED");
    } else if (m_iCurTab == AllServer) {
        setupAllServerUi();
    }
    m_BtnRefresh->setEnabled(true);
}

void MsgBoxEventPieceRank::setupUi() {
    const FestivalState& festival = activity().getFestival();
    m_lines.show(festival.ranking, &PanelEventPieceRankItem::setupUi);
    m_LblNumPiece->setInt(festival.ownPieceCount);
    m_LblSelfRank->setInt(festival.ownRank);
    // Exactly one of the two labels is visible: the place from 1 upwards, the other text for 0 or
    // less.
    m_LblSelfRank->setVisible(festival.ownRank > 0);
    m_LblNoRank->setVisible(festival.ownRank <= 0);
    m_PicTip->setVisible(festival.ranking.empty());
    // The quests are filled along with the ranking, so they are drawn from the data at hand before
    // their tab is opened.
    setupAllServerUi();
}

void MsgBoxEventPieceRank::setupAllServerUi() {
    m_quests.show(activity().getAllSerMultiCfg(), &PanelPieceAllServerItem::setupUi);
}

} // namespace qf
