#pragma once

#include "gui/controls/DragGesture.h"
#include "gui/layout/ControlParser.h"

namespace qf {

struct SliderEvent : Event<SliderEvent> {
    /// At every touch-down.
    QF_EVENT(SLIDE_PRETOUCH);
    QF_EVENT(SLIDE_START);
    /// At every touch-up and cancel, with or without a drag.
    QF_EVENT(SLIDE_STOP);
};

/// The bits of a layout's "slide_state".
enum SlideState : uint32_t {
    SLIDE_STATE_HORIZONTAL = 0x1,
    SLIDE_STATE_VERTICAL = 0x2,
    SLIDE_STATE_MIN_LIMIT = 0x4,
    SLIDE_STATE_MAX_LIMIT = 0x8, ///< It wins over the minimum.
};

/// A window that the player drags around. It never moves by itself.
class Slider : public IWindow {
public:
    QF_RTTI(Slider, IWindow);

    static constexpr uint32_t kDefaultSlideState = SLIDE_STATE_HORIZONTAL | SLIDE_STATE_VERTICAL;

    bool hasSlideState(uint32_t bits) const { return (m_slideState & bits) != 0; }
    virtual bool setSlideState(uint32_t bits, bool on) { return setBits(m_slideState, bits, on); }
    void resetSlideState(uint32_t state) { m_slideState = state; }

    const Vector3& getMinPosition() const { return m_minPosition; }
    const Vector3& getMaxPosition() const { return m_maxPosition; }
    void setMinPosition(const Vector3& position) { m_minPosition = position; }
    void setMaxPosition(const Vector3& position) { m_maxPosition = position; }

    bool isDragging() const { return m_drag.isDragging(); }
    /// Where the window stood at the last touch-down, for a listener that wants to send it back.
    const Vector3& getTouchDownPosition() const { return m_touchDownPosition; }

protected:
    bool onPreTouchBegin(const Vector3& point) override;
    bool onPreTouchMove(const Vector3& point) override;
    bool onPreTouchEnd(const Vector3& /*point*/) override { return !endTouch(); }
    bool onPreTouchCancelled(const Vector3& /*point*/) override { return !endTouch(); }
    // A window that was disabled in mid-drag gets no other hook than these.
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;
    void onPostTouchCancelled(const Vector3& point, IWindow* handler) override { onPostTouchEnd(point, handler); }

private:
    void followFinger();
    /// Tells whether the touch was a drag.
    bool endTouch();

    DragGesture m_drag{*this};
    /// The window's position less the finger's, which stays the same throughout a drag.
    Vector3 m_grip;
    Vector3 m_touchDownPosition;
    uint32_t m_slideState = kDefaultSlideState;
    Vector3 m_minPosition;
    Vector3 m_maxPosition;
};

struct SliderParser : ControlParser<SliderParser, Slider> {
    QF_RTTI(SliderParser, IWindowParser);
    static void read(const LayoutElement& element, Slider& slider);
};

QF_PARSER_TEMPLATE(SliderParserTemplate, SliderParser);

} // namespace qf
