#pragma once

#include <string>

namespace qf {

/// Fills DeviceFacts for this computer. The device id is random, and is kept in the data folder.
void setDesktopFacts(const std::string& dataFolder, const std::string& dumpFolder);

} // namespace qf
