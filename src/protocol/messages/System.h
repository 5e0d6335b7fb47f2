#pragma once

// The game-wide settings, the server's notices, and reports of wrong battles.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes systemMessages();

/// The server has refused an operation because a bag is full.
struct MsgOptionItemLimit : Message<MsgOptionItemLimit, 2511> {
    enum class Kind : int32_t { Error = 0, CardBagFull, HeroBagFull };

    Kind kind = Kind::Error;
    int32_t optionId = 0; ///< The refused operation.

    void fields(auto& io) { io(kind, optionId); }
};

struct MsgOperationActInfoReq : Message<MsgOperationActInfoReq, 2520> {
    int32_t operationType = 0;

    void fields(auto& io) { io(operationType); }
};

struct MsgOperationActInfoRes : Message<MsgOperationActInfoRes, 2521> {
    int32_t operationType = 0;
    int32_t state = 0; ///< 1: open.

    void fields(auto& io) { io(operationType, state); }
};

struct MsgQueryGlobalConfigReq : Message<MsgQueryGlobalConfigReq, 3293> {};

/// The server sends this unasked. Durations are in seconds.
struct MsgQueryGlobalConfigResult : Message<MsgQueryGlobalConfigResult, 3294> {
    int32_t evolveMinStar = 0;
    int32_t evolveMaxStar = 0;
    float inheritRateFactor = 0;
    int32_t guildCreateCost = 0;
    int32_t guildMaxMembers = 0;
    int32_t guildRecruitCost = 0;
    int32_t guildMaxApplications = 0;
    int32_t guildActivityFirst = 0;
    int32_t guildActivitySecond = 0;
    int32_t guildActivityThird = 0;
    int32_t guildBattleCardReborn = 0;
    int32_t guildBattleHeroReborn = 0;
    std::vector<int32_t> guildBattleHeroTreasure; ///< By star, like the next.
    std::vector<int32_t> guildBattleCardTreasure;
    int32_t guildBattleShippingTime = 0;
    int32_t unused = 0;
    int32_t guildWarAttackBase = 0; ///< What an attack's roll is measured against.
    int32_t crusadeCardReborn = 0;
    int32_t crusadeHeroReborn = 0;
    float crusadeCardRelivePrice = 0; ///< For each started minute, like the next.
    float crusadeHeroRelivePrice = 0;
    float gemUpgradePriceExponent = 0;
    std::vector<int32_t> cardGemSlotLevels; ///< The levels at which the slots open, like the next.
    std::vector<int32_t> heroGemSlotLevels;
    std::vector<int32_t> gemUnequipGold; ///< By the gem's star, like the next.
    std::vector<int32_t> gemUnequipCash;
    int32_t gemBagCapacity = 0;
    int32_t piecePlunderChancesPerBuy = 0;
    int32_t cardPieceOpenLevel = 0;
    int32_t towerBonusPerStar = 0;
    int32_t towerBonusPerStarFive = 0;

    void fields(auto& io) {
        io(evolveMinStar, evolveMaxStar, inheritRateFactor, guildCreateCost, guildMaxMembers, guildRecruitCost);
        io(guildMaxApplications, guildActivityFirst, guildActivitySecond, guildActivityThird, guildBattleCardReborn);
        io(guildBattleHeroReborn, guildBattleHeroTreasure, guildBattleCardTreasure, guildBattleShippingTime, unused);
        io(guildWarAttackBase, crusadeCardReborn, crusadeHeroReborn, crusadeCardRelivePrice, crusadeHeroRelivePrice);
        io(gemUpgradePriceExponent, cardGemSlotLevels, heroGemSlotLevels, gemUnequipGold, gemUnequipCash);
        io(gemBagCapacity, piecePlunderChancesPerBuy, cardPieceOpenLevel, towerBonusPerStar, towerBonusPerStarFive);
    }
};

struct MsgPressureCommand : Message<MsgPressureCommand, 3320> {
    int32_t command = 0;

    void fields(auto& io) { io(command); }
};

struct MsgReportBattleErrorReq : Message<MsgReportBattleErrorReq, 3321> {
    std::string description;

    void fields(auto& io) { io(description); }
};

struct MsgReportBattleErrorResult : Message<MsgReportBattleErrorResult, 3322> {
    PlainResult result = PlainResult::Ok;
    int64_t reportNumber = 0;

    void fields(auto& io) { io(result, wire::required, reportNumber); }
};

struct MsgSysChat : Message<MsgSysChat, 3327> {
    int32_t channels = 0; ///< Bits 0 to 3 are the chat channels; bit 4 is the guild channel and the marquee.
    std::string textKey;
    std::vector<std::string> params;

    void fields(auto& io) { io(channels, textKey, params); }
};

} // namespace qf
