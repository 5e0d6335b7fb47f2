#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qf {

class LayoutDocument;

/// An element of a layout: its document, which it keeps alive, and its place there (how many elements begin before
/// it). Null when there is none.
class LayoutSource {
public:
    LayoutSource() = default;
    LayoutSource(std::nullptr_t) {}
    LayoutSource(std::shared_ptr<const LayoutDocument> document, uint32_t place)
        : m_document(std::move(document)), m_place(place) {}

    explicit operator bool() const { return m_document != nullptr; }
    const LayoutDocument& document() const { return *m_document; }
    const std::shared_ptr<const LayoutDocument>& sharedDocument() const { return m_document; }
    uint32_t place() const { return m_place; }
    /// Another element of the same document.
    LayoutSource at(uint32_t place) const { return {m_document, place}; }

    bool operator==(const LayoutSource&) const = default;

private:
    std::shared_ptr<const LayoutDocument> m_document;
    uint32_t m_place = 0;
};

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

    /// A document read from the file at `path`, which can be read again rather than kept.
    static void noteParsed(const std::string& path, const std::shared_ptr<const LayoutDocument>& document);
    /// Lets go the documents that were read again for copies.
    static void forgetRecent();

private:
    /// The file's record when `m_elementCount` is set, else the document itself.
    std::shared_ptr<const void> m_keep;
    uint32_t m_place = 0;
    /// How many elements the file held: one that holds another number changed. 0 when the document is held.
    uint32_t m_elementCount = 0;
};

} // namespace qf
