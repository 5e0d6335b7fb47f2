/*
 * Declares a tween that moves a picture's mask offset from one vector to another, and the parser
 * that builds it from XML.
 */
#pragma once

#include "gui/actions/IActionParser.h"
#include "gui/actions/Tweens.h"

namespace qf {

/// Sweeps the mask across a PictureMask.
class ActionMaskOffset : public Tween<Vector3> {
public:
    QF_RTTI(ActionMaskOffset, IAction);

    // The base is handed a start and a difference, not an end: 2 to 5 becomes 2 and 3.
    ActionMaskOffset(IWindow* window, const Vector3& from, const Vector3& to, float duration, ActionId id = kNoAction)
        : Tween(window, from, to - from, duration, id) {}

protected:
    void apply(float progress) override;
};

struct ActionMaskOffsetParser final : IActionParser {
    QF_RTTI(ActionMaskOffsetParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& element, const std::string& folder) const override;
};

} // namespace qf
