#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace qf {

/// The errors that every launch logs by design rather than as a fault: start-up builds the screens through every id,
/// and names each launch screen that the edition goes without. Header-only, so that a program that links only what
/// the game links can tell them apart too.
inline constexpr std::array<std::string_view, 4> kLaunchErrors{
    "initialize screen error 54, caster failed",
    "initialize screen error 55, caster failed",
    "initialize screen error 56, caster failed",
    "initialize screen error 57, caster failed",
};

/// Whether a logged line holds one of the errors above.
inline bool isLaunchError(std::string_view line) {
    return std::ranges::any_of(kLaunchErrors, [line](std::string_view error) { return line.find(error) != line.npos; });
}

} // namespace qf
