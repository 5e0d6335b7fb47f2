#pragma once

// Timed formulas that mix five cards or heroes into another. A kind is a reward kind: card or hero.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes mixingMessages();

namespace MIX {

struct Material {
    static constexpr size_t kWireSize = 12;

    int32_t rule = 0; ///< 2: of the given type; 3: of the given star.
    int32_t kind = 0;
    int32_t value = 0; ///< That type or star; in a request, the chosen instance.

    void fields(auto& io) { io(rule, kind, value); }
};

struct ActFormula {
    static constexpr size_t kWireSize = 112;

    int32_t productKind = 0;
    int32_t productType = 0;
    int32_t formulaId = 0;
    int32_t moneyType = 0;
    int32_t fee = 0;
    std::array<Material, 5> materials{};
    int64_t doubleStartTime = 0;
    int64_t doubleEndTime = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    void fields(auto& io) {
        io(productKind, productType, formulaId, moneyType, fee, materials, doubleStartTime, doubleEndTime);
        io(startTime, endTime);
    }
};

struct LuckyTicket {
    static constexpr size_t kWireSize = 16;

    int32_t ticketId = 0;
    std::array<int32_t, 2> unused{};
    int32_t cost = 0;

    void fields(auto& io) { io(ticketId, unused, cost); }
};

} // namespace MIX

/// Names the versions that the client holds.
struct MsgMixInfo : Message<MsgMixInfo, 4670> {
    int32_t formulaVersion = -1;
    int32_t ticketVersion = -1;

    void fields(auto& io) { io(formulaVersion, ticketVersion); }
};

struct MsgMixInfoR : Message<MsgMixInfoR, 4671> {
    PlainResult result = PlainResult::Failed;
    int32_t formulaVersion = -1;
    int32_t ticketVersion = -1; ///< Of the protection costs, too.
    std::vector<MIX::ActFormula> formulas;
    std::vector<MIX::LuckyTicket> tickets;
    std::vector<int32_t> protectCosts; ///< By star.

    void fields(auto& io) { io(result, formulaVersion, ticketVersion, formulas, tickets, protectCosts); }
};

struct MsgMix : Message<MsgMix, 4672> {
    int32_t formulaId = -1;
    int32_t ticketId = -1;
    std::vector<MIX::Material> materials;
    std::vector<uint8_t> protectedSlots;

    void fields(auto& io) { io(formulaId, ticketId, materials, protectedSlots); }
};

struct MsgMixR : Message<MsgMixR, 4673> {
    enum class Result : int32_t {
        Ok = 0,         ///< A product; protected materials stay.
        OkAllSpent = 1, ///< A product; every slot is emptied.
        Failed = 2,
        TimedOut = 13,
    };

    Result result = Result::Failed;
    int32_t productKind = 0;
    int32_t productId = 0;

    void fields(auto& io) { io(result, wire::mayEnd(sizeof productKind + sizeof productId), productKind, productId); }
};

} // namespace qf
