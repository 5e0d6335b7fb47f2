#include "hosts/desktop/DesktopApp.h"

#include <cstdlib>

/// For the leak checker of the dev preset: SDL's connection to the desktop's bus is never freed.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

int main(int argc, char** argv) {
    const auto parsed = qf::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;

    qf::DesktopApp app(std::get<qf::Options>(parsed));
    return app.launch() && app.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
