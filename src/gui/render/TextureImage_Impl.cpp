/*
 * Loads an image file into a texture, at once or in the background, and tracks its progress in
 * state flags. Both ways end in adopt, which stores the picture, takes over its size, applies the
 * repeat flag and has the registry check its memory budget. Created and Loading keep a load from
 * being started twice, and Used tells the registry that the texture was asked for by a draw.
 */
#include "gui/render/TextureImage_Impl.h"

#include "base/Log.h"
#include "gui/render/TextureRegistry.h"
#include "platform/engine/Engine.h"

namespace qf {
namespace {

/// Where the box of a failed background load says that it failed.
constexpr const char* kCompletionSource = "TextureImage_Impl";
constexpr int kCompletionLine = 150;

} // namespace

// The given size stands until a picture is loaded, when adopt replaces it with the picture's own.
TextureImage_Impl::TextureImage_Impl(TextureRegistry& registry, std::string_view path, const Vector3& size)
    : ITexture(path, {size.x, size.y, 0}), m_registry(registry) {}

TextureImage_Impl::~TextureImage_Impl() {
    releaseTexture();
}

unsigned TextureImage_Impl::getHandler() {
    if (!m_texture)
        return 0;
    setTexState(TextureState::Used, true);
    return m_texture->name();
}

bool TextureImage_Impl::createTexture() {
    return hasTexState(TextureState::Async) ? createTextureAsync() : createTextureSync();
}

void TextureImage_Impl::releaseTexture() {
    if (m_texture)
        logInfo("release texture: %s", getName().c_str());
    m_texture.reset();
    setTexState(TextureState::Created, false);
}

bool TextureImage_Impl::makeAvaiable() {
    if (hasTexState(TextureState::Created))
        return true;
    if (!hasTexState(TextureState::Loading))
        createTexture();
    // Even a load that finishes within this call reports false; the next call sees Created and
    // gives true.
    return false;
}

bool TextureImage_Impl::makeAvaiableNow() {
    // Ignores the Async flag but does not wait: while a background load is running the result is
    // false.
    return hasTexState(TextureState::Created) || (!hasTexState(TextureState::Loading) && createTextureSync());
}

size_t TextureImage_Impl::getTexMemoryDataSize() const {
    return m_texture ? m_texture->dataSize() : 0;
}

bool TextureImage_Impl::createTextureSync() {
    return hasTexState(TextureState::Created) || adopt(Engine::getInstance()->images().load(getName()));
}

bool TextureImage_Impl::createTextureAsync() {
    if (!hasTexState(TextureState::Created | TextureState::Loading)) {
        // Set before the request, so that a completion arriving during the call would still be the
        // last to change the flag.
        setTexState(TextureState::Loading, true);
        m_request = Engine::getInstance()->images().loadInBackground(
            getName(), [this](std::shared_ptr<GlTexture> texture) { onTextureLoaded(std::move(texture)); });
    }
    // True does not promise a picture to draw, since the load may still be running.
    return true;
}

void TextureImage_Impl::onTextureLoaded(std::shared_ptr<GlTexture> texture) {
    setTexState(TextureState::Loading, false);
    // It stays created with no picture, and so draws nothing and is not asked for again until it is released.
    if (!adopt(std::move(texture)))
        failAssertion(kCompletionSource, "onTextureLoaded", kCompletionLine);
}

bool TextureImage_Impl::adopt(std::shared_ptr<GlTexture> texture) {
    // This holds for a failed direct load too: a second makeAvaiableNow then returns true while
    // getHandler still gives 0.
    setTexState(TextureState::Created, true);
    m_texture = std::move(texture);
    if (!m_texture)
        return false;
    setPixelSize(m_texture->size());
    m_texture->setRepeat(hasTexState(TextureState::Repeat));
    // Comes after m_texture is set, because the registry adds up getTexMemoryDataSize, which is 0
    // without a picture.
    m_registry.checkTextureBudget();
    return true;
}

} // namespace qf
