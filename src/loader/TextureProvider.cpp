/*
 * Fetches an image file when its texture is first asked for and creates the texture once the file
 * is in place. The first getTexture calls request, which finishes at once for a file that is up to
 * date or else queues a download whose callback finishes later. Until then getTexture returns
 * null, and the caller has to ask again.
 */
#include "loader/TextureProvider.h"

#include "gui/render/IRenderSystem.h"
#include "gui/render/ITexture.h"
#include "loader/FileLoaderMgr.h"
#include "loader/ResourcePackages.h"
#include "platform/system/ISystemUtil.h"

#include <utility>

namespace qf {

TextureProvider::TextureProvider(LoadingQueue* queue, std::string localName, std::string textureName, Loading loading)
    : m_queue(queue), m_localName(std::move(localName)), m_textureName(std::move(textureName)), m_loading(loading) {}

ITexture* TextureProvider::getTexture(const Vector3& size, uint32_t) {
    if (m_state == State::Idle)
        request();
    if (!m_texture && isReady()) {
        const uint32_t flags = m_loading == Loading::Asynchronous ? uint32_t{TextureState::Async} : 0;
        m_texture = IRenderSystem::getInstance()->createTexture2D(m_fullPath, m_textureName, size, flags);
    }
    return m_texture;
}

void TextureProvider::recycleUnusedTexture() {
    // The path and the state stay as they are, so the next getTexture creates the texture anew
    // without another download.
    if (m_texture && getUseCount() <= 0)
        IRenderSystem::getInstance()->recycleTexture(std::exchange(m_texture, nullptr));
}

void TextureProvider::request() {
    if (FileLoaderMgr::getInstance()->isFileUptoDate(m_localName)) {
        finishWith(ISystemUtil::getInstance()->getExternalFileDir() + m_localName);
    } else if (m_queue) {
        // Set before loadFile, since a callback that came during that call would otherwise have
        // its result overwritten.
        m_state = State::Downloading;
        m_queue->loadFile(m_localName, ResourcePackages::getInstance()->getRemoteUrlForLocalFile(m_localName),
                          {this, &TextureProvider::onFileLoaded});
    }
}

void TextureProvider::onFileLoaded(const FileLoaderEvent& event) {
    // A cancelled download goes back to Idle, so the next getTexture requests it again. Other
    // failures end in Finished without a call to setReady.
    if (event.isSuccess())
        finishWith(event.fullPath);
    else
        m_state = event.is(FileLoaderEvent::FILE_LOADER_CANCELED) ? State::Idle : State::Finished;
}

void TextureProvider::finishWith(std::string fullPath) {
    m_fullPath = std::move(fullPath);
    m_state = State::Finished;
    setReady(true);
}

} // namespace qf
