#pragma once

#include "protocol/IMsg.h"

#include <array>
#include <limits>

namespace qf {

/// A request whose answer the player has to wait for, up to a time limit. A server's answer that is later than that
/// is taken for lost on the way, and the connection is made again. The host's answers have none, but for the
/// purchase's.
struct AwaitedRequest {
    /// A battle's request is refused by its own message or by the common one.
    static constexpr size_t kMaxRefusals = 2;
    /// The time limit of an answer that is awaited for as long as it takes.
    static constexpr int32_t kNoTimeLimit = std::numeric_limits<int32_t>::max();

    MsgId request;
    MsgId answer;
    int32_t timeLimitSeconds;
    /// Messages that refuse the request in place of its answer, and so end the wait as well; 0 for none.
    std::array<MsgId, kMaxRefusals> refusals{};
    /// Its limit is noticed at the next message dispatched, with no timer of its own: it is asked for in the game,
    /// where the server's pongs come every few seconds.
    bool lapsesAtAMessage = false;
    /// An answer that comes in parts is awaited to its last part; any other part of an answer ends its wait.
    bool awaitsLastPart = false;

    /// Null for a request that goes out unnoticed.
    static const AwaitedRequest* find(MsgId request);
};

} // namespace qf
