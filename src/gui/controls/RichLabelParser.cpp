/*
 * Fills a rich label through the same six setters from either a layout element or another label,
 * so a property added to one function needs its counterpart in the other, or copied labels would
 * lose it.
 */
#include "gui/controls/RichLabelParser.h"

#include "gui/style/ColorStyle.h"
#include "gui/text/FontMgr.h"

namespace qf {

void RichLabelParser::read(const LayoutElement& element, RichLabel& label) {
    label.setFontId(element.getFontId("font_id", FontMgr::DEFAULT_FONT_ID));
    // Read without a fallback of its own, unlike the other attributes here.
    label.resetRichLabelState(element.getInt("rich_label_state"));
    label.setGlyphEdge({.smooth = element.getFloat("smooth", RichLabel::DEFAULT_SMOOTH),
                        .glyphCenter = element.getFloat("glyph_center", RichLabel::DEFAULT_GLYPH_CENTER),
                        .outlineCenter = element.getFloat("outline_center", RichLabel::DEFAULT_OUTLINE_CENTER)});
    label.setOutlineColorStyle(element.getString("outline_color", RichLabel::DEFAULT_OUTLINE_COLOR_STYLE_ID));
    label.setLineHeight(element.getFloat("line_height", RichLabel::DEFAULT_LINE_HEIGHT));
    label.setNumCharToRender(element.getInt("num_char_to_render", RichLabel::kAllCharacters));
}

void RichLabelParser::copy(const RichLabel& from, RichLabel& to) {
    to.setFontId(from.getFontId());
    to.resetRichLabelState(from.getRichLabelState());
    to.setGlyphEdge(from.getGlyphEdge());
    // The setter takes a style id while the getter yields the style itself, so the source label
    // must have a style at this point.
    to.setOutlineColorStyle(from.getOutlineColorStyle()->getId());
    to.setLineHeight(from.getLineHeight());
    to.setNumCharToRender(from.getNumCharToRender());
}

} // namespace qf
