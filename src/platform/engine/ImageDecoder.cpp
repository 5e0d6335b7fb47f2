#include "platform/engine/ImageDecoder.h"

#include <SDL_pixels.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace qf {
namespace {

/// SDL keeps one description of each RGB pixel format for every surface in that format: the first surface makes it,
/// the others take it under a lock of SDL's own, and the last one frees it. ThreadSanitizer cannot see that lock, and
/// takes the two threads' surfaces for a race. Held from before the thread starts, the formats that decoded pictures
/// come in belong plainly to the thread that made the decoder, and are no longer made and freed around each picture.
constexpr Uint32 kDecodedFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24};

} // namespace

void ImageDecoder::FormatRelease::operator()(SDL_PixelFormat* format) const {
    SDL_FreeFormat(format);
}

ImageDecoder::ImageDecoder(KeptTexels kept) : m_kept(std::move(kept)) {
    for (const Uint32 format : kDecodedFormats)
        m_sharedFormats.emplace_back(SDL_AllocFormat(format));
    m_thread = std::thread(&ImageDecoder::work, this);
}

ImageDecoder::~ImageDecoder() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ImageDecoder::enqueue(std::string path) {
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(path));
    m_changed.notify_all();
}

void ImageDecoder::keep(std::string path, UnkeptTexels decoded) {
    if (!decoded.texels || !decoded.file)
        return;
    const std::lock_guard lock(m_mutex);
    m_keeping.push_back({.path = std::move(path), .decoded = std::move(decoded)});
    m_changed.notify_all();
}

void ImageDecoder::bringForward(const std::vector<std::string>& paths) {
    const std::lock_guard lock(m_mutex);
    if (m_queue.empty())
        return;
    // The front may be under way already, and stays.
    auto forward = std::next(m_queue.begin());
    for (auto queued = forward; queued != m_queue.end(); ++queued) {
        if (std::ranges::find(paths, *queued) != paths.end())
            std::rotate(forward++, queued, std::next(queued));
    }
}

std::vector<ImageDecoder::Result> ImageDecoder::takeResults() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void ImageDecoder::waitUntilDone() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !hasWork(); });
}

void ImageDecoder::waitUntilDecoded(const std::string& path) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this, &path] { return std::ranges::find(m_queue, path) == m_queue.end(); });
}

void ImageDecoder::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || hasWork(); });
        if (m_stopping)
            return;
        if (m_queue.empty()) {
            // Only the pictures asked for come before it: nothing else touches it until it is popped.
            Keeping& keeping = m_keeping.front();
            lock.unlock();
            const StreamReader& file = *keeping.decoded.file;
            m_kept.keep(keeping.path, {file.getBuffer(), file.getSize()}, *keeping.decoded.texels);
            lock.lock();
            m_keeping.pop_front();
            m_changed.notify_all();
            continue;
        }

        Result result{.path = m_queue.front()};
        lock.unlock();
        result.texels = readTexels(result.path, m_kept);
        lock.lock();

        m_results.push_back(std::move(result));
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

} // namespace qf
