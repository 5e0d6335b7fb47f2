/*
 * Settles what CheckableLabel leaves to its subclasses, the state after a tap and the response to
 * a changed look, and supplies the parser that reads those looks from a layout.
 */
#pragma once

#include "gui/controls/CheckableLabel.h"
#include "gui/controls/RichLabelParser.h"

namespace qf {

/// A tap checks it. Only its TabBar unchecks it.
class TabButton : public CheckableLabel {
public:
    QF_RTTI(TabButton, RichLabel);

protected:
    bool getStateAfterTap() const override { return true; }
    // Recolours at once, whereas ToggleButton waits for its next draw.
    void onLookChanged() override { updateTextColor(); }
};

struct TabButtonParser : ControlParser<TabButtonParser, TabButton, RichLabelParser> {
    QF_RTTI(TabButtonParser, RichLabelParser);
    static void read(const LayoutElement& element, TabButton& tab) { tab.readLooks(element); }
};

QF_PARSER_TEMPLATE(TabButtonParserTemplate, TabButtonParser);

} // namespace qf
