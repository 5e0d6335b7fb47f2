#include "platform/engine/ImageDecoder.h"

#include "base/IFileUtil.h"

#include <utility>

namespace qf {

std::optional<Image> ImageDecoder::decodeFile(const std::string& path) {
    const auto file = IFileUtil::getInstance()->readFileIntoStream(path);
    return file ? Image::decode({file->getBuffer(), file->getSize()}) : std::nullopt;
}

ImageDecoder::ImageDecoder() : m_thread(&ImageDecoder::work, this) {}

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

std::vector<ImageDecoder::Result> ImageDecoder::takeResults() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void ImageDecoder::waitUntilDone() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty(); });
}

void ImageDecoder::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;

        Result result{.path = m_queue.front()};
        lock.unlock();
        result.image = decodeFile(result.path);
        lock.lock();

        m_results.push_back(std::move(result));
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

} // namespace qf
