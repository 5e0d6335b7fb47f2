#pragma once

#include "protocol/messages/System.h"

namespace qf {

/// The common configuration that the client asks for at the start, for answers that must agree with it.
MsgQueryGlobalConfigResult globalConfig();

} // namespace qf
