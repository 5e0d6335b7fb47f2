/*
 * Keeps the goods of three shops for each player, sells single cells and replaces the goods. A
 * handler first fetches its shop through an accessor that fills it when needed, then describes it,
 * sells from it or restocks it. The secret and the materia shop alternate between two stocks when
 * a refresh is requested or bought. The peach house has a single stock, which it renews by itself
 * on the first access after its time has run out.
 */
#include "base/TimeUtil.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/PeachHouse.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

namespace qf {
namespace {

// The three shops whose goods are replaced at a refresh time. Each has two stocks that a refresh takes in turn, so
// that a refresh shows. The ids follow the sample tables: cards and card pieces by type * 100, hero pieces by
// type * 100 + 1, materia by 10 * type + quality.

constexpr int64_t kHour = 3'600;
constexpr int64_t kDay = 24 * kHour;
constexpr int32_t kFullPrice = 100;
/// In cash, as the daily purchase of a refresh charges it.
constexpr int32_t kRefreshPrice = 20;

// The tables below fill this by position, so the field order matters; the last two fields may be
// left out.
struct Offer {
    ERewardItemType kind;
    int32_t itemId;
    int32_t count;
    EShopMoney money;
    int32_t price;
    // The share that the buyer pays, not the share taken off: 80 on a price of 200 charges 160.
    int32_t payPercent = kFullPrice;
    // Changes only in the player's copy of a stock, so a restock brings back the table's value.
    bool isSold = false;
};

using Stock = std::vector<Offer>;

using enum ERewardItemType;

// The last cell of the first stock starts out sold, and has to spell out kFullPrice to reach that
// field.
const Stock kSecretStocks[] = {
    {{Card, 1200, 1, EShopMoney::Cash, 200, 80},
     {CardPiece, 1300, 10, EShopMoney::Gold, 5'000},
     {Gold, 0, 20'000, EShopMoney::Cash, 50},
     {HeroPiece, 401, 5, EShopMoney::Cash, 100, 20},
     {Scroll, 0, 3, EShopMoney::Cash, 30},
     {Card, 2000, 1, EShopMoney::Gold, 8'000, kFullPrice, true}},
    {{Card, 1102, 1, EShopMoney::Gold, 6'000},
     {CardPiece, 2100, 15, EShopMoney::Cash, 90, 50},
     {Energy, 0, 30, EShopMoney::Cash, 40},
     {HeroPiece, 301, 10, EShopMoney::Gold, 12'000},
     {Gold, 0, 50'000, EShopMoney::Cash, 120},
     {Card, 1907, 1, EShopMoney::Cash, 260}},
};

// The stocks differ in length, four cells and then three, so a slot that was valid before a
// refresh may lie outside the shop after it.
const Stock kMateriaStocks[] = {
    {{Materia, 13, 2, EShopMoney::Gold, 3'000},
     {Materia, 43, 1, EShopMoney::Gold, 4'500, 70},
     {Materia, 53, 1, EShopMoney::Cash, 40},
     {Materia, 24, 3, EShopMoney::Gold, 9'000}},
    {{Materia, 14, 2, EShopMoney::Gold, 4'000},
     {Materia, 65, 1, EShopMoney::Cash, 80},
     {Materia, 33, 2, EShopMoney::Gold, 5'000}},
};

const Stock kPeachHouseStock = {
    {Card, 1300, 1, EShopMoney::PeachHouseCoin, 30},
    {CardPiece, 1200, 20, EShopMoney::PeachHouseCoin, 12},
    {Gold, 0, 30'000, EShopMoney::PeachHouseCoin, 5},
    {HeroPiece, 501, 8, EShopMoney::PeachHouseCoin, 400},
};

struct Shop {
    Stock offers;
    // In seconds, as an absolute time.
    int64_t refreshTime = 0;
    // Zero means never filled, and its remainder picks the next stock. The peach house leaves it
    // at zero.
    size_t refreshes = 0;
};

struct RefreshShopsState {
    Shop secret;
    Shop materia;
    Shop peachHouse;
};

// Money without a case of its own is charged as gold.
money_type moneyOf(EShopMoney money) {
    switch (money) {
    case EShopMoney::Cash: return money_type::Cash;
    case EShopMoney::PeachHouseCoin: return money_type::PeachHouseCoin;
    default: return money_type::Gold;
    }
}

// Copies the next stock in turn and restarts the clock from now. The count is read before it is
// raised, so the calls take stock 0, 1, 0 and so on.
template <size_t Stocks>
void restock(Shop& shop, const Stock (&stocks)[Stocks], int64_t lifetime) {
    shop.offers = stocks[shop.refreshes++ % Stocks];
    shop.refreshTime = TimeUtil::getNowTimeStamp() + lifetime;
}

// Fills a shop on its first use only; from then on it is returned as it stands, sold cells
// included.
template <size_t Stocks>
Shop& stocked(Shop& shop, const Stock (&stocks)[Stocks], int64_t lifetime) {
    if (shop.refreshes == 0)
        restock(shop, stocks, lifetime);
    return shop;
}

// Slots and percents are parallel lists, one entry for each offer in the same order. The price
// goes out undiscounted beside its percent.
template <class Answer>
Answer describe(const Shop& shop) {
    Answer answer;
    answer.refreshTime = static_cast<int32_t>(shop.refreshTime);
    answer.refreshPrice = kRefreshPrice;
    for (const Offer& offer : shop.offers) {
        answer.slots.push_back({static_cast<int32_t>(offer.kind), offer.itemId, offer.count,
                                static_cast<int32_t>(offer.money), offer.price, offer.isSold});
        answer.pricePercents.push_back(offer.payPercent);
    }
    return answer;
}

/// Charges the discounted price and hands the goods over; false when the cell cannot be bought.
bool sell(Session& session, SandboxPlayers& players, Shop& shop, int32_t index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= shop.offers.size())
        return false;
    Offer& offer = shop.offers[static_cast<size_t>(index)];
    // Widened before the multiplication, and rounded down by the division: 4'500 at 70 percent
    // gives 3'150.
    const int64_t price = int64_t{offer.price} * offer.payPercent / kFullPrice;
    // The sold flag is tested first, so that a cell already gone is never charged for.
    if (offer.isSold || !players.current().charge(session, moneyOf(offer.money), price))
        return false;
    offer.isSold = true;
    players.grant(session, RewardItem{offer.kind, offer.itemId, offer.count});
    return true;
}

// Separate from describe because this message has another field for the time and gets no refresh
// price.
MsgPHTradeInfoR describePeachHouse(const Shop& shop) {
    MsgPHTradeInfoR answer;
    answer.nextRefreshTime = shop.refreshTime;
    for (const Offer& offer : shop.offers) {
        answer.slots.push_back({static_cast<int32_t>(offer.kind), offer.itemId, offer.count,
                                static_cast<int32_t>(offer.money), offer.price, offer.isSold});
        answer.pricePercents.push_back(offer.payPercent);
    }
    return answer;
}

} // namespace

void answerRefreshShops(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    MessageServer& server = sandbox.messages();
    // Looks up the current player at each call, not at registration. The return type must be
    // spelled out: without it the lambda would return a copy, and sales would be lost.
    const auto state = [&players]() -> RefreshShopsState& { return players.current().state<RefreshShopsState>(); };
    const auto secret = [state]() -> Shop& { return stocked(state().secret, kSecretStocks, 2 * kHour); };
    const auto materia = [state]() -> Shop& { return stocked(state().materia, kMateriaStocks, 3 * kHour); };
    const auto peachHouse = [state]() -> Shop& {
        Shop& shop = state().peachHouse;
        // An empty shop has never been filled. Once the time is reached, the whole stock comes
        // back unsold for a day counted from this access.
        if (shop.offers.empty() || shop.refreshTime <= TimeUtil::getNowTimeStamp()) {
            shop.offers = kPeachHouseStock;
            shop.refreshTime = TimeUtil::getNowTimeStamp() + kDay;
        }
        return shop;
    };

    server.on([secret](Session& session, const MsgQuerySecretShopReq&) {
        session.send(describe<MsgSecretShopUpdate>(secret()));
    });
    server.on([&players, secret](Session& session, const MsgSecretShopBuyReq& request) {
        // A refused purchase gets no answer in this shop or the materia shop.
        if (sell(session, players, secret(), request.slotIndex)) {
            MsgSecretShopBuyResult answer;
            answer.slotIndex = request.slotIndex;
            session.send(answer);
        }
    });
    const auto refreshSecret = [secret](Session& session) {
        // secret() fills an unused shop with the first stock before restock moves on, so even a
        // refresh that comes before any query shows the second stock.
        restock(secret(), kSecretStocks, 2 * kHour);
        session.send(describe<MsgSecretShopUpdate>(secret()));
    };
    server.on([refreshSecret](Session& session, const MsgSecretShopRefreshReq&) { refreshSecret(session); });
    // A bought refresh takes the same path as a requested one, so both restock the shop and send
    // its new goods.
    players.onPurchase(E_NORMAL_BUY_TYPE::SecretShopRefresh,
                       [refreshSecret](Session& session, SandboxPlayer&, int32_t) { refreshSecret(session); });

    server.on([materia](Session& session, const MsgQueryMaterialShopReq&) {
        session.send(describe<MsgMaterialShopUpdate>(materia()));
    });
    server.on([&players, materia](Session& session, const MsgMaterialShopBuyReq& request) {
        if (sell(session, players, materia(), request.slotIndex)) {
            MsgMaterialShopBuyResult answer;
            answer.slotIndex = request.slotIndex;
            session.send(answer);
        }
    });
    const auto refreshMateria = [materia](Session& session) {
        // Goes through the accessor first, as the secret shop does.
        restock(materia(), kMateriaStocks, 3 * kHour);
        session.send(describe<MsgMaterialShopUpdate>(materia()));
    };
    server.on([refreshMateria](Session& session, const MsgMaterialShopRefreshReq&) { refreshMateria(session); });
    players.onPurchase(E_NORMAL_BUY_TYPE::MateriaShopRefresh,
                       [refreshMateria](Session& session, SandboxPlayer&, int32_t) { refreshMateria(session); });

    server.on(
        [peachHouse](Session& session, const MsgPHTradeInfo&) { session.send(describePeachHouse(peachHouse())); });
    server.on([&players, peachHouse](Session& session, const MsgPHTrade& request) {
        MsgPHTradeR answer;
        answer.slotIndex = request.slotIndex;
        // Fetched once, so that the check, the sale and the result all refer to the same goods
        // even if the renewal time passes meanwhile.
        Shop& shop = peachHouse();
        // Guards the indexing below, since sell reports a bad slot and a failed payment alike.
        const bool isKnown = request.slotIndex >= 0 && static_cast<size_t>(request.slotIndex) < shop.offers.size();
        if (sell(session, players, shop, request.slotIndex))
            answer.result = MsgPHTradeR::Result::Ok;
        else if (isKnown && !shop.offers[static_cast<size_t>(request.slotIndex)].isSold)
            answer.result = MsgPHTradeR::Result::NotEnoughCoins;
        session.send(answer);
    });
}

} // namespace qf
