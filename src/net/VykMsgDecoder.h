#pragma once

#include "net/Frame.h"

#include <memory>
#include <string>

namespace qf {

struct MsgBigMsg;

struct DecodedMsg {
    std::unique_ptr<IMsg> message;
    /// The MD5 of its whole frame, in lower-case hexadecimal.
    std::string digest;
    /// The body was refused, and `message` is a MsgUnknown that stands for it. The server counts it as sent all the
    /// same, so the count of what has come in, which a reconnect tells, must take it.
    bool rejected = false;
};

/// Turns received bytes into messages. One thread at a time.
class VykMsgDecoder {
public:
    void append(ByteView bytes) { m_received.append(bytes); }

    enum class Rejected { Skipped, Yielded };

    /// The next message, or nothing until more bytes come. A frame whose body is rejected is logged, and passed
    /// over unless the caller asks for it; an id without a class gives a MsgUnknown.
    std::optional<DecodedMsg> decodeMsg(Rejected rejected = Rejected::Skipped);

    /// The step that messages from the server take next: it swallows the parts of a large message, and answers
    /// the last one with the whole. Other messages pass.
    std::optional<DecodedMsg> translateMsg(DecodedMsg decoded);

    /// Whether the stream has lost its framing for good.
    bool isBroken() const { return m_received.isBroken(); }
    void clear();

private:
    std::optional<DecodedMsg> join(const MsgBigMsg& part);
    void dropParts();

    FrameCutter m_received;
    FrameCutter m_parts;
};

} // namespace qf
