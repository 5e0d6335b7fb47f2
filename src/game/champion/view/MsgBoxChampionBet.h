#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class EditBox;
class RichLabel;

/// A stake of cash on a fighter: on one side of a play-off fight, or on the tournament's champion. It shows the odds
/// and what the stake would win, and asks before it bets.
class MsgBoxChampionBet final : public MsgBox<MsgBoxChampionBet> {
public:
    QF_RTTI(MsgBoxChampionBet, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_king_betting1.ui";
    /// The fight id of a bet on the champion.
    static constexpr int32_t kChampionBet = -1;

    bool postAttachedFromXml() override;

    /// A bet on the champion.
    void setupUi(int64_t userId);
    /// A bet on one side of a fight.
    void setupUi(int32_t fightId, int64_t userId);
    void updateUi();

    int32_t getStake() const { return m_stake; }

private:
    void onShow() override;
    void onEditBoxClicked();
    int32_t typedStake() const;
    void onEditBoxCommit();
    void onBtnAddClicked();
    void onBtnDecClicked();
    void onBtnOkClicked();
    void onMsgBoxConfirm();
    /// Tells why the fight takes no more bets; false while it does. A champion bet on a decided final and a fight bet
    /// on a decided fight are told apart by their codes.
    bool refusesDecided() const;

    EditBox* m_LblAmount = nullptr;
    RichLabel* m_LblOdds = nullptr;
    RichLabel* m_LblReward = nullptr;

    int64_t m_userId = 0;
    int32_t m_fightId = kChampionBet;
    int32_t m_stake = 0;
};

} // namespace qf
