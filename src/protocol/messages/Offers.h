#pragma once

// Rebates, the daily offer, discounts, and which activities and shops are open or have news.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes offersMessages();

/// One tier of a rebate. Its place in the list is its bit in the masks.
struct SC_CashRewardItem {
    int32_t tierId = 0;
    int32_t condition = 0; ///< The total that unlocks it, or the recharge pack that does.
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(tierId, condition, wire::shortList<int32_t>(rewards)); }
};

struct MsgGetCashAwardReq : Message<MsgGetCashAwardReq, 4530> {
    int32_t awardType = 0; ///< 0 the recharge total, 1 the consumption total.
    int32_t tierId = 0;

    void fields(auto& io) { io(awardType, tierId, wire::required); }
};

struct MsgGetCashAwardRes : Message<MsgGetCashAwardRes, 4531> {
    std::array<int32_t, 2> unused{};
    PlainResult result = PlainResult::Ok;
    int32_t claimedMask = 0;

    void fields(auto& io) { io(unused, result, claimedMask, wire::required); }
};

struct MsgCashAwardInfoReq : Message<MsgCashAwardInfoReq, 4532> {
    int32_t awardType = 0;

    void fields(auto& io) { io(awardType, wire::required); }
};

struct MsgCashAwardInfoRes : Message<MsgCashAwardInfoRes, 4533> {
    int32_t awardType = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t total = 0;
    int32_t claimedMask = 0;
    std::vector<SC_CashRewardItem> tiers;

    void fields(auto& io) {
        io(awardType, beginTime, endTime, total, claimedMask, wire::required, wire::shortList<int32_t>(tiers));
    }
};

struct MsgGetCashShopAwardReq : Message<MsgGetCashShopAwardReq, 4534> {
    int32_t tierId = 0;

    void fields(auto& io) { io(tierId, wire::required); }
};

struct MsgGetCashShopAwardRes : Message<MsgGetCashShopAwardRes, 4535> {
    int32_t unused = 0;
    PlainResult result = PlainResult::Ok;
    int32_t boughtMask = 0;
    int32_t claimedMask = 0;

    void fields(auto& io) { io(unused, result, boughtMask, claimedMask, wire::required); }
};

struct MsgCashShopAwardInfoReq : Message<MsgCashShopAwardInfoReq, 4536> {};

struct MsgCashShopAwardInfoRes : Message<MsgCashShopAwardInfoRes, 4537> {
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t boughtMask = 0;
    int32_t claimedMask = 0;
    std::vector<SC_CashRewardItem> tiers;
    std::vector<std::string> texts; ///< One for each tier, without a count of their own.

    void fields(auto& io) {
        io(beginTime, endTime, boughtMask, claimedMask, wire::required);
        int32_t count = 0;
        io(wire::countOf(count, tiers), wire::elements(tiers, count, {.cap = wire::kShortListCap}));
        // Reading takes a text for each tier; writing sends the texts held, however many there are.
        const auto textCount = io.isReading() ? count : static_cast<int32_t>(texts.size());
        io(wire::elements(texts, textCount, {.cap = wire::kShortListCap}, wire::boundedText));
    }
};

struct MsgActivityStateReq : Message<MsgActivityStateReq, 4538> {};

struct MsgActivityStateRes : Message<MsgActivityStateRes, 4539> {
    std::vector<KEY_VAL> states; ///< By activity: above 0 is open, and so is one that is not listed.

    void fields(auto& io) { io(states); }
};

struct MsgQueryShopFlagsReq : Message<MsgQueryShopFlagsReq, 4575> {};

struct MsgQueryShopFlagsUpdate : Message<MsgQueryShopFlagsUpdate, 4576> {
    int32_t flags = 0; ///< A bit for each kind of shop that has news.

    void fields(auto& io) { io(flags); }
};

struct MsgClearShopFlagReq : Message<MsgClearShopFlagReq, 4577> {
    int32_t shopType = 0;

    void fields(auto& io) { io(shopType); }
};

struct MsgGetChargeCash : Message<MsgGetChargeCash, 4579> {};

struct MsgChargeCash : Message<MsgChargeCash, 4580> {
    int32_t purchasedCash = 0; ///< The part of the player's cash that was bought.

    void fields(auto& io) { io(purchasedCash); }
};

struct MsgQueryConditionBuyInfo : Message<MsgQueryConditionBuyInfo, 4600> {};

/// The daily offer.
struct MsgConditionBuyInfo : Message<MsgConditionBuyInfo, 4601> {
    static constexpr size_t kMaxRewards = 6;

    int32_t unused1 = 0;
    bool open = false;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t stock = 0; ///< For the whole server; 0 or less: unlimited.
    int32_t sold = 0;
    int32_t buyLimit = 0; ///< For the player.
    int32_t bought = 0;
    int32_t price = 0;
    int32_t pricePercent = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) {
        io(unused1, open, beginTime, endTime, stock, sold, buyLimit, bought, price, pricePercent);
        io(wire::list<int32_t>(rewards, {.cap = kMaxRewards, .writeCap = kMaxRewards}));
    }
};

struct MsgConditionBuyReq : Message<MsgConditionBuyReq, 4602> {
    int32_t count = 0;

    void fields(auto& io) { io(count); }
};

struct MsgConditionBuyRes : Message<MsgConditionBuyRes, 4603> {
    enum class Result : int32_t { Ok = 0, SoldOut = 3 };

    int32_t unused = 0;
    int32_t sold = 0;
    int32_t bought = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(unused, sold, bought, result, wire::required); }
};

struct MsgRandomEventReq : Message<MsgRandomEventReq, 6050> {};

struct MsgRandomEventInfo : Message<MsgRandomEventInfo, 6051> {
    int32_t endTime = 0;
    uint8_t eventType = 0; ///< What is discounted: 2 shop goods, 3 the gamble board, 4 the materia flop, 5 digging.
    uint8_t value = 0;     ///< What the event is worth, shown in its texts; 0 ends it.
    uint8_t discount = 0;  ///< The price, in percent; for recharges the bonus.
    bool silent = false;   ///< No box announces it.

    void fields(auto& io) { io(endTime, eventType, value, discount, silent); }
};

struct MsgShopOffCfgReq : Message<MsgShopOffCfgReq, 6052> {};

struct MsgShopOffCfgRes : Message<MsgShopOffCfgRes, 6053> {
    int32_t kind = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t pricePercent = 0;
    std::vector<int32_t> goodsIds;

    void fields(auto& io) { io(kind, startTime, endTime, pricePercent, goodsIds); }
};

} // namespace qf
