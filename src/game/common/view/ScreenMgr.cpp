/*
 * Owns the screens by id and keeps a stack of ids whose last one is the current screen. Navigation
 * changes the stack first, then tells the UI system which screen to show, and finally settles the
 * watches waiting for a screen to leave. Startup screens are added and initialized in one go, the
 * others are added first and initialized one by one.
 */
#include "game/common/view/ScreenMgr.h"

#include "base/Log.h"
#include "game/common/view/FPSLabel.h"
#include "game/common/view/ForegroundWindow.h"
#include "game/common/view/VykScreen.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

// Pushing and going back share the entrance animation; only the exit differs.
constexpr std::string_view kEnter = "animation_lobby_danru";
constexpr std::string_view kExitForward = "animation_lobby_danchu";
constexpr std::string_view kExitBack = "animation_lobby_danchu2";

UiSystem& ui() {
    return *UiSystem::getInstance();
}

int numberOf(ScreenId id) {
    return static_cast<int>(id);
}

} // namespace

ScreenMgr::ScreenMgr() = default;
ScreenMgr::~ScreenMgr() = default;

ScreenMgr* ScreenMgr::getInstance() {
    // Never deleted, so the manager's destructor does not run at program exit, and terminate has
    // to do the teardown.
    static auto* const instance = new ScreenMgr;
    return instance;
}

bool ScreenMgr::initLoadingScreen(std::span<const ScreenFactory> screens) {
    m_foreground = createFromLayout<ForegroundWindow>("ui/huds/screen_bg.ui");
    ui().setForegroundWindow(m_foreground.get());

    // Stops at the first failure: later factories are not called, while screens added earlier
    // stay.
    return std::ranges::all_of(screens, [this](ScreenFactory make) {
        std::unique_ptr<VykScreen> screen = make();
        // The reference stays good after the move, since the map then owns the same object. After
        // a refused add the screen is gone, so nothing may touch it.
        VykScreen& added = *screen;
        const ScreenId id = added.getScreenId();
        if (!addScreen(std::move(screen)))
            return false;
        if (added.initialize())
            return true;
        // Taken out again: a step that would show it finds no screen and ends, instead of waiting on one that
        // cannot finish.
        added.terminate();
        m_screens.erase(id);
        return false;
    });
}

bool ScreenMgr::initialize(std::span<const ScreenFactory> screens) {
    return std::ranges::all_of(screens, [this](ScreenFactory make) { return addScreen(make()); });
}

bool ScreenMgr::initializeScreen(ScreenId id) {
    VykScreen* screen = getScreenById(id);
    if (!screen) {
        logError("initialize screen error %d, caster failed", numberOf(id));
        return false;
    }
    // A startup screen is reported as ready without a second initialization.
    if (isStartupScreen(id) || screen->initialize())
        return true;
    logError("initialize screen error %d, initialize failed", numberOf(id));
    return false;
}

void ScreenMgr::terminate() {
    // The UI lets go of the window before it is destroyed.
    ui().setForegroundWindow(nullptr);
    m_foreground.reset();
    // Taken out first, so that what runs as they go finds no screen, nor one already terminated.
    auto screens = std::exchange(m_screens, {});
    m_stack.clear();
    // Pending watches are dropped without being called.
    m_leavingWatches.clear();
    for (auto& [id, screen] : screens) {
        screen->terminate();
        screen.reset();
    }
}

bool ScreenMgr::reset(ScreenId id) {
    m_stack.clear();
    // Every screen is reset, not just those on the stack.
    for (const auto& [each, screen] : m_screens)
        screen->reset();

    if (id == ScreenId::None) {
        ui().setCurrentScreen(nullptr);
    } else {
        m_stack.push_back(id);
        ui().setCurrentScreen(getScreenById(id), kEnter, kExitForward);
    }
    showForeground(true);
    // Runs once the new stack is complete, so a watch on the screen just reset to does not see it
    // as gone.
    settleLeaving();
    return true;
}

bool ScreenMgr::addScreen(std::unique_ptr<VykScreen> screen) {
    const ScreenId id = screen->getScreenId();
    // On a duplicate id the existing screen stays, and the new one is destroyed on return.
    if (m_screens.try_emplace(id, std::move(screen)).second)
        return true;
    logError("duplicate screen added screen id = %d", numberOf(id));
    return false;
}

VykScreen* ScreenMgr::getScreenById(ScreenId id) const {
    const auto found = m_screens.find(id);
    return found != m_screens.end() ? found->second.get() : nullptr;
}

std::vector<ScreenId> ScreenMgr::getScreenIds() const {
    std::vector<ScreenId> ids;
    for (const auto& [id, screen] : m_screens)
        ids.push_back(id);
    return ids;
}

void ScreenMgr::pushScreen(ScreenId id, bool animate, const DynamicAttribute& arguments) {
    // Only the current id is refused. An id deeper down may be pushed again: A, B and then A gives
    // a stack of three.
    if (id == getCurScreenId())
        return;
    // An id without a screen is still recorded, and the UI is given no screen for it.
    VykScreen* screen = getScreenById(id);
    m_stack.push_back(id);
    ui().setCurrentScreen(screen, animate ? kEnter : "", animate ? kExitForward : "", arguments);
    logDebug("push screen %d", numberOf(id));
    settleLeaving();
}

bool ScreenMgr::popScreen() {
    // The last screen cannot be popped, so going back never empties the stack.
    if (m_stack.size() <= 1)
        return false;
    m_stack.pop_back();
    goBackToTop();
    logDebug("pop screen %d", numberOf(getCurScreenId()));
    settleLeaving();
    return true;
}

bool ScreenMgr::popToScreen(ScreenId id) {
    // The bottom entry stays even if the id is not found: from 1, 2, 3, popping to 9 leaves 1,
    // shows it and returns false.
    while (m_stack.size() > 1 && m_stack.back() != id)
        m_stack.pop_back();
    goBackToTop();
    settleLeaving();
    return !m_stack.empty() && m_stack.back() == id;
}

bool ScreenMgr::eraseScreen(ScreenId id) {
    // Removing the current screen is a pop, with its animation, and fails if it is the only one.
    // Any other id loses all its entries without a change on screen, and the result is true even
    // if it had none.
    if (id == getCurScreenId())
        return popScreen();
    std::erase(m_stack, id);
    settleLeaving();
    return true;
}

Guard ScreenMgr::watchLeaving(ScreenId id, Callback<> onLeft) {
    return addLeavingWatch(id, false, std::move(onLeft));
}

Guard ScreenMgr::watchLeavingTop(ScreenId id, Callback<> onLeft) {
    return addLeavingWatch(id, true, std::move(onLeft));
}

Guard ScreenMgr::addLeavingWatch(ScreenId id, bool untilCovered, Callback<> onLeft) {
    LeavingWatch watch{
        .key = ++m_lastWatchKey, .screen = id, .untilCovered = untilCovered, .onLeft = std::move(onLeft)};
    // If the condition already holds, the callback runs at once and the empty guard has nothing to
    // undo.
    if (watch.hasLeft(*this)) {
        watch.onLeft();
        return {};
    }
    const uint32_t key = watch.key;
    m_leavingWatches.push_back(std::move(watch));
    // The guard finds its watch by key because positions shift as others are erased. Once the
    // watch has been settled, the key matches nothing and the guard has no effect.
    return Guard(
        [this, key] { std::erase_if(m_leavingWatches, [key](const auto& watch) { return watch.key == key; }); });
}

void ScreenMgr::settleLeaving() {
    // Taken out before any is called: what they run (a box closing, another opening) may watch or let go anew.
    std::vector<LeavingWatch> left;
    std::erase_if(m_leavingWatches, [&](LeavingWatch& watch) {
        if (!watch.hasLeft(*this))
            return false;
        left.push_back(std::move(watch));
        return true;
    });
    for (const LeavingWatch& watch : left)
        watch.onLeft();
}

void ScreenMgr::showFrameRate(bool show) {
    constexpr const char* kId = "fps_label";
    if (!m_foreground)
        return;
    // The label is created on the first request to show it and afterwards only shown or hidden;
    // hiding it before that does nothing.
    IWindow* label = m_foreground->find(kId);
    if (show && !label)
        m_foreground->createChild<FPSLabel>()->setId(kId);
    else if (label)
        label->setVisible(show);
}

void ScreenMgr::showForeground(bool show) {
    if (m_foreground)
        m_foreground->show(show);
}

void ScreenMgr::goBackToTop() {
    // If the top id has no screen, the UI keeps the one it has, whereas pushScreen passes it null.
    if (VykScreen* screen = getScreenById(getCurScreenId()))
        ui().setCurrentScreen(screen, kEnter, kExitBack);
}

} // namespace qf
