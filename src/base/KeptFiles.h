#pragma once

#include "base/StreamReader.h"

#include <string>
#include <string_view>

namespace qf {

// What the kept forms of content files share (parsed layouts, data files read, decoded pictures): a folder of their
// own among the game's data, and a file in it for each content file, named by a hash of the content file's path.

/// The folder of that name among the data of the game.
std::string keptFolderIn(std::string dataFolder, std::string_view name);
/// The folder made, for keeping files in; empty, with the reason logged under that description, when it cannot be.
std::string makeKeptFolder(std::string folder, std::string_view what);
/// The kept file of the content file at that path.
std::string keptFileOf(const std::string& folder, std::string_view path, std::string_view extension);
/// The bytes of a content file read whole, as text.
inline std::string_view textOf(const StreamReader& file) {
    return {reinterpret_cast<const char*>(file.getBuffer()), file.getSize()};
}

} // namespace qf
