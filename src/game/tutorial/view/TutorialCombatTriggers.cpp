#include "game/tutorial/view/TutorialCombatTriggers.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/tutorial/view/TutorialMgr.h"

namespace qf {
namespace {

// Where a battle's numbers stand among its parameters.
constexpr int32_t kCustomFightParam = 0;
constexpr int32_t kSkyGateParam = 0;
constexpr int32_t kMapParam = 1;
constexpr int32_t kAreaParam = 2;
constexpr int32_t kFirstRound = 1;

TutorialMgr& tutorials() {
    return *TutorialMgr::getInstance();
}

/// A moment of a campaign fight, "combat_<what>_<map>_<area>", or of a custom one, "custom_combat_<what>_<id>".
/// Other battles have no such tutorials.
void triggerMoment(const HandlerCombat& combat, std::string_view what, std::string_view more = {}) {
    std::string suffix = more.empty() ? std::string() : formatText("_#0", more);
    if (combat.getCombatType() == CombatType::Campaign)
        tutorials().triggerTutorial("combat_#0_#1_#2#3", what, combat.getLastCombatParamInt(kMapParam),
                                    combat.getLastCombatParamInt(kAreaParam), suffix);
    else if (combat.getCombatType() == CombatType::Custom)
        tutorials().triggerTutorial("custom_combat_#0_#1#2", what, combat.getLastCombatParamInt(kCustomFightParam),
                                    suffix);
}

} // namespace

void TutorialCombatTriggers::start() {
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.registerEvent(HandlerCombatEvent::COMBAT_MOMENT, this, &TutorialCombatTriggers::onCombatMoment);
    combat.registerEvent(HandlerCombatEvent::COMBAT_END, this, &TutorialCombatTriggers::onCombatEnd);
}

void TutorialCombatTriggers::stop() {
    HandlerCombat::getInstance()->unregisterEvent(this);
}

void TutorialCombatTriggers::onCombatMoment(HandlerCombatEvent& event) {
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    const CombatData* battle = combat.getCombatData();
    if (!battle || !combat.isOwnFight())
        return;
    switch (event.moment) {
    case CombatMoment::RoundBegan:
        if (battle->getRound() == kFirstRound)
            triggerMoment(combat, "start");
        triggerMoment(combat, "round", std::to_string(battle->getRound()));
        break;
    case CombatMoment::SequencePlayed: triggerMoment(combat, "manual"); break;
    case CombatMoment::CardReady: triggerMoment(combat, "cooldown"); break;
    case CombatMoment::CardDied: triggerMoment(combat, "tomb"); break;
    case CombatMoment::HeroSkill: triggerMoment(combat, "hero_skill"); break;
    case CombatMoment::HeroInnate: triggerMoment(combat, "hero_innate"); break;
    case CombatMoment::StepPlayed:
    case CombatMoment::Left: break;
    }
}

void TutorialCombatTriggers::onCombatEnd(HandlerCombatEvent& event) {
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    if (event.wasCancelled || !combat.isOwnFight())
        return;
    const bool isWon = combat.isWon();
    const char* outcome = isWon ? "win" : "failed";
    tutorials().triggerTutorial("combat_end_general_#0", outcome);
    switch (combat.getCombatType()) {
    case CombatType::Campaign: {
        const int32_t map = combat.getLastCombatParamInt(kMapParam);
        const int32_t area = combat.getLastCombatParamInt(kAreaParam);
        tutorials().triggerTutorial("combat_end_#0_#1", map, area);
        tutorials().triggerTutorial("combat_end_#0_#1_#2", map, area, outcome);
        break;
    }
    case CombatType::Custom: {
        const int32_t id = combat.getLastCombatParamInt(kCustomFightParam);
        tutorials().triggerTutorial("custom_combat_end_#0", id);
        tutorials().triggerTutorial("custom_combat_end_#0_#1", id, outcome);
        break;
    }
    case CombatType::MazeMonster:
    case CombatType::MazeRival:
        tutorials().triggerTutorial("maze_combat_end");
        if (!isWon)
            tutorials().triggerTutorial("maze_combat_end_failed");
        break;
    case CombatType::SkyGate:
        if (isWon)
            tutorials().triggerTutorial("skygate_combat_end_#0_win", combat.getLastCombatParamInt(kSkyGateParam));
        break;
    default: break;
    }
}

} // namespace qf
