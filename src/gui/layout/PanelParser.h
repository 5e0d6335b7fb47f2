#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/ControlParser.h"

namespace qf {

/// Reads only what every window has, so it can fill a window of any class.
struct PanelParser : ControlParser<PanelParser, Panel> {
    QF_RTTI(PanelParser, IWindowParser);
};

QF_PARSER_TEMPLATE(PanelParserTemplate, PanelParser);

} // namespace qf
