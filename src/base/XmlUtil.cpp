#include "base/XmlUtil.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/math/UiMath.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qf::XmlUtil {
namespace {

constexpr const char* kValue = "value";
constexpr size_t kNotFound = std::string::npos;

TiXmlElement& appendChild(TiXmlElement& parent, const char* name) {
    return *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

void appendVector(TiXmlElement& parent, const char* name, std::initializer_list<float> components) {
    constexpr const char* kAxes[] = {"x", "y", "z", "w"};
    TiXmlElement& child = appendChild(parent, name);
    for (size_t axis = 0; const float component : components)
        child.SetDoubleAttribute(kAxes[axis++], component);
}

float getFloat(const TiXmlElement* element, const char* attribute, float fallback = 0) {
    if (element)
        element->QueryFloatAttribute(attribute, &fallback);
    return fallback;
}

} // namespace

namespace {

/// TinyXML leaves out rows and columns with a tab size of 0: working them out costs a sixth of the parse, and only
/// an error's message and a layout's log lines ask for them.
constexpr int kWithoutRows = 0;
/// TinyXML's own, with which the rows and columns are counted.
constexpr int kWithRows = 4;

TiXmlElement* parseText(TiXmlDocument& document, const std::string& text, bool needsRows) {
    // Rich text needs its spaces and line breaks as written. The switch is one for the whole process.
    [[maybe_unused]] static const bool keepsWhiteSpace = (TiXmlBase::SetCondenseWhiteSpace(false), true);

    // TinyXML skips a multi-byte character by its first byte, which may carry it past the end of a text cut short.
    // Only a character that begins in the last few bytes can reach past the string's own terminating null: when
    // those are ASCII, as at the end of any whole file, the text is parsed where it stands.
    constexpr size_t kLongestCharacter = 4;
    constexpr unsigned char kFirstNonAscii = 0x80;
    const std::string_view tail =
        std::string_view(text).substr(text.size() - std::min(text.size(), kLongestCharacter - 1));
    const bool needsPadding =
        std::ranges::any_of(tail, [](char byte) { return static_cast<unsigned char>(byte) >= kFirstNonAscii; });
    const std::string padded = needsPadding ? text + std::string(kLongestCharacter, '\0') : std::string();
    const char* const parsed = (needsPadding ? padded : text).c_str();

    document.Clear();
    document.SetTabSize(needsRows ? kWithRows : kWithoutRows);
    document.Parse(parsed, nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() && !needsRows) {
        // Again with rows and columns, so that the error tells where.
        document.Clear();
        document.SetTabSize(kWithRows);
        document.Parse(parsed, nullptr, TIXML_ENCODING_UTF8);
    }
    return document.Error() ? nullptr : document.RootElement();
}

} // namespace

namespace {

/// The number, if the whole text is one that needs no more than std::from_chars: no leading space or plus sign, no
/// hexadecimal, nothing after it. Anything else is left to TinyXML, so that every text reads as it always did.
template <class Number>
bool readPlainNumber(const char* text, Number& number) {
    const char* const end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end && stop != text;
}

/// A whole number of a few digits, as most numbers of the style lists and sprite sheets are, read in one pass: the
/// double that std::from_chars gives for it, which holds it exactly.
bool readPlainWholeNumber(const char* text, double& number) {
    constexpr int kMostDigits = 9;
    constexpr int32_t kBase = 10;
    const bool negative = *text == '-';
    const char* at = negative ? text + 1 : text;
    int32_t value = 0;
    int digits = 0;
    for (; digits < kMostDigits && *at >= '0' && *at <= '9'; ++at, ++digits)
        value = value * kBase + (*at - '0');
    if (digits == 0 || *at != '\0')
        return false;
    number = negative ? -static_cast<double>(value) : static_cast<double>(value);
    return true;
}

} // namespace

int queryInt(const char* text, int* value) {
    if (!text)
        return TIXML_NO_ATTRIBUTE;
    if (int number = 0; readPlainNumber(text, number)) {
        *value = number;
        return TIXML_SUCCESS;
    }
    // As TinyXML's own query reads it.
    return std::sscanf(text, "%d", value) == 1 ? TIXML_SUCCESS : TIXML_WRONG_TYPE;
}

int queryFloat(const char* text, float* value) {
    if (!text)
        return TIXML_NO_ATTRIBUTE;
    // Through a double, as TinyXML reads it, so that the value rounds alike.
    double number = 0;
    if (!readPlainWholeNumber(text, number) && !readPlainNumber(text, number) && std::sscanf(text, "%lf", &number) != 1)
        return TIXML_WRONG_TYPE;
    *value = static_cast<float>(number);
    return TIXML_SUCCESS;
}

int queryBool(const char* text, bool* value) {
    if (!text)
        return TIXML_NO_ATTRIBUTE;
    // TinyXML takes any text that begins with one of these words, whatever their case.
    const auto beginsWith = [text](std::string_view word) {
        const std::string_view whole = text;
        return !whole.empty() && whole.size() >= word.size() &&
               std::ranges::equal(whole.substr(0, word.size()), word,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (beginsWith("true") || beginsWith("yes") || beginsWith("1")) {
        *value = true;
        return TIXML_SUCCESS;
    }
    if (beginsWith("false") || beginsWith("no") || beginsWith("0")) {
        *value = false;
        return TIXML_SUCCESS;
    }
    return TIXML_WRONG_TYPE;
}

int queryIntAttribute(const TiXmlElement& element, const char* name, int* value) {
    return queryInt(element.Attribute(name), value);
}

int queryFloatAttribute(const TiXmlElement& element, const char* name, float* value) {
    return queryFloat(element.Attribute(name), value);
}

bool readWholeAttribute(const TiXmlElement& element, const char* name, int32_t& value) {
    const char* text = element.Attribute(name);
    int32_t number = 0;
    if (!text || !readPlainNumber(text, number))
        return false;
    value = number;
    return true;
}

TiXmlElement* parseQuietly(TiXmlDocument& document, const std::string& text) {
    return parseText(document, text, false);
}

TiXmlElement* parseWithRows(TiXmlDocument& document, const std::string& text) {
    return parseText(document, text, true);
}

TiXmlElement* parse(TiXmlDocument& document, const std::string& text, std::string_view sourceName) {
    if (TiXmlElement* root = parseQuietly(document, text))
        return root;
    logError("%.*s:%d: malformed XML: %s", QF_SV(sourceName), document.ErrorRow(),
             document.Error() ? document.ErrorDesc() : "No root element.");
    return nullptr;
}

TiXmlElement* load(TiXmlDocument& document, std::string_view path) {
    std::string text;
    if (IFileUtil::getInstance()->readFileIntoString(text, path))
        return parse(document, text, path);
    logError("%.*s: cannot read the file", QF_SV(path));
    return nullptr;
}

void setXmlString(TiXmlElement& parent, const char* name, const std::string& value) {
    appendChild(parent, name).SetAttribute(kValue, value.c_str());
}

void setXmlInt(TiXmlElement& parent, const char* name, int value) {
    appendChild(parent, name).SetAttribute(kValue, value);
}

void setXmlFloat(TiXmlElement& parent, const char* name, float value) {
    appendChild(parent, name).SetDoubleAttribute(kValue, value);
}

void setXmlBool(TiXmlElement& parent, const char* name, bool value) {
    setXmlInt(parent, name, value ? 1 : 0);
}

void setXmlVector2(TiXmlElement& parent, const char* name, const Vector2& value) {
    appendVector(parent, name, {value.x, value.y});
}

void setXmlVector3(TiXmlElement& parent, const char* name, const Vector3& value) {
    appendVector(parent, name, {value.x, value.y, value.z});
}

void setXmlVector4(TiXmlElement& parent, const char* name, const Vector4& value) {
    appendVector(parent, name, {value.x, value.y, value.z, value.w});
}

bool setXmlZippedString(TiXmlElement& parent, const char* name, std::string_view text) {
    const auto stored = StringUtil::encodeStoredText(text);
    if (stored)
        setXmlString(parent, name, *stored);
    return stored.has_value();
}

std::string getXmlString(const TiXmlElement& parent, const char* name, std::string_view fallback) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    const char* value = child ? child->Attribute(kValue) : nullptr;
    return std::string(value ? value : fallback);
}

int getXmlInt(const TiXmlElement& parent, const char* name, int fallback) {
    if (const TiXmlElement* child = parent.FirstChildElement(name))
        child->QueryIntAttribute(kValue, &fallback);
    return fallback;
}

float getXmlFloat(const TiXmlElement& parent, const char* name, float fallback) {
    return getFloat(parent.FirstChildElement(name), kValue, fallback);
}

bool getXmlBool(const TiXmlElement& parent, const char* name, bool fallback) {
    return getXmlInt(parent, name, fallback ? 1 : 0) != 0;
}

Vector2 getXmlVector2(const TiXmlElement& parent, const char* name, const Vector2& fallback) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    return child ? Vector2{getFloat(child, "x"), getFloat(child, "y")} : fallback;
}

Vector3 getXmlVector3(const TiXmlElement& parent, const char* name, const Vector3& fallback) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    return child ? Vector3{getFloat(child, "x"), getFloat(child, "y"), getFloat(child, "z")} : fallback;
}

Vector4 getXmlVector4(const TiXmlElement& parent, const char* name, const Vector4& fallback) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    if (!child)
        return fallback;
    return {getFloat(child, "x"), getFloat(child, "y"), getFloat(child, "z"), getFloat(child, "w")};
}

std::optional<std::string> getXmlZippedString(const TiXmlElement& parent, const char* name) {
    return StringUtil::decodeStoredText(getXmlString(parent, name));
}

bool readSubTextElement(std::string& value, const TiXmlElement& parent, const char* name) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    if (!child || !child->GetText())
        return false;
    value = child->GetText();
    return true;
}

bool readSubTextElement(int& value, const TiXmlElement& parent, const char* name) {
    std::string text;
    if (!readSubTextElement(text, parent, name))
        return false;
    value = StringUtil::str2int(text);
    return true;
}

bool readSubTextElement(float& value, const TiXmlElement& parent, const char* name) {
    std::string text;
    if (!readSubTextElement(text, parent, name))
        return false;
    value = StringUtil::str2float(text);
    return true;
}

void writeSubTextElement(TiXmlElement& parent, const char* name, const std::string& value) {
    appendChild(parent, name).LinkEndChild(new TiXmlText(value.c_str()));
}

void writeSubTextElement(TiXmlElement& parent, const char* name, int value) {
    writeSubTextElement(parent, name, StringUtil::int2str(value));
}

void writeSubTextElement(TiXmlElement& parent, const char* name, float value) {
    writeSubTextElement(parent, name, StringUtil::float2str(value));
}

std::string encodeString(const std::string& text) {
    std::string encoded;
    TiXmlBase::EncodeString(text, &encoded);
    return encoded;
}

std::string formatToXml(std::string_view text, std::string_view tag) {
    // Only a "<" begins an element: a ">" in the text itself stays in its run, which is wrapped whole.
    std::string xml;
    for (bool isFirstRun = true; !text.empty(); isFirstRun = false) {
        const std::string_view run = text.substr(0, text.find('<'));
        text.remove_prefix(run.size());
        const bool isEnclosed = !isFirstRun && text.starts_with("</");
        xml += run.empty() || isEnclosed ? std::string(run) : formatText("<#0>#1</#0>", tag, run);

        const size_t tagEnd = text.find('>');
        const std::string_view element = text.substr(0, tagEnd == kNotFound ? kNotFound : tagEnd + 1);
        text.remove_prefix(element.size());
        xml += element;
    }
    return xml;
}

bool isEqual(float a, float b) {
    return std::fabs(a - b) <= UiMath::TOL;
}

bool isEqual(const Vector2& a, const Vector2& b) {
    return isEqual(a.x, b.x) && isEqual(a.y, b.y);
}

bool isEqual(const Vector3& a, const Vector3& b) {
    return isEqual(a.x, b.x) && isEqual(a.y, b.y) && isEqual(a.z, b.z);
}

bool isEqual(const Vector4& a, const Vector4& b) {
    return isEqual(a.x, b.x) && isEqual(a.y, b.y) && isEqual(a.z, b.z) && isEqual(a.w, b.w);
}

} // namespace qf::XmlUtil
