/*
 * Carries the steps by which dungeon booty finds an owner: listing the items of a dungeon,
 * applying for one or withdrawing, viewing the queue, assigning a piece and reading the log. An
 * itemId links the item, the application, the queue and the assignment. Records with a kWireSize
 * state their size in bytes, which has to equal the sum of what their fields method handles.
 */
#pragma once

// Sharing out the booty ("spoils") of the guild dungeon.

#include "protocol/Message.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/GuildDungeon.h"

namespace qf {

MessageTypes guildBootyMessages();

struct AreaItem {
    // Five int32_t values of 4 bytes each. A value added to fields has to be added here as well.
    static constexpr size_t kWireSize = 20;

    int32_t itemId = 0;
    // An item that was never filled thus stands for no reward, and not for a reward of kind 0.
    int32_t kind = kLegionCopyNoReward;
    int32_t defId = 0;
    int32_t count = 0; ///< The pieces left.
    int32_t applyCount = 0;

    void fields(auto& io) { io(itemId, kind, defId, count, applyCount); }
};

struct BootyQueueEntry {
    // The sum is 8 + 4 + 4 + 32, so the name takes exactly 32 bytes however short it is.
    static constexpr size_t kWireSize = 48;

    int64_t playerId = 0;
    int32_t level = 0;
    int32_t avatarHeroId = 0;
    FixedText<32> name;

    void fields(auto& io) { io(playerId, level, avatarHeroId, name); }
};

struct SelfApplyEntry {
    static constexpr size_t kWireSize = 8;

    int32_t itemId = 0;
    // Subtract 1 to use it as an index; the default of 0 is no place at all.
    int32_t rank = 0; ///< The place in its queue, from 1.

    void fields(auto& io) { io(itemId, rank); }
};

struct LegionCopyAssignListInfo {
    // Four int32_t (16), an int64_t (8), two names (64), an int64_t (8) and an int32_t (4) make
    // 100. Do not replace the number by sizeof, which may count padding after the last member.
    static constexpr size_t kWireSize = 100;

    int32_t unused1 = 0;
    int32_t kind = 0;
    int32_t defId = 0;
    int32_t unused2 = 0;
    int64_t unused3 = 0;
    FixedText<32> assignerName;
    FixedText<32> receiverName;
    int64_t assignTime = 0;
    int32_t assignType = 0; ///< 1: by an officer; otherwise automatically.

    void fields(auto& io) {
        io(unused1, kind, defId, unused2, unused3, assignerName, receiverName, assignTime, assignType);
    }
};

struct MsgLegionCopyAreaItemReq : Message<MsgLegionCopyAreaItemReq, 4108>, LegionCopyIdBody {};

struct MsgLegionCopyAreaItemRes : Message<MsgLegionCopyAreaItemRes, 4109> {
    int32_t copyId = 0;
    std::vector<AreaItem> items;

    void fields(auto& io) { io(copyId, items); }
};

struct MsgLegionCopySpoilsApplyReq : Message<MsgLegionCopySpoilsApplyReq, 4110> {
    // Takes the place of an item id, so the same message both applies and withdraws. A withdrawal
    // does not name the item it gives up.
    static constexpr int32_t kWithdraw = -1;

    int32_t unused = 0;
    int32_t itemId = 0; ///< Or kWithdraw, for the pending application.

    void fields(auto& io) { io(unused, itemId); }
};

struct MsgLegionCopySpoilsApplyRes : Message<MsgLegionCopySpoilsApplyRes, 4111> {
    int32_t itemId = 0; ///< Echoed from the request.
    ELegionCopyResult result = ELegionCopyResult::Ok;

    void fields(auto& io) { io(itemId, result); }
};

struct MsgLegionCopySpoilsListReq : Message<MsgLegionCopySpoilsListReq, 4112> {
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct MsgLegionCopySpoilsListRes : Message<MsgLegionCopySpoilsListRes, 4113> {
    ELegionCopyResult result = ELegionCopyResult::Ok;
    int32_t unused = 0;
    std::vector<BootyQueueEntry> queue;

    void fields(auto& io) { io(result, unused, wire::list<int32_t>(queue, {.cap = kLegionCopyListCap})); }
};

struct MsgLegionCopySpoilsAssignReq : Message<MsgLegionCopySpoilsAssignReq, 4114> {
    int32_t itemId = 0;
    int64_t playerId = 0;

    void fields(auto& io) { io(itemId, playerId); }
};

// Repeats the item and the player, so the outcome can be applied to the right queue without
// remembering the request.
struct MsgLegionCopySpoilsAssignRes : Message<MsgLegionCopySpoilsAssignRes, 4115> {
    int32_t itemId = 0;
    int64_t playerId = 0;
    ELegionCopyResult result = ELegionCopyResult::Ok;

    void fields(auto& io) { io(itemId, playerId, result, wire::required); }
};

struct MsgLegionCopyAssignListReq : Message<MsgLegionCopyAssignListReq, 4116> {};

struct MsgLegionCopyAssignListRes : Message<MsgLegionCopyAssignListRes, 4117> {
    // A view that shows the latest assignment on top has to walk this from the back.
    std::vector<LegionCopyAssignListInfo> log; ///< The oldest comes first.

    void fields(auto& io) { io(wire::list<int32_t>(log, {.cap = kLegionCopyListCap})); }
};

struct MsgLegionCopySelfSpoilsApplyListReq : Message<MsgLegionCopySelfSpoilsApplyListReq, 4127> {};

struct MsgLegionCopySelfSpoilsApplyList : Message<MsgLegionCopySelfSpoilsApplyList, 4128> {
    std::vector<SelfApplyEntry> applications;

    void fields(auto& io) { io(applications); }
};

} // namespace qf
