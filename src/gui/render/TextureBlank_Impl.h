#pragma once

#include "gui/render/ITexture.h"
#include "platform/engine/GlTexture.h"

#include <optional>

namespace qf {

/// One white texel. Flat colours are drawn through it, with the shader of pictures, so that they share batches with
/// everything else. It is made again whenever it is wanted after a release.
class TextureBlank_Impl final : public ITexture {
public:
    QF_RTTI(TextureBlank_Impl, ITexture);

    static constexpr std::string_view kName = "blank_texture";

    TextureBlank_Impl();

    unsigned getHandler() override;
    bool createTexture() override;
    void releaseTexture() override;
    bool makeAvaiable() override { return createTexture(); }
    bool makeAvaiableNow() override { return createTexture(); }
    size_t getTexMemoryDataSize() const override { return m_texture ? m_texture->dataSize() : 0; }

private:
    std::optional<GlTexture> m_texture;
};

} // namespace qf
