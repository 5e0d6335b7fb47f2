#pragma once

#include "protocol/records/Kinds.h"

namespace qf {

enum class GENDER : int32_t { None = 0, Male = 1, Female = 2 };

/// The head faces of the guides, which stand for a player who has chosen no face of their own.
inline constexpr int32_t kGuideBoyFace = 10'000;
inline constexpr int32_t kGuideGirlFace = 10'001;

/// The values of a player's profile that the server changes one at a time.
enum class PlayerProperty : int32_t {
    Energy = 1,
    MazeDice = 2,
    Gold = 3,
    Cash = 4,
    Scrolls = 5,
    Honor = 6,
    Experience = 7,
    Power = 11,
    RenameCount = 13,
    BoughtActions = 14,
    Unused15 = 15,
    AreaWinRate = 16,
    Unused17 = 17,
    EliteWinRate = 18,
    VipTrialUsed = 21, ///< Whatever the value.
    AssistantDebris = 22,
    CrusadeScore = 23,
    MazeBoxDraws = 24,
    ShopDrawCount = 25,
    HeroSoftLimit = 26,
    CardSoftLimit = 27,
    ChatReportLimit = 28,
    ChatReports = 29,
    GuildScore = 30,
    PeakArenaCoins = 31,
    GemChips = 34,
    Ore = 35,
    SkillScore = 36,
    DragonCoins = 37,
    MagicBookScore = 38,
    PeachHouseCoins = 39,
    GuildPoints = 40,
    GambleScore = 41,
    ArtifactMaterial = 42,
    MonopolyCoins = 43,
};

struct BalanceProperty {
    PlayerProperty property;
    money_type money;
};

/// The properties that are balances.
inline constexpr BalanceProperty kBalanceProperties[] = {
    {PlayerProperty::Energy, money_type::Energy},
    {PlayerProperty::Gold, money_type::Gold},
    {PlayerProperty::Cash, money_type::Cash},
    {PlayerProperty::Scrolls, money_type::Scroll},
    {PlayerProperty::Honor, money_type::Honor},
    {PlayerProperty::CrusadeScore, money_type::CrusadeScore},
    {PlayerProperty::GuildScore, money_type::GuildScore},
    {PlayerProperty::PeakArenaCoins, money_type::PeakArenaCoin},
    {PlayerProperty::GemChips, money_type::GemChip},
    {PlayerProperty::Ore, money_type::Ore},
    {PlayerProperty::SkillScore, money_type::SkillScore},
    {PlayerProperty::DragonCoins, money_type::DragonCoin},
    {PlayerProperty::MagicBookScore, money_type::MagicBookScore},
    {PlayerProperty::PeachHouseCoins, money_type::PeachHouseCoin},
    {PlayerProperty::GuildPoints, money_type::GuildPoint},
    {PlayerProperty::GambleScore, money_type::GambleScore},
    {PlayerProperty::ArtifactMaterial, money_type::ArtifactScore},
    {PlayerProperty::MonopolyCoins, money_type::MonopolyCoin},
};

} // namespace qf
