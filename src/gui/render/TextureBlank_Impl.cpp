/*
 * Supplies a one-by-one white texture, built on first need and rebuilt after a release. getHandler
 * goes through createTexture, so a caller need not create it first, and marks the texture as used.
 */
#include "gui/render/TextureBlank_Impl.h"

namespace qf {
namespace {

constexpr PixelSize kSize{1, 1};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Vector3 kCentre{0.5f, 0.5f, 0};

} // namespace

TextureBlank_Impl::TextureBlank_Impl() : ITexture(kName, {kSize.width, kSize.height, 0}) {
    setGroup("render_texture");
    // Keeps the registry's recycling from releasing it.
    setTexState(TextureState::Persistent, true);
    setWhiteTexel(kCentre);
}

unsigned TextureBlank_Impl::getHandler() {
    if (!createTexture())
        return 0;
    setTexState(TextureState::Used, true);
    return m_texture->name();
}

bool TextureBlank_Impl::createTexture() {
    if (!m_texture) {
        const auto make = [] { return std::optional<Texels>(Image(kSize, kWhite)); };
        m_texture.emplace(Texels(*make()), make);
        setTexState(TextureState::Created, true);
    }
    return true;
}

void TextureBlank_Impl::releaseTexture() {
    m_texture.reset();
    setTexState(TextureState::Created, false);
}

} // namespace qf
