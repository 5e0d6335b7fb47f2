#include "gui/text/SystemFont.h"

#include "base/StringUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/text/FontMgr.h"

#include <algorithm>

namespace qf {
namespace {

constexpr size_t kGlyphsPerRow = 20;
/// An empty line follows each row, and a space each glyph, so that neighbours do not bleed into a cell.
constexpr float kLinesPerRow = 2;
/// Brings the device's font down to the look of a bitmap font of the same size.
constexpr float kFontSizePerPoint = 1.3f;

std::u16string distinctCodesOf(std::string_view text) {
    std::u16string codes = StringUtil::utf8to16(text);
    std::erase(codes, u'\r');
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

/// What is drawn for a code. Half a surrogate pair is no character on its own: its cell is empty.
std::string cellOf(char16_t code) {
    return code == u'\n' ? " " : StringUtil::utf16to8({&code, 1});
}

std::string atlasTextOf(std::u16string_view codes) {
    std::string text;
    for (size_t index = 0; index < codes.size(); ++index) {
        if (index > 0 && index % kGlyphsPerRow == 0)
            text += "\n\n";
        text += cellOf(codes[index]) + ' ';
    }
    return text + '\n';
}

} // namespace

SystemFont::SystemFont() : IFont(FontMgr::SYSTEM_FONT_ID) {}

SystemFont::~SystemFont() {
    IRenderSystem::getInstance()->recycleTexture(m_texture);
}

bool SystemFont::createFont(int fontSize, uint32_t style, std::string_view text) {
    if (m_texture)
        return false;
    setFontSize(fontSize);

    const float pointSize = static_cast<float>(fontSize) / kFontSizePerPoint;
    const std::u16string codes = distinctCodesOf(text);
    m_texture = IRenderSystem::getInstance()->createTexture2DFromString(atlasTextOf(codes),
                                                                        {.fontSize = pointSize, .style = style});
    if (!m_texture)
        return false;
    measureGlyphs(codes, static_cast<int>(pointSize), style);
    return true;
}

void SystemFont::measureGlyphs(std::u16string_view codes, int pointSize, uint32_t style) {
    const auto measure = [&](std::string_view text) { return IRenderSystem::getTextSize(text, pointSize, style); };
    const Vector3& atlasSize = m_texture->getSize();
    const auto toUv = [&](float x, float y) { return Vector3{x / atlasSize.x, y / atlasSize.y, 0}; };
    const float lineHeight = measure(" ").y;

    std::string row;
    float top = 0;
    for (size_t index = 0; index < codes.size(); ++index) {
        if (index > 0 && index % kGlyphsPerRow == 0) {
            top += kLinesPerRow * lineHeight;
            row.clear();
        }
        const std::string cell = cellOf(codes[index]);
        const Vector3 size = measure(cell) + Vector3{0, lineHeight / 2, 0};
        row += cell;
        addGlyph({.code = codes[index],
                  .size = size,
                  .uv = toUv(measure(row).x - size.x, top),
                  .uvSize = toUv(size.x, size.y),
                  .advance = size.x,
                  .texture = m_texture});
        row += ' ';
    }
}

} // namespace qf
