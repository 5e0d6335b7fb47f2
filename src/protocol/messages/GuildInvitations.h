/*
 * Declares three request and answer pairs: listing the invitation mails, inviting a player, and
 * accepting an invitation by its mail. Each fields() hands the members to io in wire order, so
 * that one list fixes the layout. An answer's number is its request's plus one.
 */
#pragma once

// Invitations into a guild, which arrive as mails.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes guildInvitationsMessages();

struct MsgMailInvitesReq : Message<MsgMailInvitesReq, 7050> {};

struct MsgMailInvitesRes : Message<MsgMailInvitesRes, 7051> {
    struct MailListItem {
        int64_t mailId = 0;
        bool read = false;
        int64_t time = 0;
        std::string textKey;
        // Counted from the end: with nine arguments the guild's seven start at index 2, and fewer
        // than seven cannot describe a guild in full.
        std::vector<std::string> params; ///< The text's arguments; the last seven describe the guild.

        void fields(auto& io) { io(mailId, read, time, textKey, wire::shortList(params)); }
    };

    BatchMarker marker = BatchMarker::First;
    std::vector<MailListItem> mails;

    void fields(auto& io) { io(marker, wire::shortList(mails)); }
};

struct MsgInvitesReq : Message<MsgInvitesReq, 7052> {
    int64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct MsgInvitesRes : Message<MsgInvitesRes, 7053> {
    enum class Result : int32_t {
        Failed = 0,
        Ok,
        NotManager,
        NotOnline,
        HasGuild,
        AlreadyInvited,
        GuildError,
        GuildFull,
        LevelTooLow,
    };

    Result result = Result::Failed;

    void fields(auto& io) { io(result); }
};

struct MsgAcceptMailInviteReq : Message<MsgAcceptMailInviteReq, 7054> {
    int64_t mailId = 0;
    int64_t guildId = 0; ///< -1 when the mail names none.

    void fields(auto& io) { io(mailId, guildId); }
};

struct MsgAcceptMailInviteRes : Message<MsgAcceptMailInviteRes, 7055> {
    // The numbers are this message's own: GuildError is 2 here but 6 in MsgInvitesRes, so one enum
    // cannot stand in for the other.
    enum class Result : int32_t {
        Failed = 0,
        Ok,
        GuildError,
        NotInvited,
        AlreadyJoined,
        HasGuild,
        GuildFull,
        CoolingDown,
        LevelTooLow,
        TooManyJoinsThisWeek,
        FunctionLocked,
    };

    Result result = Result::Failed;
    int64_t unused = 0;
    int32_t waitSeconds = 0;

    void fields(auto& io) { io(result, unused, waitSeconds); }
};

} // namespace qf
