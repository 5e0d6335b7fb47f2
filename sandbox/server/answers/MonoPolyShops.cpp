#include "base/TimeUtil.h"
#include "protocol/messages/BoardGameRewards.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/MonoPoly.h"

#include <algorithm>
#include <array>

// The board game's shops, its temple, its ranking and reward claims, and the bag's drops. The lobby shop sells for the
// event's coin and refreshes every ten minutes; a shop cell sells props (cell 5) or cards (cell 17) for board gold; the
// travelling merchant sells gift packs that RichmanCfg.xml and DropBoxDesc.xml name, and may be renewed for cash. The
// temple rolls 3, 2 and 1: a prop of triple dice and some coin.

namespace qf {
namespace {

using enum ERewardItemType;
using Result = E_Richman_RES;

constexpr int64_t kMinute = 60;
constexpr int64_t kShopRefreshSeconds = 10 * kMinute; ///< ShopRefreshTime in RichmanCfg.xml.
constexpr int32_t kMerchantRefreshPrice = 100;        ///< ShopRefreshCost, in cash.
constexpr int32_t kTempleRate = 10;                   ///< UserTempleCostRate: a share of the gold, in percent.
constexpr int32_t kTempleFloor = 1000;                ///< UserTempleFloor: the least gold to pray with.
constexpr int32_t kPercent = 100;
constexpr int32_t kStartingCoins = 3000;
constexpr int32_t kTempleAction = 36;
constexpr int32_t kTempleRoll = 123; ///< The dice, the first in the units.
constexpr int32_t kTempleCoins = 120;
constexpr int32_t kTripleDice = 3;
/// The event kind of the temple's visit, that the board shows before the reward.
constexpr int32_t kTempleAwardEvent = 57;
constexpr int32_t kGoldLostEvent = 2;
constexpr int16_t kOwnSeat = 1;
constexpr int32_t kPropShopCell = 5;

constexpr int32_t kCoin = static_cast<int32_t>(EShopMoney::MonopolyCoin);
constexpr int32_t kBoardGold = static_cast<int32_t>(EShopMoney::MonopolyMoney);

/// A slot for sale: in the board game's shops its flag says that it can still be bought.
SecretShopSlot goods(ERewardItemType kind, int32_t id, int32_t count, int32_t money, int32_t price) {
    return {.rewardKind = static_cast<int32_t>(kind),
            .itemId = id,
            .count = count,
            .moneyType = money,
            .price = price,
            .slotFlag = true};
}

std::vector<SecretShopSlot> lobbyGoods() {
    return {goods(Card, 101, 1, kCoin, 300), goods(Hero, 301, 1, kCoin, 1500), goods(Gold, 0, 50000, kCoin, 200),
            goods(MonopolyProp, 2, 1, kCoin, 150), goods(MonopolyProp, 8, 1, kCoin, 250)};
}

std::vector<SecretShopSlot> cellGoods(int32_t cell) {
    if (cell == kPropShopCell)
        return {goods(MonopolyProp, 3, 1, kBoardGold, 300), goods(MonopolyProp, 5, 1, kBoardGold, 500),
                goods(MonopolyProp, 6, 1, kBoardGold, 400), goods(MonopolyProp, 8, 1, kBoardGold, 600)};
    return {goods(Card, 201, 1, kBoardGold, 400), goods(Card, 601, 1, kBoardGold, 700),
            goods(Hero, 501, 1, kBoardGold, 1500)};
}

/// The merchant's packs: gift ids of DropBoxDesc.xml.
std::vector<RICHMAN_SHOP_ITEM> merchantGoods(int32_t refreshes) {
    if (refreshes % 2 == 1)
        return {{11, static_cast<int32_t>(money_type::Cash), 60, 4304}, {12, kBoardGold, 500, 4302}};
    return {{1, kBoardGold, 800, 4302},
            {2, static_cast<int32_t>(money_type::Cash), 120, 4303},
            {3, static_cast<int32_t>(money_type::MonopolyCoin), 400, 4304}};
}

/// What each merchant pack holds, as DropBoxDesc.xml lists it.
std::vector<RewardItem> packOf(int32_t giftId) {
    switch (giftId) {
    case 4302: return {{Card, 101, 1}, {Card, 201, 1}};
    case 4303: return {{Hero, 301, 1}};
    case 4304: return {{MonopolyProp, 2, 2}};
    default: return {};
    }
}

struct MonoPolyShops {
    std::vector<SecretShopSlot> lobby = lobbyGoods();
    int64_t lobbyRefresh = 0;
    std::vector<SecretShopSlot> cell;
    int32_t merchantRefreshes = 0;
    int32_t merchantSold = 0;      ///< Bit i: pack i is bought.
    std::array<bool, 2> claimed{}; ///< Of the rank's and the floor's reward.
};

/// The players of the ranking around the own place, which the standing gives.
std::vector<TowerUserRankInfo> rankingAround(const SandboxPlayer& player, int32_t ownRank, int32_t ownScore) {
    constexpr int32_t kScoreStep = 150;
    constexpr int32_t kRivals = 8;
    std::vector<TowerUserRankInfo> ranks;
    const int32_t shown = std::max<int32_t>(ownRank, kRivals);
    for (int32_t rank = 1, rival = 0; rank <= shown; ++rank) {
        TowerUserRankInfo row;
        row.rank = rank;
        if (rank == ownRank) {
            row.playerId = player.profile.playerId;
            row.name = player.profile.name;
            row.level = player.profile.level;
            row.heroId = player.portrait();
            row.score = ownScore;
            row.power = 1;
        } else {
            const Rival& other = rivalAt(static_cast<size_t>(rival++));
            row.playerId = rank;
            row.name = other.name;
            row.level = other.level;
            row.heroId = other.face;
            row.score = ownScore + (ownRank - rank) * kScoreStep;
            row.power = std::max(1, 4 - rank / 3);
        }
        ranks.push_back(row);
    }
    return ranks;
}

bool isForSale(const std::vector<SecretShopSlot>& slots, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < slots.size() && slots[static_cast<size_t>(index)].slotFlag;
}

void putInBag(MonoPolyVault& vault, const RewardItem& item) {
    for (int32_t unit = 0; unit < item.count; ++unit) {
        if (item.kind == Card)
            vault.bagCards[vault.nextInstance++] = item.id;
        else if (item.kind == Hero)
            vault.bagHeroes[vault.nextInstance++] = item.id;
    }
    if (item.kind == MonopolyProp)
        vault.props[item.id] += item.count;
}

void sendLobbyShop(Session& session, MonoPolyShops& shops) {
    const int64_t now = TimeUtil::getNowTimeStamp();
    if (shops.lobbyRefresh <= now) {
        shops.lobby = lobbyGoods();
        shops.lobbyRefresh = now + kShopRefreshSeconds;
    }
    MsgRichmanShopInfo info;
    info.nextRefreshTime = shops.lobbyRefresh;
    for (const SecretShopSlot& slot : shops.lobby)
        info.slots.push_back(slot);
    session.send(info);
}

/// New goods for the merchant, with nothing of them sold.
void renewMerchant(MonoPolyShops& shops, MonoPolyVault& vault, int64_t now) {
    ++shops.merchantRefreshes;
    shops.merchantSold = 0;
    vault.merchantTime = now;
}

/// Whether the merchant's goods have reached their renewal time, when they are renewed for nothing.
bool merchantIsDue(const MonoPolyVault& vault, int64_t now) {
    return vault.merchantTime != 0 && vault.merchantTime + kShopRefreshSeconds <= now;
}

void sendMerchant(Session& session, MonoPolyShops& shops, MonoPolyVault& vault) {
    const int64_t now = TimeUtil::getNowTimeStamp();
    if (vault.merchantTime == 0)
        vault.merchantTime = now;
    else if (merchantIsDue(vault, now))
        renewMerchant(shops, vault, now);
    MsgRichmanGameShopInfo info;
    info.soldMask = shops.merchantSold;
    info.lastRefreshTime = vault.merchantTime;
    info.items = merchantGoods(shops.merchantRefreshes);
    session.send(info);
}

/// The lobby's goods go to the player's collection, or to the bag where they are the event's own.
void buyInLobby(Sandbox& sandbox, Session& session, MonoPolyShops& shops, int32_t index) {
    MsgRichmanShopBuyRes answer;
    if (!isForSale(shops.lobby, index)) {
        answer.result = Result::WrongParam;
        return session.send(answer);
    }
    SecretShopSlot& slot = shops.lobby[static_cast<size_t>(index)];
    if (!playerOf(sandbox).charge(session, money_type::MonopolyCoin, slot.price)) {
        answer.result = Result::Failed;
        return session.send(answer);
    }
    slot.slotFlag = false;
    const RewardItem item{static_cast<ERewardItemType>(slot.rewardKind), slot.itemId, slot.count};
    if (item.kind == MonopolyProp)
        putInBag(monoPolyOf(sandbox), item);
    answer.rewards = {item};
    session.send(answer);
    // The lobby's box shows nothing of a purchase: the notice tells what it gave.
    playersOf(sandbox).grantShown(session, {item});
}

void buyInCell(Sandbox& sandbox, Session& session, MonoPolyShops& shops, int32_t index) {
    MonoPolyVault& vault = monoPolyOf(sandbox);
    MsgRichmanCellShopBuyRes answer;
    answer.slotIndex = index;
    if (!vault.isPlaying() || !isForSale(shops.cell, index)) {
        answer.result = Result::WrongParam;
        return session.send(answer);
    }
    SecretShopSlot& slot = shops.cell[static_cast<size_t>(index)];
    if (vault.gold < slot.price) {
        answer.result = Result::Failed;
        return session.send(answer);
    }
    vault.gold -= slot.price;
    slot.slotFlag = false;
    putInBag(vault, {static_cast<ERewardItemType>(slot.rewardKind), slot.itemId, slot.count});
    answer.rewardKind = slot.rewardKind;
    answer.itemId = slot.itemId;
    answer.count = slot.count;
    session.send(answer);
}

void buyFromMerchant(Sandbox& sandbox, Session& session, MonoPolyShops& shops, int32_t itemId) {
    MonoPolyVault& vault = monoPolyOf(sandbox);
    MsgRichmanGameShopBuyRes answer;
    const std::vector<RICHMAN_SHOP_ITEM> items = merchantGoods(shops.merchantRefreshes);
    const auto found = std::ranges::find(items, itemId, &RICHMAN_SHOP_ITEM::itemId);
    const int32_t bit = 1 << (found - items.begin());
    if (found == items.end() || (shops.merchantSold & bit) != 0) {
        answer.result = Result::WrongParam;
        return session.send(answer);
    }
    bool paid = false;
    if (found->moneyType == kBoardGold) {
        paid = vault.gold >= found->price;
        if (paid)
            vault.gold -= found->price;
    } else {
        paid = playerOf(sandbox).charge(session, static_cast<money_type>(found->moneyType), found->price);
    }
    if (!paid) {
        answer.result = Result::Failed;
        return session.send(answer);
    }
    shops.merchantSold |= bit;
    answer.rewards = packOf(found->giftId);
    for (const RewardItem& item : answer.rewards)
        putInBag(vault, item);
    session.send(answer);
}

/// The temple: its price is a share of the gold, and the dice bring a prop and some coin.
E_Richman_RES pray(Sandbox& sandbox, Session& session, MonoPolyVault& vault,
                   std::vector<RICHMAN_ACTION_EVENT>& events) {
    const int32_t cost = vault.gold * kTempleRate / kPercent;
    if (vault.gold < kTempleFloor)
        return Result::NeedProp;
    vault.gold -= cost;
    RICHMAN_ACTION_EVENT paid;
    paid.ownerUser = kOwnSeat;
    paid.userCellIndex = vault.cell;
    paid.action = kGoldLostEvent;
    paid.num = cost;
    paid.param1 = kTempleAwardEvent;
    events.push_back(paid);

    MsgRichmanTempleAward award;
    award.ownerUser = kOwnSeat;
    award.num = kTempleRoll;
    award.diceResult = kTempleRoll;
    award.rewards = {{MonopolyProp, kTripleDice, 1}, {MonopolyCoin, 0, kTempleCoins}};
    putInBag(vault, award.rewards[0]);
    playerOf(sandbox).earn(session, money_type::MonopolyCoin, kTempleCoins);
    followMonoPolyTurn(sandbox, [award](Session& later) { later.send(award); });
    // The board waits on the temple until the player has seen the gifts; the client's next action ends the visit.
    vault.userStatus = 1;
    return Result::Ok;
}

} // namespace

void answerMonoPolyShops(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        player.state<MonoPolyShops>() = {};
        player.balances[money_type::MonopolyCoin] =
            std::max<int64_t>(player.balances[money_type::MonopolyCoin], kStartingCoins);
    });
    const auto shops = [&sandbox]() -> MonoPolyShops& { return playerOf(sandbox).state<MonoPolyShops>(); };
    teachMonoPolyDecision(
        sandbox, kTempleAction,
        [&sandbox](Session& session, MonoPolyVault& vault, const RichmanMoveBody&,
                   std::vector<RICHMAN_ACTION_EVENT>& events) { return pray(sandbox, session, vault, events); });
    MessageServer& server = sandbox.messages();
    server.on([shops](Session& session, const MsgRichmanShopInfoReq&) { sendLobbyShop(session, shops()); });
    server.on([&sandbox, shops](Session& session, const MsgRichmanShopBuyReq& request) {
        buyInLobby(sandbox, session, shops(), request.slotIndex);
    });
    server.on([shops](Session& session, const MsgRichmanShopRefreshReq&) {
        shops().lobbyRefresh = 0;
        session.send(MsgRichmanShopRefreshRes{});
    });
    server.on([&sandbox, shops](Session& session, const MsgRichmanCellShopListReq&) {
        const MonoPolyVault& vault = monoPolyOf(sandbox);
        shops().cell = cellGoods(vault.cell);
        MsgRichmanCellShopListRes list;
        list.userStatus = vault.userStatus;
        list.actionStatus = vault.actionStatus;
        list.slots = shops().cell;
        session.send(list);
    });
    server.on([&sandbox, shops](Session& session, const MsgRichmanCellShopBuyReq& request) {
        buyInCell(sandbox, session, shops(), request.slotIndex);
    });
    server.on([&sandbox, shops](Session& session, const MsgRichmanGameShopInfoReq&) {
        sendMerchant(session, shops(), monoPolyOf(sandbox));
    });
    server.on([&sandbox, shops](Session& session, const MsgRichmanGameShopBuyReq& request) {
        buyFromMerchant(sandbox, session, shops(), request.itemId);
    });
    server.on([&sandbox, shops](Session& session, const MsgRichmanGameShopRefreshReq&) {
        // Goods past their renewal time are renewed for nothing; earlier, the refresh is paid for.
        MonoPolyVault& vault = monoPolyOf(sandbox);
        const int64_t now = TimeUtil::getNowTimeStamp();
        MsgRichmanGameShopRefreshRes answer;
        if (!merchantIsDue(vault, now) && !playerOf(sandbox).charge(session, money_type::Cash, kMerchantRefreshPrice)) {
            answer.result = Result::Failed;
            return session.send(answer);
        }
        renewMerchant(shops(), vault, now);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgRichmanRankListReq&) {
        const MonoPolyVault& vault = monoPolyOf(sandbox);
        MsgRichmanRankListRes list;
        list.myRank = vault.rank;
        list.ranks = rankingAround(playerOf(sandbox), vault.rank, vault.score);
        session.send(list);
    });
    server.on([&sandbox, shops](Session& session, const MsgRichmanGetAwardReq& request) {
        MsgRichmanGetAwardRes answer;
        const bool known = request.awardType == 0 || request.awardType == 1;
        if (!known || shops().claimed[static_cast<size_t>(known ? request.awardType : 0)]) {
            answer.result = Result::RewardTaken;
            return session.send(answer);
        }
        shops().claimed[static_cast<size_t>(request.awardType)] = true;
        session.send(answer);
        playersOf(sandbox).grantShown(session, {{Cash, 0, request.awardType == 0 ? 200 : 100}});
    });
    server.on([&sandbox](Session& session, const MsgRichmanDropCardReq& request) {
        MonoPolyVault& vault = monoPolyOf(sandbox);
        MsgRichmanDropCardRes answer;
        const auto isInDeck = [&vault](int16_t id) {
            return std::ranges::find(vault.deckCards, id) != vault.deckCards.end();
        };
        for (const int16_t id : request.cardIds) {
            if (!isInDeck(id) && vault.bagCards.erase(id) > 0)
                answer.cardIds.push_back(id);
        }
        for (const int16_t id : request.heroIds) {
            if (id != vault.deckHero && vault.bagHeroes.erase(id) > 0)
                answer.heroIds.push_back(id);
        }
        session.send(answer);
    });
}

} // namespace qf
