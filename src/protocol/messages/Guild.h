/*
 * Declares the requests about a guild and the answers to them; each message struct hands its own
 * type and a numeric id to Message. A fields template names the members in wire order for whatever
 * io it is given, so the order inside fields is the format, and it may differ from the order of
 * declaration. Requests that need only a member id share GuildMemberIdBody, and the shop messages
 * take their bodies from the store records. Several answers have a Result enum of their own,
 * numbered differently from message to message.
 */
#pragma once

// The guild as its members see it: members, duties, details, banners ("flags") and the shop.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/Store.h"

namespace qf {

MessageTypes guildMessages();

// The default duty of 0 is none of the three named values, so an item that was never filled can be
// told from a plain member.
struct GuildMemberListItem {
    int64_t memberId = 0;
    std::string name;
    int32_t duty = 0; ///< 1 member, 2 vice chief, 3 chief.
    int32_t heroId = 0;
    int32_t lastLoginTime = 0;
    bool online = false;
    int32_t level = 0;
    int32_t activity = 0;

    void fields(auto& io) { io(memberId, name, duty, heroId, lastLoginTime, online, level, activity); }
};

// Inherited next to Message by requests 4014, 4018 and 4028, which add no members of their own. A
// change to fields here changes the layout of all three.
struct GuildMemberIdBody {
    int64_t memberId = 0;

    void fields(auto& io) { io(memberId); }
};

struct MsgGetGuildMemberListReq : Message<MsgGetGuildMemberListReq, 4012> {};

struct MsgGetGuildMemberListResult : Message<MsgGetGuildMemberListResult, 4013> {
    std::vector<GuildMemberListItem> members;

    void fields(auto& io) { io(wire::shortList(members)); }
};

struct MsgGetGuildMemberDetailReq : Message<MsgGetGuildMemberDetailReq, 4014>, GuildMemberIdBody {};

struct MsgGetGuildMemberDetailResult : Message<MsgGetGuildMemberDetailResult, 4015> {
    // InvalidTarget is 1 and NoPermission 2 here, while MsgFireGuildMemberResult has them the
    // other way round. A code must therefore be read with the enum of its own message.
    enum class Result : int32_t { Ok = 0, InvalidTarget, NoPermission };

    Result result = Result::Ok;
    int64_t memberId = 0;
    std::string unused1;
    // Still named in fields, because the values behind it are found by position: without these two
    // numbers, level would be read from the wrong place.
    std::array<int32_t, 2> unused2{};
    int32_t level = 0;
    int32_t heroId = 0;
    int32_t power = 0;
    int32_t rank = 0;
    float winRate = 0; ///< 0 to 1.
    std::array<int32_t, 2> unused3{};
    int32_t activity = 0;

    void fields(auto& io) {
        io(result, memberId, unused1, unused2, level, heroId, power, rank, winRate, unused3);
        io(activity);
    }
};

struct MsgPrompoteGuildMemberReq : Message<MsgPrompoteGuildMemberReq, 4016> {
    int64_t memberId = 0;
    bool promote = false; ///< Otherwise demote.

    void fields(auto& io) { io(memberId, promote); }
};

struct MsgPrompoteGuildMemberResult : Message<MsgPrompoteGuildMemberResult, 4017> {
    // Ok (0) and AlsoOk (1) both mean success, and the failures start with InvalidTarget at 2. A
    // test against Ok alone would take code 1 for a failure.
    enum class Result : int32_t { Ok = 0, AlsoOk, InvalidTarget, ViceChiefsFull, NoPermission, SystemError };

    int64_t memberId = 0;
    Result result = Result::Ok;
    int32_t duty = 0;

    void fields(auto& io) { io(memberId, result, wire::required, duty); }
};

struct MsgFireGuildMemberReq : Message<MsgFireGuildMemberReq, 4018>, GuildMemberIdBody {};

struct MsgFireGuildMemberResult : Message<MsgFireGuildMemberResult, 4019> {
    enum class Result : int32_t { Ok = 0, NoPermission, InvalidTarget, SystemError };

    Result result = Result::Ok;
    int64_t memberId = 0;

    // The result comes before memberId here, whereas MsgPrompoteGuildMemberResult puts memberId
    // first.
    void fields(auto& io) { io(result, wire::required, memberId); }
};

struct MsgGetGuildDetailReq : Message<MsgGetGuildDetailReq, 4022> {};

struct MsgGetGuildDetailResult : Message<MsgGetGuildDetailResult, 4023> {
    PlainResult result = PlainResult::Ok;
    int64_t guildId = 0;
    std::string name;
    std::string notice;
    int32_t unused1 = 0;
    int32_t minLevel = 0;
    int32_t activity = 0;
    std::array<int32_t, 2> unused2{};
    int32_t flagId = 0;
    int32_t unused3 = 0;
    std::vector<int32_t> ownedFlags;
    bool chiefVoteOpen = false;
    int32_t chiefVoteEndTime = 0;
    int32_t bootyAssignTimes = 0; ///< How often officers may still assign dungeon booty by hand.

    void fields(auto& io) {
        io(result, wire::required, guildId, name, notice, unused1, minLevel, activity, unused2, flagId, unused3);
        io(ownedFlags, chiefVoteOpen, chiefVoteEndTime, bootyAssignTimes);
    }
};

// Carries all three settings with no mark for an unchanged one. A member that the sender does not
// fill goes out as its default, so the current values have to be copied in first.
struct MsgUpdateGuildReq : Message<MsgUpdateGuildReq, 4024> {
    std::string notice;
    int32_t flagId = 0;
    int32_t minLevel = 0;

    void fields(auto& io) { io(notice, flagId, minLevel); }
};

struct MsgUpdateGuildResult : Message<MsgUpdateGuildResult, 4025> {
    // Code 1 has no name, and counting goes on from 2: InvalidNotice is 3, InvalidFlag 4 and
    // SystemError 5. The int32_t enum can still hold a 1, so a switch needs a default case.
    enum class Result : int32_t { Ok = 0, NoPermission = 2, InvalidNotice, InvalidFlag, SystemError };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBuyGuildFlagsReq : Message<MsgBuyGuildFlagsReq, 4026> {
    int32_t flagId = 0;

    void fields(auto& io) { io(flagId); }
};

struct MsgBuyGuildFlagsResult : Message<MsgBuyGuildFlagsResult, 4027> {
    enum class Result : int32_t { Ok = 0, NoCash, NoPermission, AlreadyOwned, InvalidFlag, SystemError };

    int32_t flagId = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(flagId, result, wire::required); }
};

struct MsgAssignGuildChiefReq : Message<MsgAssignGuildChiefReq, 4028>, GuildMemberIdBody {};

struct MsgAssignGuildChiefResult : Message<MsgAssignGuildChiefResult, 4029> {
    enum class Result : int32_t { Ok = 0, InvalidTarget, NoPermission, SystemError };

    int64_t memberId = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(memberId, result, wire::required); }
};

struct MsgApplyForGuildChiefReq : Message<MsgApplyForGuildChiefReq, 4030> {};

struct MsgApplyForGuildChiefResult : Message<MsgApplyForGuildChiefResult, 4031> {
    enum class Result : int32_t { Ok = 0, InvalidTime, InvalidDuty, AlreadyApplied, SystemError };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgQueryGuildShopReq : Message<MsgQueryGuildShopReq, 4129> {};

struct MsgGuildShopUpdate : Message<MsgGuildShopUpdate, 4130>, StoreStockBody {};

struct MsgGuildShopBuyReq : Message<MsgGuildShopBuyReq, 4131>, StoreSlotBody {};

struct MsgGuildShopBuyResult : Message<MsgGuildShopBuyResult, 4132>, StoreSlotBody {};

} // namespace qf
