#include "game/social/model/ChatMarkup.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "game/common/model/StringUtilEx.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace qf::ChatMarkup {
namespace {

constexpr std::string_view kEmoticonPrefix = "chat_emot_";
/// The styles that the share operations write: the card, hero and gem colours and the stronghold's title colour.
constexpr std::array<std::string_view, 6> kLinkColors{"cs_White",     "cs_GreenTxt",  "cs_BlueTxt",
                                                      "cs_PurpleTxt", "cs_yellowTxt", "cs_title_color_01"};
constexpr std::string_view kDefaultLinkColor = "cs_GreenTxt";
/// A card link names the card and at most two further skills.
constexpr size_t kMaxCardLinkParts = 3;

enum class LinkType : int { Card = 1, Hero = 2, Gem = 3, Stronghold = 6 };

/// The digits of the largest id a link may carry.
constexpr size_t kMaxIdDigits = 10;

bool isDigits(std::string_view text) {
    return !text.empty() && text.size() <= kMaxIdDigits &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isLinkId(int type, std::string_view id) {
    if (type != static_cast<int>(LinkType::Card))
        return isDigits(id);
    const std::vector<std::string> parts = StringUtil::splitString(id, ",");
    return !parts.empty() && parts.size() <= kMaxCardLinkParts && std::ranges::all_of(parts, isDigits);
}

std::string_view attribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

/// All text below the element, as it reads.
std::string plainText(const TiXmlNode& node) {
    if (const TiXmlText* text = node.ToText())
        return text->Value();
    std::string joined;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling())
        joined += plainText(*child);
    return joined;
}

class Rebuilder {
public:
    explicit Rebuilder(const std::function<std::string(std::string_view)>& maskWords) : m_maskWords(maskWords) {}

    void addText(std::string_view text) {
        if (!text.empty())
            m_markup += StringUtilEx::formatSystemFont(masked(text));
    }

    void addElement(const TiXmlElement& element) {
        const std::string_view tag = element.Value();
        if (tag == "image" && isEmoticon(attribute(element, "id"))) {
            m_markup += formatText(R"(<image id="#0" scale="#1" />)", attribute(element, "id"),
                                   StringBuilder::strformat("%g", kEmoticonScale));
            return;
        }
        if (tag == "link" && addLink(element))
            return;
        addText(plainText(element));
    }

    const std::string& markup() const { return m_markup; }

private:
    /// Whatever the sender wrote, in a run of text or as a link's name.
    std::string masked(std::string_view text) const { return m_maskWords ? m_maskWords(text) : std::string(text); }

    bool addLink(const TiXmlElement& element) {
        int type = 0;
        const std::string_view typeText = attribute(element, "type");
        if (std::from_chars(typeText.data(), typeText.data() + typeText.size(), type).ec != std::errc() ||
            !isSharedLinkType(type))
            return false;
        const std::string_view id = attribute(element, "id");
        const std::string_view extra = attribute(element, "extra");
        if (!isLinkId(type, id) || (!extra.empty() && !isDigits(extra)))
            return false;
        const std::string_view color =
            isLinkColor(attribute(element, "color")) ? attribute(element, "color") : kDefaultLinkColor;
        m_markup += formatText(R"(<link color="#0" id="#1" type="#2" extra="#3">#4</link>)", color, id, type, extra,
                               StringUtilEx::formatHtmlText(masked(plainText(element))));
        return true;
    }

    const std::function<std::string(std::string_view)>& m_maskWords;
    std::string m_markup;
};

} // namespace

std::string emoticonPiece(int index) {
    return std::string(kEmoticonPrefix) + std::to_string(index);
}

bool isEmoticon(std::string_view pieceId) {
    if (!pieceId.starts_with(kEmoticonPrefix))
        return false;
    const std::string_view number = pieceId.substr(kEmoticonPrefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    return error == std::errc() && end == number.data() + number.size() && index >= 0 && index < kEmoticonCount &&
           emoticonPiece(index) == pieceId;
}

bool isSharedLinkType(int type) {
    using enum LinkType;
    return type == static_cast<int>(Card) || type == static_cast<int>(Hero) || type == static_cast<int>(Gem) ||
           type == static_cast<int>(Stronghold);
}

bool isLinkColor(std::string_view colorStyle) {
    return std::ranges::find(kLinkColors, colorStyle) != kLinkColors.end();
}

std::string sanitize(std::string_view markup, const std::function<std::string(std::string_view)>& maskWords) {
    // The line is read as all text is: it ends at its first broken or cut-off character (or a NUL), keeping what came
    // before. The XML reader would otherwise take the bytes after a broken lead byte, escapes included, as one
    // character, and the line would read otherwise each time it is parsed.
    const std::string sound = StringUtil::utf16to8(StringUtil::utf8to16(markup));
    Rebuilder rebuilt(maskWords);
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parseQuietly(document, formatText("<E>#0</E>", sound));
    if (!root) {
        rebuilt.addText(sound);
        return rebuilt.markup();
    }
    for (const TiXmlNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlElement* element = node->ToElement())
            rebuilt.addElement(*element);
        else if (const TiXmlText* text = node->ToText())
            rebuilt.addText(text->Value());
    }
    return rebuilt.markup();
}

} // namespace qf::ChatMarkup
