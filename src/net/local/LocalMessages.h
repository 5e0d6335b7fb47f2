#pragma once

#include "protocol/Message.h"

namespace qf {

/// The local messages that may arrive: from the host, or from the loaders' worker threads.
MessageTypes localMessages();

/// The local messages that have no creator, because they only ever go to the host.
MessageTypes outboundOnlyLocalMessages();

} // namespace qf
