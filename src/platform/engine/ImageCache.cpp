/*
 * Gives out one texture a path by two routes: load() reads and uploads within the call, while
 * loadInBackground() queues the path for the decoder's thread, whose results deliver() uploads
 * within a byte budget before it runs the completions. An entry in m_requests lasts from queueing
 * to delivery, so while there is one a decoder exists, and isIdle() means that no background
 * picture is left to upload. Completions may call back into the cache, so its state is settled
 * before they run.
 */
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

ImageCache::ImageCache(size_t uploadBytesPerFrame) : m_uploadBytesPerFrame(uploadBytesPerFrame) {}
ImageCache::~ImageCache() = default;

void ImageCache::keepDecodedPictures(const std::string& dataFolder) {
    std::string folder = dataFolder;
    // "data" and "data/" both give "data/decoded", and an empty name stays empty. The decoder
    // copies m_kept when it is made, so a change after that does not reach it.
    if (!folder.empty())
        (folder.ends_with('/') ? folder : folder += '/') += kKeptFolder;
    m_kept = folder.empty() ? KeptTexels() : KeptTexels(std::move(folder));
}

std::shared_ptr<GlTexture> ImageCache::load(const std::string& path) {
    // A picture going up in bands is not in m_textures yet: find() would miss it, and it would be
    // read a second time.
    finishFilling(path);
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
    // The completion may hold this reference: map entries do not move, and erasing the entry drops
    // its request, which cancels the completion.
    Ahead& ahead = m_ahead[path];
    ahead.request =
        loadInBackground(path, [&ahead](std::shared_ptr<GlTexture> texture) { ahead.texture = std::move(texture); });
}

ImageCache::Request ImageCache::loadInBackground(const std::string& path, Completion completion) {
    auto& waiting = m_requests[path];
    // Later requests join the decode already queued, even if the earlier ones were dropped, since
    // their expired pointers stay in the list.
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
    size_t uploaded = fill(budget);
    while (!m_filling && !m_decoded.empty() && uploaded < budget) {
        const std::optional<Texels>& texels = m_decoded.front().texels;
        const size_t bytes = texels ? texels->dataSize() : 0;
        // With a budget of 4 MB, pictures of 3 MB and 2 MB take two frames, as 3 + 2 exceeds 4.
        // One of 6 MB exceeds the budget by itself and goes to m_filling. A failed decode counts
        // as 0 bytes.
        if (uploaded + bytes <= budget) {
            uploaded += bytes;
            ImageDecoder::Result result = std::move(m_decoded.front());
            m_decoded.pop_front();
            deliver(std::move(result));
        } else if (bytes > budget) {
            // It could never go up whole in a frame: it goes in bands from the next frame on. Making its room
            // touches about as much memory as filling it.
            m_filling = Filling{.result = std::move(m_decoded.front()),
                                .texture = std::make_shared<GlTexture>(texels->size(), texels->isGrey(),
                                                                       sourceOf(m_decoded.front().path))};
            m_decoded.pop_front();
            break;
        } else {
            break;
        }
    }
    if (isIdle())
        returnFreedMemory();
}

// With 4 MB and rows of 32 KB, a call uploads 128 rows, so 1000 rows take eight calls. A budget
// below one row still uploads one, and the result then exceeds the budget. No rows left is a case
// apart, because clamp needs its lower bound not to exceed the upper.
size_t ImageCache::fill(size_t budget) {
    if (!m_filling)
        return 0;
    GlTexture& texture = *m_filling->texture;
    // A new context may have filled it whole already.
    const auto rowsLeft = static_cast<size_t>(texture.size().height - texture.rowsFilled());
    // At least a row, so that a picture always comes in the end.
    const size_t rows = rowsLeft == 0 ? 0 : std::clamp<size_t>(budget / texture.rowBytes(), 1, rowsLeft);
    texture.fillRows(*m_filling->result.texels, static_cast<int>(rows));
    // Worked out before the delivery, which may free the texture if nobody keeps it.
    const size_t bytes = texture.rowBytes() * rows;
    if (texture.isFull()) {
        Filling filled = std::move(*m_filling);
        m_filling.reset();
        deliver(std::move(filled.result), std::move(filled.texture));
    }
    return bytes;
}

void ImageCache::finishFilling(const std::string& path) {
    if (m_filling && m_filling->result.path == path)
        fill(std::numeric_limits<size_t>::max());
}

void ImageCache::deliver(ImageDecoder::Result result, std::shared_ptr<GlTexture> texture) {
    // Taken out first, because a completion may ask for more.
    const auto waiting = std::move(m_requests.extract(result.path).mapped());
    // A load() of the same path may have finished in the meantime: its texture wins, so that both
    // callers share one.
    if (const auto cached = find(result.path))
        texture = cached;
    else if (texture)
        m_textures[result.path] = texture;
    // A picture whose requests were all dropped is not uploaded here, nor noted as missing if it
    // failed.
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
    fill(std::numeric_limits<size_t>::max());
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
    // A picture in bands has left both the decoder and m_decoded but still has its request, so
    // without this the loop below would never end.
    finishFilling(path);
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

// Destroying the decoder waits for the picture under way and drops the rest of its queue. Textures
// already given out can still be found, and a later background load makes a new decoder.
void ImageCache::cancelAll() {
    m_decoder.reset();
    m_filling.reset();
    m_decoded.clear();
    m_ahead.clear();
    m_requests.clear();
}

std::set<std::string> ImageCache::takeMissing() {
    return std::exchange(m_missing, {});
}

// An entry outlives its texture and then gives null, so the path is loaded anew and the entry
// overwritten.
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
    auto texture = std::make_shared<GlTexture>(*texels, sourceOf(path));
    m_textures[path] = texture;
    return texture;
}

// Captures copies and not the cache, so a texture that outlives the cache can still be read again.
GlTexture::Source ImageCache::sourceOf(const std::string& path) const {
    // A new context reads the picture as a load does, from those kept when it can.
    return [path, kept = m_kept] { return readTexelsUnkept(path, kept).texels; };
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
