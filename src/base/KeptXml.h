#pragma once

#include "base/FlatXml.h"
#include "base/XmlTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// Data files as they were read, kept on the device in their flat form: reading one back costs a small part of
/// parsing its XML again. As with kept layouts, a kept document is known by the bytes of the file that it came from,
/// so that a file that has changed is parsed again; one that is damaged, or was cut short, is taken for missing, and
/// the file is parsed and kept again. Documents are written on the disk writer's thread.
class KeptXml {
public:
    static KeptXml* getInstance();

    /// Keeps documents in that folder from now on, which is made here; none for an empty one.
    void keepIn(std::string folder);
    const std::string& getFolder() const { return m_folder; }
    /// Where they go among the data of the game, beside its kept layouts.
    static std::string folderIn(std::string dataFolder);

    /// Null on failure, with TinyXML's description and its row, counted from 1; no description for a text that
    /// holds no element.
    struct Parsed {
        std::shared_ptr<const FlatXmlDocument> document;
        std::string error;
        int row = 0;

        /// The root element; an absent row on failure. It lasts as long as the document.
        XmlRow root() const { return document ? XmlRow(*document, 0) : XmlRow(); }
        /// The same, with a failure logged under that name as `XmlUtil::parse` logs it.
        XmlRow rootOrLog(std::string_view sourceName) const;
    };
    /// The file's document, read back if it was kept for a file of these bytes, else parsed (and kept). Nothing
    /// when the file cannot be read.
    std::optional<Parsed> read(std::string_view path) const;
    /// The same for a text that is not kept.
    static Parsed parse(const std::string& text);

private:
    KeptXml() = default;
    std::string fileOf(std::string_view path) const;

    std::string m_folder;
};

} // namespace qf
