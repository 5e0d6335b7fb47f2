#pragma once

#include "gui/richtext/IGraphElement.h"

#include <string>

class TiXmlElement;

namespace qf {

class RichLabel;

/// Turns one tag of rich text into graph elements.
class IElementParser {
public:
    QF_RTTI_ROOT(IElementParser);

    explicit IElementParser(std::string_view tag) : m_tag(tag) {}
    virtual ~IElementParser() = default;

    const std::string& getTag() const { return m_tag; }

    /// Appends to `elements`, taking from the label what the tag leaves out. 0 when the tag holds nothing to show.
    virtual int parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) = 0;

private:
    std::string m_tag;
};

} // namespace qf
