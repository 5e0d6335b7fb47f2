#include "hosts/desktop/driver/Driver.h"

#include "base/Clock.h"
#include "base/Localization.h"
#include "base/Log.h"
#include "gui/controls/Button.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/style/StyleMgr.h"
#include "hosts/desktop/driver/Monkey.h"
#include "hosts/desktop/driver/WindowPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "platform/gl/Gl.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace qf {
namespace {

constexpr int kFingerId = 0;
/// Long enough for a scrolling container to forget the finger's speed.
constexpr float kRestSeconds = 0.25f;
/// Real time that each awaited frame leaves to the network and to other threads, unless a hook waits for them.
constexpr std::chrono::milliseconds kAwaitPause{2};

Engine& engine() {
    return *Engine::getInstance();
}

int framesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)));
}

void touch(void (Engine::*phase)(int, float, float), const Vector3& point) {
    const Vector3 pixel = CoordinateUtil::toDevicePos(point);
    (engine().*phase)(kFingerId, pixel.x, pixel.y);
}

Vector3 pointOf(IWindow& window, float across, float down) {
    return window.toScreen({window.getWidth() * across, window.getHeight() * down, 0}) +
           UiSystem::getInstance()->getOffsetPos();
}

IWindow* touchTarget(const Vector3& point) {
    const Vector3 pixel = CoordinateUtil::toDevicePos(point);
    UiSystem& ui = *UiSystem::getInstance();
    const bool onDevice =
        pixel.x >= 0 && pixel.y >= 0 && pixel.x < ui.getScreenSize().x && pixel.y < ui.getScreenSize().y;
    return onDevice ? ui.findTouchTarget(point) : nullptr;
}

/// Whether a finger on the window reaches the target because the touch passes through the window, as it does
/// through a button's face to the button that it lies on.
bool passesThroughTo(const IWindow& window, const IWindow* target) {
    if (!target || !target->isEnabled() || !target->contains(&window))
        return false;
    for (const IWindow* part = &window; part != target; part = part->getParent()) {
        if (part->hasWindowState(WINDOW_STATE_NO_TOUCH))
            return true;
    }
    return false;
}

/// The centre if a finger can reach it, or else a part that shows.
std::optional<Vector3> findReachablePoint(IWindow& window) {
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float down : kFractions) {
        for (const float across : kFractions) {
            const Vector3 point = pointOf(window, across, down);
            if (IWindow* target = touchTarget(point); window.contains(target) || passesThroughTo(window, target))
                return point;
        }
    }
    return std::nullopt;
}

/// Whether a touch on the target goes to the window: it is the window, or a part of it that is not a button of its
/// own.
bool isTouchOf(const IWindow& window, const IWindow* target) {
    return target == &window || (window.contains(target) && !dynamic_cast<const Button*>(target)) ||
           passesThroughTo(window, target);
}

/// The centre if a touch there goes to the window, or else such a point, as the free space of a panel between its
/// buttons; the centre where there is none.
Vector3 findPointOnItself(IWindow& window) {
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float down : kFractions) {
        for (const float across : kFractions) {
            if (const Vector3 point = pointOf(window, across, down); isTouchOf(window, touchTarget(point)))
                return point;
        }
    }
    return pointOf(window, 0.5f, 0.5f);
}

} // namespace

Driver::Driver(ManualClock& clock) : m_clock(clock) {
    Localization::getInstance()->getTranslator().setMissingKeyListener([this](std::string_view key) {
        if (!key.empty())
            m_missingKeys.emplace(key);
    });
}

Driver::~Driver() {
    Localization::getInstance()->getTranslator().setMissingKeyListener({});
}

bool Driver::tap(std::string_view path) {
    if (!press(path))
        return false;
    release();
    return true;
}

bool Driver::drag(std::string_view path, float dx, float dy) {
    if (!press(path))
        return false;
    moveBy(dx, dy, kDragSeconds);
    moveBy(0, 0, kRestSeconds);
    release();
    return true;
}

bool Driver::fling(std::string_view path, float dx, float dy, float seconds) {
    if (!press(path))
        return false;
    moveBy(dx, dy, seconds);
    release();
    return true;
}

void Driver::type(std::string_view text) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty()) {
        const size_t length = std::find_if_not(text.begin() + 1, text.end(), continues) - text.begin();
        if (text.front() == '\b')
            engine().deleteBackward();
        else
            engine().insertText(text.substr(0, length));
        text.remove_prefix(length);
        runFrame();
    }
}

void Driver::back() {
    engine().keyPressed(Key::Back);
    runFrame();
}

void Driver::wait(float seconds) {
    for (int count = framesIn(seconds); count > 0; --count)
        runFrame();
}

bool Driver::await(std::string_view path, float seconds) {
    return awaitThat(path, [&] { return find(path) && !isScreenComingIn(); }, seconds);
}

bool Driver::awaitGone(std::string_view path, float seconds) {
    return awaitThat("the end of " + std::string(path), [&] { return !find(path); }, seconds);
}

bool Driver::awaitThat(std::string_view description, const std::function<bool()>& holds, float seconds) {
    for (int framesLeft = framesIn(seconds); !holds(); --framesLeft) {
        if (framesLeft == 0) {
            logError("driver: waited %g seconds in vain for %.*s", seconds, QF_SV(description));
            return false;
        }
        if (!m_beforeFrame)
            std::this_thread::sleep_for(kAwaitPause);
        runFrame();
    }
    return true;
}

bool Driver::expect(std::string_view path, std::string_view text) {
    const IWindow* window = require(path);
    if (!window)
        return false;
    const std::string shown = readText(*window);
    if (shown.find(text) != shown.npos)
        return true;
    logError("driver: %.*s shows \"%s\", not \"%.*s\"", QF_SV(path), shown.c_str(), QF_SV(text));
    return false;
}

bool Driver::monkey(uint32_t seed, int steps) {
    Monkey monkey(*this, seed);
    const int played = monkey.play(steps);
    logInfo("monkey %u: played %d steps of %d", seed, played, steps);
    if (monkey.goHome([this] { return isHome(); }))
        return true;
    logError("monkey %u: cannot get home again; the screen shows\n%s", seed, tree().c_str());
    return false;
}

IWindow* Driver::find(std::string_view path) const {
    return findWindowByPath(path);
}

std::string Driver::text(std::string_view path) const {
    const IWindow* window = require(path);
    return window ? readText(*window) : std::string();
}

std::string Driver::tree() const {
    return describeWindows();
}

Image Driver::frame() {
    // A picture starts to load when it is first drawn.
    engine().draw();
    while (!engine().images().isIdle()) {
        engine().images().waitUntilIdle();
        engine().draw();
    }
    reportMissing();
    return Image::readFrame(engine().frameSize());
}

bool Driver::shot(const std::string& file) {
    std::error_code seenWhenSaving;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), seenWhenSaving);
    if (frame().savePng(file))
        return true;
    logError("driver: cannot write %s", file.c_str());
    return false;
}

bool Driver::press(std::string_view path) {
    IWindow* window = require(path);
    if (!window)
        return false;
    if (!window->isEnabled()) {
        logError("driver: %.*s is disabled", QF_SV(path));
        return false;
    }
    // As a player would, it waits until the screen that it sees arriving has come in.
    UiSystem& ui = *UiSystem::getInstance();
    for (int frame = 0; frame < kMostFramesComingIn && isScreenComingIn(); ++frame)
        runFrame();
    // A spinner that a screen puts up for its request as it enters stands over it until the answer comes; a player
    // waits for it to go. Another box stays, and the finger cannot reach the window.
    const auto isCovered = [&] {
        return ui.isModalWindowShowing() && !ui.getModalScreen()->contains(window) && !findReachablePoint(*window);
    };
    for (int frame = framesIn(kCoveredSeconds); frame > 0 && isCovered(); --frame) {
        if (!m_beforeFrame)
            std::this_thread::sleep_for(kAwaitPause);
        runFrame();
    }
    if (const std::optional<Vector3> point = findReachablePoint(*window)) {
        pressAt(*point);
        return true;
    }
    const IWindow* cover = touchTarget(pointOf(*window, 0.5f, 0.5f));
    logError("driver: a finger cannot reach %.*s; it would touch %s", QF_SV(path),
             cover ? CoordinateUtil::getWindowPath(cover).c_str() : "nothing");
    return false;
}

void Driver::pressAt(const Vector3& point) {
    m_finger = point;
    touch(&Engine::touchBegan, m_finger);
    runFrame();
}

void Driver::moveTo(const Vector3& point) {
    m_finger = point;
    touch(&Engine::touchMoved, m_finger);
    runFrame();
}

void Driver::moveBy(float dx, float dy, float seconds) {
    const Vector3 start = m_finger;
    const int steps = framesIn(seconds);
    for (int step = 1; step <= steps; ++step)
        moveTo(start + Vector3{dx, dy, 0} * (static_cast<float>(step) / static_cast<float>(steps)));
}

void Driver::release() {
    touch(&Engine::touchEnded, m_finger);
    runFrame();
}

void Driver::cancel() {
    touch(&Engine::touchCancelled, m_finger);
    runFrame();
}

void Driver::tapAt(const Vector3& point) {
    pressAt(point);
    release();
}

bool Driver::isScreenComingIn() {
    const UiSystem& ui = *UiSystem::getInstance();
    const Screen* screen = ui.getCurrentScreen();
    return ui.isScreenChanging() || (screen && screen->isEntering());
}

IWindow* Driver::targetAt(const Vector3& point) {
    return touchTarget(point);
}

Vector3 Driver::centreOf(IWindow& window) {
    return pointOf(window, 0.5f, 0.5f);
}

Vector3 Driver::pointOnItself(IWindow& window) {
    return findPointOnItself(window);
}

Vector3 Driver::pointIn(IWindow& window, float across, float down) {
    return pointOf(window, across, down);
}

void Driver::runFrame() {
    m_clock.advance(kFrameSeconds);
    if (m_beforeFrame)
        m_beforeFrame();
    engine().images().waitUntilIdle();
    engine().update(kFrameSeconds);
    if (m_present) {
        engine().draw();
        m_present();
    } else if (engine().layer() && !engine().isPaused()) {
        // Some animations advance only when drawn, but nobody looks: spare the software rasteriser its pixels.
        gl.Viewport(0, 0, 1, 1);
        engine().layer()->draw();
    }
    reportMissing();
}

void Driver::reportMissing() {
    for (const std::string& key : std::exchange(m_missingKeys, {}))
        report("translation", key);
    for (const std::string& path : engine().images().takeMissing())
        report("image", path);
    for (const std::string& id : StyleMgr::getInstance()->missing())
        report("style or picture", id);
    StyleMgr::getInstance()->clearMissing();
}

IWindow* Driver::require(std::string_view path) const {
    IWindow* window = find(path);
    if (!window)
        logError("driver: no visible window %.*s", QF_SV(path));
    return window;
}

void Driver::report(const char* kind, const std::string& name) {
    if (m_reported.insert(kind + name).second)
        logError("driver: missing %s \"%s\"", kind, name.c_str());
}

} // namespace qf
