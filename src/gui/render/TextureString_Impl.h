#pragma once

#include "gui/render/ITexture.h"
#include "platform/engine/GlTexture.h"
#include "platform/engine/TextRasterizer.h"

namespace qf {

/// The texture of a piece of text. It keeps the text, to draw it again after a release.
class TextureString_Impl final : public ITexture {
public:
    QF_RTTI(TextureString_Impl, ITexture);

    TextureString_Impl(std::string_view name, std::string_view text, const TextFormat& format);
    ~TextureString_Impl() override;

    unsigned getHandler() override;
    bool createTexture() override;
    void releaseTexture() override;
    bool makeAvaiable() override { return createTexture(); }
    bool makeAvaiableNow() override { return createTexture(); }
    size_t getTexMemoryDataSize() const override { return m_texture ? m_texture->dataSize() : 0; }

private:
    std::string m_text;
    TextFormat m_format;
    std::optional<GlTexture> m_texture;
};

} // namespace qf
