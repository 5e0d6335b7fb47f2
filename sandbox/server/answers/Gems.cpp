/*
 * Keeps each player's gems in a `SandboxGems` and answers the messages that show, equip, draw,
 * level up and exchange them. The state has two linked parts: the bag holds the gems by id, and
 * the slots hold gem ids by owner, a hero or a card. `SandboxGems::set` changes both together, so
 * the equipped mark of a gem follows its slot. The handlers pay first, then change the state, then
 * send the changed gems with `push`. `answerGems` registers everything, along with the sample gems
 * and the handler for gems granted elsewhere.
 */
#include "gamedef/GameDefs.pb.h"
#include "protocol/messages/GemDraw.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/SandboxGems.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qf {
namespace {

// A definition id is the type times 100 plus the level: 1104 / 100 gives type 11, and 1105 would
// be its next level.
constexpr int32_t kIdsAType = 100;
constexpr size_t kMaxSlots = 5;
constexpr int32_t kNpcs = 5;
constexpr int kLongDraw = 10;
// As the global configuration gives them
constexpr double kUpgradeExponent = 1;
// Signed, to match the `std::ssize` that it is compared with.
constexpr std::ptrdiff_t kBagLimit = 200;
/// The draw goes round these.
constexpr int32_t kDrawnDefIds[] = {101, 601, 901, 501, 301, 201, 1401, 701, 1001, 1301, 401};
constexpr GemChipExchangeItem kOffers[] = {
    {.exchangeId = 1, .chipCost = 20, .gemDefId = 301},   {.exchangeId = 2, .chipCost = 60, .gemDefId = 701},
    {.exchangeId = 3, .chipCost = 60, .gemDefId = 1201},  {.exchangeId = 4, .chipCost = 200, .gemDefId = 401},
    {.exchangeId = 5, .chipCost = 200, .gemDefId = 1101},
};

SandboxGems& gemsOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxGems>();
}

// Only a veteran starts with gems. Three of them are equipped, two on a hero and one on a card,
// and one is locked, so the level-up has materials of each kind that it must refuse.
void furnish(SandboxPlayer& player) {
    if (player.kind != SandboxPlayer::Kind::Veteran)
        return;
    auto& gems = player.state<SandboxGems>();
    gems.set({.isCard = false, .id = 1}, 0, gems.add(1104).gemId);
    gems.set({.isCard = false, .id = 1}, 1, gems.add(1202).gemId);
    gems.set({.isCard = true, .id = 1}, 0, gems.add(403).gemId);
    gems.add(805).locked = true;
    // The definition 101 comes twice on purpose of the list: each `add` makes a gem with an id of
    // its own.
    for (const int32_t defId : {702, 1301, 1003, 1401, 302, 301, 902, 601, 602, 201, 501, 101, 101})
        gems.add(defId);
}

// Sent as the player enters. The one map of owners is split here into the two lists of the
// message, cards and heroes.
void pushSlots(Session& session, SandboxPlayer& player) {
    MsgQueryMyGemEquipResult message;
    for (const auto& [owner, gemIds] : player.state<SandboxGems>().slots)
        (owner.isCard ? message.cardEquiptions : message.heroEquiptions)
            .push_back({.ownerId = owner.id, .slotGemIds = gemIds});
    session.send(message);
}

void answerBag(Sandbox& sandbox) {
    sandbox.messages().on([&sandbox](Session& session, const MsgQueryGemLibraryReq&) {
        MsgQueryGemLibraryResult library;
        // The types are worked out from the bag at each question: 301 and 302 both count as type
        // 3.
        for (const auto& [id, gem] : gemsOf(sandbox).bag)
            library.obtainedGemTypeIds.insert(static_cast<uint16_t>(gem.gemDefId / kIdsAType));
        session.send(library);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgQueryMyGmeBagReq&) {
        MsgQueryMyGmeBagResult answer;
        for (const auto& [id, gem] : gemsOf(sandbox).bag)
            answer.gems.push_back(gem);
        session.send(answer);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgLockGemReq& request) {
        MsgLockGemRes answer;
        answer.gemId = request.gemId;
        answer.locked = request.locked;
        answer.result = PlainResult::Failed;
        // The `contains` test must come first, because `[]` on an unknown id would put an empty
        // gem into the bag.
        if (auto& bag = gemsOf(sandbox).bag; bag.contains(request.gemId)) {
            bag[request.gemId].locked = request.locked;
            answer.result = PlainResult::Ok;
        }
        session.send(answer);
    });
}

void answerSlots(Sandbox& sandbox) {
    sandbox.messages().on([&sandbox](Session& session, const MsgEquipGemsReq& request) {
        SandboxGems& gems = gemsOf(sandbox);
        const SandboxGems::Owner owner{request.isCard, request.ownerId};
        // Gems and slots are paired by position, and the surplus of the longer list is ignored. A
        // negative slot index becomes a huge `size_t`, which `set` turns away.
        for (size_t index = 0; index < std::min(request.gemIds.size(), request.slotIndexes.size()); ++index) {
            // `set` returns the gem that left the slot as well as the one that entered, so the
            // client hears of both.
            for (const int32_t id :
                 gems.set(owner, static_cast<size_t>(request.slotIndexes[index]), request.gemIds[index]))
                gems.push(session, id);
        }
        MsgEquipGemsResult message;
        message.isCard = owner.isCard;
        // Reads the slots after the whole loop, so the message shows the final state. An owner
        // without an entry gets an empty one here.
        message.equiption = {.ownerId = owner.id, .slotGemIds = gems.slots[owner]};
        session.send(message);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgUnEquipGemsReq& request) {
        SandboxPlayer& player = playerOf(sandbox);
        SandboxGems& gems = gemsOf(sandbox);
        MsgUnEquipGemsResult answer;
        answer.result = PlainResult::Failed;
        answer.gemId = request.gemId;
        for (auto& [owner, gemIds] : gems.slots) {
            // Empty slots hold 0, so a request for gem 0 would match one; the test below rules out
            // such ids.
            const auto slot = std::ranges::find(gemIds, request.gemId);
            // The order of this condition matters: the charges run only once the gem has been
            // found on this owner. Gold is tried first, and cash only if the gold does not
            // suffice.
            if (request.gemId <= 0 || slot == gemIds.end() ||
                !(player.charge(session, money_type::Gold, SandboxGems::kUnequipGold) ||
                  player.charge(session, money_type::Cash, SandboxGems::kUnequipCash)))
                continue;
            // Writes 0 into the slot and clears the equipped mark. The owner and the slot exist
            // already, so the map gains no entry during the loop, and `gemIds` shows the change in
            // the update below.
            gems.set(owner, static_cast<size_t>(slot - gemIds.begin()), 0);
            gems.push(session, request.gemId);
            MsgGemEquipUpdate update;
            update.isCard = owner.isCard;
            update.equiption = {.ownerId = owner.id, .slotGemIds = gemIds};
            session.send(update);
            answer.result = PlainResult::Ok;
            break;
        }
        session.send(answer);
    });
}

// Cash draws cost 20; a draw in any other money costs 100.
int32_t drawPrice(int32_t moneyType) {
    return money_type{moneyType} == money_type::Cash ? 20 : 100;
}

int32_t npcIndex(SandboxGems& gems, money_type money) {
    // Runs from 1 to 5, with a separate count for each kind of money: a count of 4 gives 5, and a
    // count of 5 gives 1 again.
    return gems.draws[money] % kNpcs + 1;
}

/// Nothing if the player cannot pay.
std::optional<MsgGemDrawOneResult> draw(Session& session, SandboxPlayer& player, int32_t moneyType) {
    const money_type money{moneyType};
    // Must come before the counter moves, so that a refused draw neither uses up a gem of the
    // round nor changes the npc.
    if (!player.charge(session, money, drawPrice(moneyType)))
        return std::nullopt;
    auto& gems = player.state<SandboxGems>();
    // The count before this draw picks the gem. There are 11 in the round, so a count of 11 gives
    // 101 again.
    const int32_t defId = kDrawnDefIds[static_cast<size_t>(gems.draws[money]++) % std::size(kDrawnDefIds)];
    gems.push(session, gems.add(defId).gemId);
    MsgGemDrawOneResult answer;
    answer.moneyType = moneyType;
    // The counter has moved by now, so this is the npc for the next draw: with a count of 0 before
    // the draw, the answer says 2.
    answer.npcIndex = npcIndex(gems, money);
    answer.gemDefId = defId;
    answer.price = drawPrice(moneyType);
    return answer;
}

void answerDraws(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgGemFetchNpcOrder&) {
        MsgGemFetchNpcOrderResult message;
        message.honorNpcIndex = npcIndex(gemsOf(sandbox), money_type::Honor);
        message.cashNpcIndex = npcIndex(gemsOf(sandbox), money_type::Cash);
        session.send(message);
    });
    server.on([](Session& session, const MsgGemFetchDrawCost& request) {
        MsgGemFetchDrawCostResult message;
        message.drawCount = 1;
        message.moneyType = request.moneyType;
        message.price = drawPrice(request.moneyType);
        session.send(message);
    });
    server.on([&sandbox](Session& session, const MsgGemDrawOne& request) {
        MsgGemDrawOneResult refusal;
        refusal.result = PlainResult::Failed;
        const auto drawn = draw(session, playerOf(sandbox), request.moneyType);
        session.send(drawn.value_or(refusal));
        // Only a draw that was paid for counts towards the daily task.
        if (drawn)
            countDailyTask(session, playerOf(sandbox), DailyTask::GemDraws);
    });
    server.on([&sandbox](Session& session, const MsgGemDrawTen& request) {
        MsgGemDrawTenResult answer;
        answer.moneyType = request.moneyType;
        answer.price = drawPrice(request.moneyType);
        // Each draw is paid on its own, so the money may run out on the way. With 130 cash, six
        // draws at 20 go through, the seventh is refused and 10 is left; the answer then holds six
        // gems and is no failure.
        for (int count = 0; count < kLongDraw; ++count) {
            const auto one = draw(session, playerOf(sandbox), request.moneyType);
            if (!one)
                break;
            answer.gemDefIds.push_back(one->gemDefId);
            // The lists get one entry for each draw, while the single `npcIndex` ends with the
            // value of the last one.
            answer.npcIndexes.push_back(answer.npcIndex = one->npcIndex);
            answer.prices.push_back(one->price);
        }
        if (answer.gemDefIds.empty())
            answer.result = static_cast<MsgGemDrawTenResult::Result>(PlainResult::Failed);
        session.send(answer);
        // A long draw counts once for the daily task, however many gems it gave.
        if (!answer.gemDefIds.empty())
            countDailyTask(session, playerOf(sandbox), DailyTask::GemDraws);
    });
}

/// What the level-up needs of the sample tables.
struct GemLevels {
    struct Level {
        int32_t eatExp = 0;
        int32_t expToNext = 0;
    };

    // By definition id, so the next level of a gem is found at its id plus one.
    std::map<int32_t, Level> defs;
    // By gem type, not by definition id; `starOf` does the division.
    std::map<int32_t, int32_t> stars;

    explicit GemLevels(const ContentTables& tables) {
        const auto table = tables.readProto<GameDef::GemDefMsgTable>("GemDef.xml.proto");
        for (const auto& row : table.item())
            defs[row.id()] = {row.eatexp(), row.exptonextlvl()};
        tables.forEachRow("GemType.xml", [this](const XmlRow& type) {
            stars[type.field("m_iID").toInt()] = type.field("m_iStar").toInt();
        });
    }

    int32_t starOf(int32_t defId) const {
        // A type that the table lacks has 0 stars, which makes the price of its level-up 0.
        const auto found = stars.find(defId / kIdsAType);
        return found == stars.end() ? 0 : found->second;
    }
};

/// The gems are eaten and the gold taken only if every material may be eaten and the gold suffices.
void answerLevelUp(Sandbox& sandbox) {
    sandbox.messages().on([&sandbox](Session& session, const MsgGemLevelUpReq& request) {
        // The tables are read at the first level-up and kept as long as the process runs, so later
        // changes to them are not seen.
        static const GemLevels levels{ContentTables(sandbox)};
        SandboxPlayer& player = playerOf(sandbox);
        SandboxGems& gems = gemsOf(sandbox);
        MsgGemLevelUpResult answer;
        answer.result = PlainResult::Failed;
        const auto target = gems.bag.find(request.gemId);
        // The target must not be among its own materials: it would be erased below while `target`
        // still points to it. `all_of` is true for an empty list, hence the separate `empty` test.
        const bool mayEat = std::ranges::all_of(request.materialGemIds, [&](int32_t id) {
            const auto material = gems.bag.find(id);
            return id != request.gemId && material != gems.bag.end() && !material->second.equipped &&
                   !material->second.locked;
        });
        if (target == gems.bag.end() || request.materialGemIds.empty() || !mayEat) {
            session.send(answer);
            return;
        }
        int64_t exp = 0;
        for (const int32_t id : request.materialGemIds) {
            const PlayerGemItem& material = gems.bag.at(id);
            const auto def = levels.defs.find(material.gemDefId);
            // A material is worth its table value plus the exp that it has gathered: 50 and 30
            // give 80. A missing definition or a negative value counts as 0.
            exp += std::max(def == levels.defs.end() ? 0 : def->second.eatExp, 0) + std::max(material.exp, 0);
        }
        // The exp gained times the stars of the target, raised to an exponent that is 1 here: 250
        // exp on a gem of 3 stars costs 750 gold.
        const auto price = static_cast<int64_t>(static_cast<double>(exp) *
                                                std::pow(levels.starOf(target->second.gemDefId), kUpgradeExponent));
        if (!player.charge(session, money_type::Gold, price)) {
            session.send(answer);
            return;
        }
        PlayerGemItem& gem = target->second;
        int64_t reached = std::max(gem.exp, 0) + exp;
        // One turn for each level gained. If 301 needs 100 and 302 needs 200, a gem 301 that has
        // reached 150 becomes 302 with 50 left and stops. At the top level there is no next
        // definition, so the rest stays as exp.
        for (auto def = levels.defs.find(gem.gemDefId); def != levels.defs.end();) {
            const auto next = levels.defs.find(gem.gemDefId + 1);
            if (next == levels.defs.end() || reached < def->second.expToNext)
                break;
            reached -= def->second.expToNext;
            ++gem.gemDefId;
            def = next;
        }
        // The sum is kept in 64 bits until here, and what exceeds the 32-bit field is cut to its
        // maximum.
        gem.exp = static_cast<int32_t>(std::min<int64_t>(reached, INT32_MAX));
        answer.result = PlainResult::Ok;
        session.send(answer);
        MsgDeleteGems eaten;
        // The materials can go only now, because the exp sum above read them from the bag.
        for (const int32_t id : request.materialGemIds) {
            gems.bag.erase(id);
            eaten.gemIds.push_back(id);
        }
        session.send(eaten);
        // The gem's new level and exp reach the client through this update.
        gems.push(session, gem.gemId);
    });
}

void answerExchange(Sandbox& sandbox) {
    sandbox.messages().on([](Session& session, const MsgQueryGemChipExchangeListReq&) {
        MsgQueryGemChipExchangeListResult message;
        message.items = {std::begin(kOffers), std::end(kOffers)};
        session.send(message);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgGemChipExchangeReq& request) {
        MsgGemChipExchangeResult answer;
        // Gives a pointer into `kOffers`, or its end for an unknown id, so the end test must come
        // before `offer` is read.
        const auto* offer = std::ranges::find(kOffers, request.exchangeId, &GemChipExchangeItem::exchangeId);
        if (offer == std::end(kOffers))
            answer.result = MsgGemChipExchangeResult::Result::InvalidId;
        else if (std::ssize(gemsOf(sandbox).bag) >= kBagLimit)
            answer.result = MsgGemChipExchangeResult::Result::BagFull;
        else if (!playerOf(sandbox).charge(session, money_type::GemChip, offer->chipCost))
            answer.result = MsgGemChipExchangeResult::Result::NotEnoughChips;
        else
            playersOf(sandbox).grant(session, {ERewardItemType::Gem, offer->gemDefId, 1});
        // The conditions above run from the id to the bag to the charge, so chips are taken only
        // for a gem that can be given. Offer 2 takes 60 chips and grants gem 701.
        session.send(answer);
    });
}

} // namespace

std::vector<int32_t> SandboxGems::defIdsOn(Owner owner) const {
    std::vector<int32_t> defIds;
    if (const auto set = slots.find(owner); set != slots.end()) {
        for (const int32_t gemId : set->second) {
            // Skips ids that the bag does not hold, such as the 0 of an empty slot.
            if (const auto gem = bag.find(gemId); gem != bag.end())
                defIds.push_back(gem->second.gemDefId);
        }
    }
    return defIds;
}

PlayerGemItem& SandboxGems::add(int32_t defId) {
    // Raised before use, so each gem gets a fresh id, and sorting by `sortKey` gives the order in
    // which the gems came.
    ++lastId;
    return bag[lastId] = {.gemId = lastId, .gemDefId = defId, .sortKey = lastId};
}

// Puts a gem into a slot, or empties the slot when given 0, and returns the ids of the gems in the
// bag that this touched.
std::vector<int32_t> SandboxGems::set(Owner owner, size_t slot, int32_t gemId) {
    std::vector<int32_t> changed;
    if (slot >= kMaxSlots)
        return changed;
    std::vector<int32_t>& gemIds = slots[owner];
    // Grows the list and never shortens it, with 0 for the slots between: setting slot 3 of a new
    // owner gives four entries, the first three 0.
    gemIds.resize(std::max(gemIds.size(), slot + 1));
    // The braces are evaluated from left to right, so the old gem comes first. If the slot held 7
    // and gets 9, then 7 is unmarked, 9 is marked and both are returned. Setting the same gem
    // again leaves it marked.
    for (const int32_t id : {std::exchange(gemIds[slot], gemId), gemId}) {
        if (bag.contains(id)) {
            bag[id].equipped = id == gemId;
            changed.push_back(id);
        }
    }
    return changed;
}

void SandboxGems::push(Session& session, int32_t gemId) const {
    MsgOneGemUpdate message;
    // `at` throws for an id that is not in the bag, so a gem is pushed after it has been added and
    // not after it has been eaten.
    message.gem = bag.at(gemId);
    session.send(message);
}

void answerGems(Sandbox& sandbox) {
    playersOf(sandbox).onCreate(furnish);
    whenPlayerEnters(sandbox, [&sandbox](Session& session) { pushSlots(session, playerOf(sandbox)); });
    playersOf(sandbox).onGrant(ERewardItemType::Gem,
                               [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                                   // The reward's id is a definition id. Each gem of the count is
                                   // added and sent separately, as each has its own id; a count of
                                   // 0 gives nothing.
                                   auto& gems = player.state<SandboxGems>();
                                   for (int given = 0; given < reward.count; ++given)
                                       gems.push(session, gems.add(reward.id).gemId);
                               });
    answerBag(sandbox);
    answerSlots(sandbox);
    answerDraws(sandbox);
    answerLevelUp(sandbox);
    answerExchange(sandbox);
}

} // namespace qf
