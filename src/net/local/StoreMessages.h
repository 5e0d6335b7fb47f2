#pragma once

// Purchases through the host.

#include "protocol/Message.h"

namespace qf {

struct MsgLocChargeRequest : Message<MsgLocChargeRequest, 10015> {
    std::string productId;
    std::string productName;
    /// The product's id in the platform's store.
    std::string externalProductId;
    float priceInDollars = 0;

    void fields(auto& io) { io(productId, productName, externalProductId, priceInDollars); }
};

struct MsgLocChargeResponse : Message<MsgLocChargeResponse, 10016> {
    /// Any other value is a failure too.
    enum class Result : int32_t {
        Delivered = 0,
        Failed = 1,
        EarlierOrderDelivered = 3,
        EarlierPurchaseFailed = 4,
        EarlierOrderOfProductDelivered = 5,
        Cancelled = 7,
        NoStoreAccount = 8,
        PurchasesLimited = 9,
    };

    Result result = Result::Delivered;
    std::string error;

    void fields(auto& io) { io(result, wire::required, error); }
};

/// Pays with a prepaid card.
struct MsgLocPayMyCard : Message<MsgLocPayMyCard, 10130> {
    std::string orderSerial;
    /// In whole units of the player's currency.
    int32_t price = 0;
    std::string productName;

    void fields(auto& io) { io(orderSerial, price, productName, wire::required); }
};

} // namespace qf
