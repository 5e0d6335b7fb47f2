/*
 * Puts the battle's windows behind ICombatView, so the model can drive the screen without knowing
 * its parts. Plain field calls go straight on to BattleField, while the create methods return an
 * action, and take an id for it, so that the caller decides when it runs. A derived class calls
 * bindStage once its layout is there, and resetStage whenever the screen has to match the model
 * again. What belongs to one side sits in m_sides and is reached through of.
 */
#pragma once

#include "game/combat/model/ICombatView.h"
#include "game/combat/view/BattleField.h"
#include "game/combat/view/FloatingLabels.h"
#include "game/combat/view/PanelCombatCandidate.h"
#include "game/combat/view/PanelCombatHero.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class PanelFinalSkill;

/// What the player watches of a battle: heroes, hands and field, and the animation of every step on them. What the
/// player can do is added by PanelCombat. The moves of cards are in CombatStageMoves.cpp, and casts, numbers and buffs
/// in CombatStageCasts.cpp.
class CombatStage : public ScreenPanel, public ICombatView {
public:
    QF_RTTI(CombatStage, ScreenPanel);

    PanelCombatHero& getHeroView(CombatSide side) override { return *of(side).hero; }
    PanelCombatCandidate& getRowView(CombatSide side) override { return *of(side).row; }
    // No part of the interface: view code that holds the stage itself can work on the field
    // directly, while the model uses the calls passed on below.
    BattleField& getField() { return m_field; }

    // Starts its own action and returns nothing, so a caller cannot wait for it or put it into a
    // sequence; createRoundAct is the one that can be.
    void playerRound(CombatSide side) override;
    void showSplash(bool show, const std::string& text) override;
    void resetPanelFinalSkill() override;
    ActionPtr createRoundAct(CombatSide side, int32_t round, ActionId id) override;

    // The field

    int32_t getScreenIndex() const override { return m_field.getScreenIndex(); }
    // This and the void calls after it give the caller no action to run. Where a change has to be
    // seen as a movement, the create methods under Moves are the ones to use.
    void enableBattleScrolling(bool isEnabled) override { m_field.enableBattleScrolling(isEnabled); }
    // The field's own method takes no arguments, so both of these are dropped and have no effect.
    void enableBattleCliping(bool, int32_t) override { m_field.enableBattleCliping(); }
    int32_t getBattleCardIndex(int32_t cardId) const override { return m_field.getBattleCardIndex(cardId); }
    int32_t getNextCardIndex(CombatSide side) const override { return m_field.getNextCardIndex(side); }
    bool pinToBattle(int32_t cardId) override { return m_field.pinToBattle(cardId); }
    bool pinToTop(int32_t cardId) override { return m_field.pinToTop(cardId); }
    void removeCard(int32_t cardId) override { m_field.removeCard(cardId); }
    void updateBattleCard(const CombatCard& card) override { m_field.updateBattleCard(card); }
    void leftPaddingBattle(CombatSide side, const CombatPlayer& player) override {
        m_field.leftPaddingBattle(side, player);
    }
    void updateBattleCardsIndex(const CombatPlayer& player, CombatSide side) override {
        m_field.updateBattleCardsIndex(player, side);
    }
    void updateBattleCardsPos(CombatSide side) override { m_field.updateBattleCardsPos(side); }

    // Moves

    ActionPtr createScrollScreenAct(int32_t page, ActionId id) override;
    ActionPtr createLeftPaddingAct(CombatSide side, const CombatPlayer& player, ActionId id) override;
    ActionPtr createReOrderCardAct(const CombatPlayer& player, CombatSide side, ActionId id) override;
    // Hand and field name their sides separately, so neither may be taken for the other when the
    // action is built.
    ActionPtr createCardFromCandidateToBattleAct(const CombatCard& card, CombatSide handSide, int32_t handPosition,
                                                 CombatSide fieldSide, int32_t fieldPosition, ActionId id) override;
    ActionPtr createCardFromDeadToBattleAct(const CombatCard& card, CombatSide side, int32_t position,
                                            ActionId id) override;
    ActionPtr createSummonCardAct(const CombatCard& card, CombatSide side, int32_t position, int32_t partnerId,
                                  ActionId id) override;
    ActionPtr createArtifactBindCardAct(const CombatCard& card, CombatSide side, int32_t position, int32_t partnerId,
                                        ActionId id) override;
    ActionPtr createCardFromBattleToBagAct(int32_t cardId, CombatSide side, ActionId id) override;
    ActionPtr createCardFromBattleToCandidateAct(int32_t cardId, CombatSide side, int32_t handPosition,
                                                 ActionId id) override;
    ActionPtr createCardFromBattleToDeadAct(const CombatCard& card, CombatSide side, bool showDead,
                                            ActionId id) override;
    ActionPtr createRemoveBattleCardAct(int32_t cardId, ActionId id) override;
    ActionPtr createRemoveDeadCardAct(const CombatCard& card, CombatSide side, ActionId id) override;

    // Casts, numbers and buffs

    ActionPtr createLockDeadAct(CombatSide side, int32_t casterId, ActionId id) override;
    ActionPtr createHeroCastFinalSkillAct(const Skill&, const CombatPlayer& player, CombatSide side,
                                          ActionId id) override;
    ActionPtr createHeroCastEquipSkillAct(const CombatPlayer& player, CombatSide side, ActionId id, uint8_t equipKind,
                                          int32_t skillId) override;
    ActionPtr createHeroCastAwakeSkillAct(CombatSide side, ActionId id) override;
    // The target's part comes by value: the caller moves it in and must not use it afterwards.
    ActionPtr createSkillCasterAct(const Skill& skill, CombatSide side, int32_t casterId, bool targetsHero,
                                   ActionPtr targetAct, ActionId id) override;
    ActionPtr createSkillTargetAct(const Skill& skill, CombatSide side, const CombatData& data,
                                   std::vector<SkillTarget> targets, ActionId id) override;
    ActionPtr createCardHpChangeAct(const CombatData& data, const CombatChangeValue& value, ActionId id) override;
    ActionPtr createCardAtkChangeAct(const CombatChangeValue& value, ActionId id) override;
    // Just the card's id goes on to the labels; the rest of `value` plays no part here.
    void checkInHpLabel(const CombatChangeValue& value) override { m_hpLabels.checkIn(value.cardId); }
    void checkInAtkLabel(const CombatChangeValue& value) override { m_atkLabels.checkIn(value.cardId); }
    bool addBuff(int32_t cardId, const Buff& buff) override;
    bool removeBuff(int32_t cardId, int32_t buffId) override;
    ActionPtr createBuffAct(int32_t cardId, ActionId id) override;

protected:
    // Has to run before any other method, since the getters and resetStage dereference what it
    // binds. The callback is handed to the field for clicks on its cards.
    void bindStage(const Callback<ButtonEvent&>& onCardClicked);
    /// Drops whatever is in flight, and shows the model as it stands.
    void resetStage(const CombatData& data);

private:
    // Plain pointers to windows found in the layout by bindStage. The stage does not delete them,
    // and they are null until then.
    struct SideWindows {
        PanelCombatHero* hero = nullptr;
        PanelCombatCandidate* row = nullptr;
        PanelFinalSkill* cutIn = nullptr;
        /// These two light up in the side's round.
        IWindow* turnMarker = nullptr;
        IWindow* roundBg = nullptr;
    };

    // Indices into m_sides. SideCount has to stay last, as it gives the array its size.
    enum SideIndex : size_t { OwnSide, EnemySide, SideCount };
    // Whatever is not Own gives the enemy's windows, CombatSide::None included, so a caller that
    // may get None has to deal with it first, as playerRound does.
    const SideWindows& of(CombatSide side) const { return m_sides[side == CombatSide::Own ? OwnSide : EnemySide]; }
    /// The button of a hero or of a card on the field; null for any other.
    IWindow* findFighter(int32_t cardId) const;
    ButtonCard* checkOutRisenCard(const CombatCard& card, CombatSide side, int32_t position);
    ActionPtr createShakeAct(std::string_view name);
    ActionPtr createTargetAct(const Skill& skill, const CombatData& data, SkillTarget target);

    // Filled side by side in bindStage; a window added to SideWindows has to be bound there for
    // both sides.
    std::array<SideWindows, SideCount> m_sides;
    BattleField m_field;
    // Two sets, so hit points and attack of one card can each have a label of their own at the
    // same time.
    FloatingLabels m_hpLabels{FloatingLabels::kHp};
    FloatingLabels m_atkLabels{FloatingLabels::kAtk};

    Picture* m_PicRound = nullptr;
    RichLabel* m_LblRound = nullptr;
    Picture* m_PicVictoryCondition = nullptr;
    RichLabel* m_LblDesc = nullptr;
    // Keeps the splash picture's properties from bindStage, for showSplash to restore before each
    // run.
    WindowPropCache m_PropCache;
    // Made once with the stage. Whoever starts an action under one of these ids first removes what
    // still runs under it, so a new splash replaces the old one and leaves the round markers
    // alone.
    const ActionId m_SplashActionId = ActionMgr::genId();
    const ActionId m_RoundActionId = ActionMgr::genId();
};

} // namespace qf
