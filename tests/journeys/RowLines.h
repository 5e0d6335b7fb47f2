#pragma once

#include "base/StringBuilder.h"
#include "gui/core/IWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qf {

/// How the shown children of a box should stand.
struct RowLine {
    float spacing = 0;
    bool column = false;
    /// Centred in the box, or else from its left or top.
    bool centred = true;
};

/// Whether the shown children of a box stand one after the other, `spacing` apart, with no hole where a hidden one
/// is, and each in the middle across the box.
inline testing::AssertionResult standsInLine(const IWindow* box, const RowLine& line) {
    if (!box)
        return testing::AssertionFailure() << "no box";
    constexpr float kSlack = 0.01F;
    const auto along = [&line](const Vector3& v) { return line.column ? v.y : v.x; };
    const auto across = [&line](const Vector3& v) { return line.column ? v.x : v.y; };
    float next = 0;
    float first = 0;
    int shown = 0;
    std::string where;
    for (const IWindow* child : box->getChildren()) {
        if (!child->isVisible())
            continue;
        const float start = along(child->getPosition());
        where += formatText(" #0 at #1", child->getId(), start);
        if (shown++ == 0)
            first = start;
        else if (std::abs(start - next) > kSlack)
            return testing::AssertionFailure()
                   << child->getId() << " is not " << line.spacing << " after the one before:" << where;
        if (std::abs(across(child->getPosition()) - (across(box->getSize()) - across(child->getSize())) / 2) > kSlack)
            return testing::AssertionFailure() << child->getId() << " is not in the middle across";
        next = start + along(child->getSize()) + line.spacing;
    }
    const float end = next - line.spacing;
    const float expectedFirst = line.centred ? (along(box->getSize()) - (end - first)) / 2 : 0;
    if (shown > 0 && std::abs(first - expectedFirst) > kSlack)
        return testing::AssertionFailure()
               << "the line starts at " << first << ", not at " << expectedFirst << ":" << where;
    return testing::AssertionSuccess() << shown << " in line";
}

} // namespace qf
