/*
 * Gives each function of the game the number by which tables and code refer to it.
 * FunctionLockConfig reads these values from its rows and puts them into the string keys of names
 * and descriptions, so changing a number cuts the function off from its row and its texts.
 */
#pragma once

#include <cstdint>

namespace qf {

/// The parts of the game that unlock (FunctionLockConfig) and that links lead to (ModuleMgr).
enum class E_FUNCTION_ID : int32_t {
    // The values have gaps, such as 107 to 120, 126 and 129, so a number in between need not name
    // a function.
    Campaign = 101,
    GrowthHub = 102,
    DrawShop = 103,
    PvpHub = 104,
    SecretPortals = 105,
    ActivityHub = 106,
    CardUpgrade = 121,
    HeroRecruit = 122,
    HeroUpgrade = 123,
    CardTemple = 124,
    Ladder = 125,
    Rob = 127,
    BattleSpeedUp = 128,
    AutoBattle = 130,
    SkyGate = 131,
    TimeLimitMall = 132,
    SkyGateSweep = 133,
    Crusade = 134,
    LobbyMenuEntry = 135,
    RaceDungeon = 136,
    CardEvolution = 137,
    Assistant = 138,
    Guild = 139,
    GuildChat = 140,
    PeakArena = 141,
    GemBackpack = 142,
    GemDraw = 143,
    MallTab = 144,
    ShopOverview = 145,
    MagicBook = 146,
    Mine = 147,
    GodRuins = 148,
    FactionWar = 149,
    SkillUpgrade = 150,
    SkillDraw = 151,
    TournamentSignUp = 152,
    TournamentBets = 153,
    Tournament = 154,
    Equipment = 155,
    Materia = 156,
    PeachHouseShop = 157,
    ActivityHubSecondTab = 158,
    MateriaShop = 159,
    DigBomb = 160,
    Artifacts = 161,
    ArtifactUpgrade = 162,
    PvpLobby = 163,
    Monopoly = 164,
};

} // namespace qf
