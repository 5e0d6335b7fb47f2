#pragma once

#include <functional>
#include <thread>

namespace qf {

/// A thread that ends whenever it runs out of work, and is started anew for more. Only its owner's thread may call it.
class WorkerThread {
public:
    ~WorkerThread() { join(); }

    /// Waits for the previous run, which must be about to end. False when the system has no thread to give.
    bool start(std::function<void()> work);
    void join();

private:
    std::thread m_thread;
};

} // namespace qf
