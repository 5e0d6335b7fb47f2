#pragma once

#include "gui/actions/ActionEvent.h"
#include "gui/core/IWindow.h"

namespace qf {

class IAction;

/// A page as large as the device, centred on the design area. The UI system shows one at a time.
class Screen : public IWindow {
public:
    QF_RTTI(Screen, IWindow);

    Screen();

    /// Raises PRE_ENTER_SCREEN, plays the action if there is one of that name, then raises POST_ENTER_SCREEN.
    void startEnter(std::string_view action, const DynamicAttribute& arguments);
    /// The same with PRE_EXIT_SCREEN and POST_EXIT_SCREEN.
    void startExit(std::string_view action);
    /// Whether the enter or exit action is still running.
    bool isAnimate() const;
    /// Whether it was entered and those who listen have not heard the end of its entry yet: what they do then (a
    /// spinner, rows built anew) may take away a touch begun before.
    bool isEntering() const { return m_entering; }
    /// Stops that action and undoes what it did to the screen. An action cut short raises no end.
    void resetAnimation();
    /// Stops that action as `resetAnimation` does, and raises the event of its end, as if it had played out.
    void endTransition();

    /// What the screen was last entered with.
    const DynamicAttribute& getArguments() const { return m_arguments; }

    /// Follows a change of the device's shape. The children keep their places in the design area.
    virtual void fitToDevice();

private:
    std::unique_ptr<IAction> createAction(std::string_view name, ActionId id);
    void playTransition(std::string_view name, void (Screen::*onEnd)());
    void onEnterAnimEnd();
    void onExitAnimEnd();
    void onTransitionStopped(const ActionEvent& event);
    void endPlayedTransition();
    void onExitHeard();
    void onEntryHeard();

    DynamicAttribute m_arguments;
    Vector3 m_deviceSize;
    ActionId m_transitionId;
    /// What the transition under way calls when it ends; null once it has.
    void (Screen::*m_transitionEnd)() = nullptr;
    bool m_entering = false;
};

} // namespace qf
