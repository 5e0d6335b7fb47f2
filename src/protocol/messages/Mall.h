#pragma once

// Buying: the card shop, the secret shop, goods with a daily limit, and receipts from the store.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/SecretShopSlot.h"

#include <map>

namespace qf {

MessageTypes mallMessages();

struct MsgGetShopMenuReq : Message<MsgGetShopMenuReq, 3080> {};

struct MsgGetShopMenuResult : Message<MsgGetShopMenuResult, 3081> {
    struct ShopMenu {
        struct MenuItem {
            int32_t itemId = 0;
            int32_t moneyType = 0;
            int32_t cost = 0;
            std::string unused;

            void fields(auto& io) { io(itemId, moneyType, cost, unused); }
        };

        int32_t menuId = 0;
        int32_t itemFlag = 0;
        std::string textKey;
        std::string textParams; ///< Two numbers for the text, as in "3|7".
        std::string unused;
        std::vector<MenuItem> items; ///< The single draw, then the draw of five.

        void fields(auto& io) { io(menuId, itemFlag, textKey, textParams, unused, wire::wholeList<int32_t>(items)); }
    };

    int64_t unused1 = 0;
    std::array<int32_t, 2> unused2{};
    std::vector<ShopMenu> menus; ///< In the order shown.
    bool fiveDrawTagSpent = false;
    std::map<int32_t, ShopMenu> menusById;

    void fields(auto& io) {
        io(unused1, unused2, wire::wholeList<int32_t>(menus), fiveDrawTagSpent);
        // Only the items of each menu are capped here, not the number of menus.
        io(wire::list<int32_t>(menusById, {.duplicates = wire::Duplicates::LastWins},
                               wire::keyedBy(&ShopMenu::menuId)));
    }
};

struct MsgShopBuyReq : Message<MsgShopBuyReq, 3082> {
    int32_t menuId = 0;
    int32_t itemId = 0;

    void fields(auto& io) { io(menuId, itemId); }
};

struct MsgShopBuyResult : Message<MsgShopBuyResult, 3083> {
    PlainResult result = PlainResult::Ok;
    std::vector<int32_t> cardTypeIds;
    std::vector<int32_t> unused;
    std::vector<int32_t> cardIds;

    void fields(auto& io) {
        io(result, wire::required, wire::wholeList<int32_t>(cardTypeIds), wire::wholeList<int32_t>(unused),
           wire::wholeList<int32_t>(cardIds));
    }
};

struct MsgQuerySecretShopReq : Message<MsgQuerySecretShopReq, 3235> {};

struct MsgSecretShopUpdate : Message<MsgSecretShopUpdate, 3236>, SlotShopBody {};

struct MsgSecretShopBuyReq : Message<MsgSecretShopBuyReq, 3237> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgSecretShopBuyResult : Message<MsgSecretShopBuyResult, 3238> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgSecretShopRefreshReq : Message<MsgSecretShopRefreshReq, 3239> {};

struct MsgNormalBuyReq : Message<MsgNormalBuyReq, 2310> {
    int32_t count = 0;
    int32_t type = 0;  ///< -1 buys nothing and asks for today's counts.
    int32_t param = 0; ///< For explorations, the area's level key.

    void fields(auto& io) { io(count, type, param); }
};

struct MsgNormalBuyRes : Message<MsgNormalBuyRes, 2311> {
    enum class Result : int32_t {
        Ok = 0,
        NotEnoughCash = 1,
        LimitReached = 2,
        EnergyFull = 3,
        NotNeeded = 4,
        Failed = 5
    };

    int32_t count = 0;
    int32_t type = 0;
    Result result = Result::Ok;
    int32_t param = 0;

    void fields(auto& io) { io(count, type, result, wire::required, param); }
};

struct MsgNormalBuyCount : Message<MsgNormalBuyCount, 2312> {
    std::vector<KEY_VAL> counts; ///< Today's purchases, by type.

    void fields(auto& io) { io(counts); }
};

/// A purchase from the store has been credited.
struct MsgChargeNotify : Message<MsgChargeNotify, 2300> {
    int32_t gold = 0;
    int32_t cash = 0; ///< Negative when cash was moved.

    MsgChargeNotify() = default;
    explicit MsgChargeNotify(std::span<const uint8_t> body);

    void fields(auto& io) { io(gold, cash); }
};

struct MsgVipBuyTimeNotify : Message<MsgVipBuyTimeNotify, 2301> {
    int32_t unused = 0;

    MsgVipBuyTimeNotify() = default;
    explicit MsgVipBuyTimeNotify(std::span<const uint8_t> body);

    void fields(auto& io) { io(unused); }
};

} // namespace qf
