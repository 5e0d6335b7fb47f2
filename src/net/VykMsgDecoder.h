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
};

/// Turns received bytes into messages. One thread at a time.
class VykMsgDecoder {
public:
    void append(ByteView bytes) { m_received.append(bytes); }

    /// The next message, or nothing until more bytes come. A frame whose body is rejected is logged and passed
    /// over; an id without a class gives a MsgUnknown.
    std::optional<DecodedMsg> decodeMsg();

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
    /// The parts have outgrown a frame; the rest of them is dropped.
    bool m_overflowed = false;
};

} // namespace qf
