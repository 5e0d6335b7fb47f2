/*
 * Hands out one texture provider for each local file name, made on the first request and kept in a
 * map. The static getters turn packed files away with null and pass other paths on to the
 * singleton; they differ in how the texture is loaded and in how the path is derived. Recycling
 * visits the whole map and gives back unused textures, while the providers themselves stay until
 * terminate clears them.
 */
#include "loader/TextureProviderMgr.h"

#include "base/StringUtil.h"
#include "loader/FileLoaderMgr.h"
#include "loader/ResourcePackages.h"

namespace qf {
namespace {

ITextureProvider* getUnlessPacked(const std::string& path, const std::string& textureName,
                                  TextureProvider::Loading loading) {
    if (ResourcePackages::getInstance()->isPackedFile(path))
        return nullptr;
    return TextureProviderMgr::getInstance()->getTextureProviderByLocalFile(path, textureName, loading);
}

} // namespace

TextureProviderMgr* TextureProviderMgr::getInstance() {
    // Created on the first call and never deleted, so its destructor does not run at exit.
    static auto* instance = new TextureProviderMgr;
    return instance;
}

TextureProvider* TextureProviderMgr::getTextureProviderByLocalFile(const std::string& localName,
                                                                   const std::string& textureName,
                                                                   TextureProvider::Loading loading) {
    // Indexing inserts a null pointer for an unknown name, which the check below then fills. The
    // map keeps ownership, so the returned pointer is good until terminate.
    auto& provider = m_providers[localName];
    if (!provider) {
        LoadingQueue* queue = FileLoaderMgr::getInstance()->getLoadingQueue(LOADER_PRIORITY::High);
        provider = std::make_unique<TextureProvider>(queue, localName, textureName, loading);
    }
    return provider.get();
}

ITextureProvider* TextureProviderMgr::getTextureProviderByPathDefault(const std::string& path,
                                                                      const std::string& textureName) {
    return getUnlessPacked(path, textureName, TextureProvider::Loading::Asynchronous);
}

ITextureProvider* TextureProviderMgr::getTextureProviderByMapResPath(const std::string& path,
                                                                     const std::string& textureName) {
    return getUnlessPacked(path, textureName, TextureProvider::Loading::Synchronous);
}

ITextureProvider* TextureProviderMgr::getTextureProviderBySpriteDataFile(const std::string& dataFile,
                                                                         const std::string& textureName) {
    // The image is sought under the data file's own name with the extension replaced: a.plist
    // leads to a.png.
    return getTextureProviderByPathDefault(StringUtil::removeFileExt(dataFile) + ".png", textureName);
}

void TextureProviderMgr::recycleUnusedTextures() {
    for (const auto& [path, provider] : m_providers)
        provider->recycleUnusedTexture();
}

} // namespace qf
