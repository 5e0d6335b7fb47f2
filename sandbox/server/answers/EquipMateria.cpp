/*
 * Serves a player's smelting queue, card pool and ascends from the MateriaVault and the
 * SandboxEquipment kept on that player. No timer runs: advance() brings the queue up to a given
 * time, and sendSlots() calls it before it reports the slots. The smelting handlers end with
 * sendSlots(), so a refused request still shows the client the current queue. Prizes and finished
 * smelts go into the bag through addMateria(), which tells the client the new count.
 */
#include "base/TimeUtil.h"
#include "protocol/messages/Materia.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/SandboxEquipment.h"

#include <algorithm>
#include <array>
#include <cmath>

// The materia's ascend, the pool of nine face-down cards and the smelting queue, on the sandbox's clock. Materia ids
// are made as content/equip/configs/equipment.py says: 10 * type + quality, smelting for 600 s a quality.

namespace qf {
namespace {

constexpr int32_t kTopQuality = 5;
constexpr int32_t kAscendCost = 4;
constexpr int32_t kSecondsPerQuality = 600;
constexpr int32_t kClearStepSeconds = 600;
constexpr int32_t kClearStepCost = 5;
constexpr int32_t kBaseSlots = 3;
constexpr int32_t kMaxSlots = 6;
constexpr int32_t kSlotCost = 50;
constexpr int32_t kPoolBuyCost = 20;
constexpr int32_t kPoolRefreshCost = 30;
constexpr int32_t kPoolFreeBuys = 1;
constexpr int32_t kPoolFreeRefreshes = 1;
constexpr int32_t kReadyOre = 11;

/// Why a pool buy is refused; the client shows the number.
enum class PoolRefusal : int32_t { TakenCard = 2, NoCash = 3 };

// The client gets these numbers as they are. In the queue the finished slots come first, then the
// one that smelts, then the waiting ones, and free slots stay at the end.
enum class SlotState : int32_t { Free = 0, Finished = 1, Smelting = 2, Waiting = 3 };

struct Slot {
    SlotState state = SlotState::Free;
    int32_t materiaDefId = 0;
    int64_t endTime = 0; ///< While it smelts.
};

// Sent as a cell's kind and as the status of a buy, so the numbers are part of the protocol.
enum class PrizeKind : int32_t { Materia = 1, Multiplier = 2, Cash = 3 };

// The value is a count of materia, a factor for the next prize or an amount of cash, depending on
// the kind; materiaDefId is 0 unless the kind is Materia.
struct Prize {
    PrizeKind kind;
    int32_t materiaDefId;
    int32_t value;
};

// One prize for each cell of the pool. The ids split into type and quality, so 131 is type 13 of
// quality 1.
constexpr std::array<Prize, MsgEquipmentMaterialRPool::kCells> kPrizes{{
    {PrizeKind::Materia, 11, 3},
    {PrizeKind::Materia, 22, 2},
    {PrizeKind::Multiplier, 0, 2},
    {PrizeKind::Materia, 131, 1},
    {PrizeKind::Cash, 0, 40},
    {PrizeKind::Materia, 33, 1},
    {PrizeKind::Materia, 251, 2},
    {PrizeKind::Materia, 42, 2},
    {PrizeKind::Materia, 14, 1},
}};

/// A sandbox player's smelting and pool: `player.state<MateriaVault>()`.
struct MateriaVault {
    /// One beyond the base; the first holds an ore that is ready.
    std::vector<Slot> slots{{SlotState::Finished, kReadyOre}, {}, {}, {}};
    MsgEquipmentMaterialRPool pool = deal(0);
    int32_t deals = 0;

    /// The prizes, turned a step further each time, all face down.
    static MsgEquipmentMaterialRPool deal(int32_t turn) {
        MsgEquipmentMaterialRPool pool;
        for (size_t index = 0; index < pool.cells.size(); ++index) {
            // The turn shifts the first prize and wraps around: turn 1 begins with materia 22 and
            // ends with materia 11, and turn 9 deals as turn 0 does.
            const Prize& prize = kPrizes[(index + static_cast<size_t>(turn)) % kPrizes.size()];
            pool.cells[index] = {
                .kind = static_cast<int32_t>(prize.kind), .materiaDefId = prize.materiaDefId, .count = prize.value};
        }
        pool.multiplier = 1;
        pool.buyCost = kPoolBuyCost;
        pool.refreshCost = kPoolRefreshCost;
        pool.freeBuys = kPoolFreeBuys;
        pool.freeRefreshes = kPoolFreeRefreshes;
        return pool;
    }

    /// Finished smelts become ready, and each waiting one starts as the one before it ends.
    void advance(int64_t now) {
        int64_t start = now;
        for (;;) {
            if (Slot* running = smelting()) {
                if (running->endTime > now)
                    return;
                // The next smelt starts when this one ended, not when the queue is asked about. If
                // two smelts of quality 1 are queued at second 0, a call at 1300 ends the first at
                // 600 and the second at 1200, and both are ready.
                start = running->endTime;
                *running = {.state = SlotState::Finished, .materiaDefId = running->materiaDefId};
            }
            const auto waiting = std::ranges::find(slots, SlotState::Waiting, &Slot::state);
            if (waiting == slots.end())
                return;
            waiting->state = SlotState::Smelting;
            waiting->endTime = start + kSecondsPerQuality * (waiting->materiaDefId % 10);
        }
    }

    /// The slot leaves the queue, and a free one takes its place at the end.
    void vacate(size_t position) {
        // Erasing and appending keeps the number of slots, so a bought one isn't lost, and leaves
        // the free slots at the end.
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(position));
        slots.emplace_back();
    }

    // At most one slot smelts at a time, since advance() starts one only when this finds none. The
    // pointer goes stale once slots are erased, inserted or appended.
    Slot* smelting() {
        const auto found = std::ranges::find(slots, SlotState::Smelting, &Slot::state);
        return found == slots.end() ? nullptr : &*found;
    }

    // Each slot beyond the base doubles the price: with 4 slots the fifth costs 100, and with 5
    // the sixth costs 200.
    int32_t slotPrice() const {
        return kSlotCost * (1 << std::max<int32_t>(0, static_cast<int32_t>(slots.size()) - kBaseSlots));
    }

    // Charges for each started step of 600 seconds: 601 seconds left cost 10, 600 cost 5, and an
    // idle queue costs 0.
    int32_t clearPrice(int64_t now) {
        const Slot* running = smelting();
        const int64_t left = running ? std::max<int64_t>(0, running->endTime - now) : 0;
        return static_cast<int32_t>(kClearStepCost * ((left + kClearStepSeconds - 1) / kClearStepSeconds));
    }

    // Free buys don't raise the price: with one free, the second buy costs 20, the third 40 and
    // the fourth 80. The cap on the shift keeps the product within 32 bits.
    int32_t poolPrice() const {
        const int32_t paid = std::max(0, pool.buyCount - pool.freeBuys);
        return pool.buyCost * (1 << std::min(paid, 16));
    }
};

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

MateriaVault& vaultOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<MateriaVault>();
}

SandboxEquipment& bagOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxEquipment>();
}

void sendSlots(Session& session, MateriaVault& vault) {
    vault.advance(now());
    MsgEquipmentMaterialSmeltInfoRes answer;
    for (const Slot& slot : vault.slots)
        answer.slots.push_back({static_cast<int32_t>(slot.state), slot.materiaDefId});
    const Slot* running = vault.smelting();
    // The clock is read again here and may have passed the end since the advance; the clamp keeps
    // a negative time from the client.
    answer.smeltSecondsLeft = running ? static_cast<int32_t>(std::max<int64_t>(0, running->endTime - now())) : 0;
    answer.clearCdCost = kClearStepCost;
    answer.freeSlots = kBaseSlots;
    answer.slotCost = kSlotCost;
    session.send(answer);
}

void answerSmelting(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialSmeltInfoReq&) {
        sendSlots(session, vaultOf(sandbox));
    });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialSmeltReq& request) {
        MateriaVault& vault = vaultOf(sandbox);
        vault.advance(now());
        const auto free = std::ranges::find(vault.slots, SlotState::Free, &Slot::state);
        // The quality digit sets the smelting time, so an id that ends in 0 or in more than 5 is
        // not taken into the queue.
        const bool known = request.materiaDefId % 10 >= 1 && request.materiaDefId % 10 <= kTopQuality;
        if (free != vault.slots.end() && known) {
            // It waits behind the others, so that the queue stays in the order of the smelts.
            vault.slots.erase(free);
            // One free slot was given up above, so the insertion restores the count. The search
            // runs again because erasing invalidates the old iterator; with no free slot left, the
            // new one goes to the end.
            const auto firstFree = std::ranges::find(vault.slots, SlotState::Free, &Slot::state);
            vault.slots.insert(firstFree, {.state = SlotState::Waiting, .materiaDefId = request.materiaDefId});
            vault.advance(now());
            countDailyTask(session, playerOf(sandbox), DailyTask::Smelts);
        }
        session.send(MsgEquipmentMaterialSmeltRes{});
        sendSlots(session, vault);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialSmeltGetReq& request) {
        MateriaVault& vault = vaultOf(sandbox);
        vault.advance(now());
        const auto position = static_cast<size_t>(request.slotIndex);
        if (request.slotIndex >= 0 && position < vault.slots.size() &&
            vault.slots[position].state == SlotState::Finished) {
            // Given before vacate(), which erases the slot that the id is read from.
            bagOf(sandbox).addMateria(session, vault.slots[position].materiaDefId, 1);
            vault.vacate(position);
        }
        session.send(MsgEquipmentMaterialSmeltGetRes{});
        sendSlots(session, vault);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialSmeltCancelReq& request) {
        MateriaVault& vault = vaultOf(sandbox);
        const auto position = static_cast<size_t>(request.slotIndex);
        if (request.slotIndex >= 0 && position < vault.slots.size() &&
            vault.slots[position].state == SlotState::Waiting) {
            vault.vacate(position);
            MsgEquipmentMaterialSmeltCancelRes answer;
            answer.slotIndex = request.slotIndex;
            session.send(answer);
        }
        sendSlots(session, vault);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialSmeltBuyReq&) {
        MateriaVault& vault = vaultOf(sandbox);
        MsgEquipmentMaterialSmeltBuyRes answer;
        answer.result = PlainResult::Failed;
        // The size is tested first, so a request on a full queue costs nothing.
        if (std::ssize(vault.slots) < kMaxSlots &&
            playerOf(sandbox).charge(session, money_type::Cash, vault.slotPrice())) {
            vault.slots.emplace_back();
            answer.result = PlainResult::Ok;
        }
        session.send(answer);
        sendSlots(session, vault);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialSmeltClearCDReq&) {
        MateriaVault& vault = vaultOf(sandbox);
        vault.advance(now());
        // Ending the smelt now is enough: the advance in sendSlots() turns it into a finished one
        // and starts the next.
        if (Slot* running = vault.smelting();
            running && playerOf(sandbox).charge(session, money_type::Cash, vault.clearPrice(now())))
            running->endTime = now();
        session.send(MsgEquipmentMaterialSmeltClearCDRes{});
        sendSlots(session, vault);
    });
}

void answerAscend(Sandbox& sandbox) {
    sandbox.messages().on([&sandbox](Session& session, const MsgEquipmentMaterialUpdateReq& request) {
        SandboxEquipment& bag = bagOf(sandbox);
        const int32_t quality = request.materiaDefId % 10;
        const int32_t lower = request.materiaDefId - 1;
        // An id one lower is the same type a quality lower: four of 12 make one 13. Quality 1 has
        // nothing below it. A refused request gets the same answer, with nothing taken.
        if (quality > 1 && quality <= kTopQuality && bag.materia[lower] >= kAscendCost) {
            bag.addMateria(session, lower, -kAscendCost);
            bag.addMateria(session, request.materiaDefId, 1);
        }
        session.send(MsgEquipmentMaterialUpdateRes{});
    });
}

void answerPool(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on(
        [&sandbox](Session& session, const MsgEquipmentMaterialRPoolGet&) { session.send(vaultOf(sandbox).pool); });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialRPoolRefresh&) {
        MateriaVault& vault = vaultOf(sandbox);
        const bool isFree = vault.pool.refreshCount < vault.pool.freeRefreshes;
        if (!isFree && !playerOf(sandbox).charge(session, money_type::Cash, vault.pool.refreshCost))
            return;
        // Saved because the new deal replaces the whole pool; without it the free refresh would
        // come back each time.
        const int32_t refreshes = vault.pool.refreshCount + 1;
        vault.pool = MateriaVault::deal(++vault.deals);
        vault.pool.refreshCount = refreshes;
        session.send(MsgEquipmentMaterialRPoolRefresh{});
        MsgEquipmentMaterialError done;
        done.code = MsgEquipmentMaterialError::Code::PoolRefreshed;
        session.send(done);
        session.send(vault.pool);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentMaterialRBuyReq& request) {
        MateriaVault& vault = vaultOf(sandbox);
        MsgEquipmentMaterialRPool& pool = vault.pool;
        MsgEquipmentMaterialRBuyRes answer;
        const auto taken = [&](int32_t slot) {
            return std::ranges::any_of(pool.cells, [slot](const auto& cell) { return cell.openedSlot == slot; });
        };
        // The prize is the first unopened cell in dealt order, whichever card is picked; the
        // card's number is just noted in it. A 0 there means face down, which is why cards count
        // from 1.
        const auto next = std::ranges::find(pool.cells, 0, &UserMaterialPoolCell::openedSlot);
        if (request.slot < 1 || request.slot > MsgEquipmentMaterialRPool::kCells || taken(request.slot) ||
            next == pool.cells.end()) {
            answer.result = static_cast<PlainResult>(PoolRefusal::TakenCard);
            session.send(answer);
            return;
        }
        const bool isFree = pool.buyCount < pool.freeBuys;
        const int64_t price = randomEventOf(sandbox).priceFor(SandboxRandomEvent::MateriaPool, vault.poolPrice());
        if (!isFree && !playerOf(sandbox).charge(session, money_type::Cash, price)) {
            answer.result = static_cast<PlainResult>(PoolRefusal::NoCash);
            session.send(answer);
            return;
        }
        next->openedSlot = request.slot;
        ++pool.buyCount;
        switch (static_cast<PrizeKind>(next->kind)) {
        // Holds until the next materia or cash prize, which uses it up: a factor of 2 turns one
        // materia 131 into two.
        case PrizeKind::Multiplier: pool.multiplier = next->count; break;
        case PrizeKind::Materia:
            bagOf(sandbox).addMateria(session, next->materiaDefId, next->count * pool.multiplier);
            pool.multiplier = 1;
            break;
        case PrizeKind::Cash:
            playerOf(sandbox).earn(session, money_type::Cash, next->count * pool.multiplier);
            pool.multiplier = 1;
            break;
        }
        answer.status = next->kind;
        // Read after the prize is given, so this is the factor for the next buy, and 1 if it has
        // just been used.
        answer.multiplier = pool.multiplier;
        answer.buyCount = pool.buyCount;
        session.send(answer);
        session.send(pool);
        countDailyTask(session, playerOf(sandbox), DailyTask::MateriaPool);
    });
}

} // namespace

void answerEquipMateria(Sandbox& sandbox) {
    // A newcomer has smelted nothing.
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        if (player.kind == SandboxPlayer::Kind::Newcomer)
            player.state<MateriaVault>().slots.front() = {};
    });
    answerSmelting(sandbox);
    answerAscend(sandbox);
    answerPool(sandbox);
}

} // namespace qf
