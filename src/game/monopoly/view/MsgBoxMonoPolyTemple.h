#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Common.h"

#include <array>
#include <vector>

namespace qf {

class Button;
class ButtonReward;
class Mesh;
class RichLabel;
class Sprite;

/// The temple of the board game: one prayer, for a share of the board gold, rolls three dice and brings its rewards.
/// The box holds the board's playback until it closes, by either way, and raises MSG_BOX_REWARD_CLOSE then.
class MsgBoxMonoPolyTemple final : public MsgBox<MsgBoxMonoPolyTemple> {
public:
    QF_RTTI(MsgBoxMonoPolyTemple, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_temple.ui";
    static constexpr size_t kDice = 3;

    /// The faces that a roll shows, die by die: the units first. A digit above six, or below nought, shows none.
    static std::array<int32_t, kDice> facesOf(int32_t roll);
    /// What a prayer costs: a share of the gold, in percent, truncated. Exact for any gold: a large purse at a high
    /// rate would overflow 32 bits, and a single float would round a cost of many millions to a neighbour.
    static int64_t costOf(int32_t gold, int32_t rate);

    bool postAttachedFromXml() override;
    /// Readies the box for a visit.
    void setupUi();
    /// Plays the prayer's outcome, then its reward notices; the last of them closes the box.
    void playRoll(int32_t roll, const std::vector<RewardItem>& rewards);

protected:
    /// The temple is left by its own button only.
    bool onKeyPressed(KEY_CODE /*key*/) override { return true; }
    void onClose() override;

private:
    /// The roll button wakes while the player can pay for a prayer and has enough gold to pray.
    void updateRollButton();
    void onBtnRollClicked();
    void onBtnCloseClicked();
    void onBtnHelpClicked();
    void onBtnViewClicked();
    void onRollSpriteStop();
    void onRollActionStop();
    void onPraySpriteStop();
    void onNoticeClosed();

    Sprite* m_Sprite1 = nullptr;
    RichLabel* m_LbGold = nullptr;
    Button* m_BtnView = nullptr;
    Button* m_BtnRoll = nullptr;
    RichLabel* m_RichLabel = nullptr;
    RowList<ButtonReward> m_awards;
    std::array<Mesh*, kDice> m_dice{};
    /// Where the dice stand before their landing moves them.
    std::array<Vector3, kDice> m_diceHome{};
    IWindow* m_Panel_Pray = nullptr;
    Sprite* m_Sprite_Pray = nullptr;
    Subscriptions m_animation{*this};
    Subscriptions m_notices{*this};
    /// Keeps the queue of boxes closed while the prayer plays, so that its notices wait for it.
    Guard m_queueClosed;
    int64_t m_pendingNotices = 0;
};

} // namespace qf
