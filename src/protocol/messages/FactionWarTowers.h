/*
 * Describes the bodies of the tower messages, ids 5250 to 5261. Each `fields` names its members in
 * wire order, and the same function serves reading and writing, so reordering its arguments
 * changes the format in both directions. The records in BATTLE are the rows of the configuration
 * and line buff lists, and FloatText carries numbers that the configuration sends as text.
 */
#pragma once

// The towers that a force builds in the faction war, and the buffs of towers, contributions and lines.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FactionWarResult.h"

namespace qf {

MessageTypes factionWarTowersMessages();

namespace BATTLE {

struct battle_tower_cfg_material_buy_t {
    static constexpr size_t kWireSize = 12;

    int32_t buyId = 0;
    int32_t amount = 0;
    int32_t price = 0;

    void fields(auto& io) { io(buyId, amount, price); }
};

// Four fields of four bytes make the 16 of kWireSize; a field added here must be added to that
// sum. The contribution levels are an alias of this type, so a change to it alters both lists of
// MsgBattleTowerCfg.
struct battle_tower_cfg_level_t {
    static constexpr size_t kWireSize = 16;

    int32_t level = 0;
    int32_t buffType = 0;
    int32_t buffValue = 0;
    int32_t requiredPoints = 0;

    void fields(auto& io) { io(level, buffType, buffValue, requiredPoints); }
};

using battle_tower_cfg_contribution_level_t = battle_tower_cfg_level_t;

// Has the value before the type, the reverse of battle_tower_cfg_level_t. Both are int32_t, so
// swapping them would keep the size at 12 and go unnoticed by a size check.
struct BattleLineRandBuff_t {
    static constexpr size_t kWireSize = 12;

    int32_t line = 0;
    int32_t buffValue = 0;
    int32_t buffType = 0;

    void fields(auto& io) { io(line, buffValue, buffType); }
};

} // namespace BATTLE

struct MsgBattleTowerGetMyInfoReq : Message<MsgBattleTowerGetMyInfoReq, 5250> {};

struct MsgBattleTowerMyInfo : Message<MsgBattleTowerMyInfo, 5251> {
    std::vector<KEY_VAL> entries; ///< Keys 0 to 2: the buff levels in zones 2, 0 and 1. Keys 3 to 5: the points there.

    void fields(auto& io) { io(entries); }
};

struct MsgBattleTowerContributeReq : Message<MsgBattleTowerContributeReq, 5252> {
    int32_t line = 0;

    void fields(auto& io) { io(line); }
};

struct MsgBattleTowerContributeRes : Message<MsgBattleTowerContributeRes, 5253> {
    // Starts as Ok, so a message that has only been constructed already reads as a success.
    E_BATTLE_RES result = E_BATTLE_RES::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBattleTowerBuyMaterialReq : Message<MsgBattleTowerBuyMaterialReq, 5254> {
    int32_t buyId = 0;

    void fields(auto& io) { io(buyId); }
};

struct MsgBattleTowerBuyMaterialRes : Message<MsgBattleTowerBuyMaterialRes, 5255> {
    E_BATTLE_RES result = E_BATTLE_RES::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBattleTowerGetBattleTowerBuildReq : Message<MsgBattleTowerGetBattleTowerBuildReq, 5256> {};

struct MsgBattleTowerBattleFieldBuild : Message<MsgBattleTowerBattleFieldBuild, 5257> {
    E_BATTLE_RES result = E_BATTLE_RES::Ok;
    // The line is given by key 4 inside each list, beside the level and the points.
    std::array<std::vector<KEY_VAL>, 3> towers{}; ///< Key 0 is the level, 1 the points, 4 the line.
    int32_t materials = 0;
    int32_t constructionScore = 0;

    void fields(auto& io) { io(result, wire::required, towers, materials, constructionScore); }
};

struct MsgBattleTowerGetCfg : Message<MsgBattleTowerGetCfg, 5258> {};

/// A number that travels as its decimal text: written with six significant digits, read as far as the text reads as
/// a number.
struct FloatText {
    float value = 0;

    static std::string format(float value);
    static float parse(const std::string& text);

    void fields(auto& io) {
        // `io` is a reference, so its type must be stripped before the static call. Only the
        // branch for the direction in hand is compiled, which lets a writer do without `hasEnded`.
        if constexpr (std::remove_reference_t<decltype(io)>::isReading()) {
            std::string text;
            io(text);
            // Once the body has ended, `value` keeps what it held instead of taking the 0 that
            // empty text would parse to.
            if (!io.hasEnded())
                value = parse(text);
        } else {
            io(format(value));
        }
    }
};

struct MsgBattleTowerCfg : Message<MsgBattleTowerCfg, 5259> {
    FloatText unused1;
    FloatText unused2;
    std::vector<BATTLE::battle_tower_cfg_material_buy_t> materialOffers;
    std::vector<BATTLE::battle_tower_cfg_level_t> towerLevels;
    std::vector<BATTLE::battle_tower_cfg_contribution_level_t> contributionLevels;

    void fields(auto& io) {
        // The two texts vary in length, so they have to be read, even though unused, to find where
        // the first list begins.
        io(unused1, unused2, wire::countedList(materialOffers), wire::countedList(towerLevels));
        io(wire::countedList(contributionLevels));
    }
};

struct MsgBattleGetLineBuff : Message<MsgBattleGetLineBuff, 5260> {};

struct MsgBattleLineBuff : Message<MsgBattleLineBuff, 5261> {
    E_BATTLE_RES result = E_BATTLE_RES::Ok;
    std::vector<BATTLE::BattleLineRandBuff_t> lineBuffs;

    void fields(auto& io) { io(result, wire::required, wire::countedList(lineBuffs)); }
};

} // namespace qf
