#pragma once

#include <string_view>

namespace qf {

/// The catalog key of what is wrong with a name for the player; empty if it may be sent. Lengths count bytes.
std::string_view findNameFault(std::string_view name);

} // namespace qf
