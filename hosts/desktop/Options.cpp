/*
 * Turns the command line into Options, starting from defaults worked out from the program's own
 * place and the environment. CLI11 writes most values straight into the struct, but the size goes
 * through an array first. Paths are made absolute only after a successful parse; help or a bad
 * argument yields an exit code instead.
 */
#include "hosts/desktop/Options.h"

#include "platform/engine/Image.h"

#include <CLI/CLI.hpp>

namespace qf {
namespace {

/// The content build puts its output beside the folder of the programs.
std::string defaultAssetsFolder() {
    std::error_code ignored;
    // A program at /opt/q/bin/app gives /opt/q/bin, then /opt/q, then /opt/q/content. If the link
    // cannot be read, the path is empty and the result is the relative "content".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

std::string defaultDataFolder() {
    // An empty XDG_DATA_HOME counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/quillfen";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/quillfen";
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options{.assetsFolder = defaultAssetsFolder(),
                    .dataFolder = defaultDataFolder(),
                    .keepDecodedPictures = true,
                    .keepParsedFiles = true};
    // The two elements make CLI11 want two numbers: 960x640 splits at the x, and each side is
    // checked against the range.
    std::array size{options.size.width, options.size.height};

    CLI::App program("Quillfen on the desktop. The mouse is a finger, Esc the back key and F1 the menu key.");
    program.add_option("--size", size, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, Image::kMaxSide))
        ->option_text("WxH");
    program.add_flag("--headless", options.headless,
                     "Draw off screen; without a script, end once the lobby (or the layout) shows");
    program.add_option("--assets", options.assetsFolder, "The packaged files")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    program.add_option("--deployment", options.deploymentFile, "The servers, game ids and keys (docs/deployment.md)")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    program.add_option("--data", options.dataFolder, "Where settings and downloads are kept")->option_text("DIR");
    program.add_option("--script", options.scriptFile, "Play the driver's verbs from a file, then end")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    program.add_option("--layout", options.layoutFile, "Show one layout, on disk or packaged, instead of the game")
        ->option_text("FILE");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives here too, since CLI11 throws for it; exit prints the text and returns 0 for
        // help, nonzero for an error.
        return program.exit(error);
    }

    options.size = {size[0], size[1]};
    // Downloads are found again by the folder joined to their names, which a relative folder would lead astray.
    if (std::error_code ignored; !options.dataFolder.empty())
        options.dataFolder = std::filesystem::absolute(options.dataFolder, ignored);
    // A name that is no file on disk stays as typed, since it may be a packaged layout.
    if (std::error_code ignored; std::filesystem::is_regular_file(options.layoutFile, ignored))
        options.layoutFile = std::filesystem::absolute(options.layoutFile, ignored);
    return options;
}

} // namespace qf
