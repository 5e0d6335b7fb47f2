/*
 * Turns link tags into touchable text that carries a target, and writes such tags. The parser
 * reads the target from the tag and holds it while the base class parses the text; the hook that
 * creates elements then gives each one its own copy. Writer and reader must agree on the attribute
 * names id, type and extra.
 */
#include "game/common/view/LinkElement.h"

#include "base/XmlTable.h"

#include <tinyxml.h>

namespace qf {

LinkElement::LinkElement(Target target) : m_target(std::move(target)) {
    setState(ElementState::Clickable, true);
}

std::unique_ptr<CharElement> LinkElement::createCharElement(IFont* font, char16_t code, int fontSize,
                                                            ColorStyle* color) {
    // The base makes the character, and its null is passed on. Each character is marked as
    // clickable in addition to the link itself.
    std::unique_ptr<CharElement> character = SystemFontElement::createCharElement(font, code, fontSize, color);
    if (character)
        character->setState(ElementState::Clickable, true);
    return character;
}

std::unique_ptr<TiXmlElement> LinkElementParser::createXmlElement(const LinkElement::Target& target,
                                                                  const std::string& text,
                                                                  const std::string& colorStyle) {
    auto xml = std::make_unique<TiXmlElement>(TAG);
    xml->SetAttribute("color", colorStyle.c_str());
    xml->SetAttribute("id", target.id.c_str());
    // Written as a number, so a Gem link gets 3. Changing the enum values would change what
    // existing tags mean.
    xml->SetAttribute("type", static_cast<int>(target.type));
    xml->SetAttribute("extra", target.extra.c_str());
    xml->InsertEndChild(TiXmlText(text.c_str()));
    return xml;
}

int LinkElementParser::parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) {
    // Cleared first, so a tag that lacks an attribute does not take it from the link parsed before
    // it. It must be filled before the base parses, as createElement reads it.
    m_target = {};
    XmlRow(&xml).readAttributes("id", m_target.id, "type", m_target.type, "extra", m_target.extra);
    return SystemFontElementParser::parse(elements, xml, label);
}

std::shared_ptr<SystemFontElement> LinkElementParser::createElement(std::string_view text, int fontSize,
                                                                    ColorStyle* color, uint32_t style) {
    auto link = std::make_shared<LinkElement>(m_target);
    return link->initialize(text, fontSize, color, style) ? link : nullptr;
}

} // namespace qf
