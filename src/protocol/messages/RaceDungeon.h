/*
 * Describes the race dungeon's messages, which pair a request with a result: materials held,
 * progress by race, the details of one area, and a fight there. The area and fight requests share
 * RaceAreaBody. The results of a fight refer by position to the conditions sent with the area, so
 * the two messages have to be read together.
 */
#pragma once

// The race dungeon: a chain of areas for each race, open on certain weekdays.

#include "protocol/Message.h"
#include "protocol/records/Formation.h"

namespace qf {

MessageTypes raceDungeonMessages();

// Supplies both the members and fields to the two requests that inherit it, so a change here
// alters both formats.
struct RaceAreaBody {
    int32_t raceId = 0;
    int32_t areaId = 0;

    void fields(auto& io) { io(raceId, areaId); }
};

struct MsgRaceMaterialReq : Message<MsgRaceMaterialReq, 3296> {};

struct MsgRaceMaterialResult : Message<MsgRaceMaterialResult, 3297> {
    struct Material {
        static constexpr size_t kWireSize = 8;

        int32_t materialId = 0;
        int32_t count = 0;

        void fields(auto& io) { io(materialId, count); }
    };

    std::vector<Material> materials;

    void fields(auto& io) { io(wire::strictList(materials)); }
};

struct MsgRaceSummaryReq : Message<MsgRaceSummaryReq, 3298> {};

struct MsgRaceSummaryResult : Message<MsgRaceSummaryResult, 3299> {
    struct Race {
        static constexpr size_t kWireSize = 12;

        int32_t raceId = 0;
        // Since -1 also means none, test for a win with passedArea > 0, not with != 0.
        int32_t passedArea = 0; ///< The highest won; 0 or -1: none.
        // With Monday as the lowest bit, 5 = 1 + 4 means Monday and Wednesday.
        int32_t openDays = 0;   ///< A bit for each weekday, Monday first.

        void fields(auto& io) { io(raceId, passedArea, openDays); }
    };

    std::vector<Race> races;

    void fields(auto& io) { io(wire::strictList(races)); }
};

struct MsgRaceAreaInfoReq : Message<MsgRaceAreaInfoReq, 3300>, RaceAreaBody {};

struct MsgRaceAreaInfoResult : Message<MsgRaceAreaInfoResult, 3301> {
    struct Condition {
        static constexpr size_t kWireSize = 20;

        int32_t conditionType = 0;
        int32_t param1 = 0;
        int32_t param2 = 0;
        int32_t dropId = 0; ///< The material that meeting it can yield.
        int32_t unused = 0;

        void fields(auto& io) { io(conditionType, param1, param2, dropId, unused); }
    };

    int32_t raceId = 0;
    int32_t areaId = 0;
    int32_t energyCost = 0;
    int32_t enemyHeroId = 0;
    std::vector<int32_t> enemyCards;
    std::vector<Condition> conditions;
    int32_t unused1 = 0;
    int32_t unused2 = 100;
    // Check a card's index against this list's own size: with five cards and three entries, cards
    // 3 and 4 have none.
    std::vector<int32_t> enemyCardEvolveSkills; ///< By card; it may be shorter.
    std::vector<int32_t> enemyHeroGems;
    std::vector<std::vector<int32_t>> enemyCardGems; ///< By card.
    ArtifactDefIds enemyArtifacts;

    void fields(auto& io) {
        io(raceId, areaId, energyCost, enemyHeroId, wire::strictList(enemyCards), wire::strictList(conditions));
        // Continues on the same io where the call above stopped, so the order of the calls is part
        // of the format.
        io(unused1, unused2, wire::strictList(enemyCardEvolveSkills), enemyHeroGems, wire::shortList(enemyCardGems));
        io(enemyArtifacts);
    }
};

struct MsgRaceFightReq : Message<MsgRaceFightReq, 3302>, RaceAreaBody {};

struct MsgRaceFightResult : Message<MsgRaceFightResult, 3303> {
    int32_t won = 0;                       ///< 0: there is nothing to record.
    // Entry i belongs to conditions[i] of MsgRaceAreaInfoResult. This message names no area, so
    // the receiver must know which fight it answers.
    std::vector<int32_t> conditionResults; ///< By condition; 1: met.
    int32_t unused1 = 0;
    int32_t unused2 = 100;
    int32_t unused3 = 0;

    void fields(auto& io) { io(won, wire::strictList(conditionResults), unused1, unused2, unused3); }
};

} // namespace qf
