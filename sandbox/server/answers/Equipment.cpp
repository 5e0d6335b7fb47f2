/*
 * Keeps a player's items, outfit and materia, and answers the requests that list or change them.
 * What an item is and gives is worked out from the digits of its definition id, by Digits and then
 * SandboxEquipment::add(). Requests that name items pass checkOwned() before anything changes. The
 * changes then go through give(), remove() and addMateria(), which alter the state and tell the
 * client in one step, ahead of the request's own answer.
 */
#include "protocol/messages/Materia.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/SandboxEquipment.h"

#include <algorithm>
#include <span>

namespace qf {
namespace {

constexpr int32_t kPositions = 6;
/// The veteran's forge levels, by position: the helmet and the belt have some way to go.
constexpr int32_t kForgeLevels[] = {3, 4, 4, 1, 4, 0};
constexpr int32_t kTopQuality = 5;
constexpr int32_t kForgeGem = 1;

/// What the items of one position give, as in the sample table.
constexpr struct {
    // The first attribute's number; its value is the worth below times the item's grade.
    int32_t mainAttr;
    int32_t worth;
    // Added from quality 2 on, with 20 for each point of grade.
    int32_t extraAttr;
    // Makes the skill's id together with the quality, from quality 4 on: 23 and 5 give 2305.
    int32_t skillType;
} kPieces[kPositions] = {{6, 6, 0, 23}, {7, 20, 1, 5}, {3, 30, 4, 15}, {7, 12, 9, 20}, {0, 30, 2, 14}, {4, 30, 8, 18}};
/// The advanced gauntlets give control in place of accuracy.
constexpr int32_t kAdvancedGlove = 4;
constexpr int32_t kControlCrit = 5;

/// The four digits of a definition's id.
struct Digits {
    // Id 2403 splits into position 1, level 4, advanced 0 and quality 3. The position is clamped
    // because it indexes kPieces: an id below 1000 counts as position 0, and one from 7000 on as
    // position 5.
    explicit Digits(int32_t defId)
        : position(std::clamp(defId / 1000 - 1, 0, kPositions - 1)),
          level(defId / 100 % 10),
          advanced(defId / 10 % 10),
          quality(defId % 10) {}

    int32_t position;
    int32_t level;
    int32_t advanced;
    int32_t quality;
};

int32_t materiaId(int32_t type, int32_t quality) {
    return 10 * type + quality;
}

SandboxEquipment& equipmentOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxEquipment>();
}

void furnish(SandboxPlayer& player) {
    if (player.kind != SandboxPlayer::Kind::Veteran)
        return;
    auto& equipment = player.state<SandboxEquipment>();
    for (const int32_t defId : {1404, 2403, 3102, 4103})
        equipment.worn[Digits(defId).position] = equipment.add(defId).equipId;
    equipment.add(1415).locked = 1;
    for (const int32_t defId : {5402, 6103, 1101, 2101, 3101, 5101})
        equipment.add(defId);
    equipment.materia[kForgeGem] = 6;
    for (int32_t position = 0; position < kPositions; ++position)
        equipment.forgeLevels[position] = kForgeLevels[position];
    for (const int32_t type : {1, 2, 3, 4, 5, 6, 13, 14, 25}) {
        // Type t gets the qualities up to 2 + t % 3, and fewer of each higher one: type 1 gets 8,
        // 6 and 4, type 2 gets 7, 5, 3 and 1. No count falls below 1.
        for (int32_t quality = 1; quality <= 2 + type % 3; ++quality)
            equipment.materia[materiaId(type, quality)] = 9 - 2 * quality + type % 2;
    }
}

// Tells the reason alone; a caller whose request has a result of its own must send that too, as
// combine() does.
void refuse(Session& session, MsgEquipmentError::Code code) {
    MsgEquipmentError message;
    message.code = code;
    session.send(message);
}

/// False, after telling the client, unless the player has them all.
bool checkOwned(Session& session, const SandboxEquipment& equipment, std::span<const int64_t> equipIds) {
    const bool ownsAll = std::ranges::all_of(equipIds, [&](int64_t id) { return equipment.bag.contains(id); });
    if (!ownsAll)
        refuse(session, MsgEquipmentError::Code::NoEquipment);
    return ownsAll;
}

void answerLists(Sandbox& sandbox) {
    sandbox.messages().on([&sandbox](Session& session, const MsgEquipmentGetReq&) {
        MsgEquipment answer;
        for (const auto& [id, item] : equipmentOf(sandbox).bag) {
            // The two lists run in step: the lock at an index belongs to the item at that index.
            answer.equips.push_back(item);
            answer.locks.push_back(item.locked);
        }
        session.send(answer);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgEquipmentDressGetReq&) {
        MsgEquipmentDress answer;
        for (int32_t position = 0; position < kPositions; ++position)
            answer.forgeLevels.push_back({position, equipmentOf(sandbox).forgeLevels[position]});
        for (const auto& [position, id] : equipmentOf(sandbox).worn)
            answer.dressed.push_back({position, id});
        session.send(answer);
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgEquipmentMaterialGet&) {
        MsgEquipmentMaterial answer;
        for (const auto& [defId, count] : equipmentOf(sandbox).materia)
            answer.materia.push_back({defId, count});
        session.send(answer);
    });
}

// The request names the whole outfit, not a change to it: a position left out is taken off. One
// item that isn't owned refuses it all, before anything has changed.
void changeDress(Session& session, SandboxEquipment& equipment, const MsgEquipmentDressChangeReq& request) {
    std::map<int32_t, int64_t> wanted;
    MsgEquipmentDressChangeRes answer;
    for (const EquipmentDressInfo& entry : request.dressed) {
        if (!checkOwned(session, equipment, {&entry.equipId, 1}))
            return;
        wanted[entry.position] = entry.equipId;
    }
    // Compares pairs of position and item, so an exchange shows up twice: with item 5 at position
    // 0 and item 9 wanted there, 9 is mounted and 5 unmounted. Both lists must be made before worn
    // is replaced.
    const auto listChanges = [](const auto& these, const auto& without, std::vector<EquipmentDressInfo>& changes) {
        for (const auto& entry : these) {
            if (std::ranges::count(without, entry) == 0)
                changes.push_back({entry.first, entry.second});
        }
    };
    listChanges(wanted, equipment.worn, answer.mounted);
    listChanges(equipment.worn, wanted, answer.unmounted);
    equipment.worn = wanted;
    session.send(answer);
}

void setLock(Session& session, SandboxEquipment& equipment, int64_t equipId, bool locked) {
    if (!checkOwned(session, equipment, {&equipId, 1}))
        return;
    equipment.bag[equipId].locked = locked;
    MsgEquipmentRefresh message;
    message.equip = equipment.bag[equipId];
    session.send(message);
}

void decompose(Session& session, SandboxEquipment& equipment, int64_t equipId) {
    if (!checkOwned(session, equipment, {&equipId, 1}))
        return;
    // Copied out before the item is removed: 2403 has position 1 and quality 3, and yields materia
    // 23.
    const Digits item(equipment.bag[equipId].equipDefId);
    const int32_t yield = materiaId(item.position + 1, item.quality);
    equipment.remove(session, equipId);
    equipment.addMateria(session, yield, 1);
    MsgEquipmentDecomposeRes message;
    message.materials = {{yield, 1}};
    session.send(message);
}

void combine(Session& session, SandboxEquipment& equipment, const MsgEquipmentUpdateReq& request) {
    const auto refuseCombining = [&session] {
        MsgEquipmentUpdateRes answer;
        answer.result = PlainResult::Failed;
        session.send(answer);
    };
    if (!checkOwned(session, equipment, request.equipIds)) {
        refuseCombining();
        return;
    }
    const int32_t defId = equipment.bag[request.equipIds[0]].equipDefId;
    // The quality is the last digit, so the result is the first item's id plus 1. At quality 5
    // that digit would become 6, hence the refusal.
    if (Digits(defId).quality == kTopQuality) {
        refuse(session, MsgEquipmentError::Code::MaxQuality);
        refuseCombining();
        return;
    }
    for (const int64_t id : request.equipIds)
        equipment.remove(session, id);
    MsgEquipmentUpdateRes answer;
    answer.equip = equipment.give(session, defId + 1);
    session.send(answer);
}

} // namespace

// Sends nothing, so furnish() can use it without a session; give() is the one that also tells the
// client.
BaseEquipment& SandboxEquipment::add(int32_t defId) {
    const Digits digits(defId);
    const auto& piece = kPieces[digits.position];
    // Id 1415 has grade 5 + 4 + 2 = 11, so its main attribute is 6 * 11 = 66 and its extra one 20
    // * 11 = 220.
    const int32_t grade = digits.quality + digits.level + 2 * digits.advanced;
    // Each item gets the next id, so one freed by a removal isn't handed out again here.
    BaseEquipment& item = bag[++lastId];
    item.equipId = lastId;
    item.equipDefId = defId;
    item.attrs = {{piece.mainAttr, piece.worth * grade}};
    if (digits.quality > 1) {
        const bool givesControl = digits.advanced && digits.position == kAdvancedGlove;
        item.attrs.push_back({givesControl ? kControlCrit : piece.extraAttr, 20 * grade});
    }
    if (digits.quality > 3)
        item.skillId = piece.skillType * 100 + digits.quality;
    return item;
}

const BaseEquipment& SandboxEquipment::give(Session& session, int32_t defId) {
    const BaseEquipment& item = add(defId);
    MsgEquipmentRefresh message;
    message.equip = item;
    session.send(message);
    return item;
}

void SandboxEquipment::remove(Session& session, int64_t equipId) {
    bag.erase(equipId);
    // Without this the outfit would go on naming an item that is gone.
    std::erase_if(worn, [equipId](const auto& entry) { return entry.second == equipId; });
    MsgEquipmentDel message;
    message.equipId = equipId;
    session.send(message);
}

// A negative count takes materia away, and the caller must have checked that enough is held. The
// message carries the new total, not the change.
void SandboxEquipment::addMateria(Session& session, int32_t defId, int32_t count) {
    MsgEquipmentMaterialChange message;
    message.materiaDefId = defId;
    message.count = materia[defId] += count;
    session.send(message);
}

void answerEquipment(Sandbox& sandbox) {
    playersOf(sandbox).onCreate(furnish);
    // Lets rewards of this kind reach the bag; each of the count becomes an item with an id of its
    // own.
    playersOf(sandbox).onGrant(ERewardItemType::Equipment,
                               [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                                   for (int given = 0; given < reward.count; ++given)
                                       player.state<SandboxEquipment>().give(session, reward.id);
                               });
    // Materia stack, so one call adds the whole count.
    playersOf(sandbox).onGrant(ERewardItemType::Materia,
                               [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                                   player.state<SandboxEquipment>().addMateria(session, reward.id, reward.count);
                               });

    answerLists(sandbox);
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgEquipmentDressChangeReq& request) {
        changeDress(session, equipmentOf(sandbox), request);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentLock& request) {
        setLock(session, equipmentOf(sandbox), request.equipId, true);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentUnLock& request) {
        setLock(session, equipmentOf(sandbox), request.equipId, false);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentDecomposeReq& request) {
        decompose(session, equipmentOf(sandbox), request.equipId);
    });
    server.on([&sandbox](Session& session, const MsgEquipmentUpdateReq& request) {
        combine(session, equipmentOf(sandbox), request);
    });
}

} // namespace qf
