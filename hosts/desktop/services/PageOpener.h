#pragma once

#include <string>
#include <string_view>

namespace qf {

/// Opens a web page as the desktop opens one, with the program that the desktop has for it. The address is handed to
/// that program as its one argument, never through a shell.
class PageOpener {
public:
    /// The freedesktop.org program that opens an address in the program the user chose for it.
    static constexpr const char* kDesktopOpener = "xdg-open";

    /// With no program, as for a game that nobody watches, it only says which page it leaves unopened.
    explicit PageOpener(std::string program = kDesktopOpener) : m_program(std::move(program)) {}

    /// Whether the program was started with the page; an address that is not a web page's is refused, and one of a
    /// device's own screen is left. Whatever fails is said in the log, with the address, so that the player may open
    /// it by hand.
    bool open(std::string_view url) const;

    static bool isWebPage(std::string_view url);

    /// An address that names a screen of the device's own (an offer wall, the support screens, the store's page of an
    /// application) rather than a page. The desktop has none of them: it says so and opens nothing.
    static bool isDeviceScreen(std::string_view url);
    static constexpr std::string_view kDeviceScreenScheme = "native://";
    static constexpr std::string_view kStoreScheme = "market://";

private:
    std::string m_program;
};

} // namespace qf
