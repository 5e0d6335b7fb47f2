#pragma once

namespace qf {

enum class LogLevel { Debug, Info, Error };

} // namespace qf
