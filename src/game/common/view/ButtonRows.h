#pragma once

namespace qf {

class IWindow;

/// Closes the ranks of a row of buttons some of which are hidden, around the row's middle.
void centerVisibleChildren(IWindow& row, float gap = 12);

} // namespace qf
