#pragma once

#include "platform/engine/KeptTexels.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_PixelFormat;

namespace qf {

/// Reads and decodes image files on a thread of its own, in the order asked, and lays their pixels out as textures
/// take them. It also keeps the large pictures that other threads decoded, so that they never wait for the device.
class ImageDecoder {
public:
    struct Result {
        std::string path;
        std::optional<Texels> texels;
    };

    /// Large pictures are taken from those kept, or kept once decoded.
    explicit ImageDecoder(KeptTexels kept = {});
    ~ImageDecoder();

    void enqueue(std::string path);
    /// Keeps a picture decoded elsewhere, after the pictures queued. What is still to be kept when the decoder ends
    /// is let go, to be decoded and kept again the next time it is needed.
    void keep(std::string path, UnkeptTexels decoded);
    /// Those of the paths that are still queued are decoded next; the others keep their order behind them.
    void bringForward(const std::vector<std::string>& paths);
    std::vector<Result> takeResults();
    /// Waits until every picture queued is decoded, and every one handed over is kept.
    void waitUntilDone();
    /// Waits until the picture of that path, if it was asked for, is decoded.
    void waitUntilDecoded(const std::string& path);

private:
    void work();
    /// With the lock held: whether any picture is queued or still to be kept.
    bool hasWork() const { return !m_queue.empty() || !m_keeping.empty(); }

    struct FormatRelease {
        void operator()(SDL_PixelFormat* format) const;
    };

    /// Made before the thread starts, and kept until it has ended.
    std::vector<std::unique_ptr<SDL_PixelFormat, FormatRelease>> m_sharedFormats;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// A path stays at the front until it is decoded.
    std::deque<std::string> m_queue;
    std::vector<Result> m_results;
    struct Keeping {
        std::string path;
        UnkeptTexels decoded;
    };
    /// A picture stays at the front until it is kept.
    std::deque<Keeping> m_keeping;
    bool m_stopping = false;
    const KeptTexels m_kept;
    std::thread m_thread;
};

} // namespace qf
