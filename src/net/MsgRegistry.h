#pragma once

#include "protocol/Message.h"

#include <unordered_map>

namespace qf {

/// Turns an id into a new message: of the game protocol, of the transport, or a local one. Any thread may read
/// it without a lock, so nothing may be added once a connection or a loader is at work.
class MsgRegistry {
public:
    using Creator = std::unique_ptr<IMsg> (*)();

    static MsgRegistry* getInstance();

    /// An id that already has a creator keeps it.
    bool addMsgFuncCreator(MsgId id, Creator creator);
    Creator findMsgFuncCreator(MsgId id) const;
    /// Null for an id without a creator.
    std::unique_ptr<IMsg> createMessage(MsgId id) const;

private:
    MsgRegistry();

    std::unordered_map<MsgId, Creator> m_creators;
};

} // namespace qf
