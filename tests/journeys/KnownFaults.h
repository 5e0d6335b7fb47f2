#pragma once

#include <string>
#include <vector>

namespace qf::layout_checks {

/// The faults that the checks find and that are not mended yet, taken out of what they found. Each known fault is
/// named in KnownFaults.cpp by the window at fault and what it shows; mend the fault, then take its line out.
std::vector<std::string> withoutKnownFaults(std::vector<std::string> found);

} // namespace qf::layout_checks
