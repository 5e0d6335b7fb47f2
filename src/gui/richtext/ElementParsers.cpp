#include "gui/richtext/ElementParsers.h"

#include "base/StringUtil.h"
#include "gui/controls/RichLabel.h"
#include "gui/richtext/ImageElement.h"
#include "gui/richtext/SystemFontElement.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"

#include <tinyxml.h>

namespace qf {
namespace {

int fontSizeOf(const TiXmlElement& xml, const RichLabel& label) {
    int size = label.getFontSize();
    xml.QueryIntAttribute("size", &size);
    return size;
}

ColorStyle* colorOf(const TiXmlElement& xml) {
    const char* styleId = xml.Attribute("color");
    return styleId ? StyleMgr::getInstance()->findColorStyle(styleId) : nullptr;
}

float numberOf(const TiXmlElement& xml, const char* attribute, float fallback) {
    xml.QueryFloatAttribute(attribute, &fallback);
    return fallback;
}

} // namespace

int CharElementParser::parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) {
    const char* text = xml.GetText();
    if (!text)
        return 0;
    const char* fontId = xml.Attribute("font_id");
    IFont* font = FontMgr::getInstance()->findFont(fontId ? fontId : std::string_view(label.getFontId()));
    return addCharacters(elements, font, text, fontSizeOf(xml, label), colorOf(xml));
}

int CharElementParser::addCharacters(ElementList& elements, IFont* font, std::string_view text, int fontSize,
                                     ColorStyle* color) {
    const size_t before = elements.size();
    const std::u16string codes = StringUtil::utf8to16(text);
    elements.reserve(before + codes.size());
    for (const char16_t code : codes) {
        auto character = std::make_shared<CharElement>();
        if (character->initialize(font, code, fontSize, color))
            elements.push_back(std::move(character));
    }
    return static_cast<int>(elements.size() - before);
}

int SystemFontElementParser::parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& label) {
    const char* text = xml.GetText();
    if (!text || !*text)
        return 0;
    if (auto run = createElement(text, fontSizeOf(xml, label), colorOf(xml), label.getTextStyle()))
        elements.push_back(std::move(run));
    return 1;
}

std::shared_ptr<SystemFontElement> SystemFontElementParser::createElement(std::string_view text, int fontSize,
                                                                          ColorStyle* color, uint32_t style) {
    auto run = std::make_shared<SystemFontElement>();
    return run->initialize(text, fontSize, color, style) ? run : nullptr;
}

std::unique_ptr<TiXmlElement> ImageElementParser::createXmlElement(std::string_view pieceId, float scale) {
    auto xml = std::make_unique<TiXmlElement>(TAG);
    xml->SetDoubleAttribute("scale", scale);
    xml->SetAttribute("id", std::string(pieceId).c_str());
    return xml;
}

int ImageElementParser::parse(ElementList& elements, const TiXmlElement& xml, const RichLabel& /*label*/) {
    const char* pieceId = xml.Attribute("id");
    if (!pieceId || !*pieceId)
        return 0;
    const Vector3 size{numberOf(xml, "width", 0), numberOf(xml, "height", 0), 0};
    elements.push_back(std::make_shared<ImageElement>(pieceId, numberOf(xml, "scale", 1), size));
    return 1;
}

} // namespace qf
