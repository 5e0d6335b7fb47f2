#pragma once

#include <memory>

class TiXmlDocument;
class TiXmlElement;

namespace qf {

/// An element of a layout. It keeps its document alive.
using LayoutSource = std::shared_ptr<const TiXmlElement>;

/// Where a window was built from, so that copies of it can be built later. A layout read from a file is not kept
/// for this: the window remembers where its element stands in the file, and the file is read again when a copy is
/// built after its document was let go. An element of any other document (a layout given as text, a template's
/// root merged with its user's element) keeps its document.
class LayoutOrigin {
public:
    LayoutOrigin() = default;
    explicit LayoutOrigin(const LayoutSource& source);

    explicit operator bool() const { return m_keep != nullptr; }
    /// Null when the file can no longer be read, or no longer holds an element where this one began.
    LayoutSource resolve() const;

    /// A document parsed from the file at `path`, which can be read again rather than kept.
    static void noteParsed(const std::string& path, const std::shared_ptr<TiXmlDocument>& document);
    /// Lets go the documents that were read again for copies.
    static void forgetRecent();

private:
    /// The element, holding its document; or the file's record, when `m_row` is set.
    std::shared_ptr<const void> m_keep;
    /// The element's row in the list of its file's elements, in the order in which they begin, counted from 1; 0
    /// when the element is held. Beside it, how many elements the file held: one that holds another number changed.
    int m_row = 0;
    int m_column = 0;
};

} // namespace qf
