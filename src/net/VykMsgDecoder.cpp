#include "net/VykMsgDecoder.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/StreamReader.h"
#include "net/MsgRegistry.h"
#include "net/TransportMessages.h"

#include <algorithm>

namespace qf {
namespace {

DecodedMsg decodeFrame(const Frame& frame) {
    const int size = static_cast<int>(frame.bytes.size());
    StreamReader reader(frame.bytes);
    reader.skip(Frame::kHeaderSize);

    std::unique_ptr<IMsg> message = MsgRegistry::getInstance()->createMessage(frame.id);
    if (!message) {
        logError("unknown message msgId=%d, size=%d", frame.id, size);
        message = std::make_unique<MsgUnknown>(frame.id);
    } else if (message->fromStream(reader)) {
        logDebug("receive message: type=%s, size=%d", message->getRtti()->getClsName(), size);
    } else {
        logError("parse message failed, type=%s, id=%d", message->getRtti()->getClsName(), frame.id);
        return {std::make_unique<MsgUnknown>(frame.id), md5(asText(frame.bytes)), true};
    }

    if (reader.getSize() > 0) {
        logError("error decode message: type=%s, read size=%d, receive size=%d", message->getRtti()->getClsName(),
                 static_cast<int>(reader.getPosition()), size);
    }
    return DecodedMsg{std::move(message), md5(asText(frame.bytes))};
}

} // namespace

std::optional<DecodedMsg> VykMsgDecoder::decodeMsg(Rejected rejected) {
    while (const std::optional<Frame> frame = m_received.next()) {
        if (DecodedMsg decoded = decodeFrame(*frame); !decoded.rejected || rejected == Rejected::Yielded)
            return decoded;
    }
    return std::nullopt;
}

std::optional<DecodedMsg> VykMsgDecoder::translateMsg(DecodedMsg decoded) {
    // A refused frame is no message, so it interrupts no large one. A part that cannot be read is not even counted:
    // the whole that it belonged to is, once it ends.
    if (decoded.rejected)
        return decoded.message->getMsgId() == MsgBigMsg::ID ? std::nullopt : std::optional(std::move(decoded));
    if (const auto* part = dynamic_cast<const MsgBigMsg*>(decoded.message.get()))
        return join(*part);
    if (m_parts.size() > 0)
        logError("translate big message failed, id=%d", decoded.message->getMsgId());
    dropParts();
    return decoded;
}

std::optional<DecodedMsg> VykMsgDecoder::join(const MsgBigMsg& part) {
    if (part.part > MsgBigMsg::Part::Last)
        return std::nullopt;
    if (part.part == MsgBigMsg::Part::First)
        dropParts();

    // The whole is read as one frame, which its first 65,535 bytes hold at most: what lies beyond would be dropped
    // with the rest behind that frame, so it is not kept, and parts without end take no more memory.
    const size_t room = Frame::kMaxSize - std::min(m_parts.size(), Frame::kMaxSize);
    m_parts.append(ByteView(part.data).first(std::min(room, part.data.size())));
    if (part.part != MsgBigMsg::Part::Last)
        return std::nullopt;

    const std::optional<Frame> frame = m_parts.next();
    std::optional<DecodedMsg> joined;
    if (frame)
        joined = decodeFrame(*frame);
    dropParts();
    return joined;
}

void VykMsgDecoder::dropParts() {
    m_parts.clear();
}

void VykMsgDecoder::clear() {
    m_received.clear();
    dropParts();
}

} // namespace qf
