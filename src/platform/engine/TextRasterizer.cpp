/*
 * Breaks UTF-8 text into lines and draws them into an image. Measuring and rasterizing both go
 * through `layOut`, which makes the typeface on first use, selects the format on it, decodes the
 * text and wraps it paragraph by paragraph. The typeface keeps that selection, so the widths and
 * line heights asked of it afterwards belong to the same format.
 */
#include "platform/engine/TextRasterizer.h"

#include "platform/engine/Typeface.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace qf {
namespace {

/// White even where it is clear, so that filtering leaves no dark fringe.
constexpr Rgba kClearWhite{255, 255, 255, 0};

/// The scripts from here on, Chinese and Japanese first, are written without spaces.
constexpr char32_t kFirstIdeograph = 0x2E80;

// Invalid bytes are replaced first, because `utf8to32` throws on them. Dropping the carriage
// returns makes "\r\n" a single line break.
std::u32string decode(std::string_view text) {
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text)));
    std::erase_if(characters, [](char32_t character) { return character == U'\r' || character == 0; });
    return characters;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return before == U' ' || after == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// For nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the result is empty.
std::u32string_view withoutTrailingSpaces(std::u32string_view text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

int indentOf(TextFormat::Align align, int room) {
    switch (align) {
    case TextFormat::Align::Center: return room / 2;
    case TextFormat::Align::Right: return room;
    case TextFormat::Align::Left: break;
    }
    return 0;
}

} // namespace

TextRasterizer::TextRasterizer() = default;
TextRasterizer::~TextRasterizer() = default;

// Gives 0 by 0 where there is no layout, but still reports the size of a text that `rasterize`
// refuses as too large.
PixelSize TextRasterizer::measure(std::string_view text, const TextFormat& format) {
    const auto layout = layOut(text, format);
    return layout ? layout->size : PixelSize{};
}

std::optional<Image> TextRasterizer::rasterize(std::string_view text, const TextFormat& format) {
    const auto layout = layOut(text, format);
    if (!layout || std::max(layout->size.width, layout->size.height) > Image::kMaxSide)
        return std::nullopt;

    Image image(layout->size, kClearWhite);
    int top = 0;
    for (const std::u32string& line : layout->lines) {
        m_typeface->draw(line, image, indentOf(format.align, layout->size.width - m_typeface->widthOf(line)), top);
        top += m_typeface->lineHeight();
    }
    return image;
}

std::optional<TextRasterizer::Layout> TextRasterizer::layOut(std::string_view text, const TextFormat& format) {
    if (!m_typeface)
        m_typeface = std::make_unique<Typeface>();
    if (text.empty() || !m_typeface->select(format))
        return std::nullopt;

    Layout layout;
    const std::u32string characters = decode(text);
    // `<=` lets a final line break open an empty last line: "a\n" gives "a" and "".
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        wrap(std::u32string_view(characters).substr(start, end - start), format.wrapWidth, layout.lines);
        start = end + 1;
    }

    // At least one pixel wide, even if every line is empty. A single character wider than the box
    // widens the picture beyond `wrapWidth`, so the room for aligning is not negative.
    layout.size = {std::max(format.wrapWidth, 1), m_typeface->lineHeight() * static_cast<int>(layout.lines.size())};
    for (const std::u32string& line : layout.lines)
        layout.size.width = std::max(layout.size.width, m_typeface->widthOf(line));
    return layout;
}

void TextRasterizer::wrap(std::u32string_view paragraph, int width, std::vector<std::u32string>& lines) const {
    while (width > 0 && paragraph.size() > 1 && m_typeface->widthOf(paragraph) > width) {
        // One character is taken even if it is too wide, so every round moves on. The whole
        // paragraph is known to be too wide, so `fitting` stops short of its end and
        // `paragraph[end]` below exists.
        size_t fitting = 1;
        while (m_typeface->widthOf(paragraph.substr(0, fitting + 1)) <= width)
            ++fitting;

        // With room for 8 characters of "hello world", `end` steps back from 8 to 6, just after
        // the space; "hello" is added and "world" remains.
        size_t end = fitting;
        while (end > 0 && !mayBreakBetween(paragraph[end - 1], paragraph[end]))
            --end;
        if (end == 0) // one word is wider than the box
            end = fitting;

        lines.emplace_back(withoutTrailingSpaces(paragraph.substr(0, end)));
        const size_t next = paragraph.find_first_not_of(U' ', end);
        // Only spaces are left, and they make no line of their own.
        if (next == std::u32string_view::npos)
            return;
        paragraph.remove_prefix(next);
    }
    lines.emplace_back(paragraph);
}

} // namespace qf
