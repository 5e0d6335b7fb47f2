#include "platform/engine/ImageCache.h"

#include "base/Log.h"
#include "platform/engine/HeapMemory.h"
#include "platform/engine/ImageDecoder.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

/// Within the data folder.
constexpr std::string_view kKeptFolder = "decoded";

} // namespace

ImageCache::ImageCache() = default;
ImageCache::~ImageCache() = default;

void ImageCache::keepDecodedPictures(const std::string& dataFolder) {
    std::string folder = dataFolder;
    if (!folder.empty())
        (folder.ends_with('/') ? folder : folder += '/') += kKeptFolder;
    m_kept = folder.empty() ? KeptTexels() : KeptTexels(std::move(folder));
}

std::shared_ptr<GlTexture> ImageCache::load(const std::string& path) {
    if (const auto ahead = m_ahead.find(path); ahead != m_ahead.end()) {
        waitFor(std::vector{path});
        auto texture = std::move(ahead->second.texture);
        m_ahead.erase(ahead);
        if (texture)
            return texture;
    }
    if (auto cached = find(path))
        return cached;
    UnkeptTexels read = readTexelsUnkept(path, m_kept);
    auto texture = add(path, read.texels);
    if (texture && read.file)
        decoder().keep(path, std::move(read));
    else if (isIdle())
        returnFreedMemory();
    return texture;
}

void ImageCache::loadAhead(const std::string& path) {
    if (find(path) || m_ahead.contains(path))
        return;
    Ahead& ahead = m_ahead[path];
    ahead.request =
        loadInBackground(path, [&ahead](std::shared_ptr<GlTexture> texture) { ahead.texture = std::move(texture); });
}

bool ImageCache::hasDecoded(const std::string& path) {
    if (find(path))
        return true;
    loadAhead(path);
    return !m_requests.contains(path);
}

ImageCache::Request ImageCache::loadInBackground(const std::string& path, Completion completion) {
    auto& waiting = m_requests[path];
    if (waiting.empty())
        decoder().enqueue(path);
    auto request = std::make_shared<Completion>(std::move(completion));
    waiting.push_back(request);
    return request;
}

void ImageCache::deliver(size_t budget) {
    if (isIdle())
        return;
    for (auto& result : m_decoder->takeResults())
        m_decoded.push_back(std::move(result));
    size_t uploaded = 0;
    while (!m_decoded.empty()) {
        const size_t bytes = m_decoded.front().texels ? m_decoded.front().texels->dataSize() : 0;
        if (uploaded > 0 && uploaded + bytes > budget)
            break;
        uploaded += bytes;
        ImageDecoder::Result result = std::move(m_decoded.front());
        m_decoded.pop_front();
        deliver(std::move(result));
    }
    if (isIdle())
        returnFreedMemory();
}

void ImageCache::deliver(ImageDecoder::Result result) {
    // Taken out first, because a completion may ask for more.
    const auto waiting = std::move(m_requests.extract(result.path).mapped());
    auto texture = find(result.path);
    for (const auto& request : waiting) {
        const auto completion = request.lock();
        if (!completion)
            continue;
        if (!texture)
            texture = add(result.path, result.texels);
        (*completion)(texture);
    }
}

void ImageCache::waitUntilIdle() {
    while (!isIdle()) {
        m_decoder->waitUntilDone();
        deliver(std::numeric_limits<size_t>::max());
    }
    if (m_decoder)
        m_decoder->waitUntilDone();
}

void ImageCache::waitFor(const std::vector<std::string>& paths) {
    if (isIdle())
        return;
    m_decoder->bringForward(paths);
    for (const std::string& path : paths)
        waitFor(path);
    if (isIdle())
        returnFreedMemory();
}

void ImageCache::waitFor(const std::string& path) {
    while (m_requests.contains(path)) {
        m_decoder->waitUntilDecoded(path);
        for (auto& result : m_decoder->takeResults())
            m_decoded.push_back(std::move(result));
        const auto decoded = std::ranges::find(m_decoded, path, &ImageDecoder::Result::path);
        if (decoded == m_decoded.end())
            continue;
        ImageDecoder::Result result = std::move(*decoded);
        m_decoded.erase(decoded);
        deliver(std::move(result));
    }
}

void ImageCache::cancelAll() {
    m_decoder.reset();
    m_decoded.clear();
    m_ahead.clear();
    m_requests.clear();
}

std::set<std::string> ImageCache::takeMissing() {
    return std::exchange(m_missing, {});
}

std::shared_ptr<GlTexture> ImageCache::find(const std::string& path) const {
    const auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.lock();
}

ImageDecoder& ImageCache::decoder() {
    if (!m_decoder)
        m_decoder = std::make_unique<ImageDecoder>(m_kept);
    return *m_decoder;
}

std::shared_ptr<GlTexture> ImageCache::add(const std::string& path, const std::optional<Texels>& texels) {
    if (!texels) {
        m_missing.insert(path);
        return nullptr;
    }
    // A new context reads the picture as a load does, from those kept when it can.
    auto texture =
        std::make_shared<GlTexture>(*texels, [path, kept = m_kept] { return readTexelsUnkept(path, kept).texels; });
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
