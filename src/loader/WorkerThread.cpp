/*
 * Runs work on one thread at a time and joins the previous run first, since assigning over a
 * joinable std::thread terminates the program.
 */
#include "loader/WorkerThread.h"

#include <system_error>

namespace qf {

bool WorkerThread::start(std::function<void()> work) {
    join();
    try {
        m_thread = std::thread(std::move(work));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void WorkerThread::join() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace qf
