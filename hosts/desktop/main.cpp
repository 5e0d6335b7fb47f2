#include "app/DumpUploader.h"
#include "hosts/desktop/DesktopApp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

/// For the leak checker of the dev preset: SDL's connection to the desktop's bus is never freed.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

int main(int argc, char** argv) {
    const auto parsed = qf::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    const auto& options = std::get<qf::Options>(parsed);

    {
        qf::DesktopApp app(options);
        qf::installCrashHandler();
        if (!app.launch() || !app.run())
            return EXIT_FAILURE;
        // A script would only ask for the restart again.
        if (!app.isRestartWanted() || !options.scriptFile.empty())
            return EXIT_SUCCESS;
    }

    execv("/proc/self/exe", argv);
    std::perror("Cannot restart");
    return EXIT_FAILURE;
}
