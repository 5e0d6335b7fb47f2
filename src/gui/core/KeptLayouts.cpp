/*
 * Hands out parsed layouts, taking them from a folder of kept documents where it can. With a
 * folder set by keepIn, read fingerprints the layout file, tries the kept document, and falls back
 * to parsing the text and queueing a fresh copy for writing. With no folder it just reads and
 * parses.
 */
#include "gui/core/KeptLayouts.h"

#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/IFileUtil.h"
#include "base/KeptFiles.h"
#include "base/Log.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace qf {
namespace {

constexpr char kExtension[] = ".layout";
constexpr char kFolder[] = "layouts";

} // namespace

KeptLayouts* KeptLayouts::getInstance() {
    static KeptLayouts instance;
    return &instance;
}

void KeptLayouts::keepIn(std::string folder) {
    m_folder = makeKeptFolder(std::move(folder), "Parsed layouts");
}

std::string KeptLayouts::folderIn(std::string dataFolder) {
    return keptFolderIn(std::move(dataFolder), kFolder);
}

std::string KeptLayouts::fileOf(std::string_view path) const {
    return keptFileOf(m_folder, path, kExtension);
}

std::optional<LayoutDocument::Parsed> KeptLayouts::read(std::string_view path) const {
    if (m_folder.empty()) {
        std::string text;
        if (!IFileUtil::getInstance()->readFileIntoString(text, path))
            return std::nullopt;
        return LayoutDocument::parse(text, std::string(path));
    }
    // Where a kept document stands for the file, the file is only fingerprinted: its bytes go into room that nothing
    // fills first, and become a text only when the file has to be parsed.
    const std::unique_ptr<StreamReader> source = IFileUtil::getInstance()->readFileIntoStream(path);
    if (!source)
        return std::nullopt;
    const std::string_view file = textOf(*source);
    const std::string keptFile = fileOf(path);
    if (std::optional<FileBytes> kept = readFileBytes(keptFile)) {
        // A null result, as for a kept document made from other file bytes, falls through to the
        // parsing below, whose save then replaces the kept file.
        if (auto document = LayoutDocument::load(std::move(*kept), file, std::string(path)))
            return LayoutDocument::Parsed{.document = std::move(document)};
    }
    const std::string text(file);
    LayoutDocument::Parsed parsed = LayoutDocument::parse(text, std::string(path));
    // A layout that fails to parse is not kept, so the next read parses it again and reports its
    // error again.
    if (parsed.document) {
        // The callback owns copies of both names, since it may run after this call has returned
        // and the view in path has ended.
        AsynchrFileWriter::getInstance()->asynchrWriteFile(
            keptFile, parsed.document->save(text), [keptFile, layout = std::string(path)](bool isWritten) {
                if (!isWritten)
                    logInfo("The parsed layout %s could not be kept in %s", layout.c_str(), keptFile.c_str());
            });
    }
    return parsed;
}

} // namespace qf
