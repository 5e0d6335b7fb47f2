/*
 * Lays out three request and answer pairs: the configuration of the boxes, the player's state of
 * them, and the opening of one. The boxType ties them together, linking a configured box to its
 * product, its state and its opening. Records that hold text or lists have no kWireSize, since
 * their length varies.
 */
#pragma once

// Money boxes, which are bought, fill with cash as the player plays, and are then broken open.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes moneyBoxMessages();

/// A milestone on a box's fill bar.
struct BoxArriveAward {
    // So 2'500 marks a quarter of the box, and the default the full one.
    int32_t ratio = 10'000; ///< In ten-thousandths of the full box.
    int32_t unused = 0;
    std::string text; ///< Text keys, as key:argument:argument|key.

    void fields(auto& io) { io(ratio, unused, wire::zeroFilledWhenCut(text)); }
};

struct SC_MoneyBoxCfg {
    int32_t boxType = -1;
    int32_t baseCash = 0;
    int32_t fullCash = 0;
    int32_t starTaskCash = 0;
    // A value of 250 stands for 2.5.
    int32_t chargeTaskCash = 0; ///< In hundredths.
    std::vector<BoxArriveAward> milestones;

    void fields(auto& io) {
        io(boxType, baseCash, fullCash, starTaskCash, chargeTaskCash, wire::cutList(milestones, wire::kStreamListCap));
    }
};

struct MoneyBoxStatusItem {
    // 4 + 8 + 1 + 4 = 17 bytes, packed. The struct in memory is larger through alignment, so
    // sizeof cannot stand in for this.
    static constexpr size_t kWireSize = 17;

    int32_t boxType = -1;
    int64_t buyTime = 0; ///< 0: not bought.
    bool opened = false;
    int32_t collectedCash = 0;

    void fields(auto& io) { io(boxType, buyTime, opened, collectedCash); }
};

struct MsgMoneyBoxCfgReq : Message<MsgMoneyBoxCfgReq, 7020> {};

struct MsgMoneyBoxCfgRes : Message<MsgMoneyBoxCfgRes, 7021> {
    struct Product {
        int32_t productId = 0;
        int32_t boxType = -1;

        void fields(auto& io) { io(productId, boxType); }
    };

    int64_t endTime = 0;
    std::vector<SC_MoneyBoxCfg> boxes;
    std::vector<Product> products;
    std::vector<std::string> previewTexts; ///< By place in `boxes`; rewards, as kind_id_count|kind_id_count.

    void fields(auto& io) {
        uint32_t previewCount = 0;
        io(endTime, wire::cutList(boxes, wire::kStreamListCap), wire::cutList(products, wire::kStreamListCap),
           wire::countOf(previewCount, previewTexts), wire::required);
        // The texts have a count of their own, and nothing here ties it to the number of boxes, so
        // check the index before looking up a box's text.
        io(wire::elements(previewTexts, previewCount, {.cap = wire::kStreamListCap},
                          [](auto& io, std::string& text) { io(wire::zeroFilledWhenCut(text)); }));
    }
};

struct MsgMoneyBoxStatusReq : Message<MsgMoneyBoxStatusReq, 7022> {};

struct MsgMoneyBoxStatusRes : Message<MsgMoneyBoxStatusRes, 7023> {
    struct Pair {
        static constexpr size_t kWireSize = 8;

        int32_t unused1 = -1;
        int32_t unused2 = 0;

        void fields(auto& io) { io(unused1, unused2); }
    };

    int64_t endTime = 0;
    std::vector<MoneyBoxStatusItem> states;
    std::vector<Pair> unused;

    void fields(auto& io) { io(endTime, wire::cutList(states, wire::kStreamListCap), wire::streamList(unused)); }
};

struct MsgMoneyBoxOpenReq : Message<MsgMoneyBoxOpenReq, 7024> {
    int32_t boxType = 0;

    void fields(auto& io) { io(boxType); }
};

struct MsgMoneyBoxOpenRes : Message<MsgMoneyBoxOpenRes, 7025> {
    // Only Ok has its number written out; the others count up from it to NoBox at 5. A value
    // inserted in the middle would renumber those after it on the wire.
    enum class Result : int32_t { Ok = 0, Failed, DatabaseError, Closed, AlreadyOpen, NoBox };

    int32_t boxType = 0;
    Result result = Result::Ok;
    int32_t cash = 0;

    void fields(auto& io) { io(boxType, result, wire::required, cash); }
};

} // namespace qf
