/*
 * Declares the packets that load a player's gems and the slots they sit in, and those that change
 * them afterwards. The bag reply and the equipment reply give the full picture; single updates,
 * deletions and equip answers then alter parts of it. Gems are named by gemId, the owned piece,
 * while gemDefId names its definition, and the two are not interchangeable. A slot's owner is a
 * card or a hero, told apart by isCard or, in the full reply, by the list it stands in.
 */
#pragma once

// The gem bag, the gem slots of cards and heroes, and levelling, selling and exchanging gems.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/Formation.h"

#include <set>

namespace qf {

MessageTypes gemsMessages();

struct PlayerGemItem {
    // Four int32_t and two one-byte bools: 4 * 4 + 2 = 18. sizeof would give more because of
    // padding, so it cannot stand in for this figure.
    static constexpr size_t kWireSize = 18;

    int32_t gemId = 0;
    int32_t gemDefId = kNoDefinition;
    bool equipped = false;
    int32_t exp = 0;
    int32_t sortKey = 0; ///< Two of the bag's orders go by it.
    bool locked = false;

    void fields(auto& io) { io(gemId, gemDefId, equipped, exp, sortKey, locked); }
};

/// The gem slots of one card or hero.
struct GemEquiption {
    int32_t ownerId = 0;
    int64_t unused = 0;
    std::vector<int32_t> slotGemIds; ///< 0 or less: an empty slot.

    /// In a list, the owner must be there; its slots may be cut short.
    static constexpr auto kListed = [](auto& io, auto& entry) {
        io(entry.ownerId, entry.unused, wire::required, entry.slotGemIds);
    };

    void fields(auto& io) { io(ownerId, unused, slotGemIds); }
};

struct GemChipExchangeItem {
    static constexpr size_t kWireSize = 16;

    int32_t exchangeId = 0;
    int32_t unused = 0;
    int32_t chipCost = 0;
    int32_t gemDefId = 0;

    void fields(auto& io) { io(exchangeId, unused, chipCost, gemDefId); }
};

struct MsgQueryMyGmeBagReq : Message<MsgQueryMyGmeBagReq, 4430> {};

struct MsgQueryMyGmeBagResult : Message<MsgQueryMyGmeBagResult, 4431> {
    std::vector<PlayerGemItem> gems;

    // Read as a strict list, unlike the plain vectors of ids in this header.
    void fields(auto& io) { io(wire::strictList(gems)); }
};

// Carries one whole gem, and all of it must arrive; the mark stands behind the last field.
struct MsgOneGemUpdate : Message<MsgOneGemUpdate, 4432> {
    PlayerGemItem gem;

    void fields(auto& io) { io(gem, wire::required); }
};

struct MsgDeleteGems : Message<MsgDeleteGems, 4433> {
    std::vector<int32_t> gemIds;

    void fields(auto& io) { io(gemIds); }
};

struct MsgGemLevelUpReq : Message<MsgGemLevelUpReq, 4434> {
    int32_t gemId = 0;
    std::vector<int32_t> materialGemIds;

    void fields(auto& io) { io(gemId, materialGemIds); }
};

struct MsgGemLevelUpResult : Message<MsgGemLevelUpResult, 4435> {
    PlainResult result = PlainResult::Ok;
    // These 28 bytes lie between the result and flag, and have to be passed over for flag to be
    // found.
    std::array<int32_t, 7> unused1{};
    uint8_t flag = 0; ///< Passed on to the views.

    void fields(auto& io) { io(result, wire::required, unused1, flag); }
};

struct MsgQueryMyGemEquipReq : Message<MsgQueryMyGemEquipReq, 4436> {};

struct MsgQueryMyGemEquipResult : Message<MsgQueryMyGemEquipResult, 4437> {
    // The limit holds for cards and heroes separately, so one reply may bring up to 2,000 of each.
    static constexpr size_t kMaxOwners = 2'000;

    std::vector<GemEquiption> cardEquiptions;
    std::vector<GemEquiption> heroEquiptions;

    void fields(auto& io) {
        io(wire::list(cardEquiptions, {.cap = kMaxOwners}, GemEquiption::kListed));
        io(wire::list(heroEquiptions, {.cap = kMaxOwners}, GemEquiption::kListed));
    }
};

struct MsgEquipGemsReq : Message<MsgEquipGemsReq, 4438> {
    bool isCard = false; ///< Otherwise a hero.
    int32_t ownerId = 0;
    std::vector<int32_t> gemIds;
    // Runs parallel to gemIds: gems {71, 72} with slots {0, 2} put gem 71 in slot 0 and gem 72 in
    // slot 2. Each list carries its own count, so the sender has to keep their lengths equal.
    std::vector<int32_t> slotIndexes; ///< By gem.

    void fields(auto& io) { io(isCard, ownerId, gemIds, slotIndexes); }
};

struct MsgEquipGemsResult : Message<MsgEquipGemsResult, 4439> {
    PlainResult result = PlainResult::Ok;
    bool isCard = false;
    GemEquiption equiption;

    void fields(auto& io) { io(result, wire::required, isCard, equiption); }
};

// Like MsgEquipGemsResult but without a result; isCard must be read along with ownerId, as the id
// alone does not say whether a card or a hero is meant.
struct MsgGemEquipUpdate : Message<MsgGemEquipUpdate, 4440> {
    bool isCard = false;
    GemEquiption equiption;

    void fields(auto& io) { io(isCard, equiption); }
};

struct MsgUnEquipGemsReq : Message<MsgUnEquipGemsReq, 4441> {
    int32_t gemId = 0;

    void fields(auto& io) { io(gemId); }
};

struct MsgUnEquipGemsResult : Message<MsgUnEquipGemsResult, 4442> {
    PlainResult result = PlainResult::Ok;
    int32_t gemId = 0;

    void fields(auto& io) { io(result, wire::required, gemId); }
};

struct MsgQueryGemLibraryReq : Message<MsgQueryGemLibraryReq, 4520> {};

struct MsgQueryGemLibraryResult : Message<MsgQueryGemLibraryResult, 4521> {
    // Sets keep the ids sorted and without duplicates: 7, 3, 7 is held as {3, 7}. The ids are 16
    // bits wide here, not 32 as elsewhere in this header.
    std::set<uint16_t> obtainedGemTypeIds;
    std::set<uint16_t> knownGemTypeIds;

    void fields(auto& io) { io(obtainedGemTypeIds, knownGemTypeIds); }
};

struct MsgQueryGemChipExchangeListReq : Message<MsgQueryGemChipExchangeListReq, 4570> {};

struct MsgQueryGemChipExchangeListResult : Message<MsgQueryGemChipExchangeListResult, 4571> {
    std::vector<GemChipExchangeItem> items;

    void fields(auto& io) { io(items); }
};

struct MsgGemChipExchangeReq : Message<MsgGemChipExchangeReq, 4572> {
    int32_t exchangeId = 0;

    void fields(auto& io) { io(exchangeId); }
};

struct MsgGemChipExchangeResult : Message<MsgGemChipExchangeResult, 4573> {
    // The values count up from 0 to SystemError = 4; a new name put in the middle would renumber
    // those behind it and break the protocol.
    enum class Result : int32_t { Ok = 0, NotEnoughChips, InvalidId, BagFull, SystemError };

    Result result = Result::Ok;
    int32_t unused = 0;

    void fields(auto& io) { io(result, unused); }
};

struct MsgSellGemReq : Message<MsgSellGemReq, 5280> {
    // Starts as Last, so a request that is sent alone also closes its batch. It is written before
    // the list, and parts of a larger sale have to set it themselves.
    BatchMarker batchPart = BatchMarker::Last;
    std::vector<int32_t> gemIds;

    void fields(auto& io) {
        io(batchPart);
        io(wire::list(gemIds, {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .strict = true}));
    }
};

struct MsgSellGemResult : Message<MsgSellGemResult, 5281> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgLockGemReq : Message<MsgLockGemReq, 5282> {
    int32_t gemId = 0;
    bool locked = true;

    void fields(auto& io) { io(gemId, locked); }
};

// Repeats the gem and the lock state before the result, so all three must arrive.
struct MsgLockGemRes : Message<MsgLockGemRes, 5283> {
    int32_t gemId = 0;
    bool locked = true;
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(gemId, locked, result, wire::required); }
};

} // namespace qf
