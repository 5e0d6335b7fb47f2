/*
 * Declares the packets by which the fund's products are listed, bought and claimed. A packet takes
 * its id from Message and names its body in fields(), where the order of the arguments to io, not
 * the order of declaration, is the order on the wire. The info reply supplies the fundId and
 * productId that a purchase or claim names again, and the answer repeats both with the next claim
 * time. Members called unused keep their place in the bytes, so the fields behind them stay
 * aligned.
 */
#pragma once

// The fund: products that are bought with cash and paid out in instalments.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes fundMessages();

inline constexpr size_t kFundListCap = 100;

/// A list whose count tells all its elements, of which only the first 100 travel.
void fundList(auto& io, auto& items) {
    // The count has to pass through io before the elements, because it steers them. With 130 items
    // the count says 130 and 100 elements follow; Surplus::Absent states that the other 30 are not
    // in the bytes, so the next field starts right after the hundredth.
    int32_t count = 0;
    io(wire::countOf(count, items),
       wire::elements(items, count, {.cap = kFundListCap, .writeCap = kFundListCap, .surplus = wire::Surplus::Absent}));
}

struct ZaruvFundClientInfo {
    // Twelve int32_t and one int64_t: 12 * 4 + 8 = 56 bytes. A field added to fields() changes
    // this sum.
    static constexpr size_t kWireSize = 56;

    int32_t productId = 0;
    int32_t fundType = 0;
    int32_t price = 0;
    int32_t unused = 0;
    int32_t instalments = 0;
    int32_t instalmentAmount = 0;
    int32_t helpValue = 0; ///< A figure of the help text.
    int32_t bonusType = 0; ///< The reward kind that comes with the first claim.
    int32_t bonusId = 0;
    int32_t bonusCount = 0;
    int32_t bonusGrade = 0;
    int32_t claimedCount = 0;
    int64_t nextClaimTime = 0; ///< 0 or less: not bought.

    void fields(auto& io) {
        io(productId, fundType, price, unused, instalments, instalmentAmount, helpValue, bonusType, bonusId);
        io(bonusCount, bonusGrade, claimedCount, nextClaimTime);
    }
};

// Body shared by the buy and the claim request, which differ only in their ids; a change here
// alters both.
struct FundProductBody {
    int32_t fundId = 0;
    int32_t productId = 0;

    void fields(auto& io) { io(fundId, productId); }
};

// Body shared by the answers to buying and claiming. The two ids and the result must arrive, while
// the body may end before nextClaimTime.
struct FundProductResultBody {
    int32_t fundId = 0;
    int32_t productId = 0;
    PlainResult result = PlainResult::Ok;
    int64_t nextClaimTime = 0;

    void fields(auto& io) { io(fundId, productId, result, wire::required, nextClaimTime); }
};

struct MsgZaruvFundInfoReq : Message<MsgZaruvFundInfoReq, 4640> {};

struct MsgZaruvFundInfoRes : Message<MsgZaruvFundInfoRes, 4641> {
    int32_t unused = 0;
    int32_t fundId = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool enabled = false;
    std::vector<ZaruvFundClientInfo> products;

    void fields(auto& io) {
        io(unused, fundId, startTime, endTime, enabled);
        fundList(io, products);
    }
};

struct MsgZaruvFundBuyReq : Message<MsgZaruvFundBuyReq, 4642>, FundProductBody {};

struct MsgZaruvFundBuyRes : Message<MsgZaruvFundBuyRes, 4643>, FundProductResultBody {};

struct MsgZaruvFundTakeReq : Message<MsgZaruvFundTakeReq, 4644>, FundProductBody {};

struct MsgZaruvFundTakeRes : Message<MsgZaruvFundTakeRes, 4645>, FundProductResultBody {};

struct MsgZaruvFundAllReward : Message<MsgZaruvFundAllReward, 4646> {
    int32_t unused = 0;
    int32_t totalEarned = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) {
        io(unused, totalEarned);
        fundList(io, rewards);
    }
};

struct MsgZaruvFundDropDescInfoReq : Message<MsgZaruvFundDropDescInfoReq, 4647> {
    int32_t packId = 0;

    void fields(auto& io) { io(packId); }
};

struct MsgZaruvFundDropDescInfoRes : Message<MsgZaruvFundDropDescInfoRes, 4648> {
    int32_t packId = 0;
    std::vector<int32_t> cardDefIds;

    void fields(auto& io) { io(packId, cardDefIds); }
};

} // namespace qf
