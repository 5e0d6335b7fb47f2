#pragma once

#include "base/events/Subscriptions.h"
#include "game/social/view/PanelFriendItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class Picture;
class PanelFriendExpand;
class RichLabel;
class Sprite;
struct HandlerSocialEvent;

/// The player's friends, the latest login first, with the day's gift counters and the ways to the other two pages.
class PanelFriend final : public Panel {
public:
    QF_RTTI(PanelFriend, Panel);

    bool postAttachedFromXml() override;
    void updateFriendList();
    /// Forgets the leaving player's friends, counters and open detail.
    void reset();
    const RowList<PanelFriendItem>& rows() const { return m_rows; }

private:
    void showAddFriendSprite();
    void updateNumGift();
    void onSendGift(const HandlerSocialEvent& event);
    void onClaimGift(const HandlerSocialEvent& event);
    void onDetailInfo(const HandlerSocialEvent& event);
    void onDelete(const HandlerSocialEvent& event);
    void onNewApply();
    PanelFriendItem* findRow(int64_t id) const;

    RowList<PanelFriendItem> m_rows;
    Picture* m_PicNew = nullptr;
    Sprite* m_Sprite = nullptr;
    RichLabel* m_LblNumClaim = nullptr;
    RichLabel* m_LblNumSend = nullptr;
    Picture* m_PicTip = nullptr;
    PanelFriendExpand* m_expand = nullptr; /// The handler's news, for as long as the window lives.
    Subscriptions m_events{*this};
};

} // namespace qf
