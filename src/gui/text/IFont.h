#pragma once

#include "base/Rtti.h"
#include "base/math/Vector3.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace qf {

class ITexture;

/// The state bits of a font.
struct FontState {
    enum : uint32_t { NoDistanceField = 0x1 };
};

/// A set of glyphs in textures, from which rich text is drawn.
class IFont {
public:
    QF_RTTI_ROOT(IFont);

    /// One glyph. Lengths are in pixels of the font, texture coordinates in fractions of the texture.
    struct CHAR_INFO_tag {
        char16_t code = 0;
        Vector3 size;
        Vector3 uv; ///< the top-left corner
        Vector3 uvSize;
        Vector3 offset;    ///< from the pen to the top-left corner
        float advance = 0; ///< how far the pen then moves
        ITexture* texture = nullptr;
        IFont* font = nullptr;
    };

    IFont(const IFont&) = delete;
    IFont& operator=(const IFont&) = delete;
    virtual ~IFont() = default;

    const std::string& getName() const { return m_name; }
    int getFontSize() const { return m_fontSize; }
    virtual Vector3 getStretch() const { return {1, 1, 1}; }

    /// Null when the font lacks the character.
    const CHAR_INFO_tag* getCharInfo(char16_t code) const {
        if (code < kDirectCodes)
            return m_direct[code];
        const auto found = m_glyphs.find(code);
        return found == m_glyphs.end() ? nullptr : &found->second;
    }

    bool hasFontState(uint32_t bits) const { return (m_state & bits) != 0; }
    /// Sets or clears FontState bits, and tells whether that changed anything.
    bool setFontState(uint32_t bits, bool on) {
        const uint32_t before = m_state;
        m_state = on ? m_state | bits : m_state & ~bits;
        return m_state != before;
    }

protected:
    explicit IFont(std::string_view name) : m_name(name) {}

    void setFontSize(int size) { m_fontSize = size; }

    /// The first glyph of a code wins.
    void addGlyph(CHAR_INFO_tag glyph) {
        glyph.font = this;
        const auto [added, isNew] = m_glyphs.emplace(glyph.code, glyph);
        if (isNew && glyph.code < kDirectCodes)
            m_direct[glyph.code] = &added->second;
    }

private:
    /// Latin-1, which most texts are made of, is found without a search.
    static constexpr char16_t kDirectCodes = 256;

    std::string m_name;
    uint32_t m_state = 0;
    int m_fontSize = 0;
    std::map<char16_t, CHAR_INFO_tag> m_glyphs;
    std::array<const CHAR_INFO_tag*, kDirectCodes> m_direct{};
};

} // namespace qf
