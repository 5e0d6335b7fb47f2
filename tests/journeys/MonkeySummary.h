#pragma once

#include <set>
#include <string>

namespace qf {

/// What a game of random play reached, for the summary at its end.
namespace monkey {

/// The screens and boxes that random play has shown, by their class names.
class Reached {
public:
    /// Counts the current screen and every box that shows over it.
    void look();

    /// The screens and boxes that showed, by their class names.
    std::string shown() const;

    /// Those of the game's screens and boxes that never showed.
    std::string never() const;

private:
    std::set<std::string> m_names;
};

} // namespace monkey
} // namespace qf
