/*
 * Carries a label's text properties from a layout element into a label, and from one label to
 * another. Both functions go through the label's setters and cover the same eight properties, so a
 * property added to one belongs in the other too.
 */
#include "gui/controls/LabelParser.h"

#include "gui/style/ColorStyle.h"
#include "gui/style/StyleMgr.h"

namespace qf {

void LabelParser::read(const LayoutElement& element, Label& label) {
    label.setText(element.getText("text"));
    label.setFontSize(element.getInt("font_size", Label::kDefaultFontSize));
    label.setTextColorStyle(element.getString("text_color", NULL_STRING));
    label.setTextAlignH(element.getEnum("text_align_h", TextAlignH::Center));
    label.setTextAlignV(element.getEnum("text_align_v", TextAlignV::Center));
    label.resetTextStyle(element.getInt("text_style"));
    label.setTextOffset(element.getVector3("text_offset"));
    label.setTextMargin(element.getVector4("text_margin"));
}

void LabelParser::copy(const Label& from, Label& to) {
    // What the label holds: an edit box answers its content, not the hint or the stars that it shows.
    to.setText(from.getText());
    to.setFontSize(from.getFontSize());
    // The color style travels by its id, since the setter takes an id and looks the style up
    // itself.
    to.setTextColorStyle(from.getTextColorStyle()->getId());
    to.setTextAlignH(from.getTextAlignH());
    to.setTextAlignV(from.getTextAlignV());
    to.resetTextStyle(from.getTextStyle());
    to.setTextOffset(from.getTextOffset());
    to.setTextMargin(from.getTextMargin());
}

} // namespace qf
