#pragma once

#include <string>

namespace qf {

/// The development aids that a line typed into the chat can switch, in builds that are not for production: a word
/// that begins with "@", or "skip_loading". True if the line was one of them, which is then not sent.
bool runChatCommand(const std::string& markup, int32_t channel, const std::string& target);

} // namespace qf
