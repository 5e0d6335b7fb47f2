#pragma once

#include "game/common/view/PanelScreen.h"

namespace qf {

class PanelFriend;
class PanelFriendAdd;
class PanelFriendApply;

/// The friends screen: the friend list, the add-friend page and the requests page, one at a time.
class PanelSocial final : public ScreenPanel {
public:
    QF_RTTI(PanelSocial, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/friends.ui";

    enum PANEL_VIEW : int { Friends = 0, AddFriend = 1, Requests = 2 };

    bool postAttachedFromXml() override;
    bool initialize() override;
    void reset() override;
    void onPreEnterScreen() override;

    /// Shows that view and hides the others; any other value hides all three.
    void showPanelView(int view);
    int getPanelView() const { return m_view; }

    PanelFriend& friendList() const { return *m_PanelFriend; }
    PanelFriendAdd& addFriend() const { return *m_add; }
    PanelFriendApply& requests() const { return *m_apply; }

private:
    IWindow* m_friendsView = nullptr;
    PanelFriend* m_PanelFriend = nullptr;
    PanelFriendAdd* m_add = nullptr;
    PanelFriendApply* m_apply = nullptr;
    int m_view = Friends;
    /// The player whom the pages were last shown to.
    int64_t m_pagesOwner = 0;
};

struct ScreenSocial final : PanelScreen<PanelSocial, ScreenId::Social> {
    QF_RTTI(ScreenSocial, VykScreen);

    /// Null before the screen has been made.
    static PanelSocial* find();
    // Each asks for what its view shows, then shows it.
    static void openFriendList();
    static void openAddFriend();
    static void openRequests();
};

} // namespace qf
