#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/war/model/WarRecords.h"

#include <array>
#include <vector>

namespace qf {

class Button;
class ButtonCardHead;
class ButtonHero;
class RichLabel;

/// The wait for a war fight: the player's deck with its level and power, the opponent's once the server has matched
/// one, and a countdown over the matching and then over the time left to start. Matched, the fight may start now, be
/// cancelled, or go back to the deck.
class PanelWarLineUp final : public ScreenPanel {
public:
    QF_RTTI(PanelWarLineUp, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_go_to_war.ui";
    static constexpr int kCards = 10;
    /// Seconds of the wait for an opponent, and of the time left to start once matched.
    static constexpr int kMatchSeconds = 180;
    static constexpr int kStartSeconds = 30;

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    bool onKeyPressed(KEY_CODE key) override;

    /// The deck sent for the fight, by the war's local ids.
    void setupUi(int hero, const std::vector<int>& cards, const std::vector<int64_t>& artifacts, E_BATTLE_LINE line);
    void updateUi();
    void startCountDown();
    void stopCountDown();
    int getSecondsLeft() const { return m_secondsLeft; }

private:
    struct Side {
        IWindow* panel = nullptr;
        RichLabel* m_LblLevel = nullptr;
        RichLabel* m_LblPower = nullptr;
        ButtonHero* m_BtnHero = nullptr;
        std::array<ButtonCardHead*, kCards> m_cards{};
    };

    void fillPlayer();
    void fillOpponent();
    void onCountDown();
    void onDataUpdate();
    void onBtnFightClicked();
    void onBtnCancelClicked();
    void onBtnEditClicked();

    std::array<Side, 2> m_sides{};
    Button* m_BtnFight = nullptr;
    Button* m_BtnEdit = nullptr;
    Button* m_BtnCancel = nullptr;
    RichLabel* m_LblTime = nullptr;
    IWindow* m_PanelInfo1 = nullptr;
    IWindow* m_PanelTip = nullptr;

    int m_hero = -1;
    std::vector<int> m_cards;
    std::vector<int64_t> m_artifacts;
    E_BATTLE_LINE m_line = BATTLE_LINE_NONE;
    int m_secondsLeft = kMatchSeconds;
    Guard m_ticker;
};

/// The back key leaves the wait for a fight only through its buttons.
struct ScreenWarLineUp final : PanelScreen<PanelWarLineUp, ScreenId::WarLineUp> {
    QF_RTTI(ScreenWarLineUp, VykScreen);

protected:
    bool onKeyPressed(KEY_CODE key) override { return key == KEY_CODE::Back; }
};

} // namespace qf
