#pragma once

#include "loader/TextureProvider.h"

#include <map>

namespace qf {

/// Owns one provider for each image file that is not packed in the application. Where a getter gives null, the image
/// is packed and is loaded the ordinary way. The last three getters fit a TextureProviderGetter.
class TextureProviderMgr final : public IEventDispatcher {
public:
    QF_RTTI(TextureProviderMgr, IEventDispatcher);

    static TextureProviderMgr* getInstance();

    bool initialize() { return true; }
    bool reset() { return true; }
    void terminate() { m_providers.clear(); }

    /// The name and the loading of the first call for a path hold.
    TextureProvider* getTextureProviderByLocalFile(const std::string& localName, const std::string& textureName,
                                                   TextureProvider::Loading loading);
    static ITextureProvider* getTextureProviderByPathDefault(const std::string& path, const std::string& textureName);
    static ITextureProvider* getTextureProviderByMapResPath(const std::string& path, const std::string& textureName);
    static ITextureProvider* getTextureProviderBySpriteDataFile(const std::string& dataFile,
                                                                const std::string& textureName);

    void recycleUnusedTextures();

private:
    TextureProviderMgr() = default;

    std::map<std::string, std::unique_ptr<TextureProvider>> m_providers;
};

} // namespace qf
