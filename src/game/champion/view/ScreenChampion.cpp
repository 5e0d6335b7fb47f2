/*
 * Drives the tournament screen: a lobby with three tabbed pages, and three overlays created as
 * children of the screen. The stage held by the champion handler picks the lobby's tab and decides
 * which tabs are open, and a stage event works both out again. Pages and overlays start following
 * the tournament when the screen enters, not when they become visible themselves. Once
 * initialize() has hidden the overlays, they are shown and hidden through setOverlayVisible(),
 * which keeps the lobby's own visibility in step.
 */
#include "game/champion/view/ScreenChampion.h"

#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/MsgBoxChampionRankList.h"
#include "game/champion/view/PanelChampionAudition.h"
#include "game/champion/view/PanelChampionDivisionDetail.h"
#include "game/champion/view/PanelChampionFinals.h"
#include "game/champion/view/PanelChampionGroupDetail.h"
#include "game/champion/view/PanelChampionMyBet.h"
#include "game/champion/view/PanelChampionSignUp.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

// Indexed by PanelChampionLobby::Tab, so the order must match that enum and there must be
// TAB_COUNT entries: TAB_FINALS, which is 2, finds m_BtnFinals.
constexpr const char* kTabIds[] = {"m_TabBar/m_BtnSignUp", "m_TabBar/m_BtnAudition", "m_TabBar/m_BtnFinals"};

} // namespace

bool PanelChampionLobby::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        TabMarks& marks = m_tabs[static_cast<size_t>(tab)];
        marks.button = bind<TabButton>(kTabIds[tab]);
        // Bound through the tab's own button, because the three tabs use the same two picture
        // names.
        marks.normal = marks.button->bind<Picture>("m_Picture");
        marks.current = marks.button->bind<Picture>("m_Picture1");
    }
    m_signUp = bind<PanelChampionSignUp>("m_PanelSignUp");
    m_audition = bind<PanelChampionAudition>("m_PanelAudition");
    m_finals = bind<PanelChampionFinals>("m_PanelFinalsPage");
    m_TabBar->setTouchable(true);
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(ConfigHelp::HELP_MODE::Tournament); });
    // The finals' tab also opens the rankings, where the play-offs end.
    m_tabs[TAB_FINALS].button->registerEvent(WindowEvent::WINDOW_CLICKED, this,
                                             [] { MsgBoxChampionRankList::getInstance()->showModal(); });
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelChampionLobby::onBtnTabBarChanged);
    return true;
}

// The listener reports later changes only, so the stage already held is applied by hand. The
// sign-up page is entered here, ahead of the other two, which wait for onPostEnterScreen().
void PanelChampionLobby::onPreEnterScreen() {
    whileShown().listen(champion(), HandlerChampionEvent::CHAMPION_STAGE_CHANGE, &PanelChampionLobby::onDataUpdate);
    onDataUpdate();
    m_signUp->enter();
}

// The pages draw their first list once the screen has come in, and hear the tournament until it has gone.
void PanelChampionLobby::onPostEnterScreen() {
    m_audition->enter();
    m_finals->enter();
    // Once the pages listen; the summary itself comes from the server unasked.
    champion().requestChampion();
}

// The sign-up page has no leave() to call; it listens through whileShown().
void PanelChampionLobby::onPostExitScreen() {
    m_audition->leave();
    m_finals->leave();
}

// A tab of -1 matches none, so every tab gets its normal picture; onDataUpdate() uses this to
// clear the marks.
void PanelChampionLobby::markCurrent(int tab) {
    for (int other = 0; other < TAB_COUNT; ++other) {
        m_tabs[static_cast<size_t>(other)].normal->setVisible(other != tab);
        m_tabs[static_cast<size_t>(other)].current->setVisible(other == tab);
    }
}

// Turns the stage into a tab. In STAGE_AUDITION the tab is 1, so tabs 0 and 1 open and tab 2
// shuts. In STAGE_FINISHED it stays -1, so all shut and none is marked, while the bar's selection
// is left alone. A stage not listed returns early: the marks are cleared, but the tabs stay open
// or shut as they were.
void PanelChampionLobby::onDataUpdate() {
    markCurrent(-1);
    int tab = -1;
    switch (champion().getStage()) {
    case HandlerChampion::STAGE_SIGN_UP: tab = TAB_SIGN_UP; break;
    case HandlerChampion::STAGE_AUDITION: tab = TAB_AUDITION; break;
    case HandlerChampion::STAGE_DIVISIONS:
    case HandlerChampion::STAGE_FINALS:
    case HandlerChampion::STAGE_RESULTS: tab = TAB_FINALS; break;
    case HandlerChampion::STAGE_FINISHED: break;
    default: return;
    }
    if (tab >= 0 && m_TabBar->getCurrentTab() != tab)
        m_TabBar->selectTab(tab);
    // The tabs of the stages reached so far open; none once the tournament is over.
    for (int index = 0; index < TAB_COUNT; ++index)
        m_TabBar->enableTab(index, index <= tab);
    // Done last, so the stage's tab ends up marked whatever a tab change during selectTab() did to
    // the pictures.
    if (tab >= 0)
        markCurrent(tab);
}

// Moves the mark to the tab chosen. The loop is bounded by the stage's number, so it depends on
// how the stages are numbered: at number 2 it repaints tabs 0 and 1, and tab 2 keeps its pictures.
void PanelChampionLobby::onBtnTabBarChanged() {
    const int selected = m_TabBar->getCurrentTab();
    const int stage = champion().getStage();
    for (int tab = 0; tab < stage && tab < TAB_COUNT; ++tab) {
        m_tabs[static_cast<size_t>(tab)].normal->setVisible(tab != selected);
        m_tabs[static_cast<size_t>(tab)].current->setVisible(tab == selected);
    }
}

bool ScreenChampion::initialize() {
    if (!PanelScreen::initialize())
        return false;
    // The group detail opens from a division's bracket, so it lies above it.
    m_divisionDetail = createChild<PanelChampionDivisionDetail>();
    m_groupDetail = createChild<PanelChampionGroupDetail>();
    m_myBet = createChild<PanelChampionMyBet>();
    const std::pair<IWindow*, std::string_view> overlays[] = {{m_divisionDetail, PanelChampionDivisionDetail::kLayout},
                                                              {m_groupDetail, PanelChampionGroupDetail::kLayout},
                                                              {m_myBet, PanelChampionMyBet::kLayout}};
    for (const auto& [overlay, layout] : overlays) {
        // The layout is attached before centring, so that the window is placed with what the
        // layout gave it. One layout that fails to load makes the whole initialization fail, and
        // the overlays after it are not set up.
        if (!UiParser::getInstance()->attachFromFile(layout, overlay))
            return false;
        CoordinateUtil::centerWindow(overlay);
        overlay->setVisible(false);
    }
    return true;
}

// The overlays start following the tournament while still hidden, so showing one later needs no
// enter(). Their pointers are null until initialize() has created them.
void ScreenChampion::onPostEnterScreen() {
    PanelScreen::onPostEnterScreen();
    if (m_divisionDetail)
        m_divisionDetail->enter();
    if (m_groupDetail)
        m_groupDetail->enter();
    if (m_myBet)
        m_myBet->enter();
}

void ScreenChampion::onPostExitScreen() {
    PanelScreen::onPostExitScreen();
    if (m_divisionDetail)
        m_divisionDetail->leave();
    if (m_groupDetail)
        m_groupDetail->leave();
    if (m_myBet)
        m_myBet->leave();
}

// Hiding the last open overlay also brings the lobby back; with none open, the three calls change
// nothing.
void ScreenChampion::reset() {
    PanelScreen::reset();
    setGroupDetailVisible(false);
    setMyBetVisible(false);
    setDivisionDetailVisible(false);
}

// The result tells whether anything changed, and onKeyPressed() relies on it to know if the key
// was used up.
bool ScreenChampion::setOverlayVisible(IWindow* overlay, bool visible) {
    if (!overlay || overlay->isVisible() == visible)
        return false;
    overlay->setVisible(visible);
    // An overlay covers the whole screen, so what lies below it is not drawn meanwhile.
    const bool anyShown = (m_groupDetail && m_groupDetail->isVisible()) || (m_myBet && m_myBet->isVisible()) ||
                          (m_divisionDetail && m_divisionDetail->isVisible());
    // Worked out from all three overlays and not from `visible`, because they can be stacked. With
    // a division and a group open, hiding the group keeps the lobby hidden; hiding the division
    // then shows it.
    panel().setVisible(!anyShown);
    return true;
}

bool ScreenChampion::setGroupDetailVisible(bool visible) {
    return setOverlayVisible(m_groupDetail, visible);
}

bool ScreenChampion::setMyBetVisible(bool visible) {
    return setOverlayVisible(m_myBet, visible);
}

bool ScreenChampion::setDivisionDetailVisible(bool visible) {
    return setOverlayVisible(m_divisionDetail, visible);
}

// If the bracket is already open, the visibility call does nothing and setupUi() just switches the
// division.
void ScreenChampion::showDivisionDetail(int32_t division) {
    if (!m_divisionDetail)
        return;
    setDivisionDetailVisible(true);
    m_divisionDetail->setupUi(division);
}

// The division detail is not hidden here, so closing the group detail leads back to the bracket it
// was opened from.
void ScreenChampion::showGroupDetail(int32_t division, int32_t group) {
    if (!m_groupDetail)
        return;
    m_groupDetail->setupUi(division, group);
    setGroupDetailVisible(true);
}

// `tab` takes a PanelChampionMyBet::Tab value: 0 for the fights, 1 for the champion bets.
void ScreenChampion::showMyBets(int tab) {
    if (!m_myBet)
        return;
    m_myBet->setupUi(tab);
    setMyBetVisible(true);
}

// The chain stops at the first call that returns true, so one press closes one overlay. With a
// group detail over a bracket, the first Back hides the group detail, the second the bracket, and
// the third reaches PanelScreen. Asking the division detail first would take the bracket away from
// under the group detail.
bool ScreenChampion::onKeyPressed(KEY_CODE key) {
    // An overlay hidden is all the screen does with the key: it stays, and the key goes on to the pages within it.
    if (key == KEY_CODE::Back &&
        (setGroupDetailVisible(false) || setMyBetVisible(false) || setDivisionDetailVisible(false)))
        return false;
    return PanelScreen::onKeyPressed(key);
}

} // namespace qf
