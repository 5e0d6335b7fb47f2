#pragma once

#include "gui/render/ITextureProvider.h"
#include "loader/LoadingQueue.h"

namespace qf {

/// Downloads an image when it is first wanted, and makes its texture once the file is on the device.
class TextureProvider final : public ITextureProvider {
public:
    QF_RTTI(TextureProvider, ITextureProvider);

    enum class Loading { Synchronous, Asynchronous };

    TextureProvider(LoadingQueue* queue, std::string localName, std::string textureName, Loading loading);

    /// The flags are those of the provider's `Loading`, whatever the caller passes.
    ITexture* getTexture(const Vector3& size, uint32_t flags) override;
    void recycleUnusedTexture();

private:
    /// A failed download counts as finished, and is not tried again.
    enum class State { Idle, Downloading, Finished };

    void request();
    void onFileLoaded(const FileLoaderEvent& event);
    void finishWith(std::string fullPath);

    const Handle<LoadingQueue> m_queue;
    const std::string m_localName;
    const std::string m_textureName;
    const Loading m_loading;
    State m_state = State::Idle;
    std::string m_fullPath;
    ITexture* m_texture = nullptr;
};

} // namespace qf
