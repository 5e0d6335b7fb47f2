#pragma once

#include "hosts/desktop/driver/Driver.h"

namespace qf {

/// Plays the driver's verbs, one a line (see docs/driver.md). It stops, names the line and returns false as soon as
/// a verb fails or anything logs an error.
bool playScript(Driver& driver, const std::string& script, const std::string& name = "script");
bool playScriptFile(Driver& driver, const std::string& path);

} // namespace qf
