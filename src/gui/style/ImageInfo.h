#pragma once

#include "base/events/Handle.h"
#include "base/events/IEventDispatcher.h"
#include "base/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qf {

class ITexture;
class ITextureProvider;
class XmlRow;

/// Finds the provider of an image file that may have to be downloaded; null for one that is at hand.
using TextureProviderGetter = std::function<ITextureProvider*(const std::string& path, const std::string& group)>;

/// An image file named by a piece list. Its texture is loaded when it is first wanted.
class ImageInfo final : public IEventDispatcher {
public:
    QF_RTTI(ImageInfo, IEventDispatcher);

    /// `directory` is that of the list file.
    ImageInfo(std::string_view directory, std::string_view group);
    ~ImageInfo() override;

    bool fromXml(const XmlRow& element, const TextureProviderGetter& getProvider = {});
    /// Takes on another definition, but keeps its id and its provider. False for null.
    bool copyFrom(const ImageInfo* other);

    /// Null while the file is not to be had; the next call tries again.
    ITexture* getTexture() { return m_texture ? m_texture : loadTexture(); }
    /// Lets go of the texture until it is next wanted.
    void reset();

    const std::string& getId() const { return m_id; }
    const std::string& getPath() const { return m_path; }
    const std::string& getGroup() const { return m_group; }
    /// In pixels, as the list declares it.
    const Vector3& getSize() const { return m_size; }
    ITextureProvider* getProvider() const;

    /// From pixels to texture coordinates; 0 along an axis whose length was not declared.
    Vector3 toUv(const Vector3& pixels) const;

private:
    ITexture* loadTexture();

    ITexture* m_texture = nullptr;
    /// The texture came from the provider, not from the render system.
    bool m_isProvided = false;
    /// Held by id: the providers may be gone before the styles are.
    Handle<ITextureProvider> m_provider;
    Vector3 m_size;
    /// Where the sheet holds a white texel, in uv.
    std::optional<Vector3> m_whiteTexel;
    uint32_t m_textureFlags = 0;
    std::string m_id;
    std::string m_group;
    std::string m_directory;
    std::string m_path;
};

} // namespace qf
