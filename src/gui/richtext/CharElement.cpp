/*
 * Gives a character its state bits from the code alone and its size and advance from the font's
 * glyph, scaled to the size asked for. `initialize` works all of this out, while `renew` and
 * `retake` reuse a character that is already made, and check it fully before they change it.
 * `renew` drops what a layout set; `retake` keeps it, and so demands an identical advance.
 */
#include "gui/richtext/CharElement.h"

#include "gui/text/FontMgr.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qf {
namespace {

constexpr char16_t kMissingGlyph = u'?';
constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kLastOfLatin1 = 0xFF;
constexpr char16_t kFirstCyrillic = 0x400;
constexpr char16_t kLastCyrillic = 0x52F;
constexpr std::u16string_view kTurkishLetters = u"ĞğİıŞş";
/// The rest of Latin-1, punctuation included, clings to its word.
constexpr std::u16string_view kSymbols = u"*+/<=>\\`|©®·×÷";

/// A character without any bit, such as an ideograph, is a word of its own.
constexpr uint32_t stateOf(char16_t code) {
    constexpr uint32_t kBlank = ElementState::Space | ElementState::Invisible;
    if (code == u'\n')
        return kBlank | ElementState::LineBreak;
    // Tested ahead of the Latin-1 rule below, which would make it a visible word.
    if (code == kNoBreakSpace)
        return kBlank | ElementState::Word;
    if (code <= u' ' || (code >= kDelete && code < kNoBreakSpace))
        return kBlank;
    // So é (0xE9) is a word by the first branch and ı (0x131) by the Turkish list, while 中
    // (0x4E2D) gets 0.
    const bool isWord = code <= kLastOfLatin1 ? kSymbols.find(code) == kSymbols.npos
                                              : (code >= kFirstCyrillic && code <= kLastCyrillic) ||
                                                    kTurkishLetters.find(code) != kTurkishLetters.npos;
    return isWord ? uint32_t{ElementState::Word} : 0;
}

constexpr char16_t kAsciiCodes = 0x80;

/// Those of ASCII, looked up: nearly every character is one.
constexpr auto kAsciiStates = [] {
    std::array<uint32_t, kAsciiCodes> states{};
    for (char16_t code = 0; code < kAsciiCodes; ++code)
        states[code] = stateOf(code);
    return states;
}();

uint32_t stateOfCode(char16_t code) {
    return code < kAsciiCodes ? kAsciiStates[code] : stateOf(code);
}

} // namespace

bool CharElement::initialize(std::string_view fontId, char16_t code, int fontSize, ColorStyle* color) {
    return initialize(FontMgr::getInstance()->findFont(fontId), code, fontSize, color);
}

bool CharElement::initialize(IFont* font, char16_t code, int fontSize, ColorStyle* color) {
    if (!font)
        return false;
    const auto height = static_cast<float>(fontSize);
    m_font = font;
    m_fontSize = fontSize;
    m_color = color;
    m_code = code;
    // A font made at 32 and asked for 24 gives 0.75; the lower bound of 1 keeps a font size of 0
    // from dividing by zero.
    m_scale = height / static_cast<float>(std::max(font->getFontSize(), 1));
    setState(stateOfCode(code), true);

    // A break has no width but the full height, and its glyph stays null, so `renew` and `retake`
    // refuse it.
    if (hasState(ElementState::LineBreak)) {
        m_size = m_advance = {0, height, 0};
        return true;
    }

    m_glyph = font->getCharInfo(code);
    if (!m_glyph)
        m_glyph = font->getCharInfo(kMissingGlyph);
    if (!m_glyph)
        return false;

    // The horizontal stretch widens glyph and advance alike; the vertical one changes only the
    // advance, not the drawn height.
    const Vector3 stretch = font->getStretch();
    m_size = {m_glyph->size.x * m_scale * stretch.x, m_glyph->size.y * m_scale, 0};
    m_advance = {m_glyph->advance * m_scale * stretch.x, height * stretch.y, 0};
    return true;
}

bool CharElement::retake(const IFont* font, char16_t code, int fontSize) {
    if (m_font != font || m_fontSize != fontSize || m_color || !m_glyph || m_glyph != font->getCharInfo(m_code))
        return false;
    if (m_code == code)
        return true;
    // Of the same kind, with no other state: its layout put it where the new one goes.
    const uint32_t kind = stateOfCode(m_code);
    if (stateOfCode(code) != kind || hasState(~kind) || (kind & ElementState::LineBreak))
        return false;
    const IFont::CHAR_INFO_tag* glyph = font->getCharInfo(code);
    if (!glyph)
        glyph = font->getCharInfo(kMissingGlyph);
    if (!glyph)
        return false;
    // As `initialize` works them out.
    const Vector3 stretch = font->getStretch();
    const Vector3 advance{glyph->advance * m_scale * stretch.x, static_cast<float>(fontSize) * stretch.y, 0};
    // Compared bit for bit, without tolerance: "1" may become "7" if both advance 10, but not if
    // one advances 10.5, as what follows would have to move.
    if (std::memcmp(&advance, &m_advance, sizeof advance) != 0)
        return false;
    m_code = code;
    m_glyph = glyph;
    m_size = {glyph->size.x * m_scale * stretch.x, glyph->size.y * m_scale, 0};
    return true;
}

bool CharElement::renew(const IFont* font, char16_t code, int fontSize) {
    // A font's glyphs, size and stretch stay as they were loaded: the same glyph is drawn the same.
    if (m_font != font || m_code != code || m_fontSize != fontSize || m_color || !m_glyph ||
        m_glyph != font->getCharInfo(code))
        return false;
    setPosition({});
    // Cleared first, because setting the code's bits leaves others, such as those from a layout,
    // in place.
    setState(~uint32_t{0}, false);
    setState(stateOfCode(code), true);
    return true;
}

} // namespace qf
