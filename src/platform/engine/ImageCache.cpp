#include "platform/engine/ImageCache.h"

#include "base/Log.h"
#include "platform/engine/ImageDecoder.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qf {
namespace {

/// Decoded pictures are large and live only until their upload, most of them made on the decoding thread, whose
/// heap would keep their pages after they are freed: they are given back once a round of loads is done.
void returnFreedPixels() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

ImageCache::ImageCache() = default;
ImageCache::~ImageCache() = default;

std::shared_ptr<GlTexture> ImageCache::load(const std::string& path) {
    if (auto cached = find(path))
        return cached;
    auto texture = add(path, ImageDecoder::decodeFile(path));
    if (isIdle())
        returnFreedPixels();
    return texture;
}

ImageCache::Request ImageCache::loadInBackground(const std::string& path, Completion completion) {
    if (!m_decoder)
        m_decoder = std::make_unique<ImageDecoder>();

    auto& waiting = m_requests[path];
    if (waiting.empty())
        m_decoder->enqueue(path);
    auto request = std::make_shared<Completion>(std::move(completion));
    waiting.push_back(request);
    return request;
}

void ImageCache::deliver() {
    if (isIdle())
        return;
    for (const auto& [path, image] : m_decoder->takeResults()) {
        // Taken out first, because a completion may ask for more.
        const auto waiting = std::move(m_requests.extract(path).mapped());
        auto texture = find(path);
        for (const auto& request : waiting) {
            const auto completion = request.lock();
            if (!completion)
                continue;
            if (!texture)
                texture = add(path, image);
            (*completion)(texture);
        }
    }
    if (isIdle())
        returnFreedPixels();
}

void ImageCache::waitUntilIdle() {
    while (!isIdle()) {
        m_decoder->waitUntilDone();
        deliver();
    }
}

void ImageCache::cancelAll() {
    m_decoder.reset();
    m_requests.clear();
}

std::set<std::string> ImageCache::takeMissing() {
    return std::exchange(m_missing, {});
}

std::shared_ptr<GlTexture> ImageCache::find(const std::string& path) const {
    const auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.lock();
}

std::shared_ptr<GlTexture> ImageCache::add(const std::string& path, const std::optional<Image>& image) {
    if (!image) {
        m_missing.insert(path);
        return nullptr;
    }
    auto texture = std::make_shared<GlTexture>(*image, [path] { return ImageDecoder::decodeFile(path); });
    m_textures[path] = texture;
    return texture;
}

void ImageCache::logTextures() const {
    size_t total = 0;
    for (const auto& [path, weak] : m_textures) {
        if (const std::shared_ptr<GlTexture> texture = weak.lock()) {
            total += texture->dataSize();
            logInfo("texture %s: %zu bytes", path.c_str(), texture->dataSize());
        }
    }
    logInfo("textures: %zu bytes in all", total);
}

} // namespace qf
