/*
 * Describes the bodies of the friends messages, from the list and gifts to applications and
 * searches. The list, application and search rows extend FriendSummary and add their own tail,
 * while messages that carry nothing but a player's id inherit FriendIdBody whole. The rows have
 * fixed sizes, with padding spelled out in `fields`, so their members, padding and kWireSize must
 * change together.
 */
#pragma once

// Friends: the list, gifts of energy, applications and the search for players.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

namespace qf {

MessageTypes friendsMessages();

/// How every list of the friends screen begins its entries.
struct FriendSummary {
    // The summary takes 56 bytes on the wire: 8 for the id, 32 for the name and four fields of 4.
    // The rows built on it count their own sizes from there.
    int64_t id = 0;
    FixedText<32> name;
    int32_t level = 0;
    int32_t rank = 0;
    float winRate = 0;  ///< From 0 to 1.
    int32_t heroId = 0; ///< The definition of the hero in the portrait.

    void fields(auto& io) { io(id, name, level, rank, winRate, heroId); }
};

struct FriendListEntry : FriendSummary {
    static constexpr size_t kWireSize = 72;

    int32_t lastOnline = 0;
    bool canSendGift = false;
    bool canClaimGift = false;
    bool spareFlag = false;
    int32_t power = 0;

    void fields(auto& io) {
        // The qualified name is needed: this `fields` hides the base's, and a plain call would
        // call itself. The summary goes first because its bytes open the row.
        FriendSummary::fields(io);
        // After the 56 bytes of the summary, lastOnline and three flags reach 63. One byte of
        // padding puts `power` at 64, and four more after it fill the row to 72.
        io(lastOnline, canSendGift, canClaimGift, spareFlag, wire::pad(1), power, wire::pad(4));
    }
};

struct FriendApplyEntry : FriendSummary {
    static constexpr size_t kWireSize = 72;

    int32_t lastOnline = 0;
    int32_t power = 0;
    bool requestFlag = false;

    void fields(auto& io) {
        FriendSummary::fields(io);
        // The summary, two numbers and one flag make 56 + 8 + 1 = 65 bytes; seven of padding bring
        // the row to 72.
        io(lastOnline, power, requestFlag, wire::pad(7));
    }
};

struct PlayerSearchEntry : FriendSummary {
    static constexpr size_t kWireSize = 64;

    int32_t power = 0;
    int32_t lastOnline = 0;

    void fields(auto& io) {
        FriendSummary::fields(io);
        // `power` comes before lastOnline here, while the other two rows built on the summary send
        // lastOnline first. Both are int32_t, so a swap would still fill 64 bytes and only mix up
        // the values.
        io(power, lastOnline);
    }
};

struct FriendDetailEntry {
    static constexpr size_t kWireSize = 72;

    int64_t id = 0;
    FixedText<32> name;
    std::array<int32_t, 5> unused{};
    int64_t detailValue = 0;

    // The id, name and five unused numbers end at byte 60, so four bytes of padding put the 8-byte
    // detailValue at 64. The row doesn't extend FriendSummary, since only the id and name are
    // common to both.
    void fields(auto& io) { io(id, name, unused, wire::pad(4), detailValue); }
};

/// Names the friend or applicant that a message is about.
struct FriendIdBody {
    // Thirteen messages take their whole body from here, requests and results alike, so a field
    // added here would change the format of them all.
    int64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct MsgQueryFriendListReq : Message<MsgQueryFriendListReq, 3130> {};

struct MsgQueryFriendlistResult : Message<MsgQueryFriendlistResult, 3131> {
    // The list can come in several parts, with `marker` telling which part this is. Both limits
    // travel in every part, so a reader must check the marker before taking either of them.
    int32_t friendLimit = 0; ///< Valid in the first part.
    BatchMarker marker = BatchMarker::First;
    std::vector<FriendListEntry> friends;
    int32_t removalLimit = 0; ///< Valid in the last part, as is the next.
    int32_t removalsToday = 0;
    // A separate column after the list, not a part of each row: online[2] belongs to friends[2].
    // Check its length before indexing it by a friend's place.
    std::vector<uint8_t> online; ///< By place in `friends`; it may be shorter.

    void fields(auto& io) {
        io(friendLimit, marker,
           wire::list(friends,
                      {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .surplus = wire::Surplus::Absent}),
           removalLimit, removalsToday, online);
    }
};

struct MsgSendGiftReq : Message<MsgSendGiftReq, 3132>, FriendIdBody {};

struct MsgSendGiftResult : Message<MsgSendGiftResult, 3133>, FriendIdBody {};

struct MsgTakeGiftReq : Message<MsgTakeGiftReq, 3134>, FriendIdBody {};

// Carries a number after the id, so it has its own `fields` instead of inheriting FriendIdBody as
// the request does.
struct MsgTakeGiftResult : Message<MsgTakeGiftResult, 3135> {
    int64_t playerId = 0;
    int32_t unused = 0;

    void fields(auto& io) { io(playerId, unused); }
};

struct MsgQueryFriendAppList : Message<MsgQueryFriendAppList, 3136> {};

struct MsgQueryFriendAppListResult : Message<MsgQueryFriendAppListResult, 3137> {
    // Marks the part as in the friend list, but no limits come with it.
    BatchMarker marker = BatchMarker::First;
    std::vector<FriendApplyEntry> applicants;

    void fields(auto& io) { io(marker, wire::shortList(applicants)); }
};

struct MsgApproveAppReq : Message<MsgApproveAppReq, 3138>, FriendIdBody {};

struct MsgApproveAppResult : Message<MsgApproveAppResult, 3139>, FriendIdBody {};

struct MsgDeleteAppReq : Message<MsgDeleteAppReq, 3140>, FriendIdBody {};

struct MsgDeleteAppResult : Message<MsgDeleteAppResult, 3141>, FriendIdBody {};

struct MsgGetFriendDetailReq : Message<MsgGetFriendDetailReq, 3142>, FriendIdBody {};

struct MsgGetFriendDetailResult : Message<MsgGetFriendDetailResult, 3143> {
    FriendDetailEntry detail;
    int64_t unused = 0;
    std::string guildName;

    void fields(auto& io) { io(detail, unused, guildName); }
};

struct MsgDeleteAFriendReq : Message<MsgDeleteAFriendReq, 3144>, FriendIdBody {};

struct MsgDeleteAFriendResult : Message<MsgDeleteAFriendResult, 3145>, FriendIdBody {};

struct MsgFightWithFriendReq : Message<MsgFightWithFriendReq, 3146>, FriendIdBody {};

struct MsgSearchFriendInConReq : Message<MsgSearchFriendInConReq, 3147> {
    bool byName = false; ///< Otherwise by id.
    int64_t playerId = 0;
    std::string name;

    // All three fields are sent whichever search is chosen; byName only tells which of the other
    // two counts.
    void fields(auto& io) { io(byName, playerId, name); }
};

/// Asks the server to suggest players.
struct MsgFreeSeachFriendReq : Message<MsgFreeSeachFriendReq, 3148> {};

struct MsgSearchFriendResult : Message<MsgSearchFriendResult, 3149> {
    std::vector<PlayerSearchEntry> players;

    void fields(auto& io) { io(players); }
};

struct MsgApplyForFriend : Message<MsgApplyForFriend, 3150>, FriendIdBody {};

struct MsgApplyForFriendResult : Message<MsgApplyForFriendResult, 3151>, FriendIdBody {};

// Holds the daily gift counts beside their limits. friendLimit also comes in the first part of the
// friend list, so the client can learn it from either message.
struct MsgFriendConfig : Message<MsgFriendConfig, 3152> {
    int32_t friendLimit = 0;
    int32_t sendGiftLimit = 0;
    int32_t claimGiftLimit = 0;
    int32_t giftsSentToday = 0;
    int32_t giftsClaimedToday = 0;

    void fields(auto& io) { io(friendLimit, sendGiftLimit, claimGiftLimit, giftsSentToday, giftsClaimedToday); }
};

struct MsgNewFriendApplyNotify : Message<MsgNewFriendApplyNotify, 3153> {
    bool applicationWaits = false;

    void fields(auto& io) { io(applicationWaits); }
};

} // namespace qf
