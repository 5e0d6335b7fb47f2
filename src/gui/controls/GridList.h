#pragma once

#include "gui/controls/GridLayout.h"
#include "gui/controls/ScrollContainer.h"

namespace qf {

/// A scroll container whose children stand on a grid, and whose content is as long as the grid's lines.
class GridList : public GridLayout<ScrollContainer> {
public:
    QF_RTTI(GridList, ScrollContainer);

    using GRIDLIST_MODE = Mode;

    bool setGridListMode(GRIDLIST_MODE mode) { return setMode(mode); }
    bool setGridListState(uint32_t bits, bool on) { return setState(bits, on); }

    /// Jumps to the child's line, even if that scrolls past the end of the content.
    void scrollPosByIndex(int index);
    void updateChildrenPos() override;
};

struct GridListParser : ControlParser<GridListParser, GridList, ScrollContainerParser> {
    QF_RTTI(GridListParser, ScrollContainerParser);
    static void read(const LayoutElement& element, GridList& grid) { grid.readGrid(element); }

    /// A grid list's tip always goes through the global catalog.
    bool parseWindow(const LayoutElement& element, IWindow& window) const override {
        return ControlParser::parseWindow({element.getDocument(), element.getPlace(), nullptr}, window);
    }
};

QF_PARSER_TEMPLATE(GridListParserTemplate, GridListParser);

} // namespace qf
