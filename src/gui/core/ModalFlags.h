#pragma once

#include <cstdint>

namespace qf {

/// How a modal window is shown.
enum ModalFlags : uint32_t {
    MODAL_PLAIN = 0,
    MODAL_DIM_BACKGROUND = 0x1, ///< Everything below the window is dimmed.
    MODAL_KEEP_POSITION = 0x2,  ///< The window is not centred.
    MODAL_HIDE_SCREEN = 0x4,    ///< The current screen is not drawn meanwhile.
};

} // namespace qf
