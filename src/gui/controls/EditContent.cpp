/*
 * Edits a list of TinyXML elements and keeps its printed form beside it. Every successful change
 * ends in updateMarkup, which prints the whole list again, so the stored markup matches the
 * elements between calls. Typed text gathers in a run at the end of the list, and a new run is
 * started when the last element is something else.
 */
#include "gui/controls/EditContent.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "gui/richtext/ElementParsers.h"

#include <tinyxml.h>

namespace qf {
namespace {

/// The game's own tag.
constexpr std::string_view kLinkTag = "link";
constexpr size_t kCharactersPerImage = 2;

bool hasTag(const TiXmlElement& element, std::string_view tag) {
    return element.Value() == tag;
}

bool isRun(const TiXmlElement& element) {
    return hasTag(element, SystemFontElementParser::TAG);
}

std::string_view textOf(const TiXmlElement& element) {
    return element.GetText() ? element.GetText() : "";
}

/// TinyXML would copy whatever follows "&#x" unescaped, so it is shown no ampersand.
std::string encode(std::string_view text) {
    std::vector<std::string> pieces = StringUtil::splitString(text, "&");
    for (std::string& piece : pieces)
        piece = XmlUtil::encodeString(piece);
    return StringUtil::joinString(pieces, "&amp;");
}

// Recurses through child elements. Nodes that are neither element nor text, such as comments, are
// left out, and an element without children closes itself.
std::string print(const TiXmlElement& element) {
    std::string attributes;
    for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        attributes += formatText(R"( #0="#1")", attribute->Name(), encode(attribute->Value()));
    if (element.NoChildren())
        return formatText("<#0#1 />", element.Value(), attributes);

    std::string content;
    for (auto* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement())
            content += print(*child->ToElement());
        else if (child->ToText())
            content += encode(child->Value());
    }
    return formatText("<#0#1>#2</#0>", element.Value(), attributes, content);
}

} // namespace

// Defined here because the header only declares TiXmlElement, and destroying the unique_ptrs needs
// the complete type.
EditContent::EditContent() = default;
EditContent::~EditContent() = default;

bool EditContent::assign(const std::string& xml) {
    // Without a root around it, TinyXML would take a broken end for the end of the document.
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parseQuietly(document, formatText("<E>#0</E>", xml));
    if (!root)
        return false;
    m_elements.clear();
    // The nodes belong to the local document and die with it, so each element is cloned. Bare text
    // between the elements is skipped.
    for (auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
        m_elements.push_back(std::make_unique<TiXmlElement>(*element));
    updateMarkup();
    return true;
}

bool EditContent::appendText(std::string_view text) {
    if (m_elements.empty() || !isRun(*m_elements.back()))
        m_elements.push_back(std::make_unique<TiXmlElement>(SystemFontElementParser::TAG));
    TiXmlElement& run = *m_elements.back();
    // A new run gets an empty text node, so that FirstChild below is never null. TinyXML takes
    // ownership of the node.
    if (run.NoChildren())
        run.LinkEndChild(new TiXmlText(""));
    if (!run.FirstChild()->ToText())
        return false;
    // textOf views the node's own storage, so the text is copied into a new string before SetValue
    // replaces it.
    run.FirstChild()->SetValue(std::string(textOf(run)).append(text).c_str());
    updateMarkup();
    return true;
}

void EditContent::appendElement(std::unique_ptr<TiXmlElement> element) {
    m_elements.push_back(std::move(element));
    updateMarkup();
}

bool EditContent::removeLast() {
    if (m_elements.empty())
        return false;
    TiXmlElement& last = *m_elements.back();
    // A picture or link yields no units, so it takes the same path as a run that loses its last
    // character: "ab" becomes "a", and the next call removes the element.
    std::u16string units = StringUtil::utf8to16(isRun(last) ? textOf(last) : "");
    if (!units.empty())
        units.pop_back();
    // The conversion drops the other half of a surrogate pair.
    const std::string rest = StringUtil::utf16to8(units);
    if (rest.empty())
        m_elements.pop_back();
    else
        last.FirstChild()->SetValue(rest.c_str());
    updateMarkup();
    return true;
}

std::string EditContent::getPlainText() const {
    std::string text;
    for (const auto& element : m_elements)
        text += isRun(*element) ? textOf(*element) : "#";
    return text;
}

// Counts UTF-8 bytes, so "é" adds 2. Elements with other tags add nothing.
int EditContent::getCharacterCount() const {
    size_t count = 0;
    for (const auto& element : m_elements) {
        if (isRun(*element) || hasTag(*element, kLinkTag))
            count += textOf(*element).size();
        else if (hasTag(*element, ImageElementParser::TAG))
            count += kCharactersPerImage;
    }
    return static_cast<int>(count);
}

void EditContent::updateMarkup() {
    m_markup.clear();
    for (const auto& element : m_elements)
        m_markup += print(*element);
}

} // namespace qf
