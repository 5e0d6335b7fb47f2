#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// What the guild's windows tell the player of the server's answers, wherever the request came from.
namespace LegionNotices {

/// The answer to an application: a notice, or for code 1 (already in a guild) the guild's own screen.
void showApplicationResult(int32_t result);
/// Leaves the search and the portal for the guild's own screen, and asks for the guild war's cards.
void enterOwnGuild();
/// The name of a duty; empty for none that the guild knows.
std::string dutyText(int32_t duty);

} // namespace LegionNotices
} // namespace qf
