/*
 * Flattens the elements into a row, breaks that row into lines in one of three ways, and then
 * gives each placed element its position. `LineBreaker` fills one shared list of placed
 * characters, in which a line is only a range, so a line's characters must be appended before it
 * is closed. Placing comes last, because alignment needs the finished sizes. The lists hold bare
 * pointers, to the caller's elements and to marks that the layout owns, so those elements must
 * live until the next `build` or `clear`.
 */
#include "gui/richtext/TextLayout.h"

#include "gui/richtext/CharElement.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qf {
namespace {

constexpr int kDotsInEllipsis = 3;

float widthOf(TextLayout::Characters characters) {
    float width = 0;
    for (const IGraphElement* character : characters)
        width += character->getAdvance().x;
    return width;
}

/// The word that a text starts with. Whatever is no word character is a word by itself.
TextLayout::Characters getNextWord(TextLayout::Characters text) {
    // The text must not be empty: its first element sets the type that the rest of the word must
    // share, so an image ends a word of characters.
    const auto continuesWord = [&](const IGraphElement* element) {
        return element->hasState(ElementState::Word) && element->getRtti() == text.front()->getRtti();
    };
    // At least one element is taken, or `wrap` would never advance. "ab c" gives 2 first; the
    // space then matches 0, which is raised to 1.
    return text.first(std::max<size_t>(std::ranges::find_if_not(text, continuesWord) - text.begin(), 1));
}

/// Bit for bit, so that a box that is kept would be filled as it was.
bool isSameBox(const TextBox& one, const TextBox& other) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to itself. A mismatch costs only a
    // rebuild.
    const auto same = [](const auto& first, const auto& second) {
        return std::memcmp(&first, &second, sizeof first) == 0;
    };
    return same(one.size, other.size) && same(one.offset, other.offset) && one.alignH == other.alignH &&
           one.alignV == other.alignV && one.style == other.style &&
           one.lineHeight.has_value() == other.lineHeight.has_value() &&
           (!one.lineHeight || same(*one.lineHeight, *other.lineHeight)) && one.font == other.font &&
           one.fontSize == other.fontSize && one.color == other.color;
}

} // namespace

/// Fills the lines of a layout from its row, in one of three ways.
class TextLayout::LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextBox& box) : m_layout(layout), m_box(box) {}

    void breakAtLineEnds() {
        for (IGraphElement* element : m_layout.m_row) {
            // The break itself is not placed, so an empty line has no height unless the box sets
            // one.
            if (element->hasState(ElementState::LineBreak))
                closeLine();
            else
                append(element);
        }
        closeLastLine();
    }

    // Each line is cut by itself: once the dots are in, elements are skipped up to the next line
    // break, which starts afresh.
    void truncate() {
        bool isTruncated = false;
        for (IGraphElement* element : m_layout.m_row) {
            if (element->hasState(ElementState::LineBreak)) {
                closeLine();
                isTruncated = false;
            } else if (!isTruncated) {
                isTruncated = !fits(element->getAdvance().x, m_box.size.x);
                if (isTruncated)
                    addEllipsisIntoLine(m_box.size.x);
                else
                    append(element);
            }
        }
        closeLastLine();
    }

    void wrap() {
        // `rest` looks into the layout's row, so the row must not change until this loop is over;
        // `build` replaces it afterwards.
        for (Characters rest = m_layout.m_row; !rest.empty();) {
            const Characters word = getNextWord(rest);
            if (!wrapWord(word)) {
                addEllipsisIntoLine(m_wrapArea.x);
                break;
            }
            rest = rest.subspan(word.size());
        }
        closeLastLine();
    }

private:
    /// False when the text must end here.
    bool wrapWord(Characters word) {
        if (word.front()->hasState(ElementState::LineBreak)) {
            if (isCutOff(word.front()->getAdvance().y))
                return false;
            closeLine();
            return true;
        }
        if (addWordIntoLine(word))
            return true;
        // An empty line is not closed, so a word too wide for the area leaves no blank line above
        // it. On the new line a word that now fits goes through the split below whole.
        if (m_line.count > 0) {
            if (isCutOff(m_line.size.y))
                return false;
            closeLine();
        }
        return splitWordIntoLines(word);
    }

    bool addWordIntoLine(Characters word) {
        // A space is appended without a width check. The line may then be wider than the area, and
        // the next word moves on without a leading space.
        const bool isSpace = word.size() == 1 && word.front()->hasState(ElementState::Space);
        if (!isSpace && !fits(widthOf(word), m_wrapArea.x))
            return false;
        for (IGraphElement* element : word)
            append(element);
        return true;
    }

    bool splitWordIntoLines(Characters word) {
        for (IGraphElement* element : word) {
            // The first element of a line goes in however wide it is, so every line takes
            // something and the split comes to an end.
            if (m_line.count > 0 && !fits(element->getAdvance().x, m_wrapArea.x)) {
                if (isCutOff(element->getAdvance().y))
                    return false;
                append(makeHyphenLike(*element));
                closeLine();
            }
            append(element);
        }
        return true;
    }

    void addEllipsisIntoLine(float width) {
        std::vector<IGraphElement*> dots;
        for (int index = 0; index < kDotsInEllipsis; ++index) {
            if (CharElement* dot = makeMark(u'.', m_box.font, m_box.fontSize, nullptr))
                dots.push_back(dot);
        }
        // Makes room from the end of this line only; at a count of zero the dots go in even if too
        // wide. With a width of 100, ten elements of 10 and dots of 12 in all, two elements go: 80
        // + 12 fits, 90 + 12 does not.
        for (; m_line.count > 0 && !fits(widthOf(dots), width); --m_line.count) {
            m_line.size.x -= m_layout.m_placed.back()->getAdvance().x;
            m_layout.m_placed.pop_back();
        }
        for (IGraphElement* dot : dots)
            append(dot);
    }

    bool fits(float addition, float width) const { return m_line.size.x + addition <= width; }

    /// Whether the present line, if it is this high, passes the bottom of a text that ends in an ellipsis.
    bool isCutOff(float height) const {
        // Without the ellipsis bit nothing is cut off, and wrapped text may run past the bottom.
        return (m_box.style & TextStyle::Ellipsis) && m_top + m_box.lineHeight.value_or(height) > m_wrapArea.y;
    }

    /// Skips a mark that could not be made.
    void append(IGraphElement* element) {
        if (!element)
            return;
        m_layout.m_placed.push_back(element);
        ++m_line.count;
        m_line.size.x += element->getAdvance().x;
        m_line.size.y = std::max(m_line.size.y, element->getAdvance().y);
    }

    void closeLine() {
        // The underline is kept beside the line and not appended, so it adds nothing to the width
        // or the count.
        if (m_box.style & TextStyle::Underline)
            m_line.underline = makeMark(u'_', m_box.font, m_box.fontSize, m_box.color);
        // A line height from the box wins even over taller characters. It must be settled before
        // `m_top` grows, from which the next line's cut-off is judged.
        m_line.size.y = m_box.lineHeight.value_or(m_line.size.y);
        m_top += m_line.size.y;
        m_layout.m_lines.push_back(m_line);
        m_line = {.first = m_layout.m_placed.size()};
    }

    // A text that ends in a line break gets no empty line after it.
    void closeLastLine() {
        if (m_line.count > 0)
            closeLine();
    }

    // A hyphen looks like the character that it stands before; for anything else, such as an
    // image, the box's font and colour serve.
    CharElement* makeHyphenLike(const IGraphElement& element) {
        const auto* character = dynamic_cast<const CharElement*>(&element);
        if (!character)
            return makeMark(u'-', m_box.font, m_box.fontSize, m_box.color);
        return makeMark(u'-', character->getFont(), character->getFontSize(), character->getColorStyle());
    }

    CharElement* makeMark(char16_t code, IFont* font, int fontSize, ColorStyle* color) {
        auto mark = std::make_unique<CharElement>();
        if (!mark->initialize(font, code, fontSize, color))
            return nullptr;
        CharElement* made = mark.get();
        // The layout owns the mark through a pointer, so growth of this vector does not move the
        // mark, and the places that refer to it stay good.
        m_layout.m_marks.push_back(std::move(mark));
        return made;
    }

    TextLayout& m_layout;
    const TextBox& m_box;
    // Must be declared after `m_box`, which its initializer reads. Only wrapping uses it;
    // truncation measures against the full width of the box.
    const Vector3 m_wrapArea = m_box.size - m_box.offset;
    TextLine m_line;
    float m_top = 0;
};

void TextLayout::clear() {
    m_row.clear();
    m_placed.clear();
    m_marks.clear();
    m_lines.clear();
    m_size = {};
    m_box.reset();
    m_placesKept = false;
}

// The promise of `keepPlaces` holds for one build, so it is taken back at once, whether or not the
// box matches. It is set only while there is a box, which makes reading `m_box` valid here. The
// comparison has to come before `clear`, which forgets the old box.
void TextLayout::build(const ElementList& elements, const TextBox& box) {
    // The same characters, advancing as before, in the same box: every line and place would come out as it stands.
    if (std::exchange(m_placesKept, false) && isSameBox(*m_box, box))
        return;
    clear();
    m_box = box;
    for (const auto& element : elements)
        element->appendTo(m_row);

    LineBreaker breaker(*this, box);
    if (box.style & TextStyle::Wrap) {
        breaker.wrap();
        // From here on the row is what was placed, so drawing meets the hyphens and dots and not
        // what was cut.
        m_row = m_placed;
    } else if (box.style & TextStyle::Ellipsis) {
        breaker.truncate();
        m_row = m_placed;
    } else {
        // Nothing is cut or added here, so the row stays as it was, line breaks included.
        breaker.breakAtLineEnds();
    }
    place(box);
}

void TextLayout::place(const TextBox& box) {
    // Lines of 80 by 20 and 60 by 30 make a text of 80 by 50. The sum relies on `clear` having
    // zeroed the size.
    for (const TextLine& line : m_lines)
        m_size = {std::max(m_size.x, line.size.x), m_size.y + line.size.y, 0};

    float top = alignedOffset(box.alignV, box.size.y - m_size.y);
    for (const TextLine& line : m_lines) {
        float x = alignedOffset(box.alignH, box.size.x - line.size.x);
        const auto put = [&](IGraphElement& element) {
            element.setPosition({x, top + alignedOffset(box.alignV, line.size.y - element.getAdvance().y), 0});
        };
        // Placed before the characters, while `x` is still at the start of the line.
        if (line.underline)
            put(*line.underline);
        for (IGraphElement* element : getCharacters(line)) {
            put(*element);
            x += element->getAdvance().x;
        }
        top += line.size.y;
    }
}

} // namespace qf
