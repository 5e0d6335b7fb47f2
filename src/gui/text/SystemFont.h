#pragma once

#include "gui/text/IFont.h"

namespace qf {

/// A font made at run time for one text: the device's own font draws each of its characters once,
/// into one texture. It shows what no bitmap font can foresee, such as names and chat.
class SystemFont : public IFont {
public:
    QF_RTTI(SystemFont, IFont);

    SystemFont();
    ~SystemFont() override;

    /// Makes the glyphs of a UTF-8 text with the given TextStyle bits. A font is built only once.
    bool createFont(int fontSize, uint32_t style, std::string_view text);

private:
    void measureGlyphs(std::u16string_view codes, int pointSize, uint32_t style);

    ITexture* m_texture = nullptr;
};

} // namespace qf
