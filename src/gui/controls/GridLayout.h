#pragma once

#include "gui/controls/Axis.h"
#include "gui/core/IWindow.h"
#include "gui/layout/LayoutElement.h"

#include <algorithm>

namespace qf {

/// What Grid and GridList share: a `Window` whose children are put on a grid at the first draw after any change.
template <class Window>
class GridLayout : public Window {
public:
    /// Layouts carry these numbers. Any other fills columns too.
    enum class Mode { FillRows = 1, FillColumns };
    enum State : uint32_t { STATE_RELAYOUT = 0x1 };

    static constexpr Vector3 DEFAULT_GAP{100, 100, 100};
    static constexpr int kDefaultLineLength = 2;

    /// From the origin of one cell to that of the next.
    const Vector3& getGap() const { return m_gap; }
    void setGap(const Vector3& gap) {
        m_gap = gap;
        requestLayout();
    }
    /// The children in each column, when columns are filled. At least 1.
    int getRow() const { return m_row; }
    bool setRow(int row) { return change(m_row, std::max(row, 1)); }
    /// The children in each row, when rows are filled. At least 1.
    int getColumn() const { return m_column; }
    bool setColumn(int column) { return change(m_column, std::max(column, 1)); }

    void requestLayout() { setState(STATE_RELAYOUT, true); }
    /// Places the children now if a change asks for it, as the next drawing would.
    void updateLayout() {
        if (setState(STATE_RELAYOUT, false))
            updateChildrenPos();
    }
    virtual void updateChildrenPos() {
        int index = 0;
        for (IWindow* child : this->getChildren())
            child->setPosition(getCellPosition(index++));
    }

    void readGrid(const LayoutElement& element) {
        setMode(element.getEnum("mode", Mode::FillRows));
        setGap(element.getVector3("gap", DEFAULT_GAP));
        setRow(element.getInt("row", kDefaultLineLength));
        setColumn(element.getInt("column", kDefaultLineLength));
    }
    /// Sets what `readGrid` reads, as `from` holds it, through the same setters in the same order.
    void copyGrid(const GridLayout& from) {
        setMode(from.m_mode);
        setGap(from.m_gap);
        setRow(from.m_row);
        setColumn(from.m_column);
    }

protected:
    Mode getMode() const { return m_mode; }
    bool setMode(Mode mode) { return change(m_mode, mode); }
    bool setState(uint32_t bits, bool on) { return setBits(m_gridState, bits, on); }

    /// The axis along which line follows line.
    Axis getGrowthAxis() const { return m_mode == Mode::FillRows ? kAxisY : kAxisX; }
    int getLineLength() const { return m_mode == Mode::FillRows ? m_column : m_row; }
    Vector3 getCellPosition(int index) const {
        const int line = index / getLineLength();
        Vector3 cell;
        cell.*getGrowthAxis() = static_cast<float>(line);
        cell.*across(getGrowthAxis()) = static_cast<float>(index % getLineLength());
        return cell * m_gap;
    }

    void onChildrenChanged() override { requestLayout(); }
    void render(const RenderData& data) override {
        updateLayout();
        Window::render(data);
    }

private:
    template <class T>
    bool change(T& field, T value) {
        if (std::exchange(field, value) == value)
            return false;
        requestLayout();
        return true;
    }

    Vector3 m_gap = DEFAULT_GAP;
    Mode m_mode = Mode::FillRows;
    uint32_t m_gridState = STATE_RELAYOUT;
    int m_row = kDefaultLineLength;
    int m_column = kDefaultLineLength;
};

} // namespace qf
