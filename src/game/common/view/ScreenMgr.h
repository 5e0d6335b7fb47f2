#pragma once

#include "base/events/Callback.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "gui/core/DynamicAttribute.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>

namespace qf {

class ForegroundWindow;
class VykScreen;

using ScreenFactory = std::unique_ptr<VykScreen> (*)();

template <class T>
std::unique_ptr<VykScreen> makeScreen() {
    return std::make_unique<T>();
}

/// Owns every screen, and keeps the stack of those that the player has gone through.
/// Going to an id that has no screen records it on the stack, and no screen is shown for it.
class ScreenMgr {
public:
    /// Never destroyed.
    static ScreenMgr* getInstance();

    /// Builds the foreground, and makes and initialises the screens that start-up shows.
    bool initLoadingScreen(std::span<const ScreenFactory> screens);
    /// Makes the other screens. Each then needs `initializeScreen`.
    bool initialize(std::span<const ScreenFactory> screens);
    bool initializeScreen(ScreenId id);
    void terminate();
    /// Resets every screen, and makes `id` the only one on the stack; ScreenId::None leaves it empty.
    bool reset(ScreenId id);

    /// False if its id is taken.
    bool addScreen(std::unique_ptr<VykScreen> screen);
    VykScreen* getScreenById(ScreenId id) const;
    /// For a class with a `kId`, as every PanelScreen has. Null until the screens have been made.
    template <class T>
    T* getScreen() const {
        return dynamic_cast<T*>(getScreenById(T::kId));
    }
    /// In ascending order.
    std::vector<ScreenId> getScreenIds() const;

    /// Bottom first. An id may stand in it more than once.
    const std::vector<ScreenId>& getStack() const { return m_stack; }
    ScreenId getCurScreenId() const { return m_stack.empty() ? ScreenId::None : m_stack.back(); }
    bool isInStack(ScreenId id) const { return std::ranges::find(m_stack, id) != m_stack.end(); }

    /// Does nothing if that screen is on top already.
    void pushScreen(ScreenId id, bool animate = true, const DynamicAttribute& arguments = NULL_DYNAMIC_ATTR);
    /// The bottom screen is never popped.
    bool popScreen();
    /// Without `id` on the stack it goes back to the bottom screen, and answers false.
    bool popToScreen(ScreenId id);
    /// Pops `id` if it is on top; otherwise forgets it wherever it stands.
    bool eraseScreen(ScreenId id);

    /// Calls `onLeft` once `id` stands nowhere in the stack, whether popped, erased or reset away, and then forgets it;
    /// so does letting go of the guard. A screen not in the stack now has left already: `onLeft` is called at once.
    Guard watchLeaving(ScreenId id, Callback<> onLeft);
    /// As `watchLeaving`, and also once another screen is pushed over `id`: for what belongs to `id` while it is on
    /// show.
    Guard watchLeavingTop(ScreenId id, Callback<> onLeft);

    /// Slides the pictures at both sides of the screen in or out.
    void showForeground(bool show);
    void showFrameRate(bool show);

private:
    ScreenMgr();
    ~ScreenMgr();

    void goBackToTop();
    /// Calls, once, the watchers of every screen that no longer stands in the stack, or no longer on its top.
    void settleLeaving();
    Guard addLeavingWatch(ScreenId id, bool untilCovered, Callback<> onLeft);

    struct LeavingWatch {
        uint32_t key = 0;
        ScreenId screen = ScreenId::None;
        bool untilCovered = false;
        Callback<> onLeft;

        bool hasLeft(const ScreenMgr& screens) const {
            return untilCovered ? screens.getCurScreenId() != screen : !screens.isInStack(screen);
        }
    };

    std::map<ScreenId, std::unique_ptr<VykScreen>> m_screens;
    std::vector<ScreenId> m_stack;
    std::unique_ptr<ForegroundWindow> m_foreground;
    std::vector<LeavingWatch> m_leavingWatches;
    uint32_t m_lastWatchKey = 0;
};

} // namespace qf
