#include "gui/core/LayoutOrigin.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "gui/core/LayoutDocument.h"

#include <tinyxml.h>

#include <deque>
#include <map>
#include <string>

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
        std::shared_ptr<TiXmlDocument> document = std::make_shared<LayoutDocument>(file.path);
        if (!IFileUtil::getInstance()->readFileIntoString(text, file.path) || !XmlUtil::parseQuietly(*document, text)) {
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

bool isBefore(const TiXmlElement& element, int row, int column) {
    return element.Row() < row || (element.Row() == row && element.Column() < column);
}

/// Elements lie in the order of their beginnings, so the one sought is the parent's child that begins there, or lies
/// within the last child that begins before it.
const TiXmlElement* findAt(const TiXmlNode& parent, int row, int column) {
    const TiXmlElement* within = nullptr;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->Row() == row && child->Column() == column)
            return child;
        if (!isBefore(*child, row, column))
            break;
        within = child;
    }
    return within ? findAt(*within, row, column) : nullptr;
}

} // namespace

LayoutOrigin::LayoutOrigin(const LayoutSource& source) {
    if (!source)
        return;
    if (auto file = layoutFiles().fileOf(source)) {
        m_keep = std::move(file);
        m_row = source->Row();
        m_column = source->Column();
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
    const TiXmlElement* element = document ? findAt(*document, m_row, m_column) : nullptr;
    if (!element && document)
        logError("layout %s holds no element at %d:%d any more", file.path.c_str(), m_row, m_column);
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
