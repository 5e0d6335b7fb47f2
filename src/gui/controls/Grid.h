/*
 * Applies the shared grid layout to a bare window, which adds no scrolling. The parser leaves
 * reading and copying to GridLayout, whose setters keep line lengths at 1 or more and request a
 * new layout when something changes.
 */
#pragma once

#include "gui/controls/GridLayout.h"
#include "gui/layout/ControlParser.h"

namespace qf {

/// A plain window whose children stand on a grid.
class Grid : public GridLayout<IWindow> {
public:
    QF_RTTI(Grid, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(Grid);

    using GRID_MODE = Mode;

    bool setGridMode(GRID_MODE mode) { return setMode(mode); }
    bool setGridState(uint32_t bits, bool on) { return setState(bits, on); }
};

struct GridParser : ControlParser<GridParser, Grid> {
    QF_RTTI(GridParser, IWindowParser);
    static void read(const LayoutElement& element, Grid& grid) { grid.readGrid(element); }
    static void copy(const Grid& from, Grid& to) { to.copyGrid(from); }
};

QF_PARSER_TEMPLATE(GridParserTemplate, GridParser);

} // namespace qf
