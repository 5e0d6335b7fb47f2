#pragma once

// The gift-coupon event, with its three rank boards (0 to 2) and its shop.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/RankPage.h"
#include "protocol/records/SecretShopSlot.h"

namespace qf {

MessageTypes peachHouseMessages();

struct MsgPeachHouseInfoReq : Message<MsgPeachHouseInfoReq, 6850> {};

struct MsgPeachHouseInfoRes : Message<MsgPeachHouseInfoRes, 6851> {
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t rankRewardEndTime = 0;  ///< Of board 0.
    int32_t open = 0;               ///< Only 1 opens the event.
    int32_t ownScore = 0;           ///< On board 0.
    std::vector<KEY_VAL> giftItems; ///< Item type and count.

    void fields(auto& io) { io(startTime, endTime, rankRewardEndTime, open, ownScore, giftItems); }
};

struct MsgPHItemChange : Message<MsgPHItemChange, 6852> {
    static constexpr int32_t kScoreItemType = 9999; ///< Stands for the score on board 0.

    int32_t itemType = 0;
    int32_t count = 0; ///< Now held.

    void fields(auto& io) { io(itemType, count); }
};

struct MsgPHExchangeGiftBoxReq : Message<MsgPHExchangeGiftBoxReq, 6853> {
    int32_t giftTypeId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(giftTypeId, count); }
};

struct MsgPHExchangeGiftBoxRes : Message<MsgPHExchangeGiftBoxRes, 6854> {
    int32_t result = 0; ///< 0: composed. The client does not read it: every answer redraws the event.

    void fields(auto& io) { io(result); }
};

struct MsgPHUseItemReq : Message<MsgPHUseItemReq, 6855> {
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(itemId, count); }
};

struct MsgPHUseItemRes : Message<MsgPHUseItemRes, 6856> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgPHRankRewardCfgReq : Message<MsgPHRankRewardCfgReq, 6857> {
    uint8_t board = 0;

    void fields(auto& io) { io(board); }
};

struct MsgPHRankRewardCfgRes : Message<MsgPHRankRewardCfgRes, 6858>, RewardTiersBody {
    uint8_t board = 0;

    void fields(auto& io) {
        RewardTiersBody::fields(io);
        io(board);
    }
};

struct MsgPHRankInfoReq : Message<MsgPHRankInfoReq, 6859> {
    std::array<int32_t, 3> unused{};
    uint8_t board = 0;

    void fields(auto& io) { io(unused, board); }
};

struct MsgPHRankInfoRes : Message<MsgPHRankInfoRes, 6860>, RankPageBody {
    uint8_t board = 0;
    int32_t secondsLeft = 0; ///< Of the reward phase of board 1 or 2.

    void fields(auto& io) {
        RankPageBody::fields(io);
        io(board, secondsLeft);
    }
};

struct MsgPHGetRewardReq : Message<MsgPHGetRewardReq, 6861> {};

struct MsgPHGetRewardRes : Message<MsgPHGetRewardRes, 6862> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) {
        // The claim is answered even without its result, which then collects nothing.
        if (io.isReading())
            result = PlainResult::Failed;
        io(result);
    }
};

struct MsgPHTradeInfo : Message<MsgPHTradeInfo, 6863> {};

struct MsgPHTradeInfoR : Message<MsgPHTradeInfoR, 6864> {
    int32_t unused = 1;
    std::vector<SecretShopSlot> slots;
    std::vector<int32_t> pricePercents; ///< By slot; 1 to 99 is a discount.
    int64_t nextRefreshTime = 0;

    void fields(auto& io) { io(unused, slots, pricePercents, nextRefreshTime); }
};

struct MsgPHTrade : Message<MsgPHTrade, 6865> {
    int32_t slotIndex = -1;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgPHTradeR : Message<MsgPHTradeR, 6866> {
    enum class Result : int32_t { Ok = 0, Failed, NotEnoughCoins = 4 };

    Result result = Result::Failed;
    int32_t slotIndex = 0;

    void fields(auto& io) { io(result, slotIndex); }
};

} // namespace qf
