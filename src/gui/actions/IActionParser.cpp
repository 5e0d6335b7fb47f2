/*
 * Casts two integers from an element to the easing enums, so the enums' numeric values are part of
 * the file format.
 */
#include "gui/actions/IActionParser.h"

#include "gui/actions/ActionXml.h"

namespace qf {

void IActionParser::setupTweens(IAction& action, const TiXmlElement& element) {
    action.setTween(static_cast<TWEEN_TYPE>(ActionXml::getInt(element, "tween_type")),
                    static_cast<EASE_TYPE>(ActionXml::getInt(element, "ease_type")));
}

} // namespace qf
