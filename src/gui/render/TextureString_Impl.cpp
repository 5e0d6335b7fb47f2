/*
 * Rasterizes a string into a GL texture on first demand: getHandler goes through createTexture,
 * which does nothing while a texture is held. A release drops the texture but keeps text and
 * format, so the next request draws it afresh.
 */
#include "gui/render/TextureString_Impl.h"

#include "base/Log.h"
#include "platform/engine/Engine.h"

namespace qf {

TextureString_Impl::TextureString_Impl(std::string_view name, std::string_view text, const TextFormat& format)
    : ITexture(name, DEFAULT_TEXTURE_SIZE), m_text(text), m_format(format) {}

TextureString_Impl::~TextureString_Impl() {
    releaseTexture();
}

unsigned TextureString_Impl::getHandler() {
    if (!createTexture())
        return 0;
    setTexState(TextureState::Used, true);
    return m_texture->name();
}

bool TextureString_Impl::createTexture() {
    if (m_texture)
        return true;
    const auto rasterize = [this] { return Engine::getInstance()->text().rasterize(m_text, m_format); };
    std::optional<Image> image = rasterize();
    if (!image)
        return false;
    // Read now, because the next statement moves the image away.
    const PixelSize size = image->size();
    // The callback keeps its own copy of the lambda, which reads the text and format through this.
    m_texture.emplace(Texels(std::move(*image)), [rasterize] {
        std::optional<Image> again = rasterize();
        return again ? std::optional<Texels>(std::move(*again)) : std::nullopt;
    });
    setPixelSize(size);
    setTexState(TextureState::Created, true);
    return true;
}

void TextureString_Impl::releaseTexture() {
    if (m_texture)
        logInfo("release texture: %s, %s", getName().c_str(), m_text.c_str());
    m_texture.reset();
    setTexState(TextureState::Created, false);
}

} // namespace qf
