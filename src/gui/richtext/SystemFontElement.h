#pragma once

#include "gui/richtext/CharElement.h"
#include "gui/richtext/ContainerElement.h"

namespace qf {

/// A run of any characters, such as a player wrote: in the default font if that has them all, else in the device's.
class SystemFontElement : public ContainerElement {
public:
    QF_RTTI(SystemFontElement, ContainerElement);

    /// Takes TextStyle bits. False a second time, and when no font can be made.
    bool initialize(std::string_view text, int fontSize, ColorStyle* color, uint32_t style);

    void render(const Matrix4x4&, const RenderData&) const override {}

protected:
    /// Null when the font has no glyph for it.
    virtual std::unique_ptr<CharElement> createCharElement(IFont* font, char16_t code, int fontSize, ColorStyle* color);

private:
    IFont* m_font = nullptr;
    std::unique_ptr<IFont> m_ownFont;
};

} // namespace qf
