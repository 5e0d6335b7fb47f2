#include "gui/richtext/ElementParsers.h"

#include "base/StringUtil.h"
#include "gui/controls/RichLabel.h"
#include "gui/richtext/ImageElement.h"
#include "gui/richtext/SystemFontElement.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"

#include <tinyxml.h>

#include <algorithm>
#include <memory>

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

/// Cuts the text at a NUL, and tells whether it is ASCII, whose bytes are its code units: most texts are, and need
/// no decoding.
bool cutAsAscii(std::string_view& text) {
    text = text.substr(0, text.find('\0'));
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < kFirstNonAscii; });
}

/// Owns the block of a plain text's characters, and tells how many it has room for. Plain characters are never
/// clickable, so no click waits on one of them: while the list that they were made for is their only holder, they
/// can be made over for the next text.
struct PlainBlock {
    CharElement* first = nullptr;
    size_t room = 0;

    void operator()(CharElement* characters) const { delete[] characters; }
};

/// The block that the elements are, from its first character on, or null.
const PlainBlock* madeOverable(const ElementList& elements) {
    const PlainBlock* block = elements.empty() ? nullptr : std::get_deleter<PlainBlock>(elements.front());
    if (!block || static_cast<size_t>(elements.front().use_count()) != elements.size() || elements.size() > block->room)
        return nullptr;
    for (size_t index = 0; index < elements.size(); ++index) {
        if (elements[index].get() != static_cast<IGraphElement*>(&block->first[index]))
            return nullptr;
    }
    return block;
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
    const bool isAscii = cutAsAscii(text);
    const std::u16string units = isAscii ? std::u16string() : StringUtil::utf8to16(text);
    const size_t count = isAscii ? text.size() : units.size();
    if (!font || count == 0)
        return 0;
    // One allocation for the whole run: each character shares the ownership of the block, which goes with the last.
    const std::shared_ptr<CharElement[]> block = std::make_unique<CharElement[]>(count);
    elements.reserve(before + count);
    for (size_t index = 0; index < count; ++index) {
        const char16_t code = isAscii ? static_cast<char16_t>(text[index]) : units[index];
        if (block[index].initialize(font, code, fontSize, color))
            elements.emplace_back(block, &block[index]);
    }
    return static_cast<int>(elements.size() - before);
}

int CharElementParser::setPlainCharacters(ElementList& elements, IFont* font, std::string_view text, int fontSize) {
    // A text that grows is given room for a few more characters, or a quarter more.
    constexpr size_t kLeastSpare = 2;
    constexpr size_t kSpareShare = 4;
    const bool isAscii = cutAsAscii(text);
    const std::u16string units = isAscii ? std::u16string() : StringUtil::utf8to16(text);
    const size_t count = isAscii ? text.size() : units.size();
    const PlainBlock* block = madeOverable(elements);
    if (!font || count == 0 || !block || count > block->room) {
        elements.clear();
        if (!font || count == 0)
            return 0;
        const size_t room = count + std::max(kLeastSpare, count / kSpareShare);
        auto* const first = new CharElement[room];
        const std::shared_ptr<CharElement> owner(first, PlainBlock{.first = first, .room = room});
        elements.reserve(room);
        elements.emplace_back(owner, first);
        block = std::get_deleter<PlainBlock>(elements.front());
    }
    // Made over one by one, each as new, where the text's characters go: a character without its glyph is left out.
    // The first stays in the list while the others come and go, and keeps the block.
    size_t made = 0;
    for (size_t index = 0; index < count; ++index) {
        CharElement& character = block->first[made];
        const char16_t code = isAscii ? static_cast<char16_t>(text[index]) : units[index];
        // A letter that stays where it was is only renewed: a new count keeps the text around it.
        if (made < elements.size() && character.renew(font, code, fontSize)) {
            ++made;
            continue;
        }
        std::destroy_at(&character);
        std::construct_at(&character);
        made += character.initialize(font, code, fontSize, nullptr) ? 1 : 0;
    }
    if (made < elements.size())
        elements.resize(made);
    for (size_t index = elements.size(); index < made; ++index)
        elements.emplace_back(elements.front(), &block->first[index]);
    return static_cast<int>(made);
}

bool CharElementParser::retakePlainCharacters(ElementList& elements, const IFont* font, std::string_view text,
                                              int fontSize) {
    if (!font || !cutAsAscii(text) || text.size() != elements.size())
        return false;
    const PlainBlock* block = madeOverable(elements);
    if (!block || text.size() > block->room)
        return false;
    for (size_t index = 0; index < text.size(); ++index) {
        if (!block->first[index].retake(font, static_cast<char16_t>(text[index]), fontSize))
            return false;
    }
    return true;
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
