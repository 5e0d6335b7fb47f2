#pragma once

#include "gui/controls/List.h"

namespace qf {

/// A carousel: children are turned, shrunk and faded by their distance from the middle of the view. With paging on
/// and a page as wide as the step from child to child, each drag ends with a child in the middle.
class ScrollAction : public List {
public:
    QF_RTTI(ScrollAction, List);

    /// In radians, of a child one place from the middle: y turns a horizontal carousel's children, x a vertical one's.
    void setChildRotation(const Vector3& rotation);
    /// Of the child in the middle.
    void setChildScale(const Vector3& scale);
    /// The gap between children.
    void setChildOffsetPos(const Vector3& offset);
    /// Of a child half the view's width from the middle.
    void setChildAlpha(float alpha);

    /// The child nearest the middle.
    int getCenterIndex() const { return m_center; }

    // Unlike the container's, these do not stop at the end of the content.
    void scrollToPageX(int page, float duration = kSettleSeconds);
    void scrollToPageY(int page);
    /// Without a tween.
    void setScrollToPageX(int page);

    using IWindow::setScrollPosition;
    void setScrollPosition(float x, float y, float z) override;
    void updateChildrenPos() override;
    /// Here the count is that of the children on either side of the middle one.
    void adjustActionNum() override;

protected:
    int getShownCount() const override { return getLastShown() - getFirstShown() + 1; }
    int getDrawnIndex(int step) const override;
    int getTouchedIndex(int step) const override;

private:
    int getFirstShown() const { return std::max(m_center - m_visibleCount, 0); }
    int getLastShown() const { return std::min(m_center + m_visibleCount, getChildCount() - 1); }
    /// The turns, fades and touches stop one child short of the last one drawn on the far side.
    int getLastReached() const { return std::min(m_center + m_visibleCount, getChildCount()) - 1; }
    float getPagePosition(Axis axis, int page) const;
    /// Positive for a child before the middle.
    float getDistance(const IWindow& child, Axis axis) const;

    void adjustActionIndex();
    void adjustScrollAction();
    void adjustColorAction(IWindow& child, float distance) const;
    /// `away` runs from -1 to 1, and is 0 in the middle.
    void adjustRotationAction(IWindow& child, float away) const;
    void adjustScaleAction(IWindow& child, float away) const;

    Vector3 m_childRotation;
    Vector3 m_childScale;
    Vector3 m_childOffset;
    float m_childAlpha = 1;
    Vector3 m_lastScrollPosition;
    int m_center = 0;
    int m_slot = 0;
};

struct ScrollActionParser : ControlParser<ScrollActionParser, ScrollAction, ListParser> {
    QF_RTTI(ScrollActionParser, ListParser);
    static void read(const LayoutElement& element, ScrollAction& carousel);
};

QF_PARSER_TEMPLATE(ScrollActionParserTemplate, ScrollActionParser);

} // namespace qf
