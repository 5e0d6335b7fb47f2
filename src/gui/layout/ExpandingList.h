#pragma once

#include "base/math/Vector3.h"
#include "gui/actions/ActionMgr.h"

#include <functional>
#include <vector>

namespace qf {

class IWindow;
class List;
class Slider;
struct ActionLerpEvent;

/// The behaviour of a box whose list is taller than the box: the first touch of its slider grows the box, over a short
/// animation, until the whole list fits; the close button moves to the corner as it grows. A row that changes its
/// height grows or shrinks the box at once. Once grown, the slider is dragged within the growth: from its place up to
/// as far as the box grew, so that the last rows come into view. Collapsing brings back the layout's sizes. The box
/// holds one and hands it its windows once they are bound.
class ExpandingList {
public:
    static constexpr float kExpandSeconds = 0.5F;

    struct Parts {
        IWindow* box = nullptr;
        Slider* slider = nullptr; ///< Dragged in place of the list, which does not scroll by itself.
        List* list = nullptr;
        IWindow* closeButton = nullptr;
        /// Grow by the offset with the box, the slider and the list.
        std::vector<IWindow*> growing;
        /// Its size is the offset itself.
        IWindow* filler = nullptr;
    };

    ExpandingList();
    ~ExpandingList();
    ExpandingList(const ExpandingList&) = delete;
    ExpandingList& operator=(const ExpandingList&) = delete;

    /// Takes the layout's sizes and positions, and grows on the slider's first touch.
    void bind(Parts parts);
    void setExpandMode(bool expand);
    bool isExpanded() const { return m_expanded; }
    void setSizeOffset(const Vector3& offset);
    Vector3 calculateMaxSizeOffset() const;
    /// After rows changed their heights: the full offset at once, whatever the mode, with the slider brought back
    /// within its range when it stands beyond it.
    void updateSize();
    const Vector3& getMaxSizeOffset() const { return m_maxOffset; }

    /// Once the growth has ended, and once the box has collapsed.
    std::function<void()> onExpanded;
    std::function<void()> onCollapsed;

private:
    void limitSlider();
    void onStep(const ActionLerpEvent& step);

    Parts m_parts;
    struct Base {
        Vector3 box;
        Vector3 slider;
        Vector3 list;
        std::vector<Vector3> growing;
        Vector3 sliderPosition;
        Vector3 closePosition;
    } m_base;
    Vector3 m_closeTarget;
    Vector3 m_maxOffset;
    bool m_expanded = false;
    ActionId m_actionId;
    IEventDispatcher m_receiver;
};

} // namespace qf
