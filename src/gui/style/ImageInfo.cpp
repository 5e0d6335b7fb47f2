/*
 * Reads an image's definition from a list and manages the life of its texture. The texture comes
 * either from a provider, where uses are counted, or from the render system, to which it is
 * recycled. Loading happens on demand, and `reset` undoes it by the route that the texture came
 * from.
 */
#include "gui/style/ImageInfo.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/ITexture.h"
#include "gui/render/ITextureProvider.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {
namespace {

/// Whether a list's file name leaves the list's folder: it climbs out by "..", or, for a list at the top of the files,
/// starts at the root of the disk. Joined to a folder, a name that begins with "/" stays inside it.
bool leavesItsFolder(std::string_view directory, std::string_view fileName) {
    const std::string name = StringUtil::formatDir(fileName);
    if (directory.empty() && name.starts_with('/'))
        return true;
    // Only whole path segments count, so "a..b.png" passes, while "sub/../a.png" is refused even
    // though it would resolve to the same folder.
    return std::ranges::count(StringUtil::splitString(name, "/"), "..") > 0;
}

} // namespace

ImageInfo::ImageInfo(std::string_view directory, std::string_view group)
    : m_group(group), m_directory(StringUtil::formatDir(directory)) {}

ImageInfo::~ImageInfo() {
    reset();
}

bool ImageInfo::fromXml(const XmlRow& element, const TextureProviderGetter& getProvider) {
    const char* id = element.attribute("id").c_str();
    const char* fileName = element.attribute("file_name").c_str();
    if (!id || !fileName)
        return false;
    // Tested before any member is written, so a refused element leaves the object as it was.
    if (leavesItsFolder(m_directory, fileName)) {
        logError("The image %s is left out: its file %s lies outside the folder %s", id, fileName, m_directory.c_str());
        return false;
    }
    m_id = id;
    m_path = StringUtil::getFileFullPath(m_directory, fileName);

    int repeatMode = 0;
    XmlUtil::queryInt(element.attribute("repeat_mode").c_str(), &repeatMode);
    if (repeatMode != 0)
        m_textureFlags |= TextureState::Repeat;
    const auto read = [&](const char* name, float& value) {
        return XmlUtil::queryFloat(element.attribute(name).c_str(), &value) == TIXML_SUCCESS;
    };
    read("width", m_size.x);
    read("height", m_size.y);
    Vector3 white;
    // Needs the size read just above, because `toUv` divides by it: pixel 4 of a width of 256
    // becomes 0.015625. Both coordinates must be present, or no white texel is set.
    if (read("white_x", white.x) && read("white_y", white.y))
        m_whiteTexel = toUv(white);

    m_provider = getProvider ? getProvider(m_path, m_group) : nullptr;
    if (ITextureProvider* provider = m_provider.get())
        provider->addReference();
    return true;
}

bool ImageInfo::copyFrom(const ImageInfo* other) {
    if (!other)
        return false;
    // The old texture must be given back before the definition changes; the next `getTexture` then
    // loads anew with the copied size, flags and path.
    reset();
    m_size = other->m_size;
    m_textureFlags = other->m_textureFlags;
    m_whiteTexel = other->m_whiteTexel;
    m_group = other->m_group;
    m_directory = other->m_directory;
    m_path = other->m_path;
    return true;
}

ITexture* ImageInfo::loadTexture() {
    ITextureProvider* provider = m_provider.get();
    if (!provider)
        m_texture = IRenderSystem::getInstance()->createTexture2D(m_path, m_group, m_size, m_textureFlags);
    else if ((m_texture = provider->getTexture(m_size, m_textureFlags)))
        provider->addUse();
    // Remembered apart from the handle, which may yield null later. `reset` can then still tell
    // that the texture is not the render system's to recycle.
    m_isProvided = provider != nullptr;
    if (m_texture && m_whiteTexel)
        m_texture->setWhiteTexel(*m_whiteTexel);
    return m_texture;
}

void ImageInfo::reset() {
    if (!m_texture)
        return;
    // A provider's texture is its own, and goes with it.
    if (ITextureProvider* provider = m_provider.get())
        provider->removeUse();
    else if (!m_isProvided)
        IRenderSystem::getInstance()->recycleTexture(m_texture);
    m_texture = nullptr;
}

ITextureProvider* ImageInfo::getProvider() const {
    return m_provider.get();
}

// A plain scaling without an offset, so it serves for sizes as well as positions.
Vector3 ImageInfo::toUv(const Vector3& pixels) const {
    return {m_size.x != 0 ? pixels.x / m_size.x : 0, m_size.y != 0 ? pixels.y / m_size.y : 0, 0};
}

} // namespace qf
