#pragma once

#include <cstdint>

// The numbers by which the servers and the data tables name rewards, currencies and counted purchases.

namespace qf {

/// What a reward is. For its name and icon see RewardKinds.
enum class ERewardItemType : int32_t {
    Gold = 0,
    Cash = 1, ///< The premium currency.
    Card = 2,
    GiftBox = 3,
    Experience = 4,
    Nothing = 5,
    Scroll = 6,
    Vip = 7,
    Honor = 8,
    CardPiece = 9,
    HeroPiece = 10,
    Hero = 11,
    ScrollFragment = 12,
    Energy = 13,
    SkyGateScore = 14,
    CrusadeScore = 15,
    DungeonMaterial = 16,
    GuildScore = 17,
    Gem = 18,
    GemChip = 19,
    GemPiece = 20,
    Ore = 21,
    PeakArenaCoin = 22,
    LegionScore = 23,
    MagicBookScore = 24,
    UniversalPiece = 25,
    Materia = 26,
    GiftItem = 27,
    PeachHouseCoin = 28,
    Equipment = 29,
    GuildPoint = 30,
    DigBombScore = 31,
    FavorScore = 32,
    GambleScore = 33,
    SevenDayScore = 34,
    Artifact = 35,
    ArtifactPiece = 36,
    ArtifactEnergy = 37,
    ArtifactTech = 38,
    ArtifactSkill = 39,
    ArtifactScore = 40,
    PvpTicket = 41,
    MonopolyTicket = 42,
    MonopolyCoin = 43,
    MonopolyMoney = 44,
    MonopolyProp = 45,
    MonopolyScore = 46,
    CardVariant = 47, ///< Named and pictured like Card.
    HeroVariant = 48, ///< Named and pictured like Hero.
};

/// A currency as payments and exchanges number it. Currency relates it to EShopMoney.
enum class money_type : int32_t {
    Gold = 0,
    Cash = 1,
    Scroll = 2,
    Honor = 3,
    SkyGateScore = 4,
    CrusadeScore = 5,
    GuildScore = 6,
    PeakArenaCoin = 7,
    GemChip = 8,
    Ore = 9,
    DragonCoin = 10,
    Energy = 11,
    MazeKey = 12,
    SkillScore = 13,
    MagicBookScore = 14,
    PeachHouseCoin = 15,
    GuildPoint = 16,
    GambleScore = 18,
    SevenDayScore = 19,
    ArtifactScore = 21,
    MonopolyCoin = 22,
    MonopolyMoney = 23,
    None = 24,
};

/// A currency as prices and shop goods number it.
enum class EShopMoney : int32_t {
    Gold = 0,
    Cash = 1,
    Scroll = 2,
    None = 3,
    Honor = 4,
    CrusadeScore = 5,
    GuildFunds = 6, ///< Pictured like the guild score, but no balance of the player's.
    GuildScore = 7,
    PeakArenaCoin = 8,
    Ore = 9,
    Energy = 11,
    SkillScore = 13,
    PeachHouseCoin = 15,
    GuildPoint = 16,
    GambleScore = 17,
    SevenDayScore = 18,
    MonopolyCoin = 22,
    MonopolyMoney = 23,
};

/// The purchases that are counted, limited and priced by the day.
enum class E_NORMAL_BUY_TYPE : int32_t {
    MazeControlDice = 0,
    Energy = 1,
    SkyGateRevive = 2,
    SkyGateShopRefresh = 3,
    Plunder = 4,
    Tournament = 5,
    Challenge = 6,
    MazeReset = 7,
    SecretShopRefresh = 8,
    MapSearchReset = 9,
    TalentSkill = 10,
    CrusadeShopRefresh = 11,
    GuildStoreRefresh = 12,
    PeakArenaShopRefresh = 13,
    PeakArenaCooldown = 14,
    PeakArenaChallenge = 15,
    TowerFight = 16,
    PieceHuntReset = 17,
    PieceProtection = 18,
    GodRuinsChallenge = 19,
    GodRuinsSpeedUp3Star = 20,
    GodRuinsSpeedUp4Star = 21,
    GodRuinsSpeedUp5Star = 22,
    GodRuinsRefresh = 23,
    BattleTicket = 24,
    ProphesyFight = 25,
    MateriaShopRefresh = 26,
    PvpTicket = 27,
    BoardGameTicket = 28,
    Last = 29,
};

} // namespace qf
