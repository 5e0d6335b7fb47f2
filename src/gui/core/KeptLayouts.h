#pragma once

#include "gui/core/LayoutDocument.h"

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// Layouts as they were parsed, kept on the device: reading a layout's document back costs a small part of parsing
/// its file again, which was most of what a launch spent on its boxes and screens. A kept document is known by the
/// bytes of the file that it came from, so that a file that has changed is parsed again; one that is damaged, or
/// was cut short, is taken for missing, and the file is parsed and kept again. Documents are written on the disk
/// writer's thread.
class KeptLayouts {
public:
    static KeptLayouts* getInstance();

    /// Keeps documents in that folder from now on, which is made here; none for an empty one.
    void keepIn(std::string folder);
    const std::string& getFolder() const { return m_folder; }
    /// Where they go among the data of the game, beside its kept pictures.
    static std::string folderIn(std::string dataFolder);

    /// The layout file's document, read back if it was kept for a file of these bytes, else parsed (and kept).
    /// Nothing when the file cannot be read; a document that failed to parse says why.
    std::optional<LayoutDocument::Parsed> read(std::string_view path) const;

private:
    KeptLayouts() = default;
    std::string fileOf(std::string_view path) const;

    std::string m_folder;
};

} // namespace qf
