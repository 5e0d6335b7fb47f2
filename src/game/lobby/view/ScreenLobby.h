#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/CommonRewards.h"
#include "game/lobby/view/PanelEntryPage.h"
#include "gui/actions/ActionMgr.h"

#include <optional>
#include <set>

namespace qf {

class ButtonLobbyEntry;
class PanelLobbyEntries;
class PanelRoleHead;
class RichLabel;

/// The hub that every other screen is reached from. What it offers is listed in app/lists/LobbyEntries.cpp.
class PanelLobby final : public PanelEntryPage {
public:
    QF_RTTI(PanelLobby, PanelEntryPage);
    static constexpr char kLayout[] = "ui/huds/lobby.ui";

    /// What the chat, which stands above the lobby, answers.
    struct Hooks {
        /// Adds a line of markup to the chat's system messages.
        Hook<void(const std::string& text)> addSystemMsg{"PanelLobby.hooks.addSystemMsg"};
    };
    static Hooks hooks;

    PanelLobby();

    bool postAttachedFromXml() override;
    void reset() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    void updateFunctionLock() override;

    /// The panels along the edges fade in, one after another.
    void doEnterAction();
    /// Announces that the timed gift of energy can be taken.
    static void sendGiftNotify();

private:
    void animateScene();
    void fitSceneBelowEntries();
    /// The modes' rewards that wait to be claimed, in one list, when one of them has not been offered yet.
    void offerRewards();
    /// The server's notices while the lobby shows: the system ones go into the chat, the normal ones across the
    /// marquee, one after another.
    void takeNotices();
    void nextNoticeAction();
    void onNoticeActStop();

    IWindow* m_Scene = nullptr;
    IWindow* m_PanelNotice = nullptr;
    RichLabel* m_LblNotice = nullptr;
    const ActionId m_noticeActionId = ActionMgr::genId();
    bool m_isShown = false;
    PanelRoleHead* m_PanelHead = nullptr;
    PanelLobbyEntries* m_PanelBar = nullptr;
    PanelLobbyEntries* m_PanelSide = nullptr;
    PanelLobbyEntries* m_PanelEvents = nullptr;
    const ActionId m_sceneActionId = ActionMgr::genId();
    bool m_isFirstVisit = true;
    /// Offered this session: each kind is offered once as the lobby shows, and then waits in the mode's own box.
    std::set<CommonRewardKind> m_offeredRewards;
    Subscriptions m_rewardsWatch{*this};
};

inline PanelLobby::Hooks PanelLobby::hooks;

struct ScreenLobby final : PanelScreen<PanelLobby, ScreenId::Lobby> {
    QF_RTTI(ScreenLobby, VykScreen);

    /// Where the lobby's panel stands, which is where the chat slides in to; none while the screen or its layout is not
    /// there.
    static std::optional<Vector3> findPanelPosition();
};

} // namespace qf
