#include "platform/crash/CrashHandler.h"

#include "platform/crash/MinidumpWriter.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdio>
#include <random>

namespace qf {
namespace {

constexpr std::array kCrashSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP};
/// Roomy, because the callback compresses, writes XML and calls the host.
constexpr size_t kSignalStackSize = 512 * 1024;

/// All that the handler needs, prepared while it is still safe to allocate.
struct Installation {
    bool isInstalled = false;
    char dumpPath[PATH_MAX] = {};
    CrashHandler::Callback callback = nullptr;
    unsigned timeoutSeconds = 0;
    std::array<struct sigaction, kCrashSignals.size()> earlierActions = {};
    std::atomic<pid_t> reportingThread = 0;
};

constinit Installation installation;

/// The stack is never given back: it must serve for as long as its thread lives.
void giveThreadSignalStack() {
    stack_t stack{};
    stack.ss_size = kSignalStackSize;
    stack.ss_sp = mmap(nullptr, stack.ss_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack.ss_sp != MAP_FAILED)
        sigaltstack(&stack, nullptr);
}

void endProcessAfter(unsigned seconds) {
    struct sigaction terminate{};
    terminate.sa_handler = SIG_DFL;
    sigaction(SIGALRM, &terminate, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    alarm(seconds);
}

void onCrashSignal(int signalNumber, siginfo_t* info, void* context) {
    const pid_t thread = gettid();
    pid_t reporter = 0;
    if (installation.reportingThread.compare_exchange_strong(reporter, thread)) {
        endProcessAfter(installation.timeoutSeconds);
        const bool succeeded = writeMinidump(installation.dumpPath, *info, *static_cast<ucontext_t*>(context));
        if (installation.callback)
            installation.callback(installation.dumpPath, succeeded);
    } else if (reporter != thread) {
        // The first crash is being reported, and its thread or its alarm will end the process.
        for (;;)
            pause();
    }

    CrashHandler::uninstall();
    // A faulting instruction runs again on return and reaches the earlier handler with its true details.
    const bool faultsAgain = info->si_code > 0 && signalNumber != SIGTRAP;
    if (!faultsAgain)
        raise(signalNumber);
}

bool chooseDumpPath(std::string_view folder) {
    if (folder.empty())
        return false;
    std::random_device random;
    const int length = std::snprintf(installation.dumpPath, sizeof installation.dumpPath,
                                     "%.*s%s%08x-%08x-%08x-%08x.dmp", static_cast<int>(folder.size()), folder.data(),
                                     folder.ends_with('/') ? "" : "/", random(), random(), random(), random());
    return static_cast<size_t>(length) < sizeof installation.dumpPath;
}

} // namespace

bool CrashHandler::install(const Options& options) {
    if (installation.isInstalled || !chooseDumpPath(options.folder))
        return false;
    installation.isInstalled = true;
    installation.callback = options.callback;
    installation.timeoutSeconds = options.timeoutSeconds;

    giveThreadSignalStack();
    struct sigaction action{};
    action.sa_sigaction = onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < kCrashSignals.size(); ++i)
        sigaction(kCrashSignals[i], &action, &installation.earlierActions[i]);
    return true;
}

void CrashHandler::uninstall() {
    if (!installation.isInstalled)
        return;
    installation.isInstalled = false;
    for (size_t i = 0; i < kCrashSignals.size(); ++i)
        sigaction(kCrashSignals[i], &installation.earlierActions[i], nullptr);
}

} // namespace qf
