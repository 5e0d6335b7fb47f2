/*
 * Measures and draws lines of text with several SDL_ttf fonts. A line is split into runs of
 * neighbouring characters that share a font; `widthOf` adds up the run widths and `draw` advances
 * by the same ones, so the two agree. `select` has to succeed first: the line height and the
 * baseline come from the first font, with no check that there is one.
 */
#include "platform/engine/Typeface.h"

#include "base/Log.h"
#include "platform/engine/SdlSurface.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace qf {
namespace {

/// In order of preference: Latin and Cyrillic before the large fonts for Chinese, Japanese and Korean.
constexpr const char* kFontFiles[] = {
    "/system/fonts/Roboto-Regular.ttf",
    "/system/fonts/NotoSansCJK-Regular.ttc",
    "/system/fonts/DroidSansFallback.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

constexpr int kFirstSize = 16;
constexpr int kMaxSize = 1024;
constexpr SDL_Color kWhite{255, 255, 255, 255};

int styleOf(const TextFormat& format) {
    return (format.bold ? TTF_STYLE_BOLD : 0) | (format.italic ? TTF_STYLE_ITALIC : 0) |
           (format.underline ? TTF_STYLE_UNDERLINE : 0);
}

} // namespace

// `m_size` starts as the size that the fonts are opened at, so that `select` can tell whether a
// size is new. Font files that do not open are passed over.
Typeface::Typeface() : m_size(kFirstSize) {
    TTF_Init();
    for (const char* file : kFontFiles) {
        if (TTF_Font* font = TTF_OpenFont(file, m_size))
            m_fonts.push_back(font);
    }
    if (m_fonts.empty())
        logError("no system font is installed");
}

// The fonts are closed before `TTF_Quit`, which shuts down the library that they belong to.
Typeface::~Typeface() {
    for (TTF_Font* font : m_fonts)
        TTF_CloseFont(font);
    TTF_Quit();
}

bool Typeface::select(const TextFormat& format) {
    if (m_fonts.empty() || format.size <= 0 || format.size > kMaxSize)
        return false;
    // Either change empties a font's glyph cache.
    for (TTF_Font* font : m_fonts) {
        if (format.size != m_size)
            TTF_SetFontSize(font, format.size);
        if (styleOf(format) != TTF_GetFontStyle(font))
            TTF_SetFontStyle(font, styleOf(format));
    }
    m_size = format.size;
    return true;
}

// The first font sets the height for every line, so lines stay evenly spaced whichever fonts their
// characters come from.
int Typeface::lineHeight() const {
    return TTF_FontHeight(m_fonts.front());
}

int Typeface::widthOf(std::u32string_view line) const {
    int width = 0;
    for (const Run& run : runsOf(line))
        width += run.width();
    return width;
}

void Typeface::draw(std::u32string_view line, Image& image, int left, int top) const {
    // Runs of different fonts share this baseline. With `top` 0, a first font of ascent 30 and a
    // run of ascent 34, the run is placed at -4 and its baseline falls on 30.
    const int baseline = top + TTF_FontAscent(m_fonts.front());
    for (const Run& run : runsOf(line)) {
        // A run that cannot be rendered is left out, but its width is still stepped over.
        if (const SdlSurface ink{TTF_RenderUTF8_Blended(run.font, run.text.c_str(), kWhite)})
            copyInto(image, *ink, left, baseline - TTF_FontAscent(run.font));
        left += run.width();
    }
}

int Typeface::Run::width() const {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

TTF_Font* Typeface::fontOf(char32_t character) const {
    for (TTF_Font* font : m_fonts) {
        if (TTF_GlyphIsProvided32(font, character))
            return font;
    }
    // No font has the character, so the first one draws its mark for a missing glyph.
    return m_fonts.front();
}

std::vector<Typeface::Run> Typeface::runsOf(std::u32string_view line) const {
    std::vector<Run> runs;
    for (const char32_t character : line) {
        TTF_Font* const font = fontOf(character);
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font, {}});
        // Unchecked, so the characters must be valid code points, as `decode` in TextRasterizer
        // leaves them.
        utf8::unchecked::append(character, std::back_inserter(runs.back().text));
    }
    return runs;
}

} // namespace qf
