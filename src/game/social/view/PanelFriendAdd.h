#pragma once

#include "base/events/Subscriptions.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/PlayerSummary.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonCD;
class EditBox;
class Picture;
class RichLabel;
class TabBar;
struct HandlerSocialEvent;

/// A player whom the server proposed, or whom a search found, with a button to ask for friendship.
class PanelFriendAddItem final : public Panel {
public:
    QF_RTTI(PanelFriendAddItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerSocial::_ST_PLAYER_DATA& player);
    int64_t getId() const { return m_id; }

private:
    void onBtnAddClicked();

    PlayerSummary m_summary;
    int64_t m_id = 0;
};

/// Finds players to befriend: a fresh proposal of the server's, or a search by name or by id.
class PanelFriendAdd final : public Panel {
public:
    QF_RTTI(PanelFriendAdd, Panel);
    static constexpr std::string_view kLayout = "ui/huds/friends_add.ui";
    static constexpr int kRefreshSeconds = 5;

    enum SearchTab : int { ByName = 0, ById = 1 };

    /// Listens from start-up on, so that a confirmed request is told whichever screen shows.
    bool initialize();
    bool postAttachedFromXml() override;
    void setupUi();
    void reset();
    /// Empties the result list, for another player.
    void forgetResults();
    const RowList<PanelFriendAddItem>& rows() const { return m_rows; }

private:
    void onSearchListRefresh();
    void onBtnSearchClicked();
    void onBtnRefreshClicked();
    void onApplyForFriend(const HandlerSocialEvent& event);
    void onNewApplyNotify();

    RowList<PanelFriendAddItem> m_rows;
    RichLabel* m_LblNumFriend = nullptr;
    Picture* m_PicNew = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    EditBox* m_EditBoxInput = nullptr;
    TabBar* m_TabBar = nullptr; /// The handler's news, for as long as the window lives.
    Subscriptions m_events{*this};
};

} // namespace qf
