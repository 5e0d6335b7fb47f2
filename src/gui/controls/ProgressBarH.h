#pragma once

#include "gui/controls/StyleSlot.h"
#include "gui/controls/ValueTween.h"
#include "gui/layout/ControlParser.h"

namespace qf {

class PieceInfo;

struct ProgressBarHEvent : Event<ProgressBarHEvent> {
    QF_EVENT(PROGRESS_ACTION_START);
    /// Also when a new value cuts the tween short.
    QF_EVENT(PROGRESS_ACTION_STOP);
};

/// A fill that grows from the left over the window's background, with an optional picture riding on its edge.
class ProgressBarH : public IWindow {
public:
    QF_RTTI(ProgressBarH, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(ProgressBarH);

    static constexpr int kDefaultProgress = 50;
    static constexpr int kDefaultMaximum = 100;

    /// The value is kept within the range. False, changing nothing, for an inverted range.
    virtual bool setProgress(int progress, int minimum, int maximum);
    int getProgress() const { return m_progress; }
    int getMinimum() const { return m_minimum; }
    int getMaximum() const { return m_maximum; }
    /// From 0 to 1; an empty range counts as full.
    float calculatePercent() const;
    /// What is drawn, which lags behind during a tween.
    float getShownPercent() const { return m_shownPercent; }

    /// Whether a rise is tweened. A fall never is.
    void setAnimate(bool animate) { m_animate = animate; }
    /// How long a rise from empty to full takes.
    void setFullBarTime(float seconds) { m_fullBarTime = seconds; }
    bool isAnimating() const { return m_tween.isRunning(); }

    /// The fill keeps the style's own height.
    bool setProgressStyle(std::string_view styleId);
    const std::string& getProgressStyleId() const { return m_fill.getStyleId(); }
    bool setPictureInfo(std::string_view pieceId);
    bool setPictureInfo(PieceInfo* piece) { return updatePictureInfo(piece); }
    bool setPictureOffset(const Vector3& offset);
    bool setPictureScale(const Vector3& scale);
    PieceInfo* getPictureInfo() const { return m_picture; }
    const Vector3& getPictureScale() const { return m_pictureScale; }
    void calculatePicturePosAndSize(Vector3& position, Vector3& size, const Vector3& anchor) const;

protected:
    void render(const RenderData& data) override;
    /// `anchor` is the top of the fill's edge.
    virtual void renderPicture(const RenderData& data, const Vector3& anchor);
    virtual bool updatePictureInfo(PieceInfo* piece);

private:
    void showPercent(float percent);
    void announceStop() { dispatchEvent(ProgressBarHEvent::PROGRESS_ACTION_STOP); }

    StyleSlot m_fill;
    ValueTween m_tween{*this};
    bool m_animate = false;
    float m_fullBarTime = 2;
    int m_minimum = 0;
    int m_maximum = kDefaultMaximum;
    int m_progress = kDefaultProgress;
    float m_shownPercent = calculatePercent();
    PieceInfo* m_picture = nullptr;
    Vector3 m_pictureOffset;
    Vector3 m_pictureScale{1, 1, 1};
};

struct ProgressBarHParser : ControlParser<ProgressBarHParser, ProgressBarH> {
    QF_RTTI(ProgressBarHParser, IWindowParser);
    static void read(const LayoutElement& element, ProgressBarH& bar);
    static void copy(const ProgressBarH& from, ProgressBarH& to);
};

QF_PARSER_TEMPLATE(ProgressBarHParserTemplate, ProgressBarHParser);

} // namespace qf
