#pragma once

#include "base/math/Vector3.h"
#include "platform/engine/Image.h"

#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace qf {

class IWindow;
class ManualClock;

/// Plays whatever the engine runs as a player would, through real touch dispatch and on a manual clock.
/// Paths are those of WindowPath.h; points and distances are in design units.
///
/// A verb that fails logs an error and returns false. So a test needs no check of its own: the logged error fails it.
/// A style, picture or translation that was asked for and is missing is logged in the same way, at the next frame.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr float kAwaitSeconds = 20;
    static constexpr float kDragSeconds = 0.3f;
    /// Longer than a screen takes to come in.
    static constexpr int kMostFramesComingIn = 40;
    /// How long a player waits out a box that stands over what they aim at, such as the spinner of an awaited answer.
    static constexpr float kCoveredSeconds = 2;

    /// Make it before the application starts, so that it hears of everything that is missing.
    explicit Driver(ManualClock& clock);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Fails for a window that is missing, disabled, covered or off the screen.
    bool tap(std::string_view path);
    /// Moves evenly, then rests before letting go, so that nothing is flung.
    bool drag(std::string_view path, float dx, float dy);
    /// Lets go while still moving.
    bool fling(std::string_view path, float dx, float dy, float seconds = 0.1f);
    /// One character at a time; "\b" is the backspace key and "\n" the return key.
    void type(std::string_view text);
    void back();

    void wait(float seconds);
    /// Runs frames until the window is visible and no change of screens is under way.
    bool await(std::string_view path, float seconds = kAwaitSeconds);
    bool awaitGone(std::string_view path, float seconds = kAwaitSeconds);
    bool awaitThat(std::string_view description, const std::function<bool()>& holds, float seconds = kAwaitSeconds);
    /// Fails unless the window's text contains `text`.
    bool expect(std::string_view path, std::string_view text);
    /// Random play for so many steps (Monkey.h), then the way home if `setHome` gave one. Fails if home cannot be
    /// reached again; once the game has asked its host for a restart, it stops and succeeds.
    bool monkey(uint32_t seed, int steps);

    /// Null, without an error, when no such window is visible.
    IWindow* find(std::string_view path) const;
    std::string text(std::string_view path) const;
    std::string tree() const;
    /// Draws the present state, with all its pictures loaded. No time passes.
    Image frame();
    /// Saves that frame as a PNG file, making its folder if need be.
    bool shot(const std::string& file);

    // The finger itself, for gestures that have no verb. Each runs one frame.

    /// Puts the finger down on the window, failing as `tap` does.
    bool press(std::string_view path);
    void pressAt(const Vector3& point);
    void moveTo(const Vector3& point);
    void moveBy(float dx, float dy, float seconds = kFrameSeconds);
    void release();
    void cancel();
    void tapAt(const Vector3& point);
    const Vector3& finger() const { return m_finger; }
    /// The window that a touch at the point would reach, or null.
    static IWindow* targetAt(const Vector3& point);
    /// Whether screens are still changing, or the new one's listeners have not heard of its entry yet: a player
    /// waits for that before touching it, as what they do then may take a touch away.
    static bool isScreenComingIn();
    /// The middle of the window, as a point for the finger.
    static Vector3 centreOf(IWindow& window);
    /// A point where a touch reaches the window itself and not one of its children that takes touches, or else its
    /// middle.
    static Vector3 pointOnItself(IWindow& window);
    /// A point of the window, `across` and `down` counted in shares of its width and height from its top left.
    static Vector3 pointIn(IWindow& window, float across, float down);

    void runFrame();
    /// Logs what is missing now rather than at the next frame.
    void reportMissing();
    /// For what must keep step with the frames, such as the sandbox server.
    void setBeforeFrame(std::function<void()> hook) { m_beforeFrame = std::move(hook); }
    /// Has every frame drawn in full and then handed to `present`, for somebody who is watching.
    void setPresenter(std::function<void()> present) { m_present = std::move(present); }
    /// Where a player can always come back to, such as the lobby.
    void setHome(std::function<bool()> isHome) { m_isHome = std::move(isHome); }
    /// Whether the player is there; always true without a home.
    bool isHome() const { return !m_isHome || m_isHome(); }
    /// What plays on out of reach of the back key until it ends by itself, such as a battle.
    void setPlayingOn(std::function<bool()> isPlayingOn) { m_isPlayingOn = std::move(isPlayingOn); }
    bool isPlayingOn() const { return m_isPlayingOn && m_isPlayingOn(); }
    /// The button that goes on with the game where it asks whether to, such as after a broken connection; null while
    /// none shows.
    void setWayOn(std::function<IWindow*()> wayOn) { m_wayOn = std::move(wayOn); }
    IWindow* wayOn() const { return m_wayOn ? m_wayOn() : nullptr; }
    /// The button that leads out of a place which the back key does not leave, for the way home only, so that random
    /// play still plays there; null where there is none.
    void setWayHome(std::function<IWindow*()> wayHome) { m_wayHome = std::move(wayHome); }
    IWindow* wayHome() const { return m_wayHome ? m_wayHome() : nullptr; }

private:
    IWindow* require(std::string_view path) const;
    void report(const char* kind, const std::string& name);

    ManualClock& m_clock;
    Vector3 m_finger;
    std::function<void()> m_beforeFrame;
    std::function<void()> m_present;
    std::function<bool()> m_isHome;
    std::function<bool()> m_isPlayingOn;
    std::function<IWindow*()> m_wayOn;
    std::function<IWindow*()> m_wayHome;
    std::set<std::string> m_missingKeys;
    std::set<std::string> m_reported;
};

} // namespace qf
