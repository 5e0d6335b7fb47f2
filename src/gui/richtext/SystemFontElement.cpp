/*
 * Turns a UTF-8 text into one character element for each UTF-16 unit, all in a single font. The
 * choice falls on the whole run: one unit that the default font lacks moves every character to a
 * font made for this text.
 */
#include "gui/richtext/SystemFontElement.h"

#include "base/StringUtil.h"
#include "gui/text/FontMgr.h"
#include "gui/text/SystemFont.h"

#include <algorithm>

namespace qf {
namespace {

// ASCII passes without asking the font, so for "aé" only the é is looked up. An empty text is
// covered.
bool covers(const IFont& font, std::u16string_view codes) {
    constexpr char16_t kLastAscii = 0x7F;
    return std::ranges::all_of(codes, [&](char16_t code) { return code <= kLastAscii || font.getCharInfo(code); });
}

} // namespace

bool SystemFontElement::initialize(std::string_view text, int fontSize, ColorStyle* color, uint32_t style) {
    // The font marks a finished start. It is set only once one is found, so a failed `createFont`
    // leaves the element free to try again.
    if (m_font)
        return false;

    const std::u16string codes = StringUtil::utf8to16(text);
    IFont* defaultFont = FontMgr::getInstance()->findFont(FontMgr::DEFAULT_FONT_ID);
    if (!defaultFont || !covers(*defaultFont, codes)) {
        auto font = std::make_unique<SystemFont>();
        if (!font->createFont(fontSize, style, text))
            return false;
        m_ownFont = std::move(font);
    }
    m_font = m_ownFont ? m_ownFont.get() : defaultFont;

    for (const char16_t code : codes)
        addSubElement(createCharElement(m_font, code, fontSize, color));
    return true;
}

std::unique_ptr<CharElement> SystemFontElement::createCharElement(IFont* font, char16_t code, int fontSize,
                                                                  ColorStyle* color) {
    auto character = std::make_unique<CharElement>();
    return character->initialize(font, code, fontSize, color) ? std::move(character) : nullptr;
}

} // namespace qf
