#pragma once

#include "protocol/records/Common.h"
#include "protocol/records/Formation.h"

namespace qf {

/// Everything that a player has won beside the regular result of an action: the body of MsgMapExtraAwards and
/// its kin. Lists pair an id with a count. An amount of 0 or less was not won.
struct ExtraAwards {
    int32_t coins = 0;
    int32_t exp = 0;
    int32_t honor = 0;
    int32_t coupons = 0;
    int32_t cash = 0;
    int32_t reserved = 0;
    std::vector<KEY_VAL> cards;
    std::vector<KEY_VAL> heroes;
    std::vector<KEY_VAL> cardPieces;
    std::vector<KEY_VAL> heroPieces;
    uint8_t coinsDoubled = 0;
    uint8_t honorDoubled = 0;
    uint8_t keepDoubled = 0; ///< Marks the notice of coins and experience even if the coins are not doubled.
    uint8_t cashDoubled = 0;
    int32_t energy = 0;
    int32_t crusadeScore = 0;
    std::vector<KEY_VAL> materials;
    int32_t adjustType = 0;
    int32_t adjustPercent = 100; ///< Counts only when adjustType is 1.
    int32_t reward17 = 0;        ///< Like the other numbered amounts: of the reward kind with that number.
    int32_t expBonus = 0;
    std::vector<KEY_VAL> gemsA;
    int32_t reward19 = 0;
    std::vector<KEY_VAL> gemsB;
    int32_t oreScore = 0;
    std::vector<KEY_VAL> universalPieces;
    uint8_t oreDoubled = 0;
    int32_t dragonCoins = 0;
    int32_t reward24 = 0;
    std::vector<KEY_VAL> materias;
    int32_t reward28 = 0;
    std::vector<KEY_VAL> giftItems;
    int32_t equipId = kNoDefinition;
    int32_t reserved2 = 0;
    int32_t traderPoints = 0;
    int32_t turntablePoints = 0;
    std::vector<KEY_VAL> artifacts;
    std::vector<KEY_VAL> artifactPieces;
    int32_t reward40 = 0;
    int32_t reward41 = 0;

    void fields(auto& io) {
        const auto list = [](auto& items) { return wire::list<int32_t>(items); };
        io(coins, exp, honor, coupons, cash, reserved);
        io(list(cards), list(heroes), list(cardPieces), list(heroPieces));
        io(coinsDoubled, honorDoubled, keepDoubled, cashDoubled, energy, crusadeScore, list(materials));
        io(adjustType, adjustPercent, reward17, expBonus, list(gemsA), reward19, list(gemsB), oreScore);
        io(list(universalPieces));
        io(oreDoubled, dragonCoins, reward24, list(materias), reward28, list(giftItems));
        io(equipId, reserved2, traderPoints, turntablePoints);
        io(list(artifacts), list(artifactPieces), reward40, reward41);
    }
};

} // namespace qf
