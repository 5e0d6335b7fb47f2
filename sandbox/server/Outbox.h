#pragma once

#include "base/StringUtil.h"
#include "protocol/IMsg.h"

#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace qf {

/// What the game server has sent the player since they logged in, counted as the client counts what it receives, so
/// that after a reconnect the server can send again what the client has missed.
class Outbox {
public:
    /// A client that has missed more than this logs in anew.
    static constexpr size_t kKept = 512;

    /// Whether the client counts the message.
    static bool counts(MsgId id);

    struct Sent {
        MsgId id = 0;
        Bytes frame;
        std::string digest;
    };

    /// At a login: the client counts from here.
    void clear();
    void note(MsgId id, ByteView frame);

    /// How many have been noted since the login.
    size_t sentCount() const { return m_forgotten + m_sent.size(); }

    /// The frames after the first `received`, oldest first. They are forgotten here, to be noted again as they are
    /// sent again. If the `received`th is not the one that the client names, this logs an error and is empty. Those
    /// after the first `sentBefore` went out after the client had asked, and so have reached it: they stay.
    std::vector<Sent> takeMissed(int32_t received, std::string_view lastDigest,
                                 size_t sentBefore = std::numeric_limits<size_t>::max());

private:
    std::deque<Sent> m_sent;
    /// How many were forgotten at the front.
    size_t m_forgotten = 0;
};

} // namespace qf
