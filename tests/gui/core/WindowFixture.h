/*
 * Builds window trees for tests on top of a stubbed UI and compares points with a small tolerance.
 * A test makes each window through its parent, so a tree grows from the screen downwards.
 */
#pragma once

#include "gui/core/Panel.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/StubbedUi.h"

namespace qf {

class WindowFixture : public testing::Test, public StubbedUi {
public:
    template <class T = Panel, class... Args>
    static T* place(IWindow& parent, std::string_view id, const Vector3& position = {},
                    const Vector3& size = {100, 100, 0}, Args&&... args) {
        // The parent holds the new window, so the returned pointer is good only until the window
        // is removed or the parent goes.
        T* window = parent.createChild<T>(std::forward<Args>(args)...);
        window->setId(id);
        window->setPosition(position);
        window->setSize(size);
        return window;
    }

    /// The children's ids, joined by spaces.
    static std::string childIds(const IWindow& parent) {
        std::string ids;
        for (const IWindow* child : parent.getChildren())
            ids += (ids.empty() ? "" : " ") + child->getId();
        return ids;
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Only x and y are compared, and z may be anything.
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

} // namespace qf
