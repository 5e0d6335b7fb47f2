/*
 * Defines a parser for Button that adds no attributes of its own to RichLabelParser's.
 */
#pragma once

#include "gui/controls/Button.h"
#include "gui/controls/RichLabelParser.h"

namespace qf {

struct ButtonParser : ControlParser<ButtonParser, Button, RichLabelParser> {
    QF_RTTI(ButtonParser, RichLabelParser);
};

QF_PARSER_TEMPLATE(ButtonParserTemplate, ButtonParser);

} // namespace qf
