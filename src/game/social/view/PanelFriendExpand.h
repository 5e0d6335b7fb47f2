#pragma once

#include "game/social/model/HandlerSocial.h"
#include "gui/core/Panel.h"

namespace qf {

class PictureCard;
class RichLabel;

/// One friend in detail, over the friend list: fight them, whisper to them, invite them into the guild or remove them.
class PanelFriendExpand final : public Panel {
public:
    QF_RTTI(PanelFriendExpand, Panel);
    static constexpr std::string_view kLayout = "ui/huds/friend_expand.ui";

    bool postAttachedFromXml() override;
    void setupUi(const HandlerSocial::_ST_FRIEND_DATA& friendData);
    int64_t getId() const { return m_id; }

private:
    void onBtnCombatClicked();
    void onBtnChatClicked();
    void onBtnInviteClicked();
    void onBtnRemoveClicked();
    void onRemovalConfirmed();

    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblWonRate = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblGuild = nullptr;
    RichLabel* m_LblLogin = nullptr;
    IWindow* m_BtnInvite = nullptr;
    int64_t m_id = 0;
    std::string m_name;
};

} // namespace qf
