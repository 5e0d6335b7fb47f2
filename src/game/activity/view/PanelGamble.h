#pragma once

#include "base/events/Subscriptions.h"
#include "base/math/Vector3.h"
#include "game/activity/model/GambleRecords.h"
#include "game/activity/view/ActivityTabView.h"
#include "game/common/model/Guard.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class ButtonAction;
class ButtonCard;
class GambleButton;
class Mesh;
class MoneyButton;
class Particle;
class Picture;
class RichLabel;

/// The gamble board, a tab of the activity hub: twelve prize cells around the spin button. A spin walks a highlight
/// round the cells to the prize that the server chose, shows it, then plays the bonus spins, a completed light line,
/// the extra drops and the change of the board's mode, and asks for the board afresh.
class PanelGamble final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelGamble, Panel);

    /// Where a spin stands; see `onUpdate`.
    enum class SpinState : int32_t {
        Idle = 0,
        FirstLight = 1,
        Settle = 2,
        Rush = 4,
        Homing = 5,
        Blink = 6,
        Requested = 7,
    };

    bool postAttachedFromXml() override;

    // What the hub asks.
    bool isOffered() const override { return true; }
    int32_t getMarking() const override;
    void enterTab(TAB_ID tab) override;
    void leaveTab() override { leaveGambleTab(); }
    bool tick() override;
    bool isRunning() const override;

    void updateGamble();
    void leaveGambleTab();
    /// Shows the board that the handler holds.
    void setupUi();

    SpinState getSpinState() const { return m_spinState; }
    int32_t getLitIndex() const { return m_litIndex; }
    GambleBoardMode getBoardMode() const { return m_boardMode; }
    GambleButton* getCell(int32_t index) const { return m_cells[static_cast<size_t>(index)]; }

private:
    void bindEffects();
    void reset();
    void setGameMoney();
    void setBtnEnable(bool enabled);
    /// Which board background the mode shows: 0 plain, 1 lucky, 2 platinum.
    int32_t getGambleSpinIndex() const;
    void showSpinBackground();
    void setCD();
    bool updateCD();
    /// The light event is on and now lies in its window.
    static bool lightEventOpen();
    void onUpdateCd();
    void onJackpotCashUpdate();
    void onActStateUpdate();
    void initLightState();

    // The spin.
    void onBtnGambleClicked();
    /// The cash for a paid spin is there.
    void onGambleBuy();
    void onGamble();
    void onGambleRunStart();
    void startRun(int32_t target, bool superCard);
    void onUpdate();
    void updateBingoUi(float delta);
    void onBtnSkipClicked();
    void playCheck();
    void onPlayCheckStop();
    void endRun();
    void endShake();
    void nextRun();
    bool playBonus();
    void setLightState();
    bool playLightState();
    void onSpriteListStop();
    void exReward();
    void lightReward();
    void stopRun();
    void stopWalk();
    void onConnectionBreak();
    void listenForBoxes();
    /// Takes the won card out of the hub, back among the board's own windows, hidden.
    void putAwayWonCard();
    void onMsgBoxOver();

    // The prizes that play out.
    void flyAmount(GambleButton& cell, int32_t amount, std::string_view mesh, Picture* target, RichLabel* label,
                   int32_t shown);
    void onFlightStopped(const ActionEvent& event);
    /// The board shown afresh, or left: the prize still flying is an earlier draw's, and counts on no label.
    void abandonFlight();
    void playJackPot(int32_t count);
    void stopJackPot();
    void playSuperCardAction(const Vector3& cellPosition);
    void onSuperCardArrived();

    // The change of mode.
    void setLuckyVal();
    bool playNewGambleAnimation();
    void stopEffects();
    void onEffectStop();
    void endEffect();

    // The other buttons.
    void onBtnGambleItemClicked(int32_t index);
    void onBtnCardLimitClicked();
    void onBtnPreViewClicked();
    void onBtnGambleShopClicked();
    void onBtnPlayerRewardClicked();
    void onBtnPlatinumResetClicked();
    void onBigWinlistUpdate();

    Vector3 cellPosition(int32_t index) const;

    Panel* m_PanelLeft = nullptr;
    RichLabel* m_LbMegaPrizeTip = nullptr;
    RichLabel* m_LbMegaPrizeCD = nullptr;
    ButtonCard* m_BtnCardLimit = nullptr;
    RichLabel* m_LbCash = nullptr;
    Picture* m_PicCash = nullptr;
    Panel* m_PanelRight = nullptr;
    RichLabel* m_LblGambleScore = nullptr;
    Picture* m_PicGambleScore = nullptr;
    Panel* m_PanelActInfo = nullptr;
    RichLabel* m_LblCd = nullptr;
    RichLabel* m_LblActTip = nullptr;
    Panel* m_PanelPlatinumReset = nullptr;
    RichLabel* m_LblPlatinumResetCost = nullptr;
    RichLabel* m_LblPlatinumTime = nullptr;
    Panel* m_PanelCenter = nullptr;
    Panel* m_PanelGamble = nullptr;
    std::array<Panel*, 3> m_PanelSpinBg{};
    RichLabel* m_LblGambleTip = nullptr;
    ButtonAction* m_BtnSpin = nullptr;
    MoneyButton* m_BtnMoney = nullptr;
    Mesh* m_Mesh = nullptr;
    ButtonAction* m_BtnSkip = nullptr;
    ButtonCard* m_CardMiddle = nullptr;
    ButtonCard* m_BtnCardLimitOther = nullptr;
    Button* m_BtnPreView = nullptr;
    std::array<Panel*, 4> m_effects{};
    Panel* m_PanelJackPot = nullptr;
    Picture* m_Megaprize = nullptr;
    Picture* m_Megaprize1 = nullptr;
    RichLabel* m_LblJackPotNum = nullptr;
    Particle* m_ParJackPot1 = nullptr;
    Particle* m_ParJackPot2 = nullptr;
    std::array<GambleButton*, GambleState::kCellCount> m_cells{};

    SpinState m_spinState = SpinState::Idle;
    int32_t m_litIndex = 0;
    int32_t m_targetIndex = 0;
    float m_stepSpeed = 1.0F;
    uint32_t m_lastStepTime = 0;
    uint32_t m_stateStartTime = 0;
    bool m_superCardPending = false;
    int32_t m_superCardCell = -1;
    Vector3 m_superCardStartPos;
    Vector3 m_landingCellPos;
    int32_t m_megaCardDefId = 0;
    GambleBoardMode m_boardMode = GambleBoardMode::Normal;
    std::string m_modeTransition = "0";
    int32_t m_luckyMax = 0;
    int32_t m_spinPrice = 0;
    int64_t m_shownCash = 0;
    int64_t m_shownScore = 0;
    bool m_tabActive = false;
    bool m_lightPlayed = false;
    std::array<int32_t, 4> m_effectStopCounts{};
    int32_t m_effectPending = 0;
    /// Every action that a mode effect runs, so that stopping the effect stops them all.
    ActionId m_effectActionId = 0;
    /// The effect began at the end of a spin, which asks for the board afresh once it is over.
    bool m_effectEndsRun = false;
    std::string m_megaPrizeTipKey;
    /// The jackpot's looping sprite, and its count.
    ActionId m_jackpotActionId = 0;
    ActionId m_jackpotCountId = kNoAction;
    /// The flight of the amount or card that the current draw won, or the jackpot's show, which goes on with the draw
    /// once it is over.
    ActionId m_flightId = kNoAction;
    WindowPropCache m_effectCache;
    WindowPropCache m_jackpotCache;
    /// Holds the queue of boxes while a walk plays out.
    Guard m_queueClosed;
    bool m_waitingForBoxes = false;
    /// A board came while boxes were on show; it is drawn once they are closed.
    bool m_boardStale = false;
    /// From the spin's request until it has played out and asked for the board again: a board that the server sends
    /// meanwhile waits for that answer, which follows it.
    bool m_runUnderWay = false;
    /// The handlers' news, for as long as the panel lives.
    Subscriptions m_events{*this};
    /// The end of the box queue, from the tab's entry to its leaving.
    Subscriptions m_boxEvents{*this};
};

} // namespace qf
