#include "gui/richtext/ElementParsers.h"

#include "base/StringUtil.h"
#include "gui/controls/RichLabel.h"
#include "gui/richtext/ImageElement.h"
#include "gui/richtext/SystemFontElement.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {
namespace {

constexpr unsigned char kFirstNonAscii = 0x80;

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
    // Most texts are ASCII, whose bytes are their code units: they need no decoding.
    text = text.substr(0, text.find('\0'));
    const bool isAscii =
        std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < kFirstNonAscii; });
    const std::u16string decoded = isAscii ? std::u16string() : StringUtil::utf8to16(text);
    const size_t count = isAscii ? text.size() : decoded.size();
    if (!font || count == 0)
        return 0;
    // One allocation for the whole run: each character shares the ownership of the block, which goes with the last.
    const std::shared_ptr<CharElement[]> block = std::make_unique<CharElement[]>(count);
    elements.reserve(before + count);
    for (size_t index = 0; index < count; ++index) {
        const char16_t code = isAscii ? static_cast<char16_t>(text[index]) : decoded[index];
        if (block[index].initialize(font, code, fontSize, color))
            elements.emplace_back(block, &block[index]);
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
