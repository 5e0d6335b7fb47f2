#pragma once

// Card packs ("AwardBag"), and the pack that each campaign map recommends.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes packsMessages();

struct AwardBagPack {
    static constexpr size_t kWireSize = 40;

    int32_t packId = 0;
    int32_t configId = 0; ///< Its row in the table of card packs.
    int64_t sortTime = 0; ///< The larger is listed first.
    int64_t saleEnd = 0;
    int32_t bonusKind = 0; ///< -1: no bonus.
    int32_t bonusId = 0;
    int32_t priceMoneyType = 0;
    int32_t price = 0;

    void fields(auto& io) { io(packId, configId, sortTime, saleEnd, bonusKind, bonusId, priceMoneyType, price); }
};

struct AwardBagPackState {
    static constexpr size_t kWireSize = 24;

    int32_t group = 0; ///< The tab, 1 to 3.
    int32_t times = 0; ///< The purchase counter.
    int64_t highlightStart = 0;
    int64_t highlightEnd = 0;

    void fields(auto& io) { io(group, times, highlightStart, highlightEnd); }
};

struct _AwardBagPreviewItem {
    static constexpr size_t kWireSize = 12;

    int32_t kind = 0;
    int32_t defId = 0;
    int32_t unused = 0;

    void fields(auto& io) { io(kind, defId, unused); }
};

/// Travels as one block: a body that cuts it short leaves both fields at 0, so that no map is given a count that
/// did not come.
struct MapShopPurchases {
    static constexpr size_t kWireSize = 8;
    static constexpr bool kCopiedWhole = true;

    int32_t mapId = 0;
    int32_t boughtCount = 0;

    void fields(auto& io) { io(mapId, boughtCount); }
};

struct MsgMapShopBuyReq : Message<MsgMapShopBuyReq, 2440> {
    int32_t mapId = 0;

    void fields(auto& io) { io(mapId); }
};

struct MsgMapShopBuyResult : Message<MsgMapShopBuyResult, 2441> {
    enum class Result : int32_t { Ok = 0, NoMoney, NoPurchasesLeft, SystemError, Other };

    Result result = Result::Ok;
    MapShopPurchases map;

    void fields(auto& io) { io(result, map); }
};

struct MsgMapShopInfoReq : Message<MsgMapShopInfoReq, 2442> {};

struct MsgMapShopInfo : Message<MsgMapShopInfo, 2443> {
    std::vector<MapShopPurchases> maps;

    void fields(auto& io) { io(maps); }
};

struct MsgAwardBagGetInfoReq : Message<MsgAwardBagGetInfoReq, 3330> {
    int32_t listVersion = 0; ///< The one that the client holds.

    void fields(auto& io) { io(listVersion); }
};

struct MsgAwardBagGetInfoResult : Message<MsgAwardBagGetInfoResult, 3331> {
    std::vector<AwardBagPack> packs;
    std::vector<AwardBagPackState> states; ///< By pack.
    int32_t listVersion = 0;

    /// The sender writes every pack, but no more than 1,000 states under a count that tells all of them.
    static constexpr wire::ListRule kStateRule{
        .cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .surplus = wire::Surplus::Absent};

    void fields(auto& io) {
        uint16_t stateCount = 0;
        io(wire::shortList<uint16_t>(packs), wire::countOf(stateCount, states),
           wire::elements(states, stateCount, kStateRule), listVersion);
    }
};

struct MsgAwardBagBuyOneReq : Message<MsgAwardBagBuyOneReq, 3332> {
    int32_t packId = 0;

    void fields(auto& io) { io(packId); }
};

struct MsgAwardBagBuyOneResult : Message<MsgAwardBagBuyOneResult, 3333> {
    PlainResult result = PlainResult::Ok;
    int32_t group = 0;
    int32_t packId = 0;
    int32_t times = 0;

    void fields(auto& io) { io(result, group, packId, times); }
};

struct MsgAwardBagPreviewReq : Message<MsgAwardBagPreviewReq, 3334> {
    int32_t packId = 0;

    void fields(auto& io) { io(packId); }
};

struct MsgAwardBagPreviewResult : Message<MsgAwardBagPreviewResult, 3335> {
    std::vector<_AwardBagPreviewItem> items;

    /// An item that the body ends inside was named, and is shown; none is made up past the body's end.
    static constexpr wire::ListRule kItemRule{
        .cap = wire::kShortListCap, .endsWithBody = true, .keepsCutElement = true};

    void fields(auto& io) { io(wire::list<uint16_t>(items, kItemRule)); }
};

} // namespace qf
