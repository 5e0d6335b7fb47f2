/*
 * Reads XML data files through a cache on disk: a file's bytes are checked against the flat
 * document kept for its path, and the XML is parsed only when that document is absent or refused.
 * The one instance holds just the folder name, and while it is empty nothing is kept, so keepIn
 * has to come before the reads that are to profit from it. A fresh parse is returned at once,
 * while its saved form goes to the file writer.
 */
#include "base/KeptXml.h"

#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/IFileUtil.h"
#include "base/KeptFiles.h"
#include "base/Log.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace qf {
namespace {

constexpr char kExtension[] = ".table";
constexpr char kFolder[] = "tables";

} // namespace

KeptXml* KeptXml::getInstance() {
    static KeptXml instance;
    return &instance;
}

void KeptXml::keepIn(std::string folder) {
    m_folder = makeKeptFolder(std::move(folder), "Data files read");
}

std::string KeptXml::folderIn(std::string dataFolder) {
    return keptFolderIn(std::move(dataFolder), kFolder);
}

std::string KeptXml::fileOf(std::string_view path) const {
    return keptFileOf(m_folder, path, kExtension);
}

XmlRow KeptXml::Parsed::rootOrLog(std::string_view sourceName) const {
    if (!document)
        logError("%.*s:%d: malformed XML: %s", QF_SV(sourceName), row,
                 error.empty() ? "No root element." : error.c_str());
    return root();
}

KeptXml::Parsed KeptXml::parse(const std::string& text) {
    TiXmlDocument xml;
    if (const TiXmlElement* root = XmlUtil::parseQuietly(xml, text))
        return {.document = FlatXmlDocument::fromXml(*root)};
    return {.error = xml.Error() ? xml.ErrorDesc() : "", .row = xml.ErrorRow()};
}

std::optional<KeptXml::Parsed> KeptXml::read(std::string_view path) const {
    if (m_folder.empty()) {
        std::string text;
        if (!IFileUtil::getInstance()->readFileIntoString(text, path))
            return std::nullopt;
        return parse(text);
    }
    // Where a kept document stands for the file, the file is only fingerprinted: its bytes go into room that nothing
    // fills first, and become a text only when the file has to be parsed.
    const std::unique_ptr<StreamReader> source = IFileUtil::getInstance()->readFileIntoStream(path);
    if (!source)
        return std::nullopt;
    // This view points into the stream's own bytes, so the stream has to outlive each use of it
    // below.
    const std::string_view file = textOf(*source);
    const std::string keptFile = fileOf(path);
    // A missing kept file and one that load turns down end alike: control falls through to the
    // parse, whose result goes to the same name.
    if (const std::optional<FileBytes> kept = readFileBytes(keptFile)) {
        if (auto document = FlatXmlDocument::load(kept->view(), file))
            return Parsed{.document = std::move(document)};
    }
    const std::string text(file);
    Parsed parsed = parse(text);
    if (parsed.document) {
        // The callback may run after this call has returned, so it owns copies of both names.
        AsynchrFileWriter::getInstance()->asynchrWriteFile(
            keptFile, parsed.document->save(text), [keptFile, file = std::string(path)](bool isWritten) {
                if (!isWritten)
                    logInfo("The data file %s could not be kept read in %s", file.c_str(), keptFile.c_str());
            });
    }
    return parsed;
}

} // namespace qf
