/*
 * Ties the rich label's read and copy functions into the parser chain, with LabelParser as the
 * parser they build on.
 */
#pragma once

#include "gui/controls/LabelParser.h"
#include "gui/controls/RichLabel.h"

namespace qf {

struct RichLabelParser : ControlParser<RichLabelParser, RichLabel, LabelParser> {
    QF_RTTI(RichLabelParser, LabelParser);
    static void read(const LayoutElement& element, RichLabel& label);
    static void copy(const RichLabel& from, RichLabel& to);
};

QF_PARSER_TEMPLATE(RichLabelParserTemplate, RichLabelParser);

} // namespace qf
