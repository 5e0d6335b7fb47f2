/*
 * Defines the messages for creating, searching, applying to and leaving a guild, plus two without
 * a request: a guild's offer and the count of pending applications. Each fields() passes the
 * members to io in wire order, so a member that moves or disappears shifts whatever follows it.
 * Results here start out as Ok, and each is therefore followed by wire::required, which keeps an
 * answer cut off before its result from counting as success. Requests and answers have adjacent
 * numbers, the answer's one higher.
 */
#pragma once

// Founding, finding, joining and leaving a guild, and the offers with which a guild recruits.

#include "protocol/Message.h"

namespace qf {

MessageTypes guildMembershipMessages();

struct GuildListItem {
    int64_t guildId = 0;
    std::string name;
    std::string notice;
    int32_t flagId = 0; ///< The banner.
    int32_t activity = 0;
    int32_t memberCount = 0;
    int32_t memberLimit = 0;
    bool applied = false; ///< The player's application is pending there.
    int32_t minLevel = 0;

    void fields(auto& io) { io(guildId, name, notice, flagId, activity, memberCount, memberLimit, applied, minLevel); }
};

struct GuildAppListItem {
    int64_t applicantId = 0;
    std::string name;
    int32_t level = 0;
    int32_t heroId = 0;
    int32_t power = 0;
    // Three 32-bit places that close the item. Items follow one another in the list, so without
    // these the next applicantId would be read from inside this item.
    std::array<int32_t, 3> unused{};

    void fields(auto& io) { io(applicantId, name, level, heroId, power, unused); }
};

struct MsgGuildTestReq : Message<MsgGuildTestReq, 4000> {};

struct MsgGuildTestResult : Message<MsgGuildTestResult, 4001> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgCreateGuildReq : Message<MsgCreateGuildReq, 4002> {
    std::string name;
    std::string notice;
    int32_t flagId = 0;
    int32_t minLevel = 0;

    void fields(auto& io) { io(name, notice, flagId, minLevel); }
};

struct MsgCreateGuildResult : Message<MsgCreateGuildResult, 4003> {
    enum class Result : int32_t {
        Ok = 0,
        AlreadyInGuild,
        NameExists,
        InvalidName,
        InvalidFlag,
        InvalidNotice,
        NoCash,
        Locked,
        SystemError,
    };

    Result result = Result::Ok;
    int64_t unused1 = 0;
    std::string unused2;

    // The marker stands right after result, so an answer may stop there and leave the two later
    // members at their defaults.
    void fields(auto& io) { io(result, wire::required, unused1, unused2); }
};

struct MsgSearchGuildsReq : Message<MsgSearchGuildsReq, 4004> {
    std::string key;  ///< Empty: any guilds.
    int32_t mode = 0; ///< Always 0.

    void fields(auto& io) { io(key, mode); }
};

struct MsgSearchGuildsResult : Message<MsgSearchGuildsResult, 4005> {
    std::vector<GuildListItem> guilds;

    void fields(auto& io) { io(wire::shortList(guilds)); }
};

struct MsgApplyForJoinGuildReq : Message<MsgApplyForJoinGuildReq, 4006> {
    int64_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

struct MsgApplyForJoinGuildResult : Message<MsgApplyForJoinGuildResult, 4007> {
    // 2 and 9 have no name. Counting goes on from the explicit values, so GuildApplicationsFull is
    // 4 and OwnApplicationsFull is 8; a name inserted between them would renumber those after it.
    enum class Result : int32_t {
        Ok = 0,
        AlreadyInGuild,
        GuildNotFound = 3,
        GuildApplicationsFull,
        CoolingDown,
        TooManyApplications,
        LevelTooLow,
        OwnApplicationsFull,
        SystemError = 10,
    };

    Result result = Result::Ok;
    int64_t guildId = 0;
    int64_t unused = 0;
    int32_t coolDownSeconds = 0;

    // Only result is covered by the marker. In an answer that ends there, guildId and
    // coolDownSeconds stay 0.
    void fields(auto& io) { io(result, wire::required, guildId, unused, coolDownSeconds); }
};

struct MsgGetGuildAppListReq : Message<MsgGetGuildAppListReq, 4008> {};

struct MsgGetGuildAppListResult : Message<MsgGetGuildAppListResult, 4009> {
    std::vector<GuildAppListItem> applications;

    void fields(auto& io) { io(wire::shortList(applications)); }
};

struct MsgApproveGuildAppReq : Message<MsgApproveGuildAppReq, 4010> {
    int64_t applicantId = 0;
    // One message carries both decisions; left unset, it refuses the applicant.
    bool approve = false;

    void fields(auto& io) { io(applicantId, approve); }
};

struct MsgApproveGuildAppResult : Message<MsgApproveGuildAppResult, 4011> {
    enum class Result : int32_t {
        Ok = 0,
        Rejected,
        NoSuchApplication,
        AlreadyInGuild,
        NoPermission,
        GuildFull,
        SystemError,
    };

    int64_t applicantId = 0;
    Result result = Result::Ok;

    // The id precedes the result, so here the marker covers both members.
    void fields(auto& io) { io(applicantId, result, wire::required); }
};

struct MsgLeaveGuildReq : Message<MsgLeaveGuildReq, 4020> {};

struct MsgLeaveGuildResult : Message<MsgLeaveGuildResult, 4021> {
    // 1 has no name; SystemError follows GuildNotEmpty and so is 3.
    enum class Result : int32_t { Ok = 0, GuildNotEmpty = 2, SystemError };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgCancleGuillAppReq : Message<MsgCancleGuillAppReq, 4032> {
    int64_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

struct MsgCancleGuillAppResult : Message<MsgCancleGuillAppResult, 4033> {
    enum class Result : int32_t { Ok = 0, GuildNotFound, ApplicationNotFound };

    int64_t guildId = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(guildId, result, wire::required); }
};

struct MsgPublishGuildOfferReq : Message<MsgPublishGuildOfferReq, 4034> {
    std::string text;

    void fields(auto& io) { io(text); }
};

struct MsgPublishGuildOfferResult : Message<MsgPublishGuildOfferResult, 4035> {
    enum class Result : int32_t { Ok = 0, NoPermission, NoCash, InvalidText, SystemError };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgGuildOffer : Message<MsgGuildOffer, 4036> {
    int64_t guildId = 0;
    // Keeps the place between guildId and flagId; without it flagId would take this value and the
    // members after it would be misread.
    int32_t unused = 0;
    int32_t flagId = 0;
    std::string guildName;
    std::string text;
    int32_t minLevel = 0;
    int32_t memberCount = 0;
    int32_t memberLimit = 0;
    int32_t power = 0;

    void fields(auto& io) { io(guildId, unused, flagId, guildName, text, minLevel, memberCount, memberLimit, power); }
};

struct MsgNotifyNewGuildApp : Message<MsgNotifyNewGuildApp, 4037> {
    int32_t pendingCount = 0;

    void fields(auto& io) { io(pendingCount); }
};

} // namespace qf
