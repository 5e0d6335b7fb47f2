#pragma once

#include "gui/controls/Axis.h"
#include "gui/controls/DragGesture.h"
#include "gui/controls/ValueTween.h"
#include "gui/layout/ControlParser.h"

namespace qf {

class SliderBar;

/// One of each for every axis that is tweened. A tween that is cut short raises no stop.
struct ScrollEvent : Event<ScrollEvent> {
    QF_EVENT(SCROLL_ACTION_START);
    QF_EVENT(SCROLL_ACTION_STOP);
};

/// The bits of a layout's "scroll_state".
enum ScrollState : uint32_t {
    SCROLL_STATE_HORIZONTAL = 0x1,
    SCROLL_STATE_VERTICAL = 0x2,
    SCROLL_STATE_PAGING = 0x4,  ///< A drag ends on the next page in its direction.
    SCROLL_STATE_BOUNDED = 0x8, ///< A drag stops at the ends instead of springing back to them.
    SCROLL_STATE_NO_CLIP = 0x10,
    SCROLL_STATE_RELAYOUT = 0x20, ///< FastScroll starts again from its first item.
};

/// A window whose children the player drags. A touch that has become a drag clicks nothing.
class ScrollContainer : public IWindow {
public:
    QF_RTTI(ScrollContainer, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(ScrollContainer);

    static constexpr uint32_t kDefaultScrollState =
        SCROLL_STATE_HORIZONTAL | SCROLL_STATE_VERTICAL | SCROLL_STATE_PAGING;
    static constexpr float kSettleSeconds = 0.2f;

    ScrollContainer();

    virtual const Vector3& getContentSize() { return m_contentSize; }
    /// The size set last, which a class that works its content out for itself may not go by.
    const Vector3& getSetContentSize() const { return m_contentSize; }
    virtual void setContentSize(float x, float y, float z) { m_contentSize = {x, y, z}; }
    void setContentSize(const Vector3& size) { setContentSize(size.x, size.y, size.z); }
    void setContentSize(float x, float y) { setContentSize(x, y, m_contentSize.z); }

    const Vector3& getPageSize() const { return m_pageSize; }
    /// A page is at least 1 by 1.
    virtual void setPageSize(float x, float y, float z);
    void setPageSize(const Vector3& size) { setPageSize(size.x, size.y, size.z); }
    void setPageSize(float x, float y) { setPageSize(x, y, m_pageSize.z); }

    uint32_t getScrollState() const { return m_scrollState; }
    bool hasScrollState(uint32_t bits) const { return (m_scrollState & bits) != 0; }
    bool setScrollState(uint32_t bits, bool on) { return setBits(m_scrollState, bits, on); }
    void resetScrollState(uint32_t state) { m_scrollState = state; }

    bool isDragging() const { return m_drag.isDragging(); }
    bool isDragEnabled() const { return m_dragEnabled; }
    /// A drag that is under way freezes, and ends as usual when the finger lifts.
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    /// The far end of the scroll range, which begins at 0.
    Vector3 getMaxScrollPosition();
    int getNumPagesX() { return getNumPages(kAxisX); }
    int getNumPagesY() { return getNumPages(kAxisY); }
    int getPageIndexX() { return getPageIndex(kAxisX); }
    int getPageIndexY() { return getPageIndex(kAxisY); }
    void scrollToPageX(int page) { tweenToPage(kAxisX, page); }
    void scrollToPageY(int page) { tweenToPage(kAxisY, page); }

    /// A short way is taken at once, without events.
    void tweenScrollPosX(float from, float to, float duration) { tweenScrollPos(kAxisX, from, to, duration); }
    void tweenScrollPosY(float from, float to, float duration) { tweenScrollPos(kAxisY, from, to, duration); }
    void tweenScrollPosition(float x, float y, float z, float duration);
    void tweenScrollPosition(const Vector3& to, float duration) { tweenScrollPosition(to.x, to.y, to.z, duration); }
    bool isTweening() const { return m_tweenX.isRunning() || m_tweenY.isRunning(); }

    /// Links the sibling with that id as the indicator.
    void setSliderBar(std::string_view id);
    const std::string& getSliderBarId() const { return m_sliderBarId; }

    using IWindow::setScrollPosition;
    void setScrollPosition(float x, float y, float z) override;
    bool setVisible(bool visible) override;
    bool postAttachedFromXml() override;

protected:
    /// The axis that lists and the indicator follow: x if it scrolls, else y if that does, else null.
    Axis getScrollAxis() const;
    /// Pulls the scroll position back to between 0 and `limit`.
    void limitScrollPosition(const Vector3& limit);

    void adjustOffset(Vector3& offset);
    void adjustScrollPos(const Vector3& offset);
    void updateSliderBar();
    void enableClipping(bool on);

    void preRender(const RenderData& data) override;
    void postRender(const RenderData& data) override;
    bool systemRenderChildren(const RenderData& data) override;
    bool systemAfterRenderChildren() override;

    bool onPreTouchBegin(const Vector3& point) override;
    bool onPreTouchMove(const Vector3& point) override;
    bool onPreTouchEnd(const Vector3& point) override;
    bool onPreTouchCancelled(const Vector3& point) override;
    // A window that was disabled in mid-drag gets no other hook than these.
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;
    void onPostTouchCancelled(const Vector3& point, IWindow* handler) override;

    Vector3 m_contentSize = DEFAULT_SIZE;

private:
    bool scrollsAlong(Axis axis) const;
    int getNumPages(Axis axis);
    int getPageIndex(Axis axis);
    void tweenToPage(Axis axis, int page);
    void tweenScrollPos(Axis axis, float from, float to, float duration);
    /// Tells whether the touch was a drag.
    bool endTouch();
    bool isInView(const IWindow& child) const;
    void findSliderBar();
    void fadeSliderBar(SliderBar& bar, bool in);

    Vector3 m_pageSize = DEFAULT_SIZE;
    Vector3 m_scrollStart;
    uint32_t m_scrollState = kDefaultScrollState;
    DragGesture m_drag{*this};
    bool m_dragEnabled = true;
    ValueTween m_tweenX{*this};
    ValueTween m_tweenY{*this};
    ActionId m_fadeId;
    std::string m_sliderBarId;
    Handle<SliderBar> m_sliderBar;
};

struct ScrollContainerParser : ControlParser<ScrollContainerParser, ScrollContainer> {
    QF_RTTI(ScrollContainerParser, IWindowParser);
    static void read(const LayoutElement& element, ScrollContainer& container);
    static void copy(const ScrollContainer& from, ScrollContainer& to);
};

QF_PARSER_TEMPLATE(ScrollContainerParserTemplate, ScrollContainerParser);

} // namespace qf
