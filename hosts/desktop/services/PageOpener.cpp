/*
 * Sorts addresses by their scheme and starts the configured program for web pages. The tests run
 * from device screen to web page to missing program, and each refusal returns false with its own
 * log line.
 */
#include "hosts/desktop/services/PageOpener.h"

#include "base/Log.h"
#include "base/StringUtil.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace qf {

bool PageOpener::isWebPage(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && StringUtil::tolower(url.substr(0, scheme.size())) == scheme;
    };
    return startsWith("https://") || startsWith("http://");
}

bool PageOpener::isDeviceScreen(std::string_view url) {
    return std::ranges::any_of(std::array{kDeviceScreenScheme, kStoreScheme}, [url](std::string_view scheme) {
        return url.size() > scheme.size() && StringUtil::tolower(url.substr(0, scheme.size())) == scheme;
    });
}

bool PageOpener::open(std::string_view url) const {
    // Tested first, because such an address is no web page either and would be logged as an error
    // below.
    if (isDeviceScreen(url)) {
        logInfo("desktop: no screen of the device's own here, left unopened: %.*s", QF_SV(url));
        return false;
    }
    if (!isWebPage(url)) {
        logError("desktop: not a web page, left unopened: %.*s", QF_SV(url));
        return false;
    }
    if (m_program.empty()) {
        logInfo("desktop: the page is not opened in this run: %.*s", QF_SV(url));
        return false;
    }
    // The argument array needs writable, zero-terminated text, which a string_view does not
    // promise.
    std::string program = m_program;
    std::string address(url);
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself and looks the program up in PATH.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        logError("desktop: cannot open %s with %s (%s); open it in a browser", address.c_str(), program.c_str(),
                 std::strerror(error));
        return false;
    }
    // The opener hands the page over and ends; nothing waits for it but this.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace qf
