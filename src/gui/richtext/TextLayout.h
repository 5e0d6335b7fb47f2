#pragma once

#include "gui/richtext/IGraphElement.h"
#include "gui/text/TextStyle.h"

#include <optional>
#include <span>

namespace qf {

class CharElement;
class ColorStyle;
class IFont;

/// The room for a text, and how it is to be filled.
struct TextBox {
    Vector3 size;
    /// Takes room away from wrapped text. The positions do not include it.
    Vector3 offset;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Center;
    /// TextStyle bits.
    uint32_t style = 0;
    /// Without one, a line is as high as its highest character.
    std::optional<float> lineHeight;

    // For hyphens, dots and underlines.
    IFont* font = nullptr;
    int fontSize = 0;
    ColorStyle* color = nullptr;
};

struct TextLine {
    /// Its place among the characters of all lines.
    size_t first = 0;
    size_t count = 0;
    Vector3 size;
    /// A "_" to stretch under the line; null unless the text is underlined.
    CharElement* underline = nullptr;
};

/// Breaks elements into lines and places them. It refers to them until the next `build` or `clear`.
class TextLayout {
public:
    using Characters = std::span<IGraphElement* const>;

    void build(const ElementList& elements, const TextBox& box);
    void clear();
    /// Whether it was built, and not cleared since: it refers to the elements that it was built from.
    bool isBuilt() const { return m_box.has_value(); }
    /// The characters that it was built from changed their glyphs but kept their kinds and how far each advances:
    /// the next build, if its box is the one of the last, leaves every line and place as it stands.
    void keepPlaces() { m_placesKept = isBuilt(); }

    /// In drawing order. Wrapping and truncation drop the line breaks and what is cut, and add hyphens and dots.
    Characters getCharacters() const { return m_row; }
    Characters getCharacters(const TextLine& line) const {
        return Characters(m_placed).subspan(line.first, line.count);
    }
    std::span<const TextLine> getLines() const { return m_lines; }
    const Vector3& getSize() const { return m_size; }

private:
    class LineBreaker;

    void place(const TextBox& box);

    std::vector<IGraphElement*> m_row;
    /// Line after line.
    std::vector<IGraphElement*> m_placed;
    /// The hyphens, dots and underlines.
    std::vector<std::unique_ptr<IGraphElement>> m_marks;
    std::vector<TextLine> m_lines;
    Vector3 m_size;
    /// What the last build filled.
    std::optional<TextBox> m_box;
    bool m_placesKept = false;
};

} // namespace qf
