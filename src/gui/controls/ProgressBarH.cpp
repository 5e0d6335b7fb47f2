/*
 * Keeps an integer value within a range and draws its share of the range as a fill from the left
 * edge. The share drawn is held apart from the true one: setProgress either sets it at once or
 * lets a tween lead it there through showPercent. Drawing reads only the share shown, so whatever
 * changes it must mark the vertices dirty. The edge picture is placed from the same share and is
 * drawn after the fill.
 */
#include "gui/controls/ProgressBarH.h"

#include "base/math/UiMath.h"
#include "gui/controls/PieceDrawing.h"
#include "gui/style/StyleMgr.h"

#include <algorithm>

namespace qf {

bool ProgressBarH::setProgress(int progress, int minimum, int maximum) {
    // This has to come before the clamp, because std::clamp is undefined for inverted bounds.
    if (minimum > maximum)
        return false;
    m_progress = std::clamp(progress, minimum, maximum);
    m_minimum = minimum;
    m_maximum = maximum;

    const float percent = calculatePercent();
    // The time is in proportion to the rise: with 2 seconds for a full bar, going from 0.25 to
    // 0.75 takes 1 second. It starts from what is drawn, so a new value during a tween goes on
    // from there without a jump. A fall gives a negative time and is shown at once.
    const float duration = m_fullBarTime * (percent - m_shownPercent);
    if (!m_animate || duration <= 0) {
        // A tween still running toward the old value would otherwise overwrite the share set next.
        m_tween.cancel();
        showPercent(percent);
        return true;
    }
    m_tween.run({.from = m_shownPercent,
                 .to = percent,
                 .duration = duration,
                 .onValue = {this, &ProgressBarH::showPercent},
                 .onStarted = {this, [this] { dispatchEvent(ProgressBarHEvent::PROGRESS_ACTION_START); }},
                 .onStopped = {this, &ProgressBarH::announceStop},
                 .onAborted = {this, &ProgressBarH::announceStop}});
    return true;
}

float ProgressBarH::calculatePercent() const {
    // In double, the distance between two far apart integers cannot overflow as it could in int:
    // from -2000000000 to 2000000000 is 4000000000.
    const double minimum = m_minimum;
    return m_maximum > m_minimum ? static_cast<float>((m_progress - minimum) / (m_maximum - minimum)) : 1;
}

void ProgressBarH::showPercent(float percent) {
    m_shownPercent = percent;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
}

bool ProgressBarH::setProgressStyle(std::string_view styleId) {
    if (!m_fill.set(styleId))
        return false;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    updateAutoSize();
    return true;
}

bool ProgressBarH::setPictureInfo(std::string_view pieceId) {
    return updatePictureInfo(StyleMgr::getInstance()->findPieceInfo(pieceId));
}

bool ProgressBarH::updatePictureInfo(PieceInfo* piece) {
    // Null is refused, so this replaces a picture but does not take one away.
    if (!piece || piece == m_picture)
        return false;
    m_picture = piece;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    updateAutoSize();
    return true;
}

bool ProgressBarH::setPictureOffset(const Vector3& offset) {
    m_pictureOffset = offset;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    return true;
}

bool ProgressBarH::setPictureScale(const Vector3& scale) {
    m_pictureScale = scale;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    return true;
}

void ProgressBarH::calculatePicturePosAndSize(Vector3& position, Vector3& size, const Vector3& anchor) const {
    size = m_picture ? m_picture->getSize() * m_pictureScale : Vector3{};
    // Centred on the edge across and on the bar's height down. For a 20 by 30 picture, a bar 40
    // high, an anchor at x 100 and no offset, this gives x 90 and y 5.
    position = anchor + m_pictureOffset + Vector3{-size.x / 2, (getHeight() - size.y) / 2, 0};
}

void ProgressBarH::render(const RenderData& data) {
    IWindow::render(data);
    const float edge = getWidth() * m_shownPercent;
    // Only the margins in y and z are used, as the fill begins at the left edge: a style 24 high
    // in a bar 40 high is drawn from y 8.
    const Vector3 margin = (getSize() - m_fill.getSize()) / 2;
    m_fill.render(*this, {0, margin.y, margin.z}, {edge, m_fill.getSize().y, 0}, data);
    // An empty or a full bar has no edge inside it for the picture to ride on.
    if (m_shownPercent > 0 && m_shownPercent < 1)
        renderPicture(data, {edge, 0, 0});
}

void ProgressBarH::renderPicture(const RenderData& data, const Vector3& anchor) {
    if (!m_picture)
        return;
    Vector3 position;
    Vector3 size;
    calculatePicturePosAndSize(position, size, anchor);
    drawPiece(*m_picture, position, size, imageState(data), data);
}

void ProgressBarHParser::read(const LayoutElement& element, ProgressBarH& bar) {
    bar.setProgress(element.getInt("progress", ProgressBarH::kDefaultProgress), element.getInt("progress_min"),
                    element.getInt("progress_max", ProgressBarH::kDefaultMaximum));
    bar.setProgressStyle(element.getString("progress_style"));
    bar.setPictureInfo(element.getString("edge_picture"));
    bar.setPictureScale(element.getVector3("edge_picture_scale", UiMath::VEC3_ONE));
}

void ProgressBarHParser::copy(const ProgressBarH& from, ProgressBarH& to) {
    // The value goes together with its range, since setProgress clamps it to the range it is
    // given.
    to.setProgress(from.getProgress(), from.getMinimum(), from.getMaximum());
    to.setProgressStyle(from.getProgressStyleId());
    to.setPictureInfo(from.getPictureInfo());
    to.setPictureScale(from.getPictureScale());
}

} // namespace qf
