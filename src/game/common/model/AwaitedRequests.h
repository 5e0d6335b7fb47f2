#pragma once

#include "protocol/IMsg.h"

namespace qf {

/// A request whose answer the player has to wait for.
struct AwaitedRequest {
    static constexpr int32_t kNoTimeLimit = 0;

    MsgId request;
    MsgId answer;
    int32_t timeLimitSeconds;

    /// Null for a request that goes out unnoticed.
    static const AwaitedRequest* find(MsgId request);
};

} // namespace qf
