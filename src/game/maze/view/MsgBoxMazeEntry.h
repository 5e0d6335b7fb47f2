#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class ButtonReward;
class ProgressBarH;
class RichLabel;
struct HandlerMazeEvent;

/// A maze as the world map presents it: enter, or reset.
class MsgBoxMazeEntry final : public MsgBox<MsgBoxMazeEntry> {
public:
    QF_RTTI(MsgBoxMazeEntry, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/maze_entry.ui";

    static void open(int32_t mazeId);

    bool postAttachedFromXml() override;
    /// A negative id keeps the last maze.
    void setupUi(int32_t mazeId);

protected:
    void onShow() override;

private:
    void updateUi();
    void showRewards(int32_t mazeId);
    void onBtnEnterClicked();
    void onBtnResetClicked();
    void sendReset();
    void onResetResult(const HandlerMazeEvent& event);

    int32_t m_mazeId = 1;
    bool m_busy = false;
    std::array<ButtonReward*, 5> m_rewardButtons{};
    RichLabel* m_LblMazeName = nullptr;
    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_LblCost = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblProgress = nullptr;
    RichLabel* m_LblExp = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    Button* m_BtnEnter = nullptr;
    Button* m_BtnReset = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
