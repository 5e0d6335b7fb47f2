#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/Guards.h"
#include "game/common/view/PanelScreen.h"
#include "game/maze/view/MazeMenu.h"
#include "game/maze/view/MazePlayback.h"

namespace qf {

class ProgressBarH;
class RichLabel;

/// The board with the counters and buttons around it.
class PanelMaze final : public ScreenPanel {
public:
    QF_RTTI(PanelMaze, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/maze_main.ui";

    bool postAttachedFromXml() override;
    void reset() override { m_playback.release(); }
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void startRoll(E_DICE_TYPE type, int32_t face) { m_playback.startRoll(type, face); }
    /// The counters leave out the rewards that have not been announced yet.
    void updateUi();
    /// Whether the player may roll.
    void playDiceLight(bool on);
    /// Buys a unit of energy; its label follows the purchase.
    void buyEnergy();

protected:
    bool onKeyPressed(KEY_CODE key) override;

private:
    void close();
    bool goTo(ScreenId screen);
    void setMazeCapsule();
    void onRoleInfoUpdate();
    std::string energyText() const;
    void onMazeEnterResult(const HandlerMazeEvent& event);

    MazePlayback m_playback{*this};
    MazeMenu m_menu;
    bool m_capsuleOpen = false;
    bool m_energyDirty = false;
    const ActionId m_lightActionId = ActionMgr::genId();

    PanelMazeMap* m_PanelMazeMap = nullptr;
    ProgressBarH* m_PbrProgress = nullptr;
    /// The capsule event's time left, while it runs.
    void updateCapsule();

    Guard m_capsuleTicker;
    IWindow* m_PanelCapsule = nullptr;
    RichLabel* m_RLCapsuleTime = nullptr;
    RichLabel* m_LblProgress = nullptr;
    RichLabel* m_LblTicket = nullptr;
    RichLabel* m_LblGold = nullptr;
    RichLabel* m_LblCash = nullptr;
    RichLabel* m_LblRoll = nullptr;
    RichLabel* m_LblRemoteDice1 = nullptr;
    Button* m_BtnRoll = nullptr;
    Button* m_BtnRemoteDice = nullptr;
    IWindow* m_PictureDice = nullptr;
    IWindow* m_PanelSpread = nullptr;
    IWindow* m_PanelShrink = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
