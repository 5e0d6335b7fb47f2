#pragma once

#include "gui/richtext/ElementParsers.h"
#include "gui/richtext/SystemFontElement.h"

namespace qf {

/// Text that can be touched, and says what it leads to. Its label raises ELEMENT_CLICKED.
class LinkElement final : public SystemFontElement {
public:
    QF_RTTI(LinkElement, SystemFontElement);

    /// Chat lines carry these numbers.
    enum class E_TYPE : int32_t { None = 0, Card = 1, Hero = 2, Gem = 3, Player = 4, Function = 5, Stronghold = 6 };

    struct Target {
        E_TYPE type = E_TYPE::None;
        std::string id;
        std::string extra;
    };

    explicit LinkElement(Target target);

    const Target& getTarget() const { return m_target; }

protected:
    std::unique_ptr<CharElement> createCharElement(IFont* font, char16_t code, int fontSize,
                                                   ColorStyle* color) override;

private:
    Target m_target;
};

/// <link color="cs_gold" id="12" type="1" extra="">text</link>
class LinkElementParser final : public SystemFontElementParser {
public:
    QF_RTTI(LinkElementParser, SystemFontElementParser);
    static constexpr char TAG[] = "link";

    /// For EditBox::addElement.
    static std::unique_ptr<TiXmlElement> createXmlElement(const LinkElement::Target& target, const std::string& text,
                                                          const std::string& colorStyle);

    using SystemFontElementParser::SystemFontElementParser;
    int parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) override;

protected:
    std::shared_ptr<SystemFontElement> createElement(std::string_view text, int fontSize, ColorStyle* color,
                                                     uint32_t style) override;

private:
    /// Of the tag that is being parsed.
    LinkElement::Target m_target;
};

} // namespace qf
