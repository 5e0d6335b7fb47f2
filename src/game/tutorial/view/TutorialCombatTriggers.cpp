/*
 * Turns the moments and results of the player's own battles into tutorial names and hands them to
 * TutorialMgr. start() subscribes to HandlerCombat's two events; the moments are looked up in a
 * table, while the end of a battle is named in code, from the general name to the more specific
 * ones. The map, area or id in a name comes from the last combat's parameters.
 */
#include "game/tutorial/view/TutorialCombatTriggers.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/tutorial/view/TutorialMgr.h"

namespace qf {
namespace {

constexpr int32_t kFirstRound = 1;

/// The tutorials of a moment: in a campaign fight, with its map and area; in a custom fight, with its id. The round
/// comes last.
struct MomentNames {
    CombatMoment moment;
    const char* campaign;
    const char* custom;
};

// The arguments fill #0, #1 and #2 in order. In round 2 on map 1, area 1011, RoundBegan gives
// "combat_round_1_1011_2"; in custom fight 3 it gives "custom_combat_round_3_2". The round is
// passed for each row, though only the RoundBegan names have a place for it.
constexpr MomentNames kMoments[] = {
    {CombatMoment::RoundBegan, "combat_round_#0_#1_#2", "custom_combat_round_#0_#1"},
    {CombatMoment::SequencePlayed, "combat_manual_#0_#1", "custom_combat_manual_#0"},
    {CombatMoment::CardReady, "combat_cooldown_#0_#1", "custom_combat_cooldown_#0"},
    {CombatMoment::CardDied, "combat_tomb_#0_#1", "custom_combat_tomb_#0"},
    {CombatMoment::HeroSkill, "combat_hero_skill_#0_#1", "custom_combat_hero_skill_#0"},
    {CombatMoment::HeroInnate, "combat_hero_innate_#0_#1", "custom_combat_hero_innate_#0"},
};
// Kept out of the table, whose rows fire in any round. trigger() doesn't look at the moment, so
// the first-round condition lies with onCombatMoment().
constexpr MomentNames kStart{CombatMoment::RoundBegan, "combat_start_#0_#1", "custom_combat_start_#0"};

TutorialMgr& tutorials() {
    return *TutorialMgr::getInstance();
}

/// Other battles have no such tutorials.
void trigger(const HandlerCombat& combat, const MomentNames& names, int32_t round) {
    if (combat.getCombatType() == CombatType::Campaign)
        tutorials().triggerTutorial(names.campaign, combat.getLastCombatParamInt(HandlerCombat::kMapParam),
                                    combat.getLastCombatParamInt(HandlerCombat::kAreaParam), round);
    else if (combat.getCombatType() == CombatType::Custom)
        tutorials().triggerTutorial(names.custom, combat.getLastCombatParamInt(HandlerCombat::kIdParam), round);
}

} // namespace

void TutorialCombatTriggers::start() {
    HandlerCombat& combat = *HandlerCombat::getInstance();
    m_handlerEvents.listen(combat, HandlerCombatEvent::COMBAT_MOMENT, &TutorialCombatTriggers::onCombatMoment);
    m_handlerEvents.listen(combat, HandlerCombatEvent::COMBAT_END, &TutorialCombatTriggers::onCombatEnd);
}

void TutorialCombatTriggers::stop() {
    // Names only the receiver, and so covers both registrations made in start().
    HandlerCombat::getInstance()->unregisterEvent(this);
}

void TutorialCombatTriggers::onCombatMoment(HandlerCombatEvent& event) {
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    const CombatData* battle = combat.getCombatData();
    // The round is read from the battle's data, so without it there is nothing to name.
    if (!battle || !combat.isOwnFight())
        return;
    const int32_t round = battle->getRound();
    // The first round triggers two names, the start before the round: "combat_start_1_1011", then
    // "combat_round_1_1011_1".
    if (event.moment == CombatMoment::RoundBegan && round == kFirstRound)
        trigger(combat, kStart, round);
    for (const MomentNames& names : kMoments) {
        if (names.moment == event.moment)
            trigger(combat, names, round);
    }
}

void TutorialCombatTriggers::onCombatEnd(HandlerCombatEvent& event) {
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    // A cancelled battle triggers nothing, not even the general names.
    if (event.wasCancelled || !combat.isOwnFight())
        return;
    const bool isWon = combat.isWon();
    // Precedes the switch, so battle types without a case of their own still get this one. A
    // campaign win on map 1, area 1011 goes on with "combat_end_1_1011" and
    // "combat_end_1_1011_win".
    tutorials().triggerTutorial(isWon ? "combat_end_general_win" : "combat_end_general_failed");
    switch (combat.getCombatType()) {
    case CombatType::Campaign: {
        const int32_t map = combat.getLastCombatParamInt(HandlerCombat::kMapParam);
        const int32_t area = combat.getLastCombatParamInt(HandlerCombat::kAreaParam);
        tutorials().triggerTutorial("combat_end_#0_#1", map, area);
        tutorials().triggerTutorial(isWon ? "combat_end_#0_#1_win" : "combat_end_#0_#1_failed", map, area);
        break;
    }
    case CombatType::Custom: {
        const int32_t id = combat.getLastCombatParamInt(HandlerCombat::kIdParam);
        tutorials().triggerTutorial("custom_combat_end_#0", id);
        tutorials().triggerTutorial(isWon ? "custom_combat_end_#0_win" : "custom_combat_end_#0_failed", id);
        break;
    }
    case CombatType::MazeMonster:
    case CombatType::MazeRival:
        // Both maze fights share these names, which carry no id; a defeat adds a second one.
        tutorials().triggerTutorial("maze_combat_end");
        if (!isWon)
            tutorials().triggerTutorial("maze_combat_end_failed");
        break;
    case CombatType::SkyGate:
        // Only a win has a name of its own here, such as "skygate_combat_end_5_win" for id 5.
        if (isWon)
            tutorials().triggerTutorial("skygate_combat_end_#0_win",
                                        combat.getLastCombatParamInt(HandlerCombat::kIdParam));
        break;
    default: break;
    }
}

} // namespace qf
