#pragma once

// The script of a battle, and the player's choices while it runs.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

namespace qf {

MessageTypes combatMessages();

struct MsgContinueCombatReq : Message<MsgContinueCombatReq, 3004> {
    uint8_t automatic = 0;        ///< 1 when the client goes on by itself.
    std::vector<KEY_VAL> choices; ///< A card in the battle and the choice for it, -1 for none.

    void fields(auto& io) { io(automatic, wire::list<uint8_t>(choices)); }
};

/// A part of a battle's script. The parts are joined before they are inflated.
struct MsgCombatSequenceAll : Message<MsgCombatSequenceAll, 3006> {
    BatchMarker marker = BatchMarker::First;
    uint8_t continuation = 0; ///< 1 in a fight of the player's own, 0 in a replay.
    uint8_t opening = 0;      ///< Set on the message that opens a battle.
    std::string chunk;

    void fields(auto& io) { io(marker, continuation, opening, chunk); }
};

struct MsgRequestCustomCombat : Message<MsgRequestCustomCombat, 3200> {
    int32_t combatId = 0;

    void fields(auto& io) { io(combatId); }
};

struct MsgCombatError : Message<MsgCombatError, 3240> {
    NameBlock<54> text;

    void fields(auto& io) { io(text); }
};

// The client neither sends nor handles the rest.

struct MsgCombatSequenceBegin : Message<MsgCombatSequenceBegin, 3001> {
    static constexpr size_t kMaxSize = 2'001;

    std::vector<uint8_t> data;
    int16_t unused1 = 0;
    uint8_t unused2 = 0;

    void fields(auto& io) { io(wire::list<uint16_t>(data, {.cap = kMaxSize}), unused1, unused2); }
};

struct MsgCombatSequenceContinue : Message<MsgCombatSequenceContinue, 3002> {
    static constexpr size_t kMaxSize = 2'004;

    std::vector<uint8_t> data;

    void fields(auto& io) { io(wire::list<uint16_t>(data, {.cap = kMaxSize})); }
};

struct MsgCombatSequenceEnd : Message<MsgCombatSequenceEnd, 3003> {};

struct MsgCombatTestReq : Message<MsgCombatTestReq, 3005> {
    uint8_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgCombatPowerConfig : Message<MsgCombatPowerConfig, 3110> {
    std::array<std::vector<int32_t>, 4> unused;

    void fields(auto& io) { io(unused); }
};

struct MsgCombatPowerAddonConfig : Message<MsgCombatPowerAddonConfig, 3111> {
    static constexpr size_t kMaxRecords = 50;

    std::vector<std::array<uint8_t, 368>> records;

    void fields(auto& io) { io(wire::list(records, {.cap = kMaxRecords})); }
};

struct MsgADDBuff : Message<MsgADDBuff, 3120> {
    int64_t buffId = 0;
    std::array<int32_t, 2> unused1{};
    uint8_t unused2 = 0;
    std::array<std::string, 2> texts;
    std::vector<std::array<uint8_t, 16>> entries;

    void fields(auto& io) { io(buffId, unused1, unused2, texts, entries); }
};

struct MsgUpdateBuff : Message<MsgUpdateBuff, 3121> {
    int64_t buffId = 0;
    int32_t value = 0;

    void fields(auto& io) { io(buffId, value); }
};

struct MsgRemoveBuff : Message<MsgRemoveBuff, 3122> {
    int64_t buffId = 0;

    void fields(auto& io) { io(buffId); }
};

} // namespace qf
