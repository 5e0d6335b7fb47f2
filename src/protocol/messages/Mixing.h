#pragma once

// Timed formulas that mix five cards or heroes into another. A kind is a reward kind: card or hero.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes mixingMessages();

namespace MIX {

struct Material {
    static constexpr size_t kWireSize = 12;

    int32_t matchMode = 0; ///< 2: of the given type; 3: of the given star.
    int32_t itemKind = 0;
    int32_t value = 0; ///< That type or star; in a request, the chosen instance.

    void fields(auto& io) { io(matchMode, itemKind, value); }
};

/// What one mix takes and makes, and its price.
struct Formula {
    static constexpr size_t kWireSize = 80;
    static constexpr size_t kMaterials = 5;

    int32_t resultKind = 0;
    int32_t resultTypeId = 0;
    int32_t formulaId = 0;
    int32_t moneyType = 0; ///< An EShopMoney.
    int32_t price = 0;
    std::array<Material, kMaterials> materials{};

    void fields(auto& io) { io(resultKind, resultTypeId, formulaId, moneyType, price, materials); }
};

/// A formula of the running event, in server seconds.
struct ActFormula {
    static constexpr size_t kWireSize = 112;

    Formula formula;
    int64_t doubleStartTime = 0;
    int64_t doubleEndTime = 0; ///< Exclusive.
    int64_t startTime = 0;     ///< Listed only after it.
    int64_t endTime = 0;

    void fields(auto& io) { io(formula, doubleStartTime, doubleEndTime, startTime, endTime); }
};

struct LuckyTicket {
    static constexpr size_t kWireSize = 16;

    int32_t luckyId = 0;
    std::array<int32_t, 2> unused{};
    int32_t cost = 0; ///< In cash.

    void fields(auto& io) { io(luckyId, unused, cost); }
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
    int32_t luckyId = -1;
    std::vector<MIX::Material> materials;
    std::vector<uint8_t> protectedSlots;

    void fields(auto& io) { io(formulaId, luckyId, materials, protectedSlots); }
};

struct MsgMixR : Message<MsgMixR, 4673> {
    enum class Result : int32_t {
        Failed = 0,    ///< The materials that were not protected are spent.
        Succeeded = 1, ///< Every material is spent.
        Unset = 2,
        TimedOut = 13, ///< The formula is over.
    };

    Result result = Result::Unset;
    int32_t resultKind = 0; ///< A reward kind: card or hero.
    int32_t resultId = 0;   ///< Its definition.

    void fields(auto& io) { io(result, wire::mayEnd(sizeof resultKind + sizeof resultId), resultKind, resultId); }
};

} // namespace qf
