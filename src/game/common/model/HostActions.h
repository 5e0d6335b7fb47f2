#pragma once

#include "net/local/ApplicationMessages.h"

#include <cstdint>
#include <string_view>

namespace qf {

/// Tells the host of something that the player did, which it may want to report. Any module may call it.
void tellHostOfAction(MsgLocAction::ACTION_TYPE type, int64_t value = 0, std::string_view text = {},
                      int64_t secondValue = 0);

} // namespace qf
