#pragma once

#include "base/events/AwaitOnce.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/ActionMgr.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Ladder.h"

namespace qf {

class Button;
class ButtonAction;
class ButtonCardHead;
class RichLabel;
class Sprite;
struct HandlerCombatEvent;
struct HandlerPvpEvent;

/// One opponent that the ladder offers: who, at which rank and with what power, and the button to challenge them.
class RankPlayerItem final : public Panel {
public:
    QF_RTTI(RankPlayerItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const ChallengeUserRankInfo& opponent);

    /// The text of a refused challenge; empty for a code without one.
    static std::string refusalText(int32_t result);

private:
    void onBtnFightClicked();
    void onChallengeUserResult(const HandlerPvpEvent& event);
    /// The ladder failed the challenge without a result of its own.
    void onLadderError();
    /// A battle given up before the challenge's answer: nothing waits for it any longer.
    void onCombatEnd(const HandlerCombatEvent& event);
    void giveUpChallenge();

    RichLabel* m_LblPlayerName = nullptr;
    ButtonCardHead* m_BtnCardHead = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblPower = nullptr;
    ButtonAction* m_BtnFight = nullptr;
    int64_t m_playerId = 0;
    int32_t m_rank = 0;
    /// A break took the challenge's battle off the screen; the answer that comes with the reconnect begins it again.
    bool m_isBattleLost = false;
    /// The boxes wait from the challenge until its answer; the battle then holds them itself.
    Guard m_queueClosed;
    AwaitOnce<RankPlayerItem> m_challenge{*this};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// The ladder: the player's rank, deck and power, the cool-down and the challenges left, and the four opponents
/// offered. It opens the rank rewards, the top list, the ladder's log and the deck.
class PanelPvpRank final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpRank, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/pvp_rank.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    void updateUi();
    void updateCoolingDownTime();
    void updateRemainCount();

    /// The cool-down as the label shows it: its minutes and seconds, the hours left out.
    static std::pair<int64_t, int64_t> coolingMinutesAndSeconds(int64_t secondsLeft);

private:
    void onBasePvpInfoUpdate();

    RichLabel* m_LblCurrDeck = nullptr;
    RichLabel* m_LblCurrPower = nullptr;
    RichLabel* m_LblRank = nullptr;
    Sprite* m_SpriteRank = nullptr;
    RichLabel* m_LblCoolingTime = nullptr;
    RichLabel* m_LblRemain = nullptr;
    RowList<RankPlayerItem> m_rows;
    Guard m_ticker;
    /// A new best rank's flourish, which the next one's replaces.
    const ActionId m_rankActionId = ActionMgr::genId();

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenPvpRank final : PanelScreen<PanelPvpRank, ScreenId::PvpRank> {
    QF_RTTI(ScreenPvpRank, VykScreen);
};

} // namespace qf
