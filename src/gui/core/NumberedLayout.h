#pragma once

#include "gui/core/LayoutDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace qf {

/// A layout's document that knows each of its elements by its place: how many elements begin before it. TinyXML
/// would otherwise work out the row and the column of every node as it parses, which costs a sixth of the parse;
/// the line of an element is worked out again from the text only when the log asks for it, and an element is found
/// again in the file by its place.
class NumberedLayout : public LayoutDocument {
public:
    using LayoutDocument::LayoutDocument;

    /// Whether the text held a root element. A malformed text is read again with rows and columns, so that the
    /// error tells where.
    bool parseLayout(const std::string& text);

    /// How many elements it holds.
    size_t elementCount() const { return m_elements.size(); }
    /// Null past the last.
    const TiXmlElement* elementAt(size_t place) const {
        return place < m_elements.size() ? m_elements[place] : nullptr;
    }
    /// Null for an element of any other document.
    static std::optional<size_t> placeOf(const TiXmlElement& element);
    /// The line where the element begins, counted from 1.
    static int lineOf(const TiXmlElement& element);

private:
    std::string m_text;
    std::vector<const TiXmlElement*> m_elements;
};

} // namespace qf
