#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/math/Matrix4x4.h"
#include "gui/core/IWindow.h"
#include "gui/core/ModalFlags.h"
#include "gui/core/UpdateScheduler.h"

#include <array>

namespace qf {

class ModalScreen;
class Screen;

enum SystemState : uint32_t {
    SYSTEM_STATE_NO_DRAG = 0x1,        ///< Scrolling containers and sliders start no drag.
    SYSTEM_STATE_TOUCH_DISABLED = 0x2, ///< Touches are dropped.
};

/// The UI's frame: it updates and draws the layers, and routes input to them. From the bottom up they are the
/// current screen, the modal layer, the foreground window and the particle layer. It owns the two layers only.
class UiSystem : public IEventDispatcher {
public:
    QF_RTTI(UiSystem, IEventDispatcher);

    /// The count of a timer that runs until it is unscheduled.
    static constexpr int kForever = -1;

    /// Never destroyed, so that it outlives windows of static duration.
    static UiSystem* getInstance();

    /// Brings up the UI's managers. The screen size is in pixels.
    bool initialize(const Vector3& screenSize, const Vector3& designSize, std::string_view language);
    void terminate();
    void resize(const Vector3& screenSize, const Vector3& designSize);
    /// Forgets the touch, the focus and the capture, and closes every modal window.
    void reset();

    void systemUpdate(float dt);
    void systemRender();

    // Input. Points are in design units. During a change of screens all input is dropped.

    void systemTouchBegin(const Vector3& point);
    void systemTouchMove(const Vector3& point);
    void systemTouchEnd(const Vector3& point);
    void systemTouchCancelled(const Vector3& point);
    void systemKeyPressed(KEY_CODE key);
    /// A backspace is "\b".
    void systemChar(std::string_view text);

    /// The window that a finger put down at the point would reach; null while touches are dropped.
    IWindow* findTouchTarget(const Vector3& point);
    /// Searches the modal layer, or else the current screen, taking the point to be in its frame.
    IWindow* findWindowUnderPoint(const Vector3& point);

    // Timers

    /// Calls a member function or a lambda every `interval` seconds, `count` times; 0 also means once.
    template <class Receiver, HandlerOf<Receiver, SystemEvent> Function>
    void scheduleUpdate(float interval, Receiver* receiver, Function function, int count = kForever) {
        m_scheduler.schedule(interval, {receiver, std::move(function)}, count);
    }
    /// With a handler that was made beforehand, this allocates nothing.
    void scheduleUpdate(float interval, const UpdateScheduler::Handler& handler, int count) {
        m_scheduler.schedule(interval, handler, count);
    }
    template <class Receiver, HandlerOf<Receiver, SystemEvent> Method>
    void unscheduleUpdate(Receiver* receiver, Method method) {
        m_scheduler.unschedule({receiver, method});
    }
    template <class Receiver, HandlerOf<Receiver, SystemEvent> Method>
    bool isScheduled(Receiver* receiver, Method method) const {
        return m_scheduler.isScheduled({receiver, method});
    }
    /// Ends every timer of the receiver.
    void unscheduleUpdate(const IEventDispatcher* receiver) { m_scheduler.unscheduleAll(receiver->getDispatcherId()); }

    /// Keeps the window until the end of the next update, so that code of its own that is running can finish.
    void destroyLater(std::unique_ptr<IWindow> window);

    /// Queues one of the GLOBAL_ events on behalf of a control.
    void dispatchGlobalEvent(const SystemEvent::Name& name, const IWindow& control) {
        dispatchEvent(name, {.childId = control.getDispatcherId()});
    }

    // Screens and layers

    /// False if the screen is the current one already.
    bool setCurrentScreen(Screen* screen, std::string_view enterAction = {}, std::string_view exitAction = {},
                          const DynamicAttribute& arguments = NULL_DYNAMIC_ATTR);
    Screen* getCurrentScreen() const;
    bool isScreenChanging() const { return m_leavingScreen.getId() != kNoDispatcher; }
    /// Ends a change of screens at once.
    void stopScreenAnimation();

    /// The window's owner keeps it: closing never destroys it, and destroying it closes it.
    bool showModalWindow(IWindow* window, uint32_t flags = MODAL_DIM_BACKGROUND);
    bool closeModalWindow(IWindow* window);
    bool closeAllModalWindows();
    bool isModalWindowShowing() const;
    bool isModalWindowShowing(const IWindow* window) const;
    void setModalScreenBgStyle(std::string_view styleId, const Vector4& color);

    /// Drawn centred above the modal layer. It gets no input.
    void setForegroundWindow(IWindow* window);
    IWindow* getForegroundWindow() const { return m_foregroundWindow.get(); }
    ModalScreen* getModalScreen() const { return m_modalScreen.get(); }
    /// The top layer, for tips and effects. It gets no input.
    Screen* getParticleScreen() const { return m_particleScreen.get(); }

    // The windows that take part in the current touch

    void setTouchBeginWindow(IWindow* window) { m_touchBeginWindow = window; }
    IWindow* getTouchBeginWindow() const { return m_touchBeginWindow.get(); }
    void setTouchedWindow(IWindow* window);
    IWindow* getTouchedWindow() const { return m_touchedWindow.get(); }
    void setFocusedWindow(IWindow* window);
    IWindow* getFocusedWindow() const { return m_focusedWindow.get(); }
    /// Sends every touch to the window until it lets go. False while another capture lasts: the window's drag then
    /// runs on the touches that pass it, and it is handed the touch-up or cancel itself, wherever the finger lifts.
    bool captureMouseEvent(IWindow* window);
    bool releaseMouseEvent(IWindow* window);
    IWindow* getCapturedWindow() const { return m_capturedWindow.get(); }
    /// The window that asked for the soft keyboard.
    void setInputWindow(IWindow* window) { m_inputWindow = window; }
    IWindow* getInputWindow() const { return m_inputWindow.get(); }
    /// The point of the last touch, as it was received.
    const Vector3& getTouchPoint() const { return m_touchPoint; }
    /// Goes up with every touch-down, and so tells one touch from the next.
    uint32_t getTouchNumber() const { return m_touchNumber; }

    // The view

    const Vector3& getDesignSize() const { return m_designSize; }
    const Vector3& getScreenSize() const { return m_screenSize; }
    const Matrix4x4& getViewMatrix() const { return m_viewMatrix; }
    /// Shifts the whole UI, as when the keyboard would cover the input window.
    void setOffsetPos(const Vector3& offset);
    void setOffsetPos(float x, float y, float z) { setOffsetPos({x, y, z}); }
    const Vector3& getOffsetPos() const { return m_offset; }

    bool setSystemState(uint32_t bits, bool on) { return setBits(m_systemState, bits, on); }
    bool hasSystemState(uint32_t bits) const { return (m_systemState & bits) != 0; }

private:
    /// What a frame draws its windows into, beside the windows themselves.
    struct FrameLayers {
        static constexpr size_t kLayers = 4;

        /// From the bottom up, or none where a layer is not drawn.
        std::array<DispatcherId, kLayers> roots{};
        uint64_t viewChanges = 0;
        uint64_t lookGeneration = 0;
        uint64_t textureChanges = 0;

        bool operator==(const FrameLayers&) const = default;
    };

    UiSystem();
    ~UiSystem() override;

    /// Whether the frame draws the layers that the last one drew, seen the same way.
    /// Remembers them for the next.
    bool drawsTheSameLayers(const std::array<IWindow*, FrameLayers::kLayers>& layers);
    /// Tells whether the frame may be drawn over in parts later: whether no layer was drawn in two passes.
    bool renderLayers(const std::array<IWindow*, FrameLayers::kLayers>& layers);

    void updateViewMatrix();
    void destroyDoomedWindows();
    /// Whether the window or one inside it takes part in the current touch, or has the focus.
    bool holdsTouch(const IWindow& window) const;
    void forgetTouch();
    IWindow* getInputLayer() const;
    IWindow* getTouchRoot() const;
    Vector3 toRootFrame(IWindow& root, const Vector3& point) const;
    IWindow* routeTouch(const Vector3& point, IWindow* (IWindow::*phase)(const Vector3&));
    /// Ends the drags that the capture was refused to, which the touch's route may have passed by.
    void endUncapturedDrags(const Vector3& point, bool (IWindow::*phase)(const Vector3&));

    Handle<IWindow> m_touchBeginWindow;
    Handle<IWindow> m_touchedWindow;
    Handle<IWindow> m_focusedWindow;
    Handle<IWindow> m_capturedWindow;
    /// The windows that asked for the capture while another held it, and still drag.
    std::vector<Handle<IWindow>> m_uncapturedDrags;
    Handle<IWindow> m_inputWindow;
    Handle<IWindow> m_foregroundWindow;
    Handle<Screen> m_currentScreen;
    Handle<Screen> m_leavingScreen;
    std::unique_ptr<ModalScreen> m_modalScreen;
    std::unique_ptr<Screen> m_particleScreen;
    std::vector<std::unique_ptr<IWindow>> m_doomedWindows;

    Vector3 m_touchPoint;
    uint32_t m_touchNumber = 0;
    Vector3 m_designSize;
    Vector3 m_screenSize;
    Vector3 m_offset;
    Matrix4x4 m_viewMatrix;
    /// Counts the changes of the view, which every window is drawn through.
    uint64_t m_viewChanges = 0;
    FrameLayers m_lastFrame;
    UpdateScheduler m_scheduler;
    uint32_t m_systemState = 0;
};

} // namespace qf
