#pragma once

namespace qf {

enum class KEY_CODE { Back = 1, Menu = 2 };

} // namespace qf
