#pragma once

#include "gui/actions/ActionEvent.h"

#include <functional>
#include <string_view>

namespace qf {

class IEventDispatcher;
class IWindow;
class RichLabel;

/// A server notice's run across its strip on a screen: the label, sized to its text, moves from the strip's right edge
/// until it has left on the left, as many times as the notice says, with a pause between two passes. The strip shows
/// only while the label moves.
struct NoticePasses {
    /// Pixels a second, and seconds between two passes.
    static constexpr float kSpeed = 100;
    static constexpr float kPause = 10;

    RichLabel* label = nullptr;
    IWindow* strip = nullptr;
    /// The passes run as the action of this id.
    ActionId actionId = 0;
    int repeats = 1;
    /// After the last pass, or when the passes are cut short.
    std::function<void()> onStop;

    /// Runs the passes of the text; what they call back on lives as long as `owner` does.
    void run(std::string_view text, IEventDispatcher* owner) const;
};

} // namespace qf
