#pragma once

#include "game/combat/view/CombatChoices.h"
#include "game/combat/view/CombatSpeed.h"
#include "game/combat/view/CombatStage.h"
#include "game/combat/view/CombatStatus.h"

namespace qf {

/// The battle screen's content: the stage, and the player's means of steering the battle. One serves every battle.
class PanelCombat final : public CombatStage {
public:
    QF_RTTI(PanelCombat, CombatStage);
    static constexpr char kLayout[] = "ui/huds/combat.ui";

    /// Null until the screens have been built.
    static PanelCombat* getInstance() { return s_instance; }
    ~PanelCombat() override;

    bool postAttachedFromXml() override;
    bool initialize() override;
    void onPostExitScreen() override;

    using ScreenPanel::reset;
    void reset(CombatData& data) override;
    void resetSpeed() override { m_speed.resetSpeed(); }
    void updateUi() override;
    void cleanTargetList() override { m_choices.cleanTargetList(); }

    /// For the arena's auto mode: plays the own round, a move a second, and then presses "fight".
    void startSimulatorCombat();

private:
    enum class SkipOrFight { Skip, Fight, RoundOver };

    void updateAutoButton(const CombatData* battle);
    void updateSkipButton(const CombatData* battle);
    void scheduleSimulatedMove(float seconds);
    void playSimulatorCombat();

    void onBtnAutoClicked();
    void onBtnSkipOrFightClicked();
    void onBtnBattleCardClicked(const ButtonEvent& event);

    static inline PanelCombat* s_instance = nullptr;

    CombatChoices m_choices{*this};
    CombatSpeed m_speed;
    CombatStatus m_status;
    Button* m_BtnAuto = nullptr;
    Button* m_BtnSkip = nullptr;
    SkipOrFight m_SkipOrFightMode = SkipOrFight::RoundOver;
};

class ScreenCombat final : public PanelScreen<PanelCombat, ScreenId::Combat> {
public:
    QF_RTTI(ScreenCombat, VykScreen);

protected:
    /// On a phone the back key does not leave a battle.
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
