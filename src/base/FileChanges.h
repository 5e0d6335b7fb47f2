#pragma once

#include <string_view>

namespace qf {

/// What the game itself does to the files on the device, told to whoever keeps track of a folder's contents without
/// asking the system each time. Every writer of the game tells of each file that it makes, replaces, renames or
/// removes, once the system has done it; a path may be relative to the working folder.
class FileChanges {
public:
    virtual ~FileChanges() = default;

    /// The one that is told, which the caller keeps alive while any thread may write, or none. Returns the previous.
    static FileChanges* setListener(FileChanges* listener);

    /// A file is now at that path: written, or renamed to it.
    static void tellWritten(std::string_view path);
    /// Nothing is at that path any more, nor under it if it was a folder.
    static void tellRemoved(std::string_view path);
    /// A file was renamed: as its removal from the one path and its writing at the other.
    static void tellRenamed(std::string_view from, std::string_view to);

protected:
    /// Called on the thread that changed the file, with the path as the writer gave it.
    virtual void written(std::string_view path) = 0;
    virtual void removed(std::string_view path) = 0;
};

} // namespace qf
