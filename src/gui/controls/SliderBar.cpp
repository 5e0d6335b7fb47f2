/*
 * Turns a progress value within a range into a thumb rectangle and draws it over the window's
 * background. A new range or size only marks the thumb dirty, and the next render computes its
 * place from the latest values; a change of direction computes it at once. The style in the
 * thumb's slot supplies the width and the least length.
 */
#include "gui/controls/SliderBar.h"

#include <algorithm>

namespace qf {

bool SliderBar::setProgress(int progress, int minimum, int maximum, int page) {
    if (minimum >= maximum)
        return false;
    m_progress = progress;
    m_minimum = minimum;
    m_maximum = maximum;
    // The range is taken in 64 bits because maximum - minimum can overflow an int. A page above
    // the range is cut to it: 150 in 0..100 becomes 100, which fills the bar.
    m_page = page < 0 ? 1 : static_cast<int>(std::min<int64_t>(page, int64_t{maximum} - minimum));
    invalidateThumb();
    return true;
}

void SliderBar::setScrollState(Direction direction) {
    if (std::exchange(m_direction, direction) != direction)
        updateProgressView();
}

bool SliderBar::setProgressStyle(std::string_view styleId) {
    if (!m_thumb.set(styleId))
        return false;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    updateAutoSize();
    return true;
}

void SliderBar::setSize(float x, float y, float z) {
    IWindow::setSize(x, y, z);
    invalidateThumb();
}

void SliderBar::invalidateThumb() {
    setSliderState(SLIDER_STATE_THUMB_DIRTY, true);
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
}

void SliderBar::updateProgressView() {
    const Vector3& least = m_thumb.getSize();
    const auto range = static_cast<float>(int64_t{m_maximum} - m_minimum);
    // With height 200, least length 20, range 0..100, page 15 and progress 50, the length is 30
    // and y is 170 * 50 / 100 = 85.
    float length = std::max(getHeight() * static_cast<float>(m_page) / range, least.y);
    float x = 0;
    float y = (getHeight() - length) * static_cast<float>(m_progress) / range;

    if (m_direction == Direction::Horizontal) {
        x = std::min(getWidth() - least.x, 0.0f);
    } else {
        // Content dragged past an end squeezes the thumb against that end.
        if (y < 0)
            length = std::max(length + std::exchange(y, 0.0f), least.y);
        else
            y = std::min(y, getHeight() - least.y);
        // In that same bar, progress -10 gives y = -17, so the length drops to 20, the least, and
        // y to 0. Progress 110 gives 187, which is held at 180 and leaves a length of 20.
        length = std::min(length, getHeight() - y);
    }
    m_thumbPosition = {x, y, 0};
    m_thumbSize = {least.x, length, 0};
}

void SliderBar::render(const RenderData& data) {
    IWindow::render(data);
    if (setSliderState(SLIDER_STATE_THUMB_DIRTY, false))
        updateProgressView();
    m_thumb.render(*this, m_thumbPosition, m_thumbSize, data);
}

void SliderBarParser::read(const LayoutElement& element, SliderBar& bar) {
    bar.setProgress(element.getInt("progress", SliderBar::kDefaultProgress), element.getInt("progress_min"),
                    element.getInt("progress_max", SliderBar::kDefaultMaximum),
                    element.getInt("progress_page", SliderBar::kDefaultPage));
    bar.setProgressStyle(element.getString("progress_style"));
}

} // namespace qf
