#pragma once

#include "base/StringUtil.h"
#include "protocol/IMsg.h"

#include <optional>

namespace qf {

/// One message on a byte stream: `u16` total length, `u16` id, body. It views bytes that others own.
struct Frame {
    static constexpr size_t kHeaderSize = 4;
    static constexpr size_t kMaxSize = UINT16_MAX;

    MsgId id = 0;
    /// The header and the body.
    ByteView bytes;

    ByteView getBody() const { return bytes.subspan(kHeaderSize); }
};

/// The message's frame. Nothing, and a logged error, if its body cannot be written or is too long for one.
std::optional<Bytes> encodeFrame(const IMsg& message);

/// Cuts frames out of bytes that arrive in pieces of any size.
class FrameCutter {
public:
    void append(ByteView bytes);
    /// The next complete frame. It is valid until the next `append` or `clear`.
    std::optional<Frame> next();
    /// Whether the next frame claims to be shorter than a header. Nothing behind it can be found then.
    bool isBroken() const;

    /// The bytes that have not been cut yet.
    size_t size() const { return m_buffer.size() - m_consumed; }
    void clear();

private:
    Bytes m_buffer;
    size_t m_consumed = 0;
};

} // namespace qf
