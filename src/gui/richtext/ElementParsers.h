#pragma once

#include "gui/richtext/IElementParser.h"

namespace qf {

class ColorStyle;
class IFont;
class SystemFontElement;

/// <font font_id="title" size="24" color="cs_gold">text</font>, and all text outside tags.
class CharElementParser final : public IElementParser {
public:
    QF_RTTI(CharElementParser, IElementParser);
    static constexpr char TAG[] = "font";

    using IElementParser::IElementParser;
    /// Returns the number of characters.
    int parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) override;
    /// The characters of a text, as the element of such text makes them. Null colour: the label's.
    static int addCharacters(ElementList& elements, IFont* font, std::string_view text, int fontSize,
                             ColorStyle* color);
    /// The elements become the characters of a plain text in the label's own colour, as `addCharacters` makes them.
    /// Where they are the characters that this made for the last one, and nothing else holds them, their block is
    /// made over in place: a caption that changes its text allocates nothing.
    static int setPlainCharacters(ElementList& elements, IFont* font, std::string_view text, int fontSize);
    /// Where the elements are the characters that `setPlainCharacters` made, as many as the text has, and each can
    /// take the text's character in its place (`CharElement::retake`), they become that text's characters where they
    /// stand, and true is told. Otherwise false: those before the first that could not are that text's already, the
    /// rest stand as they were, and `setPlainCharacters` makes them all.
    static bool retakePlainCharacters(ElementList& elements, const IFont* font, std::string_view text, int fontSize);
};

/// <sfont size="24" color="cs_gold">text</sfont>
class SystemFontElementParser : public IElementParser {
public:
    QF_RTTI(SystemFontElementParser, IElementParser);
    static constexpr char TAG[] = "sfont";

    using IElementParser::IElementParser;
    int parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) override;

protected:
    /// Null when the run cannot be made.
    virtual std::shared_ptr<SystemFontElement> createElement(std::string_view text, int fontSize, ColorStyle* color,
                                                             uint32_t style);
};

/// <image id="icon_coin" scale="0.5" width="64" height="64"/>
class ImageElementParser final : public IElementParser {
public:
    QF_RTTI(ImageElementParser, IElementParser);
    static constexpr char TAG[] = "image";

    /// For EditBox::addElement.
    static std::unique_ptr<TiXmlElement> createXmlElement(std::string_view pieceId, float scale);

    using IElementParser::IElementParser;
    int parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) override;
};

} // namespace qf
