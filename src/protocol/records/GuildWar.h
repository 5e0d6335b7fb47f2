#pragma once

// What the guild war's troop messages and stronghold messages share.

#include "protocol/codec/Fields.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/Formation.h"

namespace qf {

enum class E_GUILD_WAR_RESPONSE : int32_t {
    Ok = 0,
    Failed,
    ActivityClosed,
    NoGuild,
    NotMember,
    NoAuthority,
    GuildFull,
    GuildApplied,
    TooLittleActivity,
    TroopFull,
    WrongTroop,
    TroopFighting,
    CannotEdit,
    CannotRetreat,
    WrongHold,
    HoldCannotBeDefended,
    HoldCannotBeAttacked,
    WrongMonster,
    CardInUse,
    HeroInUse,
    Killed,
    WrongAttackType,
    FightOver,
    NotSignedUp,
    UserCannotJoin,
    HoldLimit,
    FirstLevelHoldLimit,
    HoldOutOfReach,
    HoldNotMine = 30,
    InvalidCard = 50,
    InvalidHero,
    NotEnoughCash,
    NotEnoughCoins,
    NoNeedToRevive,
    NoNeedToCure,
    Dead,
    NotOpen,
    SystemError,
    AlreadyClaimed = 100,
    NoReward,
    NoSupportCallsLeft,
    SupportExists,
    AlreadyInSupport,
    WrongSupport,
    SupportFull,
    SupportHasLeft,
    MaxLevel,
    NotEnoughPoints,
    TroopInUse = 300,
    SignUpOver,
    CardFighting,
    HeroFighting,
    NotEnoughPrivatePoints,
    HoldProtected = 306,
    OnlyFirstLevelHolds,
    WaitingTroopCannotGather,
    CannotDefendDirectly,
    CannotAttackDirectly,
};

using GuildNameBlock = NameBlock<68>;

struct MirroBattleHero {
    int64_t heroInsId = 0;
    int32_t heroType = 0;
    int32_t level = 0;
    int32_t hp = 0;
    int32_t unused = 0;
    int32_t skillId = 0;
    int32_t deathTime = 0; ///< 0 while alive.
    std::vector<int32_t> innateSkills;
    std::vector<int32_t> gems;
    int32_t awaken = 0; ///< Travels at the very end of each message that carries the hero.

    void fields(auto& io) {
        io(heroInsId, heroType, level, hp, unused, skillId, deathTime, wire::idList(innateSkills));
        io(wire::idList(gems));
    }
};

struct MirroBattleCard {
    int64_t cardInsId = 0;
    int32_t hp = 0;
    int32_t cardDefId = 0; ///< 0 marks an empty place.
    int32_t extraSkillId = 0;
    int32_t deathTime = 0; ///< 0 while alive.
    std::vector<int32_t> gems;
    CardSkill skills; ///< An id of 0 or less leaves the definition's skill.

    void fields(auto& io) { io(cardInsId, hp, cardDefId, extraSkillId, deathTime, wire::idList(gems), skills); }
};

/// The server's snapshot of a troop's deck.
struct MirroCardGroup {
    int64_t playerId = 0; ///< 0 or less: a monster troop, whose name is a key of the monster names.
    NameBlock<36> name;
    MirroBattleHero hero;
    std::vector<MirroBattleCard> cards;
    EquipModifiers equipModifiers;
    EquipSkillIds equipSkills;
    std::vector<KEY_I64_BY_I64> artifacts; ///< Instance and definition; a definition of 0 or -1 is none.

    void fields(auto& io) {
        io(playerId, name, hero, wire::streamList(cards), equipModifiers, equipSkills, wire::streamList(artifacts));
    }
};

struct GuildWarResultBody {
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct GuildWarHoldBody {
    int32_t holdId = 0;

    void fields(auto& io) { io(holdId); }
};

struct GuildWarHoldResultBody {
    int32_t holdId = 0;
    E_GUILD_WAR_RESPONSE result = E_GUILD_WAR_RESPONSE::Ok;

    void fields(auto& io) { io(holdId, result, wire::required); }
};

} // namespace qf
