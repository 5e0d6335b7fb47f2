#pragma once

#include "base/AsynchrFileWriter.h"
#include "base/FileLayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace qf {

/// A busy device, while it exists: each fsync takes its time, and with a chunk size each write puts at most that many
/// bytes down, pausing after each. It counts the fsyncs, and those that the thread that made it waited in.
class SlowFileLayer final : public FileLayer {
public:
    struct Pace {
        std::chrono::microseconds sync{};
        size_t chunk = 0;
        std::chrono::microseconds afterChunk{};
    };

    explicit SlowFileLayer(Pace pace) : m_pace(pace), m_previous(FileLayer::setInstance(this)) {}
    /// Once the writer has put down what it was handed: no thread is then inside the layer. The owner of any other
    /// writing thread ends it first.
    ~SlowFileLayer() override {
        AsynchrFileWriter::getInstance()->flush();
        FileLayer::setInstance(m_previous);
    }
    SlowFileLayer(const SlowFileLayer&) = delete;
    SlowFileLayer& operator=(const SlowFileLayer&) = delete;

    int syncs() const { return m_syncs; }
    int syncsOnOwnThread() const { return m_syncsOnOwnThread; }

    ssize_t write(int descriptor, const void* bytes, size_t count) override {
        if (m_pace.chunk == 0)
            return FileLayer::write(descriptor, bytes, count);
        const ssize_t written = FileLayer::write(descriptor, bytes, std::min(count, m_pace.chunk));
        std::this_thread::sleep_for(m_pace.afterChunk);
        return written;
    }

    int fsync(int descriptor) override {
        ++m_syncs;
        if (std::this_thread::get_id() == m_ownThread)
            ++m_syncsOnOwnThread;
        std::this_thread::sleep_for(m_pace.sync);
        return FileLayer::fsync(descriptor);
    }

private:
    const Pace m_pace;
    const std::thread::id m_ownThread = std::this_thread::get_id();
    std::atomic<int> m_syncs = 0;
    std::atomic<int> m_syncsOnOwnThread = 0;
    /// Last, so that no writer finds the layer before it is whole.
    FileLayer* const m_previous;
};

} // namespace qf
