/*
 * Serves text entry and the clipboard through the installed host, and locks, threads and sleep
 * through the standard library and pthreads. The host is looked up at each call, so one installed
 * later takes effect at the next call.
 */
#include "base/Log.h"
#include "platform/system/IHost.h"
#include "platform/system/IPlatformUtil.h"

#include <pthread.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace qf {
namespace {

class Mutex_Android final : public IMutex {
public:
    QF_RTTI(Mutex_Android, IMutex);

    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

class PlatformUtil_Android final : public IPlatformUtil {
public:
    QF_RTTI(PlatformUtil_Android, IPlatformUtil);

    void showInputBox(const InputBox& box, std::function<void(std::string_view)> onEntered) override {
        IHost::getInstance()->showInputBox(box, std::move(onEntered));
    }

    void showIMEKeyboard(bool show) override { IHost::getInstance()->showKeyboard(show); }
    std::string getClipboardString() const override { return IHost::getInstance()->getClipboardString(); }

    std::unique_ptr<IMutex> createMutex() override { return std::make_unique<Mutex_Android>(); }
    // The parameter owns the mutex, so the lock is destroyed with it; no thread may still hold it
    // or wait for it.
    bool releaseMutex(std::unique_ptr<IMutex>) override { return true; }

    bool createThread(void* (*start)(void*), void* argument) override {
        pthread_t thread;
        // pthread_create returns its error code instead of setting errno, so the result itself is
        // logged.
        if (const int error = pthread_create(&thread, nullptr, start, argument)) {
            logError("create thread error with errorNo=%d", error);
            return false;
        }
        // A detached thread frees its own resources when it ends; otherwise they would stay until
        // someone joined it.
        pthread_detach(thread);
        return true;
    }

    void sleep(uint32_t milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

} // namespace

IPlatformUtil* IPlatformUtil::getInstance() {
    static PlatformUtil_Android instance;
    return &instance;
}

} // namespace qf
