#include "protocol/messages/RaceDungeon.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Combat.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"

#include <map>

namespace qf {
namespace {

// As the sample tables have it: four races of four areas; a material's id is race * 4 + grade, with grades 1 to 4,
// and area n's conditions drop grades n - 1 (at least 1), n and n.
constexpr int32_t kNumRaces = 4;
constexpr int32_t kNumAreas = 4;
constexpr int32_t kGradesPerRace = 4;
/// Each race's guardian, a monster of MonsterName.xml by its number, who wears one face wherever it fights.
constexpr size_t kGuardians[kNumRaces] = {7, 2, 3, 14};
constexpr int32_t kGuardianLevel = 10;
constexpr int32_t kKillHero = 1;
constexpr int32_t kWithinRounds = 5;
constexpr int32_t kCardsOfRace = 9;
constexpr int32_t kRoundLimit = 24;
constexpr int32_t kCardsOfRaceNeeded = 3;
constexpr int32_t kDaysPerWeek = 7;

/// The player's progress, by race, and the materials held.
struct RaceRun {
    std::map<int32_t, int32_t> passedAreas;
    std::map<int32_t, int32_t> materials;
};

int32_t costOf(int32_t area) {
    return 4 + 2 * area;
}

int32_t materialOf(int32_t race, int32_t grade) {
    return race * kGradesPerRace + grade;
}

std::vector<MsgRaceAreaInfoResult::Condition> conditionsOf(int32_t race, int32_t area) {
    return {{.conditionType = kKillHero, .dropId = materialOf(race, std::max(area - 1, 1))},
            {.conditionType = kWithinRounds, .param1 = kRoundLimit, .dropId = materialOf(race, area)},
            {.conditionType = kCardsOfRace,
             .param1 = race,
             .param2 = kCardsOfRaceNeeded,
             .dropId = materialOf(race, area)}};
}

/// Monday is bit 0. The days are set from today in the server's zone: the first race is open today, the second
/// opens tomorrow, the third every day, and the fourth the day after tomorrow.
int32_t openDaysOf(int32_t race, int zoneOffset) {
    const ZoneTime today = TimeUtil::getServerTimeOfZone(TimeUtil::getNowTimeStamp(), zoneOffset);
    const auto bitOf = [&today](int days) {
        const int weekday = (today.weekday + days) % kDaysPerWeek;
        return 1 << (weekday == 0 ? 6 : weekday - 1);
    };
    switch (race) {
    case 0: return bitOf(0);
    case 1: return bitOf(1);
    case 2: return 0x7f;
    default: return bitOf(2);
    }
}

bool isOpen(int32_t race, int zoneOffset) {
    const ZoneTime today = TimeUtil::getServerTimeOfZone(TimeUtil::getNowTimeStamp(), zoneOffset);
    const int weekday = today.weekday == 0 ? 6 : today.weekday - 1;
    return (openDaysOf(race, zoneOffset) & (1 << weekday)) != 0;
}

void pushMaterials(Session& session, const RaceRun& run) {
    MsgRaceMaterialResult answer;
    for (const auto [id, count] : run.materials)
        answer.materials.push_back({.materialId = id, .count = count});
    session.send(answer);
}

void pushSummary(Session& session, const RaceRun& run, int zoneOffset) {
    MsgRaceSummaryResult answer;
    for (int32_t race = 0; race < kNumRaces; ++race) {
        const auto passed = run.passedAreas.find(race);
        answer.races.push_back({.raceId = race,
                                .passedArea = passed == run.passedAreas.end() ? 0 : passed->second,
                                .openDays = openDaysOf(race, zoneOffset)});
    }
    session.send(answer);
}

void refuse(Session& session, std::string_view text) {
    MsgCombatError error;
    error.text = NameBlock<54>(text);
    session.send(error);
}

/// A won fight meets every condition but the round limit, which only the first area lets it meet too. Each condition
/// met drops its material; the result box lists the conditions, and the drops come as notices.
void endFight(Sandbox& sandbox, Session& session, RaceRun& run, int32_t race, int32_t area, bool isWon) {
    MsgRaceFightResult result;
    result.won = isWon ? 1 : 0;
    std::vector<RewardItem> drops;
    if (isWon) {
        for (const MsgRaceAreaInfoResult::Condition& condition : conditionsOf(race, area)) {
            const bool isMet = condition.conditionType != kWithinRounds || area == 1;
            result.conditionResults.push_back(isMet ? 1 : 0);
            if (isMet)
                drops.push_back({ERewardItemType::DungeonMaterial, condition.dropId, 1});
        }
        run.passedAreas[race] = std::max(run.passedAreas[race], area);
    }
    session.send(result);
    playersOf(sandbox).grantShown(session, drops);
}

} // namespace

void answerRaceDungeon(Sandbox& sandbox) {
    const auto run = [&sandbox]() -> RaceRun& { return playerOf(sandbox).state<RaceRun>(); };
    const auto zone = [&sandbox] { return sandbox.state<LoginState>().zoneOffset; };
    playersOf(sandbox).onGrant(ERewardItemType::DungeonMaterial,
                               [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                                   RaceRun& held = player.state<RaceRun>();
                                   held.materials[reward.id] += reward.count;
                                   pushMaterials(session, held);
                               });
    MessageServer& server = sandbox.messages();
    server.on([run](Session& session, const MsgRaceMaterialReq&) { pushMaterials(session, run()); });
    server.on([run, zone](Session& session, const MsgRaceSummaryReq&) { pushSummary(session, run(), zone()); });
    server.on([](Session& session, const MsgRaceAreaInfoReq& request) {
        if (request.raceId < 0 || request.raceId >= kNumRaces || request.areaId < 1 || request.areaId > kNumAreas)
            return;
        MsgRaceAreaInfoResult answer;
        answer.raceId = request.raceId;
        answer.areaId = request.areaId;
        answer.energyCost = costOf(request.areaId);
        answer.enemyHeroId = monster(kGuardians[request.raceId]).lineUp(kGuardianLevel, {}).heroDefId;
        answer.enemyCards = {203, 303, 1503};
        answer.enemyCardEvolveSkills = {0, 0, 0};
        answer.conditions = conditionsOf(request.raceId, request.areaId);
        session.send(answer);
    });
    server.on([&sandbox, run, zone](Session& session, const MsgRaceFightReq& request) {
        const int32_t race = request.raceId;
        const int32_t area = request.areaId;
        const int32_t passed = run().passedAreas[race];
        if (race < 0 || race >= kNumRaces || area < 1 || area > std::max(passed, 0) + 1)
            return refuse(session, "race dungeon area is locked");
        if (!isOpen(race, zone()))
            return refuse(session, "race dungeon is closed today");
        if (!playerOf(sandbox).charge(session, money_type::Energy, costOf(area)))
            return refuse(session, "not enough energy");
        startFight(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::Dungeon),
                    .params = {race, area},
                    .enemy = monster(kGuardians[race]).lineUp(kGuardianLevel, {203, 303}),
                    .onEnd = [&sandbox, run, race, area](Session& session, bool isWon) {
                        endFight(sandbox, session, run(), race, area, isWon);
                    }});
    });
}

} // namespace qf
