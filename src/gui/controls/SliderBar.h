#pragma once

#include "gui/controls/StyleSlot.h"
#include "gui/layout/ControlParser.h"

namespace qf {

/// The passive indicator of a scroll container, which feeds it and fades it in and out. The thumb always runs along
/// the bar's own y axis: a layout turns the bar of a horizontal container.
class SliderBar : public IWindow {
public:
    QF_RTTI(SliderBar, IWindow);

    /// How the container scrolls.
    enum class Direction { Horizontal = 1, Vertical };
    enum SliderState : uint32_t { SLIDER_STATE_THUMB_DIRTY = 0x1 };

    /// `page` is the share of the range that is in view. False, changing nothing, for an empty range.
    bool setProgress(int progress, int minimum, int maximum, int page);
    void setScrollState(Direction direction);
    bool setSliderState(uint32_t bits, bool on) { return setBits(m_sliderState, bits, on); }
    /// The style's own size is the thumb's width and its least length.
    bool setProgressStyle(std::string_view styleId);

    using IWindow::setSize;
    void setSize(float x, float y, float z) override;

    void updateProgressView();
    const Vector3& getThumbPosition() const { return m_thumbPosition; }
    const Vector3& getThumbSize() const { return m_thumbSize; }

protected:
    void render(const RenderData& data) override;

private:
    friend struct SliderBarParser;

    static constexpr int kDefaultProgress = 50;
    static constexpr int kDefaultMaximum = 100;
    static constexpr int kDefaultPage = 15;

    void invalidateThumb();

    int m_progress = kDefaultProgress;
    int m_minimum = 0;
    int m_maximum = kDefaultMaximum;
    int m_page = kDefaultPage;
    Direction m_direction = Direction::Vertical;
    Vector3 m_thumbPosition;
    Vector3 m_thumbSize;
    StyleSlot m_thumb;
    uint32_t m_sliderState = 0;
};

struct SliderBarParser : ControlParser<SliderBarParser, SliderBar> {
    QF_RTTI(SliderBarParser, IWindowParser);
    static void read(const LayoutElement& element, SliderBar& bar);
};

} // namespace qf
