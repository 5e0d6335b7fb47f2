// The mine: three paths whose first costs energy and the others diamonds, each position dug once for a card, gold
// and ore score; the rewards sell for ore score, which buys the goods of the ore store.

#include "sandbox/server/answers/Mine.h"

#include "base/TimeUtil.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

namespace qf {
namespace {

constexpr int32_t kCostEnergy = 0;
constexpr int32_t kCostCash = 1;
// Indexed by entrance, like kPreviewIds: energy for entrance 0, diamonds for 1 and 2.
constexpr std::array<int16_t, SandboxMine::kEntrances> kCosts{5, 10, 20};
constexpr std::array<int32_t, SandboxMine::kEntrances> kPreviewIds{1, 2, 3};
constexpr int32_t kBigBoxPreviewId = 10;
constexpr int32_t kFirstAddedPosition = 25;
constexpr int32_t kLastAddedPosition = 30;
constexpr int32_t kDigCard = 203;
constexpr int32_t kDigGold = 800;
constexpr int32_t kDigOre = 30;
constexpr int32_t kSaleScore = 45;
constexpr int64_t kHour = 3600;
constexpr auto kPayInOre = static_cast<int32_t>(money_type::Ore);

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

// Builds one cell from its place alone, for furnish and addedOre alike. The entrance must be 0 to
// 2, because it indexes the arrays without a check. Entrance 1 gives cost 0 at position 1 and 10
// diamonds from position 2 on; position 12 differs only in its preview.
MINE::MineInfo cellAt(int32_t entrance, int32_t position) {
    MINE::MineInfo cell;
    cell.costType = entrance == 0 ? kCostEnergy : kCostCash;
    // The first dig of each path is free.
    cell.cost = position == 1 ? int16_t{0} : kCosts[static_cast<size_t>(entrance)];
    cell.cellIndex = position;
    cell.previewId =
        position == SandboxMine::kBigBoxPosition ? kBigBoxPreviewId : kPreviewIds[static_cast<size_t>(entrance)];
    return cell;
}

// Fills the mine on first use. The exchange sets the flag and returns its old value, so later
// calls leave at once and keep sold goods and the event's end as they are.
void furnish(SandboxMine& mine) {
    if (std::exchange(mine.isFurnished, true))
        return;
    for (int32_t entrance = 0; entrance < SandboxMine::kEntrances; ++entrance) {
        for (int32_t position = 1; position <= SandboxMine::kPositions; ++position)
            mine.paths[static_cast<size_t>(entrance)].emplace(position, cellAt(entrance, position));
    }
    // The keys must match the preview ids that cellAt writes into the cells: 1 to 3 by entrance,
    // and 10 for the big box.
    mine.previews = {
        {1, {{ERewardItemType::Gold, 0, 800}, {ERewardItemType::Card, kDigCard, 1}}},
        {2, {{ERewardItemType::Cash, 0, 10}, {ERewardItemType::Card, 303, 1}}},
        {3, {{ERewardItemType::Cash, 0, 30}, {ERewardItemType::Card, 1503, 1}}},
        {kBigBoxPreviewId, {{static_cast<ERewardItemType>(11), 601, 1}, {ERewardItemType::Card, 1503, 1}}},
    };
    // A trade request names a good by its index in this list. A set slotFlag means sold, so the
    // last good cannot be bought from the start.
    mine.goods = {
        {.rewardKind = static_cast<int32_t>(ERewardItemType::Gold),
         .itemId = 0,
         .count = 5000,
         .moneyType = kPayInOre,
         .price = 40,
         .slotFlag = false},
        {.rewardKind = static_cast<int32_t>(ERewardItemType::Card),
         .itemId = 303,
         .count = 1,
         .moneyType = kPayInOre,
         .price = 120,
         .slotFlag = false},
        {.rewardKind = static_cast<int32_t>(ERewardItemType::Cash),
         .itemId = 0,
         .count = 20,
         .moneyType = kPayInOre,
         .price = 200,
         .slotFlag = false},
        {.rewardKind = static_cast<int32_t>(ERewardItemType::Card),
         .itemId = 1503,
         .count = 1,
         .moneyType = kPayInOre,
         .price = 400,
         .slotFlag = true},
    };
    mine.eventDoubleEnd = now() + 2 * kHour;
}

// Every access to the mine comes through here, so no handler sees it without its paths and goods.
SandboxMine& furnished(SandboxPlayer& player) {
    SandboxMine& mine = player.state<SandboxMine>();
    furnish(mine);
    return mine;
}

// Digs the cell at the player's place on the path and moves one further. Both refusals come before
// anything is granted or moved. The first dig of entrance 0 costs nothing and answers position 2;
// the second costs 5 energy.
void dig(Session& session, SandboxMine& mine, SandboxPlayers& players, const MsgMine& request) {
    SandboxPlayer& player = players.current();
    MsgMineR answer;
    answer.entranceType = request.entranceType;
    const bool isEntrance = request.entranceType >= 0 && request.entranceType < SandboxMine::kEntrances;
    // An entrance out of range falls back to index 0 only to keep the lookups below valid; the dig
    // is still refused.
    const auto entrance = static_cast<size_t>(isEntrance ? request.entranceType : 0);
    const auto cell = isEntrance ? mine.paths[entrance].find(mine.positions[entrance]) : mine.paths[0].end();
    // A place beyond the path's cells also fails: after the dig at 24 the place is 25, which
    // furnish does not create.
    if (!isEntrance || cell == mine.paths[entrance].end()) {
        answer.result = MsgMineR::Result::Failed;
        return session.send(answer);
    }
    const money_type money = cell->second.costType == kCostEnergy ? money_type::Energy : money_type::Cash;
    if (!player.charge(session, money, cell->second.cost)) {
        answer.result = MsgMineR::Result::Failed;
        return session.send(answer);
    }
    answer.result = MsgMineR::Result::Ok;
    answer.rewards = {
        {ERewardItemType::Card, kDigCard, 1}, {ERewardItemType::Gold, 0, kDigGold}, {ERewardItemType::Ore, 0, kDigOre}};
    answer.rewardStore = kSaleScore;
    answer.position = ++mine.positions[entrance];
    mine.saleScore = kSaleScore;
    // The rewards are the player's at once; a sale gives the card and the gold back for score.
    players.grant(session, answer.rewards);
    // Only the card and the gold can be sold, so the ore of the dig stays with the player. Each
    // dig overwrites this, which leaves just the latest one for sale. The indices rely on the
    // order of the rewards above.
    mine.lastRewards = {answer.rewards[0], answer.rewards[1]};
    // Read after the grant, so that the last card in the list can be the one just dug.
    mine.lastCardId = player.cards.empty() ? 0 : player.cards.back().cardId;
    session.send(answer);
}

} // namespace

SandboxMine& mineOf(Sandbox& sandbox) {
    return furnished(playersOf(sandbox).current());
}

MsgMineEventPasv addedOre(int32_t entrance) {
    MsgMineEventPasv message;
    message.entranceType = entrance;
    for (int32_t position = kFirstAddedPosition; position <= kLastAddedPosition; ++position)
        message.cells.emplace(position, cellAt(entrance, position));
    return message;
}

void answerMine(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    SandboxPlayers& players = playersOf(sandbox);
    // Finds the current player's mine at each call. The handlers copy this lambda but name players
    // by reference, because a plain [=] would copy the SandboxPlayers object itself.
    const auto mine = [&players]() -> SandboxMine& { return furnished(players.current()); };
    server.on([=](Session& session, const MsgMineSync& request) {
        SandboxMine& held = mine();
        MsgMineSyncR answer;
        // A client that already holds this version gets only the short answer, without cells or
        // previews.
        if (request.configVersion == held.token) {
            answer.result = MsgMineSyncR::Result::Unchanged;
            return session.send(answer);
        }
        answer.result = MsgMineSyncR::Result::Ok;
        answer.configVersion = held.token;
        answer.entranceCells.assign(held.paths.begin(), held.paths.end());
        answer.rewardPreviews = held.previews;
        answer.doubleEndTime = held.eventDoubleEnd;
        answer.entrancePreviewIds.assign(kPreviewIds.begin(), kPreviewIds.end());
        answer.entrancePreviewTexts = {"1_0_20", "", "12_0_500|1_0_40"};
        session.send(answer);
    });
    server.on([=](Session& session, const MsgMineInfo&) {
        MsgMineInfoR answer;
        answer.positions.assign(mine().positions.begin(), mine().positions.end());
        session.send(answer);
    });
    server.on([=, &players](Session& session, const MsgMine& request) { dig(session, mine(), players, request); });
    server.on([=, &players](Session& session, const MsgMineRecover&) {
        SandboxMine& held = mine();
        MsgMineRecoverR answer;
        // Empty before the first dig and after a sale, so one dig cannot be sold twice; the answer
        // then keeps its default result.
        if (held.lastRewards.empty())
            return session.send(answer);
        answer.result = PlainResult::Ok;
        answer.rewardStore = held.saleScore;
        SandboxPlayer& player = players.current();
        // The card may have left the player's collection since the dig, so it is looked up before
        // it is removed.
        if (player.findCard(held.lastCardId))
            player.removeCard(session, held.lastCardId);
        // Takes back the same amount that the dig gave. With the 30 ore kept from the dig, a sale
        // for 45 brings the total to 75, enough for the good at 40 but not for the one at 120.
        player.earn(session, money_type::Gold, -kDigGold);
        player.earn(session, money_type::Ore, held.saleScore);
        held.lastRewards.clear();
        session.send(answer);
    });
    server.on([=](Session& session, const MsgMineTradeInfo&) {
        MsgMineTradeInfoR answer;
        answer.items = mine().goods;
        session.send(answer);
    });
    server.on([=, &players](Session& session, const MsgMineTrade& request) {
        SandboxMine& held = mine();
        MsgMineTradeR answer;
        SandboxPlayer& player = players.current();
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one.
        const bool isGood = request.storeIndex >= 0 && static_cast<size_t>(request.storeIndex) < held.goods.size();
        SecretShopSlot* good = isGood ? &held.goods[static_cast<size_t>(request.storeIndex)] : nullptr;
        // A sold or unknown good is refused before the charge, and the slot is marked only once
        // the ore is paid, so a player short of ore can try again.
        if (!good || good->slotFlag) {
            answer.result = MsgMineTradeR::Result::Failed;
        } else if (!player.charge(session, money_type::Ore, good->price)) {
            answer.result = MsgMineTradeR::Result::NotEnoughScore;
        } else {
            answer.result = MsgMineTradeR::Result::Ok;
            good->slotFlag = true;
            players.grantShown(session, {{static_cast<ERewardItemType>(good->rewardKind), good->itemId, good->count}});
        }
        session.send(answer);
    });
    server.on([](Session& session, const MsgMineBonus&) {
        MsgMineBonusR answer;
        // The window is built around the moment of the request, so the bonus is always running
        // when the client asks.
        answer.bonusStartTime = now() - kHour;
        answer.bonusEndTime = now() + kHour;
        session.send(answer);
    });
}

} // namespace qf
