#pragma once

// Invite codes, and the server's offers to share an achievement.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes invitationMessages();

struct MsgInviteInfoReq : Message<MsgInviteInfoReq, 3280> {};

struct MsgInviteInfoResult : Message<MsgInviteInfoResult, 3281> {
    int32_t codeEntered = 1; ///< 1: the player has entered an inviter's code already.
    std::string inviteCode;  ///< The player's own.
    std::string androidText;
    std::string iosText;

    /// A text longer than the body is left empty, and the next one follows its length.
    void fields(auto& io) {
        io(codeEntered, wire::looseText(inviteCode), wire::looseText(androidText), wire::looseText(iosText));
    }
};

struct MsgInviteVertifyReq : Message<MsgInviteVertifyReq, 3282> {
    std::string code;

    void fields(auto& io) { io(code); }
};

struct MsgInviteVertifyResult : Message<MsgInviteVertifyResult, 3283> {
    enum class Result : int32_t { Refused = -1, Ok };

    Result result = Result::Refused;

    void fields(auto& io) { io(result); }
};

struct MsgShareNotify : Message<MsgShareNotify, 3284> {
    enum class Kind : int32_t { None = 0, Hero, Card, Map, Tournament, CardEvolution };

    int32_t shareId = 0;
    Kind shareKind = Kind::None;
    int32_t subjectId = 0; ///< A definition, a map, or the place in the tournament.

    void fields(auto& io) { io(shareId, shareKind, subjectId); }
};

/// Reports a finished share. The server answers with the same message, whose value nobody reads.
struct MsgShareCheckReq : Message<MsgShareCheckReq, 3285> {
    int32_t shareId = 0;

    void fields(auto& io) { io(shareId); }
};

} // namespace qf
