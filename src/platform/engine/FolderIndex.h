#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qf {

/// The files in a folder and its subfolders, known without asking the system for each name: a subfolder is listed
/// once, when a file in it is first looked for (and only if its parent's listing holds it), and kept right from then
/// on by what the game tells of its own writes, renames and removals there. A name that is not listed costs no system
/// call; one that is listed is still opened to make sure. Any thread may look and tell.
class FolderIndex {
public:
    /// The folder's absolute path.
    explicit FolderIndex(std::string_view folder);

    /// False when no file of the folder is at that relative path; true when one may be. A path that is not spelled
    /// plainly (with "." or ".." or an empty part) may always be there.
    bool mayHold(std::string_view relativePath) const;

    /// A file is now at that path, which may lie outside the folder; relative to the working folder if not absolute.
    void written(std::string_view path);
    /// Nothing is at that path any more, nor under it.
    void removed(std::string_view path);

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    /// A file's name, or a folder's with a slash after it.
    using Names = std::unordered_set<std::string, TextHash, std::equal_to<>>;

    /// The listing of a subfolder, made now if it was not, with the guard held alone; null when it cannot be told,
    /// as when the subfolder may not be read.
    const Names* listed(std::string_view subfolder) const;
    /// What a subfolder holds on the disk; none when it cannot be told.
    std::optional<Names> list(std::string_view subfolder) const;
    /// The path within the folder, "" for the folder itself; none for a path outside it.
    std::optional<std::string> within(std::string_view path) const;

    std::string m_folder;
    mutable std::shared_mutex m_guard;
    /// By the subfolder's relative path, "" for the folder itself; only those already looked in.
    mutable std::unordered_map<std::string, Names, TextHash, std::equal_to<>> m_listed;
};

} // namespace qf
