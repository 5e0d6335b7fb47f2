#pragma once

#include <string_view>

namespace qf {

/// Writes a minidump when the process crashes, calls back, and then lets the crash take its course.
class CrashHandler {
public:
    /// Runs on the crashed thread, whose locks and heap may be in any state.
    using Callback = bool (*)(const char* dumpPath, bool succeeded);

    struct Options {
        std::string_view folder;
        Callback callback = nullptr;
        /// The process is ended when the dump and the callback take longer than this.
        unsigned timeoutSeconds = 10;
    };

    /// Fails when a handler is installed already, or without a usable folder name. A stack overflow
    /// is caught on the calling thread, and on any other that has a signal stack of its own.
    static bool install(const Options& options);
    /// Gives the signals back to their earlier handlers.
    static void uninstall();
};

} // namespace qf
