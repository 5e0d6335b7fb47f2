#pragma once

#include "base/StringBuilder.h"
#include "base/events/Hook.h"

#include <string>
#include <string_view>

namespace qf {

/// Tells the guide that the player has reached a moment at which a lesson may begin ("map_enter_#0_#1"). The guide
/// stands above every screen that calls it, and connects the hook at start-up; until then no lesson starts.
struct Tutorials {
    Hook<void(std::string_view name)> trigger{"Tutorials.trigger"};

    static Tutorials& hooks();
};

inline void triggerTutorial(std::string_view name) {
    Tutorials::hooks().trigger(name);
}

/// The name made from a pattern such as "map_enter_#0_#1".
template <class... Values>
void triggerTutorial(std::string_view pattern, const Values&... values) {
    triggerTutorial(std::string_view(formatText(pattern, values...)));
}

} // namespace qf
