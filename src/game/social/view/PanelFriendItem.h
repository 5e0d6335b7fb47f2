#pragma once

#include "game/social/model/HandlerSocial.h"
#include "game/social/view/PlayerSummary.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;

/// What a friend's row shows: the summary and the two gift buttons. A touch beside the buttons asks for the friend's
/// detail, which opens the expanded view when it comes.
class PanelFriendNormal final : public Panel {
public:
    QF_RTTI(PanelFriendNormal, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelFriendNormal);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerSocial::_ST_FRIEND_DATA& friendData);
    void disableSend();
    void disableClaim();

protected:
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    void onBtnSendClicked();
    void onBtnClaimClicked();

    PlayerSummary m_summary;
    Button* m_BtnClaim = nullptr;
    Button* m_BtnSend = nullptr;
    int64_t m_id = 0;
};

/// A row of the friend list.
class PanelFriendItem final : public Panel {
public:
    QF_RTTI(PanelFriendItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelFriendItem);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerSocial::_ST_FRIEND_DATA& friendData);
    int64_t getId() const { return m_id; }
    PanelFriendNormal& normal() const { return *m_PanelFriendNormal; }

private:
    PanelFriendNormal* m_PanelFriendNormal = nullptr;
    int64_t m_id = 0;
};

} // namespace qf
