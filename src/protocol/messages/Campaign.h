#pragma once

// The campaign's maps and areas: exploring, fighting, rewards and guides.
// A level key is map * 1,000 + area * 10 + level; areas and levels count from 1.

#include "protocol/Message.h"
#include "protocol/records/ExtraAwards.h"
#include "protocol/records/FightLog.h"

#include <type_traits>
#include <vector>

namespace qf {
namespace wire {
class Reader;
}

MessageTypes campaignMessages();

inline constexpr size_t kLevelsPerArea = 3;

/// What a level gives besides its drops; 0 where it gives nothing of the kind.
struct EXTRA_REWARD {
    static constexpr size_t kWireSize = 16;

    int32_t coins = 0;
    int32_t exp = 0;
    int32_t card = 0; ///< A definition, as is the hero.
    int32_t hero = 0;

    void fields(auto& io) { io(coins, exp, card, hero); }
};

struct AREAINFO {
    static constexpr size_t kWireSize = 192;

    struct Condition {
        int32_t type = 0;
        std::array<int32_t, 2> values{};

        void fields(auto& io) { io(type, values); }
    };

    template <class T>
    using PerLevel = std::array<T, kLevelsPerArea>;

    uint8_t progress = 0;
    uint8_t type = 0;
    int32_t energyCost = 0;
    FixedText<32> nameKey;
    PerLevel<std::array<Condition, 2>> conditions{};
    PerLevel<EXTRA_REWARD> extraRewards{};
    PerLevel<std::array<uint8_t, 5>> dropExplains{}; ///< Codes of what may drop; 0 is none.
    int32_t exploreUsed = 0;
    int32_t exploreLimit = 0;
    int32_t exploreParam = 0;
    int32_t resetsBought = 0;

    void fields(auto& io) {
        io(progress, type, wire::pad(2), energyCost, nameKey, conditions, extraRewards, dropExplains, wire::pad(1),
           exploreUsed, exploreLimit, exploreParam, resetsBought);
    }
};

/// Whether a fight met one of its level's conditions.
struct AreaPassRs {
    static constexpr size_t kWireSize = 8;

    int32_t type = 0;
    uint8_t passed = 0;

    void fields(auto& io) { io(type, passed, wire::pad(3)); }
};

struct MapAreaBody {
    int32_t mapId = 0;
    int32_t areaId = 0;

    void fields(auto& io) { io(mapId, areaId); }
};

struct MsgJoinMapArea : Message<MsgJoinMapArea, 3050>, MapAreaBody {};

struct MsgMapAreaStartFight : Message<MsgMapAreaStartFight, 3051>, MapAreaBody {};

struct MsgMapInfo : Message<MsgMapInfo, 3052> {
    static constexpr size_t kMaxAreas = 20;

    int32_t mapId = 0;
    std::string name;
    int32_t mapParam = 0;
    int32_t maxStars = 0;
    int32_t stars = 0;
    std::vector<AREAINFO> areas;
    int32_t starAwardMask = 0; ///< Bit i is set once the map's award i has been claimed.

    void fields(auto& io) {
        int32_t count = 0;
        io(mapId, name, mapParam, wire::countOf(count, areas), maxStars, stars);
        io(wire::elements(areas, count, {.cap = kMaxAreas}), starAwardMask);
    }
};

struct MsgMapAreaInfo : Message<MsgMapAreaInfo, 3053> {
    int32_t mapId = 0;
    int32_t areaId = 0;
    AREAINFO area;

    void fields(auto& io) { io(mapId, areaId, area); }
};

struct MsgSearchMapArea : Message<MsgSearchMapArea, 3054>, MapAreaBody {};

struct MsgAreaFightRs : Message<MsgAreaFightRs, 3055> {
    static constexpr size_t kMaxPassResults = 10;

    uint8_t win = 0;
    int32_t exp = 0;
    int32_t coins = 0;
    int32_t honor = 0;
    int32_t clearFlag = -1;
    int32_t scrolls = 0;
    std::vector<AreaPassRs> passResults;
    std::array<uint8_t, 4> doubleMarks{};
    int32_t adjustType = 0;
    int32_t adjustPercent = 100;
    int32_t expBonus = 0;
    int32_t battlePoints = 0; ///< Only in the arena, as are the PvP points.
    int32_t pvpPoints = 0;

    void fields(auto& io) {
        int32_t count = 0;
        io(win, exp, coins, honor, wire::countOf(count, passResults), clearFlag, scrolls);
        io(wire::elements(passResults, count, {.cap = kMaxPassResults}), doubleMarks);
        io(adjustType, adjustPercent, expBonus, battlePoints, pvpPoints);
    }
};

struct MsgMapExtraAwards : Message<MsgMapExtraAwards, 3056>, ExtraAwards {};

struct MsgSearchMapAreaRes : Message<MsgSearchMapAreaRes, 3057> {
    enum class Result : int32_t {
        Ok = 0,
        Failed = 1,
        WrongArea = 2,
        AreaLocked = 3,
        NoExploresLeft = 4,
        NotEnoughEnergy = 5
    };

    int32_t mapId = 0;
    int32_t areaId = 0;
    int32_t exploreUsed = 0; ///< -1 on failure.
    Result result = Result::Ok;

    void fields(auto& io) { io(mapId, areaId, exploreUsed, result, wire::required); }
};

struct MsgMapStarAwardReq : Message<MsgMapStarAwardReq, 3058> {
    int32_t mapId = 0;
    int32_t awardId = 0;

    void fields(auto& io) { io(mapId, awardId); }
};

struct MsgMapStarAwardRes : Message<MsgMapStarAwardRes, 3059> {
    enum class Result : int32_t { Ok = 0, NoSuchAward = 1, ConditionNotMet = 2 };

    int32_t mapId = 0;
    int32_t awardId = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(mapId, awardId, result, wire::required); }
};

/// Says that the maps have been sent.
struct MsgMapBonusUpdate : Message<MsgMapBonusUpdate, 3212> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgTakeMapBonusReq : Message<MsgTakeMapBonusReq, 3213> {};

struct MsgTakeMapBonusResult : Message<MsgTakeMapBonusResult, 3214> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgMapMonsterInfoReq : Message<MsgMapMonsterInfoReq, 3250> {
    int32_t levelKey = 0;

    void fields(auto& io) { io(levelKey); }
};

struct MsgMapMonsterInfoRes : Message<MsgMapMonsterInfoRes, 3251> {
    struct Enemy {
        int32_t heroDefId = 0;
        std::array<int32_t, PlayerCombatDataEx4::kDeckSize> cardDefIds{}; ///< 0 or less: an empty place.
        std::array<int32_t, PlayerCombatDataEx4::kDeckSize> extraSkillIds{};
        std::vector<int32_t> heroGemDefIds;
        std::vector<std::vector<int32_t>> cardGemDefIds; ///< Empty places have no entry.
        EquipModifiers equipModifiers;
        EquipSkillIds equipSkillIds;
        ArtifactDefIds artifactDefIds;
        int32_t unused = 0;
    };

    int32_t levelKey = 0;
    std::array<Enemy, kLevelsPerArea> enemies{};

private:
    /// The most entries of one fixed-array group that are read, whatever its count; they are kept up to the array's
    /// capacity. Entries announced past them are not there: what follows is the next field.
    static constexpr size_t kMostReadPerGroup = 1'000;

    template <class T, size_t N>
    static void fixedGroup(auto& io, FixedArray<T, N>& array) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(io)>, wire::Reader>) {
            std::vector<T> entries;
            io(wire::list<int32_t>(entries,
                                   {.cap = kMostReadPerGroup, .surplus = wire::Surplus::Absent, .endsWithBody = true}));
            array.clear();
            for (const T& entry : entries)
                array.push_back(entry);
        } else {
            io(wire::list<int32_t>(array));
        }
    }

public:
    void fields(auto& io) {
        io(levelKey);
        for (Enemy& enemy : enemies)
            io(enemy.heroDefId, enemy.cardDefIds);
        for (Enemy& enemy : enemies)
            io(enemy.extraSkillIds);
        for (Enemy& enemy : enemies)
            // A card's gem list that the body ends inside keeps the gems it holds.
            io(enemy.heroGemDefIds, wire::list(enemy.cardGemDefIds, {.keepsCutElement = true}));
        for (Enemy& enemy : enemies)
            fixedGroup(io, enemy.equipModifiers);
        for (Enemy& enemy : enemies)
            fixedGroup(io, enemy.equipSkillIds);
        for (Enemy& enemy : enemies)
            fixedGroup(io, enemy.artifactDefIds);
        for (Enemy& enemy : enemies)
            io(enemy.unused);
    }
};

struct MsgReqFightLogInfo : Message<MsgReqFightLogInfo, 2250> {
    int32_t levelKey = 0;

    void fields(auto& io) { io(levelKey); }
};

struct MsgFightlogInfos : Message<MsgFightlogInfos, 2251>, FightLogListBody {};

struct MsgReqFightLog : Message<MsgReqFightLog, 2252>, FightLogChoiceBody {};

} // namespace qf
