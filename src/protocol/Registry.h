#pragma once

#include "protocol/Message.h"

namespace qf {

/// Every message of the game protocol, in the order of the ids.
MessageTypes protocolMessages();

/// A new message of the class that the id stands for, or null.
std::unique_ptr<IMsg> createProtocolMessage(MsgId id);

} // namespace qf
