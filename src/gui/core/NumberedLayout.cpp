#include "gui/core/NumberedLayout.h"

#include "base/XmlUtil.h"

#include <cstdint>

namespace qf {
namespace {

/// TinyXML leaves out rows and columns with a tab size of 0.
constexpr int kWithoutRows = 0;

/// The elements below the node, in the order in which they begin.
void listElements(const TiXmlNode& parent, std::vector<const TiXmlElement*>& elements) {
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        elements.push_back(child);
        listElements(*child, elements);
    }
}

} // namespace

bool NumberedLayout::parseLayout(const std::string& text) {
    const int tabSize = TabSize();
    SetTabSize(kWithoutRows);
    if (!XmlUtil::parseQuietly(*this, text)) {
        if (Error()) {
            Clear();
            SetTabSize(tabSize);
            XmlUtil::parseQuietly(*this, text);
        }
        return false;
    }
    m_text = text;
    listElements(*this, m_elements);
    // The place goes with the element, counted from 1, so that an element of another document has none.
    for (size_t place = 0; place < m_elements.size(); ++place)
        const_cast<TiXmlElement*>(m_elements[place])->SetUserData(reinterpret_cast<void*>(place + 1));
    return true;
}

std::optional<size_t> NumberedLayout::placeOf(const TiXmlElement& element) {
    const auto number = reinterpret_cast<uintptr_t>(element.GetUserData());
    return number ? std::optional<size_t>(number - 1) : std::nullopt;
}

int NumberedLayout::lineOf(const TiXmlElement& element) {
    const auto* document = dynamic_cast<const NumberedLayout*>(element.GetDocument());
    const std::optional<size_t> place = placeOf(element);
    if (!document || !place || document->m_text.empty())
        return element.Row();
    TiXmlDocument withRows;
    XmlUtil::parseQuietly(withRows, document->m_text);
    std::vector<const TiXmlElement*> elements;
    listElements(withRows, elements);
    return *place < elements.size() ? elements[*place]->Row() : element.Row();
}

} // namespace qf
