#pragma once

#include "protocol/codec/Fields.h"
#include "protocol/records/FixedText.h"

namespace qf {

/// Another player's victory, offered as a guide to a campaign level or a sky gate.
struct FIGHTLOG_DATA_PARAM {
    static constexpr size_t kWireSize = 112;

    std::array<int32_t, 2> unused1{};
    int32_t key = 0; ///< Names the level; the last decimal digit is its difficulty.
    int32_t unused2 = 0;
    int64_t unused3 = 0;
    uint8_t unused4 = 0;
    FixedText<32> name;
    FixedText<32> unused5;
    int32_t level = 0;
    std::array<int32_t, 2> unused6{};
    int32_t heroId = 0; ///< The hero's definition.
    int32_t unused7 = 0;

    void fields(auto& io) {
        io(unused1, key, unused2, unused3, unused4, name, unused5, wire::pad(3), level, unused6, heroId, unused7);
    }
};

struct FightLogListBody {
    static constexpr size_t kMaxLogs = 5;

    int32_t key = 0; ///< Echoed from the request.
    std::vector<FIGHTLOG_DATA_PARAM> logs;

    void fields(auto& io) { io(key, wire::list<int32_t>(logs, {.cap = kMaxLogs, .writeCap = kMaxLogs})); }
};

struct FightLogChoiceBody {
    int32_t key = 0;   ///< The chosen log's own.
    int32_t index = 0; ///< Its place in the list, from 0.

    void fields(auto& io) { io(key, index); }
};

} // namespace qf
