/*
 * Turns messages into length-prefixed frames and cuts such frames back out of a byte stream. The
 * cutter only advances an offset as frames are taken, so the views it hands out stay valid; the
 * next append discards the consumed bytes.
 */
#include "net/Frame.h"

#include "base/Log.h"
#include "base/StreamReader.h"
#include "base/StreamWriter.h"

namespace qf {

std::optional<Bytes> encodeFrame(const IMsg& message) {
    constexpr size_t kUsualFrameSize = 128;
    StreamWriter writer(kUsualFrameSize);
    writer.write(uint16_t{}); // The length, once it is known.
    writer.write(message.getMsgId());
    if (!message.toStream(writer)) {
        logError("%s::toStream failed", message.getRtti()->getClsName());
        return std::nullopt;
    }
    if (writer.getLength() > Frame::kMaxSize) {
        logError("%s is too large for a frame, size=%zu", message.getRtti()->getClsName(), writer.getLength());
        return std::nullopt;
    }
    Bytes frame(writer.getBytes().begin(), writer.getBytes().end());
    const auto length = static_cast<uint16_t>(frame.size());
    // The total counts the header, so a body of 6 bytes gives 10. It is written in the machine's
    // own byte order.
    std::memcpy(frame.data(), &length, sizeof length);
    return frame;
}

void FrameCutter::append(ByteView bytes) {
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(m_consumed));
    m_consumed = 0;
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameCutter::next() {
    const ByteView rest = ByteView(m_buffer).subspan(m_consumed);
    StreamReader header(rest);
    uint16_t length = 0;
    MsgId id = 0;
    // With a length of 10 and only 7 bytes waiting, nothing is consumed and the call can be
    // repeated after the next append. A length of 0 would never advance, so a caller's loop would
    // not end.
    if (!header.read(length) || !header.read(id) || length < Frame::kHeaderSize || length > rest.size())
        return std::nullopt;
    m_consumed += length;
    return Frame{id, rest.first(length)};
}

bool FrameCutter::isBroken() const {
    uint16_t length = 0;
    // Fewer than two bytes cannot be read as a length and count as incomplete, not as broken.
    return StreamReader(ByteView(m_buffer).subspan(m_consumed)).read(length) && length < Frame::kHeaderSize;
}

void FrameCutter::clear() {
    m_buffer.clear();
    m_consumed = 0;
}

} // namespace qf
