#include "gui/core/LayoutOrigin.h"

#include "base/Log.h"
#include "gui/core/KeptLayouts.h"
#include "gui/core/LayoutDocument.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace qf {
namespace {

/// A layout file, and its latest document for as long as something else holds it.
struct LayoutFile {
    std::string path;
    std::weak_ptr<const LayoutDocument> document;

    bool isDocumentOf(const LayoutSource& source) const {
        return !document.owner_before(source.sharedDocument()) && !source.sharedDocument().owner_before(document);
    }
};

/// Copies are often built several in a row, as a list fills: so many documents read again stay for the next.
constexpr size_t kRecentDocuments = 2;

struct LayoutFiles {
    std::map<std::string, std::shared_ptr<LayoutFile>, std::less<>> byPath;
    /// The one that the last window was built from, which the next one most likely shares.
    std::shared_ptr<LayoutFile> last;
    std::deque<std::shared_ptr<const LayoutDocument>> recent;

    std::shared_ptr<LayoutFile> fileOf(const LayoutSource& source) {
        if (last && last->isDocumentOf(source))
            return last;
        const auto found = byPath.find(source.document().getPath());
        if (found == byPath.end() || !found->second->isDocumentOf(source))
            return nullptr;
        return last = found->second;
    }

    std::shared_ptr<const LayoutDocument> readAgain(LayoutFile& file) {
        const auto read = KeptLayouts::getInstance()->read(file.path);
        if (!read || !read->document) {
            logError("layout %s cannot be read again to copy a window of it", file.path.c_str());
            return nullptr;
        }
        std::shared_ptr<const LayoutDocument> document = read->document;
        file.document = document;
        if (recent.size() == kRecentDocuments)
            recent.pop_front();
        recent.push_back(document);
        return document;
    }
};

LayoutFiles& layoutFiles() {
    static LayoutFiles files;
    return files;
}

} // namespace

LayoutOrigin::LayoutOrigin(const LayoutSource& source) {
    if (!source)
        return;
    m_place = source.place();
    if (auto file = layoutFiles().fileOf(source)) {
        m_keep = std::move(file);
        m_elementCount = static_cast<uint32_t>(source.document().elementCount());
    } else {
        m_keep = source.sharedDocument();
    }
}

LayoutSource LayoutOrigin::resolve() const {
    if (!m_elementCount)
        return {std::static_pointer_cast<const LayoutDocument>(m_keep), m_place};
    auto& file = *std::static_pointer_cast<LayoutFile>(std::const_pointer_cast<void>(m_keep));
    std::shared_ptr<const LayoutDocument> document = file.document.lock();
    if (!document)
        document = layoutFiles().readAgain(file);
    if (!document)
        return nullptr;
    // Read again, the file is the same if it holds as many elements: one that changed is not taken for it.
    if (document->elementCount() != m_elementCount) {
        logError("layout %s holds no element at place %u of %u any more", file.path.c_str(), m_place + 1,
                 m_elementCount);
        return nullptr;
    }
    return {std::move(document), m_place};
}

void LayoutOrigin::noteParsed(const std::string& path, const std::shared_ptr<const LayoutDocument>& document) {
    LayoutFiles& files = layoutFiles();
    auto& file = files.byPath[path];
    if (!file)
        file = std::make_shared<LayoutFile>(LayoutFile{.path = path});
    file->document = document;
}

void LayoutOrigin::forgetRecent() {
    layoutFiles().recent.clear();
}

} // namespace qf
