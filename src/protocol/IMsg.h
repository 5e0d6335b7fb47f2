#pragma once

#include "base/Rtti.h"

#include <cstdint>

namespace qf {

class StreamReader;
class StreamWriter;

using MsgId = uint16_t;

/// A message to or from a server or the host. Concrete messages derive from Message.
class IMsg {
public:
    QF_RTTI_ROOT(IMsg);
    virtual ~IMsg() = default;

    virtual MsgId getMsgId() const = 0;

    /// False for a part of a list or a script that more parts follow: such an answer is whole at its last part.
    virtual bool completesAnswer() const { return true; }

    /// Reads the body. False means that the message must be dropped.
    virtual bool fromStream(StreamReader& reader) = 0;

    /// Writes the body. False means that it cannot be sent.
    virtual bool toStream(StreamWriter& writer) const = 0;

protected:
    IMsg() = default;
    IMsg(const IMsg&) = default;
    IMsg& operator=(const IMsg&) = default;
};

/// Stands for a frame whose id has no class.
class MsgUnknown final : public IMsg {
public:
    QF_RTTI(MsgUnknown, IMsg);
    explicit MsgUnknown(MsgId id) : m_id(id) {}

    MsgId getMsgId() const override { return m_id; }
    bool fromStream(StreamReader&) override { return true; }
    bool toStream(StreamWriter&) const override { return true; }

private:
    MsgId m_id;
};

} // namespace qf
