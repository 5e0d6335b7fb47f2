#pragma once

#include "hosts/desktop/driver/Driver.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace qf {

/// Random play: it taps, drags, types and presses back on whatever a finger can reach, as a restless child would.
/// The same seed plays the same game against the same answers.
class Monkey {
public:
    // Of each step, what it does. What is left over is a tap.
    static constexpr double kBackChance = 0.06;
    static constexpr double kDragChance = 0.12;
    /// Only while an edit box has the input; a tap on an edit box is this much likelier than on anything else.
    static constexpr double kTypeChance = 0.5;
    static constexpr double kEditBoxWeight = 4;
    static constexpr double kWaitChance = 0.04;
    /// Where the game asks whether to go on (Driver::wayOn), a player mostly does: the rest of the time the step is
    /// as any other, and may leave the game.
    static constexpr double kGoOnChance = 0.9;

    static constexpr float kLongestDrag = 400;
    static constexpr float kLongestWaitSeconds = 4;
    /// Frames between two steps, at random up to this many: some taps come before an animation ends.
    static constexpr int kMostRestFrames = 20;
    static constexpr int kLongestTyping = 12;

    /// Tries to get home this many times, each a second apart, before it gives up.
    static constexpr int kHomeAttempts = 40;
    /// One attempt in so many taps a button of the top-most box, which may offer no other way out; a box that the back
    /// key brought up is answered at the next attempt.
    static constexpr int kTapBoxEvery = 3;
    /// Once the back key has left a screen where it is so many times in a row, those attempts tap the screen
    /// instead, as a player does where the game waits for a touch to go on.
    static constexpr int kBackPressesBeforeTapping = 2;
    /// The back key does not leave what the driver calls playing on, such as a battle: the way home waits for its end,
    /// up to so long, while no box shows over it.
    static constexpr float kLongestBattleSeconds = 300;

    /// Errors that the game logs as its honest reaction to a network that refuses, drops or cuts: they do not end
    /// a script that plays the monkey.
    static const std::vector<std::string_view>& toleratedErrors();

    Monkey(Driver& driver, uint32_t seed) : m_driver(driver), m_random(seed) {}

    /// Plays so many steps. It stops early when the game asks its host to end it. Returns the steps played.
    int play(int steps);
    /// Presses back and closes boxes until `isHome`; false, without an error, if that never comes. A battle that plays
    /// with no box over it is waited out first, its turns ended where it waits for the player. A screen that the back
    /// key does not leave is tapped. It is true, and does nothing, once the game has asked its host to end it, since
    /// only a restart brings it back.
    bool goHome(const std::function<bool()>& isHome);

private:
    void step();
    void tap(IWindow& window);
    void drag(IWindow& window);
    void typeSomething();
    /// One of the windows that would take a touch at their own centre, or null.
    IWindow* pickWindow();
    /// One of the buttons of the boxes that a finger would reach, else any of their windows; null with no box.
    IWindow* pickBoxButton();

    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    int upTo(int most) { return std::uniform_int_distribution(0, most)(m_random); }
    float between(float least, float most) { return std::uniform_real_distribution(least, most)(m_random); }

    Driver& m_driver;
    std::mt19937 m_random;
};

} // namespace qf
