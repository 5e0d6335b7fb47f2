#pragma once

// Chat lines and reports, and the notices that the server has the client show.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes chatMessages();

/// A line, as the player sends it and as the server delivers it.
struct MsgChatInfo : Message<MsgChatInfo, 2220> {
    int32_t channel = 0;
    std::string senderName;
    std::string targetName; ///< Only on the private channel.
    std::string text;
    int64_t senderId = 0; ///< The client sends 0.
    int32_t language = 0;

    void fields(auto& io) { io(channel, senderName, targetName, text, senderId, language); }
};

struct MsgChatInfoFailRes : Message<MsgChatInfoFailRes, 2221> {
    enum class Reason : int32_t { Offline = 1, NoRights = 2, NotEnoughCash = 3 };

    Reason reason{};
    int32_t channel = 0;
    std::array<std::string, 3> unused1;
    int64_t unused2 = 0;

    void fields(auto& io) { io(reason, channel, unused1, unused2); }
};

struct MsgReportChatInfo : Message<MsgReportChatInfo, 2222> {
    int64_t unused = 0;
    int64_t time = 0; ///< When the reported line came.
    int64_t senderId = 0;
    std::string senderName;
    std::string text;

    void fields(auto& io) { io(unused, time, senderId, senderName, text); }
};

struct MsgReportChatInfoRes : Message<MsgReportChatInfoRes, 2223> {
    int64_t unused1 = 0;
    int32_t reportCount = 0; ///< Today's.
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, reportCount, unused2); }
};

struct MsgVipNotify : Message<MsgVipNotify, 2240> {
    enum class Kind : int32_t { Gained = 1, Expired = 2, Bought = 3 };

    Kind kind{};
    std::string playerName; ///< Who gained it.
    std::array<int64_t, 2> unused{};
    int32_t boughtSeconds = 0;

    void fields(auto& io) { io(kind, playerName, unused, boughtSeconds); }
};

struct MsgUINotify : Message<MsgUINotify, 2500> {
    int32_t displayMode = 0;
    int32_t noticeType = 0;
    std::vector<std::string> params;

    void fields(auto& io) { io(displayMode, noticeType, wire::list<int32_t>(params)); }
};

/// A line that scrolls across the lobby. The client also builds these for itself.
struct MsgMarqueeNotify : Message<MsgMarqueeNotify, 3185> {
    enum class TextMode : int32_t { Key = 0, Literal = 1 };

    int32_t kind = 0; ///< Decides which queues take it.
    int32_t repeatCount = 0;
    std::string text;
    std::vector<std::string> params;
    TextMode textMode = TextMode::Key;

    /// A text whose length the body cannot hold stays as it was, and reading goes on after its length.
    void fields(auto& io) {
        io(kind, repeatCount, wire::looseText(text),
           wire::shortList(params, [](auto& io, std::string& param) { io(wire::looseText(param)); }), textMode);
    }
};

} // namespace qf
