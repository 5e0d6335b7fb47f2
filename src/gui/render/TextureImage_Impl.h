#pragma once

#include "gui/render/ITexture.h"
#include "platform/engine/ImageCache.h"

namespace qf {

class TextureRegistry;

/// The texture of an image file, whose path is its name.
class TextureImage_Impl final : public ITexture {
public:
    QF_RTTI(TextureImage_Impl, ITexture);

    TextureImage_Impl(TextureRegistry& registry, std::string_view path, const Vector3& size);
    ~TextureImage_Impl() override;

    unsigned getHandler() override;
    bool createTexture() override;
    void releaseTexture() override;
    bool makeAvaiable() override;
    bool makeAvaiableNow() override;
    size_t getTexMemoryDataSize() const override;

private:
    bool createTextureAsync();
    bool createTextureSync();
    void onTextureLoaded(std::shared_ptr<GlTexture> texture);
    bool adopt(std::shared_ptr<GlTexture> texture);

    TextureRegistry& m_registry;
    std::shared_ptr<GlTexture> m_texture;
    /// Dies with this object, so that a late load completes on nothing.
    ImageCache::Request m_request;
};

} // namespace qf
