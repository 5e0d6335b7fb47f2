#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionMgr.h"

#include <functional>
#include <set>

namespace qf {

class Particle;
class Picture;
class RichLabel;

/// Presents the functions that have just opened, one a showing, all in one turn of the queue.
class MsgBoxFunctionUnlock final : public MsgBox<MsgBoxFunctionUnlock> {
public:
    QF_RTTI(MsgBoxFunctionUnlock, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/unlock.ui";

    /// The campaign stands above the ground, and connects this at start-up: a cleared campaign empties the box's
    /// queue, as a new game does. The box calls it once it is built, with its own subscriptions, which end with it.
    struct Hooks {
        Hook<void(Subscriptions& box, std::function<void()> onClear)> followCampaignClear{
            "MsgBoxFunctionUnlock.followCampaignClear"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;
    void onGameReset() override { onResetGame(); }

    // Each queues the box for what that level, or that stage of the campaign, opens.
    void setupUi(int level);
    void setupUi(int map, int area, int stage);

protected:
    void onClose() override;
    void onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) override;

private:
    using Functions = std::vector<FunctionLockConfig::FUNCTIONLOCK_CONFIG_tag>;

    void onResetGame();
    void enqueue(Functions functions);
    /// False when none is left.
    bool showNextFunction();
    void onPlayUnlock();
    void onPlayDesc();
    /// Runs the actions that the layout names for all below the window.
    void playChildren(const IWindow& window);
    void play(IWindow& window);

    IWindow* m_zhuangshi = nullptr;
    IWindow* m_decorationMask = nullptr;
    IWindow* m_PictureMask = nullptr;
    IWindow* m_PicDesc = nullptr;
    IWindow* m_Button = nullptr;
    IWindow* m_downEffect = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblName = nullptr;
    Picture* m_Picture = nullptr;
    Particle* m_Particle = nullptr;

    std::set<E_FUNCTION_ID> m_pending;
    bool m_takesTouches = false;
    /// Every action a showing starts, the wait for the badge and the badge's own landing too. A close removes them
    /// all: left running, they would bring the next function's badge early, or take touches before its description.
    const ActionId m_actionId = ActionMgr::genId();
    Subscriptions m_events{*this};
};

} // namespace qf
