#include "gui/core/LayoutOrigin.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "gui/core/NumberedLayout.h"

#include <tinyxml.h>

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace qf {
namespace {

/// A layout file, and its latest parsed document for as long as something else holds it.
struct LayoutFile {
    std::string path;
    std::weak_ptr<TiXmlDocument> document;

    bool isDocumentOf(const LayoutSource& source) const {
        return !document.owner_before(source) && !source.owner_before(document);
    }
};

/// Copies are often built several in a row, as a list fills: so many documents read again stay for the next.
constexpr size_t kRecentDocuments = 2;

struct LayoutFiles {
    std::map<std::string, std::shared_ptr<LayoutFile>, std::less<>> byPath;
    /// The one that the last window was built from, which the next one most likely shares.
    std::shared_ptr<LayoutFile> last;
    std::deque<std::shared_ptr<TiXmlDocument>> recent;

    std::shared_ptr<LayoutFile> fileOf(const LayoutSource& source) {
        if (last && last->isDocumentOf(source))
            return last;
        const TiXmlDocument* document = source->GetDocument();
        const auto found = document ? byPath.find(document->ValueStr()) : byPath.end();
        if (found == byPath.end() || !found->second->isDocumentOf(source))
            return nullptr;
        return last = found->second;
    }

    std::shared_ptr<TiXmlDocument> readAgain(LayoutFile& file) {
        std::string text;
        auto document = std::make_shared<NumberedLayout>(file.path);
        if (!IFileUtil::getInstance()->readFileIntoString(text, file.path) || !document->parseLayout(text)) {
            logError("layout %s cannot be read again to copy a window of it", file.path.c_str());
            return nullptr;
        }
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
    const std::optional<size_t> place = NumberedLayout::placeOf(*source);
    auto file = place ? layoutFiles().fileOf(source) : nullptr;
    if (file) {
        m_keep = std::move(file);
        m_row = static_cast<int>(*place) + 1;
        m_column = static_cast<int>(static_cast<const NumberedLayout*>(source->GetDocument())->elementCount());
    } else {
        m_keep = source;
    }
}

LayoutSource LayoutOrigin::resolve() const {
    if (!m_row)
        return std::static_pointer_cast<const TiXmlElement>(m_keep);
    auto& file = *std::static_pointer_cast<LayoutFile>(std::const_pointer_cast<void>(m_keep));
    std::shared_ptr<TiXmlDocument> document = file.document.lock();
    if (!document)
        document = layoutFiles().readAgain(file);
    // Read again, the file is the same if it holds as many elements: one that changed is not taken for it.
    const auto* numbered = static_cast<const NumberedLayout*>(document.get());
    const TiXmlElement* element = numbered && std::cmp_equal(numbered->elementCount(), m_column)
                                      ? numbered->elementAt(static_cast<size_t>(m_row - 1))
                                      : nullptr;
    if (!element && document)
        logError("layout %s holds no element at place %d of %d any more", file.path.c_str(), m_row, m_column);
    return element ? LayoutSource(document, element) : nullptr;
}

void LayoutOrigin::noteParsed(const std::string& path, const std::shared_ptr<TiXmlDocument>& document) {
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
