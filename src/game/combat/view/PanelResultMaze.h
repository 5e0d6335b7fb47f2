#pragma once

#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHead;
class RichLabel;
struct ChallengeUserRankInfo;

/// The rival just fought in the maze, with an offer to make friends.
class PanelResultMaze final : public Panel {
public:
    QF_RTTI(PanelResultMaze, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const ChallengeUserRankInfo& rival);

private:
    void showFriendButton(std::string_view key, bool isEnabled);
    void onBtnAddFriendClicked();

    int64_t m_playerId = 0;

    RichLabel* m_LblName = nullptr;
    ButtonCardHead* m_BtnCard = nullptr;
    Button* m_BtnAddFriend = nullptr;
    RichLabel* m_LblAddFriend = nullptr;
};

} // namespace qf
