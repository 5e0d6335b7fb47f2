#include "hosts/desktop/DesktopApp.h"

#include <cstdlib>

int main(int argc, char** argv) {
    const auto parsed = qf::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;

    qf::DesktopApp app(std::get<qf::Options>(parsed));
    return app.launch() && app.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
