#pragma once

#include "platform/engine/PixelSize.h"

#include <string>
#include <variant>

namespace qf {

/// What the command line of the desktop program says.
struct Options {
    PixelSize size{960, 640};
    bool headless = false;
    std::string assetsFolder;
    std::string dataFolder;
    std::string deploymentFile;
    std::string scriptFile;
    std::string layoutFile;
    /// For tests that look at no pixel: there is no GL context, and drawing reaches a stub.
    bool stubGraphics = false;
    /// Large decoded pictures are kept with the data for the next launch, as the game on a device keeps them. Tests
    /// that start the game many times over in new folders leave it off.
    bool keepDecodedPictures = false;
    /// Layouts and data tables are kept parsed with the data in the same way, for the same reason.
    bool keepParsedFiles = false;
};

/// The options; or, after printing the help or a complaint, the code to exit with.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace qf
