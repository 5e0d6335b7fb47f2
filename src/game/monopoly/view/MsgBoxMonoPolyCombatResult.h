#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/BoardGame.h"

#include <vector>

namespace qf {

class ButtonReward;
class PanelLoseEffect;
class PanelWinEffect;
class RichLabel;

/// Settles a board fight (the gold gained, the cards and heroes lost) or a whole game (its outcome, coins and score).
/// It takes its turn in the queue of boxes; a tap anywhere closes it and raises MSG_BOX_REWARD_CLOSE, on which the
/// board plays on.
class MsgBoxMonoPolyCombatResult final : public MsgBox<MsgBoxMonoPolyCombatResult> {
public:
    QF_RTTI(MsgBoxMonoPolyCombatResult, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_battle_settlement.ui";

    /// What a fight's events come to for the own player.
    struct FightTally {
        int32_t gold = 0; ///< Gained less lost.
        std::vector<RewardItem> lost;
    };
    static FightTally tally(const std::vector<RICHMAN_ACTION_EVENT>& events);
    /// Whether the own player won the game that the game-over event ends.
    static bool isGameWon(const RICHMAN_ACTION_EVENT& gameOver);

    bool postAttachedFromXml() override;

    /// Queues the settlement of a whole game. It is filled when its turn comes, so two queued never mix.
    void setupUi(const RICHMAN_ACTION_EVENT& gameOver);
    /// Queues the settlement of a fight from the events it produced.
    void setupUi(const std::vector<RICHMAN_ACTION_EVENT>& events, bool isWon);

protected:
    bool onKeyPressed(KEY_CODE /*key*/) override { return true; }
    void onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) override { closeModal(); }
    void onClose() override;

private:
    void showGameOver(const RICHMAN_ACTION_EVENT& gameOver);
    void showFight(const std::vector<RICHMAN_ACTION_EVENT>& events, bool isWon);
    void showOutcome(bool isWon, bool isGame);
    void startEffects();

    PanelLoseEffect* m_PanelLoseEffect = nullptr;
    PanelWinEffect* m_PanelWinEffect = nullptr;
    IWindow* m_Panel_Win_vfx = nullptr;
    IWindow* m_PanelCombat = nullptr;
    RichLabel* m_LblDescTag = nullptr;
    RichLabel* m_LblReward = nullptr;
    RowList<ButtonReward> m_lost;
    IWindow* m_PanelResult = nullptr;
    RichLabel* m_LblResultTitle = nullptr;
    RichLabel* m_LblResultReward0 = nullptr;
    RichLabel* m_LblResultReward1 = nullptr;
};

} // namespace qf
