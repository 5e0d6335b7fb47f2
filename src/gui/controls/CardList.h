#pragma once

#include "gui/controls/List.h"

namespace qf {

/// A row of cards that may overlap. The card at the leading edge of the view is enlarged and lies on top.
class CardList : public List {
public:
    QF_RTTI(CardList, ScrollContainer);

    /// Of a card that stands exactly at the leading edge.
    void setChildScale(const Vector3& scale);
    /// x and y are the gap between cards, negative for an overlap; z is how far a card is lifted.
    void setChildOffsetPos(const Vector3& offset);

    using IWindow::setScrollPosition;
    void setScrollPosition(float x, float y, float z) override;
    void updateChildrenPos() override;
    /// As many cards as can stand in the view, counted by the step from card to card.
    void adjustActionNum() override;
    void adjustScaleAction();

protected:
    int getDrawnIndex(int step) const override { return m_firstVisible + m_visibleCount - 1 - step; }

private:
    /// From one card's place to the next along the scrolling axis: the first card's size plus the offset.
    float getPitch(Axis axis) const;
    /// The card that the scroll position has brought to the leading edge.
    int getLeadingCard() const;

    Vector3 m_childScale;
    Vector3 m_childOffset;
    int m_slideCard = 0;
};

/// Not among the built-in parsers: whoever needs it adds it.
struct CardListParser : ControlParser<CardListParser, CardList, ListParser> {
    QF_RTTI(CardListParser, ListParser);
    static void read(const LayoutElement& element, CardList& list);
};

} // namespace qf
