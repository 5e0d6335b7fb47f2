#pragma once

#include "protocol/IMsg.h"

namespace qf {

/// A request whose answer the player has to wait for, up to a time limit. A server's answer that is later than that
/// is taken for lost on the way, and the connection is made again; a host's is given up.
struct AwaitedRequest {
    MsgId request;
    MsgId answer;
    int32_t timeLimitSeconds;

    /// Null for a request that goes out unnoticed.
    static const AwaitedRequest* find(MsgId request);
};

} // namespace qf
