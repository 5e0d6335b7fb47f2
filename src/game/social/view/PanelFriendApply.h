#pragma once

#include "base/events/Subscriptions.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/PlayerSummary.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class RichLabel;
class Sprite;
struct HandlerSocialEvent;

/// A player who asks to be the player's friend, with buttons to approve and to reject.
class PanelFriendApplyItem final : public Panel {
public:
    QF_RTTI(PanelFriendApplyItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerSocial::_ST_PLAYER_DATA& player);
    int64_t getId() const { return m_id; }

private:
    PlayerSummary m_summary;
    int64_t m_id = 0;
};

/// The friend requests that other players have sent, the latest login first.
class PanelFriendApply final : public Panel {
public:
    QF_RTTI(PanelFriendApply, Panel);
    static constexpr std::string_view kLayout = "ui/huds/friends_apply.ui";

    bool initialize();
    bool postAttachedFromXml() override;
    void setupUi();
    void updateUi();
    void reset() { m_rows.clear(); }

private:
    void onApplyListRefresh();
    void onApproveApply(const HandlerSocialEvent& event);
    void onDelApply(const HandlerSocialEvent& event);
    void onBtnAllDeleteClicked();
    void removeRow(int64_t id);

    RowList<PanelFriendApplyItem> m_rows;
    RichLabel* m_LblNumFriend = nullptr;
    Sprite* m_Sprite = nullptr; /// The handler's news, for as long as the window lives.
    Subscriptions m_events{*this};
};

} // namespace qf
