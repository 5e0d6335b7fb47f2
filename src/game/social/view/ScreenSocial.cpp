#include "game/social/view/ScreenSocial.h"

#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/PanelFriend.h"
#include "game/social/view/PanelFriendAdd.h"
#include "game/social/view/PanelFriendApply.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

/// A page of its own, over the screen's background, whose way back leads to the friend list.
template <class Page>
Page* addPage(IWindow& screen, std::string_view title) {
    auto page = std::make_unique<Page>();
    if (!page->initialize())
        return nullptr;
    Page* added = screen.addChild(std::move(page));
    CoordinateUtil::centerWindow(added);
    auto* titleBar = added->template bind<PanelTitleBar>("m_TitleBar");
    titleBar->setTitle(title);
    titleBar->setOnReturn({added, [] { ScreenSocial::openFriendList(); }});
    return added;
}

} // namespace

bool PanelSocial::postAttachedFromXml() {
    m_friendsView = bind("m_ViewFriends");
    m_PanelFriend = bind<PanelFriend>("m_ViewFriends/m_PanelFriend");
    bind<PanelTitleBar>("m_ViewFriends/m_TitleBar")->setTitle("FRIEND_TITLE");
    return true;
}

bool PanelSocial::initialize() {
    m_add = addPage<PanelFriendAdd>(*this, "FRIEND_ADD_TITLE");
    m_apply = m_add ? addPage<PanelFriendApply>(*this, "FRIEND_REQUESTS_TITLE") : nullptr;
    if (!m_apply)
        return false;
    showPanelView(Friends);
    return true;
}

void PanelSocial::reset() {
    m_add->reset();
    // The pages stay as they were for the same player's return; another player starts on the friend list and sees
    // nothing of the one who left. Before the login nobody is known yet, and the lobby's entry resets again.
    const int64_t player = HandlerRole::getInstance()->getPlayerId();
    if (player == 0 || player == m_pagesOwner)
        return;
    m_pagesOwner = player;
    m_PanelFriend->reset();
    m_add->forgetResults();
    m_apply->reset();
    showPanelView(Friends);
}

void PanelSocial::onPreEnterScreen() {
    HandlerSocial::getInstance()->queryFriendList();
    showPanelView(m_view);
}

void PanelSocial::showPanelView(int view) {
    m_view = view;
    m_friendsView->setVisible(view == Friends);
    m_add->setVisible(view == AddFriend);
    m_apply->setVisible(view == Requests);
}

PanelSocial* ScreenSocial::find() {
    ScreenSocial* screen = ScreenMgr::getInstance()->getScreen<ScreenSocial>();
    return screen ? &screen->panel() : nullptr;
}

void ScreenSocial::openFriendList() {
    HandlerSocial::getInstance()->queryFriendList();
    if (PanelSocial* social = find())
        social->showPanelView(PanelSocial::Friends);
}

void ScreenSocial::openAddFriend() {
    HandlerSocial::getInstance()->randomSearchFriend();
    if (PanelSocial* social = find()) {
        social->addFriend().setupUi();
        social->showPanelView(PanelSocial::AddFriend);
    }
}

void ScreenSocial::openRequests() {
    HandlerSocial::getInstance()->queryFriendApplyList();
    if (PanelSocial* social = find()) {
        social->requests().setupUi();
        social->showPanelView(PanelSocial::Requests);
    }
}

} // namespace qf
