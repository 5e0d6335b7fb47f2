/*
 * Declares the packets that show the board, refresh its prizes, spin it, and list winners and shop
 * goods. The state reply brings the whole board at once; a refresh then replaces the twelve
 * prizes, and a spin answers with the cell to stop on and the new lucky value. The board's own
 * cells use GamebleRewardItem, whereas the jackpot, light rewards and shop goods use the common
 * RewardItem, so the kinds of the two must not be mixed. In the answers, what precedes
 * wire::required must be present and what follows it may be cut short.
 */
#pragma once

// The gamble board with its jackpot, its winners and its point shop.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes gambleBoardMessages();

/// The prize on one cell of the board.
struct GamebleRewardItem {
    static constexpr size_t kWireSize = 8;

    int32_t kind = 0;  ///< The board has its own numbering of kinds.
    int32_t value = 0; ///< An amount, or the definition of an item.

    void fields(auto& io) { io(kind, value); }
};

using GambleBoardPrizes = std::array<GamebleRewardItem, 12>;

struct GambleShopItem {
    // 4 bytes of price and 12 of RewardItem; if RewardItem grows on the wire, this figure must
    // follow.
    static constexpr size_t kWireSize = 16;

    int32_t price = 0; ///< In gamble points.
    RewardItem reward;

    // Compares price and reward, and takes in any member added later.
    bool operator==(const GambleShopItem&) const = default;
    void fields(auto& io) { io(price, reward); }
};

struct MsgQueryGambleStateReq : Message<MsgQueryGambleStateReq, 3084> {};

// The full state of the board in one fixed layout. Arrays travel without a count and a bool takes
// one byte, so prizes begins at byte 40 and, at 12 * 8 bytes, ends at 136, where
// grandPrizeTipValue starts. Dropping one of the unused members would shift everything behind it.
struct MsgQueryGambleStateResult : Message<MsgQueryGambleStateResult, 3085> {
    int32_t unused1 = 0;
    int32_t luckyValue = 0;
    int32_t luckyMax = 0;
    std::array<int32_t, 3> unused2{};
    int32_t platinumResetCost = 0;
    int32_t unused3 = 0;
    int32_t spinPrice = 0;
    int32_t grandPrizeCardTypeId = 0;
    GambleBoardPrizes prizes{};
    int32_t grandPrizeTipValue = 0;
    // A mask of 5 (binary 101) lights cells 0 and 2; the twelve cells use bits 0 to 11.
    int32_t lightMask = 0; ///< Bit n is set while cell n is lit.
    bool lightEventOn = false;
    int64_t lightStartTime = 0;
    int64_t lightEndTime = 0;
    int32_t luckyStep = 0; ///< What a spin adds to the lucky value.
    int64_t platinumStartTime = 0;
    int64_t platinumEndTime = 0;
    int32_t boardMode = 0; ///< 0 plain, 1 full of luck, 2 platinum.
    int32_t platinumTakenMask = 0;

    void fields(auto& io) {
        io(unused1, luckyValue, luckyMax, unused2, platinumResetCost, unused3, spinPrice, grandPrizeCardTypeId, prizes,
           grandPrizeTipValue, lightMask, lightEventOn, lightStartTime, lightEndTime, luckyStep, platinumStartTime,
           platinumEndTime, boardMode, platinumTakenMask);
    }
};

struct MsgRefleshGambleTableReq : Message<MsgRefleshGambleTableReq, 3086> {
    bool flag = false;

    void fields(auto& io) { io(flag); }
};

// The body may end after the result, and prizes starts as twelve zeroed cells, so the result has
// to be checked before the prizes are shown.
struct MsgRefleshGambleTableResult : Message<MsgRefleshGambleTableResult, 3087> {
    PlainResult result = PlainResult::Ok;
    GambleBoardPrizes prizes{};

    void fields(auto& io) { io(result, wire::required, prizes); }
};

struct MsgRemoveGambleItemReq : Message<MsgRemoveGambleItemReq, 3088> {};

struct MsgRemoveGambleItemResult : Message<MsgRemoveGambleItemResult, 3089> {
    std::array<int32_t, 3> unused{};

    void fields(auto& io) { io(unused); }
};

struct MsgRunGambleReq : Message<MsgRunGambleReq, 3090> {};

struct MsgRunGambleResult : Message<MsgRunGambleResult, 3091> {
    // Limits the list both when it is read and when it is written.
    static constexpr size_t kMaxBonuses = 10;

    /// A further spin, played after the first.
    struct GambleResBonus {
        static constexpr size_t kWireSize = 12;

        std::array<int32_t, 2> unused{};
        int32_t stopCell = 0;

        void fields(auto& io) { io(unused, stopCell); }
    };

    // Only the result must arrive. The first spin's stopCell and the rewards belong to a
    // successful answer, so they mean nothing until result has been checked.
    PlainResult result = PlainResult::Ok;
    int64_t unused1 = 0;
    int32_t stopCell = 0;
    int32_t unused2 = 0;
    int32_t luckyValue = 0;
    int32_t unused3 = 0;
    bool wonGrandPrize = false;
    bool lightsStopCell = false;
    RewardItem jackpot;
    std::vector<GambleResBonus> bonuses;

    void fields(auto& io) {
        // The bonuses are declared with endsWithBody and stand last; a field added behind them
        // would contradict that option.
        io(result, wire::required, unused1, stopCell, unused2, luckyValue, unused3, wonGrandPrize, lightsStopCell,
           jackpot, wire::list<int32_t>(bonuses, {.cap = kMaxBonuses, .writeCap = kMaxBonuses, .endsWithBody = true}));
    }
};

struct MsgGetGambleWinListReq : Message<MsgGetGambleWinListReq, 3092> {};

// The answer's id is 3094, two above its request, so an answer's id cannot be worked out by adding
// one.
struct MsgGetGambleWinListResult : Message<MsgGetGambleWinListResult, 3094> {
    // Has no kWireSize because playerName makes the length vary from one entry to the next.
    struct WinListItem {
        int64_t playerId = 0;
        GamebleRewardItem prize;
        bool luckyFull = false;
        std::string playerName;

        void fields(auto& io) { io(playerId, prize, luckyFull, playerName); }
    };

    std::vector<WinListItem> winners;

    void fields(auto& io) { io(wire::wholeList<int32_t>(winners)); }
};

struct MsgGetGambleBigWinListReq : Message<MsgGetGambleBigWinListReq, 3095> {};

struct MsgGetGambleBigWinListResult : Message<MsgGetGambleBigWinListResult, 3096> {
    struct BigWinList {
        // Sent as four bytes, and tells which of the two features paid the reward; the numbers are
        // part of the protocol.
        enum class Source : int32_t { Jackpot = 0, Light = 1 };

        int64_t playerId = 0;
        Source source = Source::Jackpot;
        RewardItem reward;
        std::string playerName;

        void fields(auto& io) { io(playerId, source, reward, playerName); }
    };

    std::vector<BigWinList> winners;

    void fields(auto& io) {
        io(wire::list<int32_t>(winners,
                               {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .endsWithBody = true}));
    }
};

struct MsgGambleJackpotReq : Message<MsgGambleJackpotReq, 3097> {};

struct MsgGambleJackpotRes : Message<MsgGambleJackpotRes, 3098> {
    int32_t jackpot = 0;

    void fields(auto& io) { io(jackpot); }
};

struct MsgGambleLightReward : Message<MsgGambleLightReward, 3099> {
    std::vector<RewardItem> rewards;

    void fields(auto& io) {
        io(wire::list<int32_t>(rewards,
                               {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .endsWithBody = true}));
    }
};

struct MsgGetGambleShopListReq : Message<MsgGetGambleShopListReq, 7040> {};

struct MsgGetGambleShopListResult : Message<MsgGetGambleShopListResult, 7041> {
    std::vector<GambleShopItem> items;

    void fields(auto& io) { io(wire::streamList(items)); }
};

struct MsgGetGambleShopBuyReq : Message<MsgGetGambleShopBuyReq, 7042> {
    int32_t itemIndex = 0;

    void fields(auto& io) { io(itemIndex); }
};

struct MsgGetGambleShopBuyRes : Message<MsgGetGambleShopBuyRes, 7043> {
    enum class Result : int32_t { Ok = 0, NotEnoughPoints = 1, BadItem = 2 };

    // Stands before the result on the wire, so it must arrive too, and the result is found at byte
    // 4.
    int32_t unused = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(unused, result, wire::required); }
};

struct MsgRefleshPlatinumReq : Message<MsgRefleshPlatinumReq, 7300> {};

struct MsgRefleshPlatinumRes : Message<MsgRefleshPlatinumRes, 7301> {
    // The answer is only this code. NotPlatinum is kept apart from NotEnoughCash, so the two
    // refusals can be told to the player differently.
    enum class Result : int32_t { Ok = 0, NotEnoughCash = 1, NotPlatinum = 2, SystemError = 3 };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

} // namespace qf
