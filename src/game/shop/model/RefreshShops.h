#pragma once

#include "protocol/records/SecretShopSlot.h"

#include <span>
#include <string_view>
#include <vector>

namespace qf {

/// One cell of a shop whose few goods the server replaces at a refresh time.
struct SECRET_SHOP_SLOT_EX_tag : SecretShopSlot {
    static constexpr int32_t kFullPrice = 100;

    /// The percent of the price that is charged; only 1 to 99 is a discount.
    int32_t payPercent = 0;

    bool isSold() const { return slotFlag; }
    bool isDiscounted() const { return payPercent > 0 && payPercent < kFullPrice; }
    /// The percent taken off, while discounted; else 0.
    int32_t discount() const { return isDiscounted() ? kFullPrice - payPercent : 0; }
    /// The same goods for the same price, sold or not: what a purchase asked about is still what the cell holds.
    bool isSameOffer(const SECRET_SHOP_SLOT_EX_tag& other) const {
        return rewardKind == other.rewardKind && itemId == other.itemId && count == other.count &&
               moneyType == other.moneyType && price == other.price && payPercent == other.payPercent;
    }
};

/// The state of one refreshing shop: the secret shop, the materia shop or the gift shop.
struct RefreshShop {
    std::vector<SECRET_SHOP_SLOT_EX_tag> cells;
    /// Server time of the next refresh.
    int64_t refreshTime = 0;
    /// What an early refresh costs; the gift shop has none.
    int32_t refreshCost = 0;
    bool isLoaded = false;

    /// Pairs the slots with their percents, at most `cap` of them. A slot without its percent pays full price.
    void fill(std::span<const SecretShopSlot> slots, std::span<const int32_t> payPercents, size_t cap);
    /// A cell that the server reports sold; an index outside the list changes nothing.
    void markSold(int32_t index);
    /// Never below 0.
    int64_t secondsToRefresh(int64_t serverTime) const;
};

/// The three refreshing shops: a part of HandlerMall, which receives their answers.
class RefreshShops {
public:
    const RefreshShop& getSecretShop() const { return m_SecretShop; }
    const RefreshShop& getMateriaShop() const { return m_MateriaShop; }
    const RefreshShop& getPeachHouse() const { return m_PeachHouse; }

    /// Seconds until the gift shop refreshes, never below 0.
    int64_t getPeachHouseShopNextTime() const;

protected:
    /// The device's reminder of a refresh, planned anew after each list: only one is pending a shop.
    static void planRefreshNotification(const RefreshShop& shop, bool isSecretShop);
    void resetRefreshShops();

    RefreshShop m_SecretShop;
    RefreshShop m_MateriaShop;
    RefreshShop m_PeachHouse;
};

} // namespace qf
