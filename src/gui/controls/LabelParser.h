/*
 * Plugs the label's read and copy functions into the layout system's parser template, adding no
 * state of its own.
 */
#pragma once

#include "gui/controls/Label.h"
#include "gui/layout/ControlParser.h"

namespace qf {

struct LabelParser : ControlParser<LabelParser, Label> {
    QF_RTTI(LabelParser, IWindowParser);
    static void read(const LayoutElement& element, Label& label);
    static void copy(const Label& from, Label& to);
};

QF_PARSER_TEMPLATE(LabelParserTemplate, LabelParser);

} // namespace qf
