#pragma once

#include "game/combat/model/CombatData.h"
#include "game/combat/model/ICombatView.h"

#include <functional>

namespace qf {

/// Plays one step at a time: `start` changes the model, and `nextAction` then hands out what shows the change.
/// The model never depends on what the view answers.
class StepPlayer {
public:
    using MomentListener = std::function<void(CombatMoment)>;

    StepPlayer(CombatData& data, ICombatView& view, ActionId actionId, MomentListener onMoment = {});

    /// Also in the middle of a step.
    void setView(ICombatView& view) { m_view = &view; }

    void start(BattleStep step);
    /// Goes on with the step as far as its next action, which must end before the next call. Null when it is over.
    ActionPtr nextAction();

private:
    /// A change of a number, which the model has taken.
    struct Change {
        bool isHp = false;
        CombatChangeValue value;
    };

    struct Hit {
        int32_t cardId = kNoCard;
        std::vector<Change> changes;
    };

    ICombatRowView& row() { return m_view->getRowView(m_step.side); }
    ICombatHeroView& hero() { return m_view->getHeroView(m_step.side); }
    CombatPlayer& player() { return m_data.getPlayer(m_step.side); }

    // The script of a step
    void show(std::function<ActionPtr()> makeAction) { m_phases.push_back(std::move(makeAction)); }
    void then(std::function<void()> call);
    void announce(CombatMoment moment);
    void showPage(int32_t page);
    void showCard(int32_t cardId) { showPage(getPage(cardId)); }
    int32_t getPage(int32_t cardId) const;
    /// The next free place of the step's side, whose page it shows.
    int32_t showFreePlace();

    /// Null, and logged, if the card is not in `from`. CardContainer::All as `to` takes it out of the battle.
    CombatCard* move(int32_t cardId, CardContainer from, CardContainer to);
    CombatCard* move(CardContainer from, CardContainer to) { return move(m_step.cardId, from, to); }
    void showPiles();

    // StepPlayer.cpp: the course of the battle
    void begin();
    void round();
    void coolDown();
    void changeCd();
    void leftPadding();
    void reOrder();
    void end();

    // StepPlayerMoves.cpp
    void draw();
    void play();
    void bindArtifact();
    void summon();
    void revive();
    void die(const std::vector<int32_t>& cardIds);
    void deadToHand();
    void deadToBag();
    void handToDead();
    void fieldToBag();
    void fieldToHand();
    void removeFromField();
    void removeFromHand();
    void removeFromBag();
    void removeFromDead();

    // StepPlayerCasts.cpp
    void cast();
    void announceHeroCast(const Skill& skill);
    void showHits(const Skill& skill, const std::vector<Hit>& hits, bool withCaster, bool targetsHero);
    void casterEffect();
    void change();
    Change applyChange(const BattleStep& step);
    ActionPtr createChangeAct(const Change& change);
    void checkInLabels();
    void resetHpAtk();
    void addBuff();
    void removeBuff();
    void rage();
    void innateState();
    void lockDead();

    CombatData& m_data;
    ICombatView* m_view;
    const ActionId m_id;
    const MomentListener m_onMoment;

    BattleStep m_step;
    std::deque<std::function<ActionPtr()>> m_phases;
    /// Those whose floating labels are out.
    std::vector<Change> m_floating;
};

} // namespace qf
