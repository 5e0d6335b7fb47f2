#pragma once

#include <cstdint>

namespace qf {

/// The bits of a window's state word. Layouts store the word as a number, in "window_state".
enum WindowState : uint32_t {
    WINDOW_STATE_TOUCHED = 0x1, ///< A finger is on the window, which is drawn pressed.
    WINDOW_STATE_VISIBLE = 0x2,
    WINDOW_STATE_ENABLED = 0x4,   ///< Without it the window is drawn gray and swallows the touches that fall on it.
    WINDOW_STATE_NO_TOUCH = 0x8,  ///< Touches pass through the window and its subtree.
    WINDOW_STATE_KEEP_XML = 0x10, ///< The layout reader calls fetchXmlData. Cloning does not need it.
    WINDOW_STATE_GRAYED = 0x20,   ///< Drawn as if disabled.
    WINDOW_STATE_FOCUSED = 0x40,  ///< Receives typed text.
    WINDOW_STATE_TRANSFORM_DIRTY = 0x80,
    WINDOW_STATE_AUTO_SIZE = 0x100,          ///< The size follows getBestSize.
    WINDOW_STATE_DEBUG_INFO = 0x200,         ///< The border and the anchor point are marked.
    WINDOW_STATE_INHERIT_DRAW_STATE = 0x400, ///< Drawn pressed when the parent is.
    WINDOW_STATE_DEPTH_TEST = 0x800,
    WINDOW_STATE_SCALED_ANCHOR = 0x1000, ///< Scaling leaves the top-left corner on the position.
    WINDOW_STATE_VERTEX_DIRTY = 0x2000,
    WINDOW_STATE_NO_CLIP = 0x4000, ///< The subtree ignores the clip rectangles of its ancestors.
    WINDOW_STATE_NO_DEPTH_TEST = 0x8000,
    WINDOW_STATE_DRAW_LAST = 0x10000,   ///< The window itself is drawn after the rest of its tree.
    WINDOW_STATE_NOT_DRAWN = 0x20000,   ///< The subtree is not drawn, but can be touched.
    WINDOW_STATE_CULL = 0x40000,        ///< Back faces are not drawn.
    WINDOW_STATE_IN_TEMPLATE = 0x80000, ///< The layout reader is applying a template to the window.
};

/// The state of a new window: 8326 in a layout.
inline constexpr uint32_t kDefaultWindowState =
    WINDOW_STATE_VISIBLE | WINDOW_STATE_ENABLED | WINDOW_STATE_TRANSFORM_DIRTY | WINDOW_STATE_VERTEX_DIRTY;

/// Sets or clears bits of a state word, and tells whether that changed it.
constexpr bool setBits(uint32_t& word, uint32_t bits, bool on) {
    const uint32_t before = word;
    word = on ? word | bits : word & ~bits;
    return word != before;
}

} // namespace qf
