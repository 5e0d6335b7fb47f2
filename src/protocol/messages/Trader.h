#pragma once

// The trader, whose orders are store products that improve with his favour.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes traderMessages();

struct SC_MYSTERY_ORDER {
    int32_t orderId = 0; ///< The store product that buys it.
    int32_t unused = 0;
    std::string bonusText;   ///< As tag,kind_id_count|0,key:argument.
    std::string goodsText;   ///< Rewards, as kind_id_count|kind_id_count.
    int32_t celebration = 0; ///< 1 marks the celebration order.

    void fields(auto& io) {
        io(orderId, unused, wire::zeroFilledWhenCut(bonusText), wire::zeroFilledWhenCut(goodsText), celebration);
    }
};

struct SC_MYSTERY_ORDER_ADDITION {
    static constexpr size_t kWireSize = 12;

    int32_t rebate = 0; ///< In hundredths.
    int32_t bought = 0;
    int32_t limit = 0;

    void fields(auto& io) { io(rebate, bought, limit); }
};

struct MsgMysteryCfgReq : Message<MsgMysteryCfgReq, 7030> {};

struct MsgMysteryCfgRes : Message<MsgMysteryCfgRes, 7031> {
    struct FavorLevel {
        int32_t favorType = 0;
        int32_t favorBound = 0; ///< The level holds below it.

        void fields(auto& io) { io(favorType, favorBound); }
    };

    int32_t celebrationFactor = 1;
    int32_t firstOrderFactor = 1;
    int32_t bonusBase = 1;
    std::vector<FavorLevel> favorLevels;
    std::vector<KEY_VAL> favorBonuses; ///< Favour type and its bonus, in ten-thousandths of the base.

    void fields(auto& io) {
        io(celebrationFactor, firstOrderFactor, bonusBase, wire::cutList(favorLevels, wire::kStreamListCap),
           favorBonuses);
    }
};

struct MsgMysteryInfoReq : Message<MsgMysteryInfoReq, 7032> {};

struct MsgMysteryInfoRes : Message<MsgMysteryInfoRes, 7033> {
    int32_t favor = 0;
    int32_t ordersBought = 0;
    int32_t stage = 0;      ///< Picks the trader's picture.
    int32_t favorTrend = 0; ///< 1 while it falls.
    std::vector<SC_MYSTERY_ORDER> orders;
    std::vector<SC_MYSTERY_ORDER_ADDITION> additions; ///< By order.

    void fields(auto& io) {
        io(favor, ordersBought, stage, favorTrend, wire::cutList(orders, wire::kStreamListCap),
           wire::streamList(additions));
    }
};

} // namespace qf
