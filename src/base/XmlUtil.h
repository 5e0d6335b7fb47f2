#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

namespace qf {

/// A space that rich text keeps, where the XML parser would drop or merge a plain one.
inline constexpr const char* SPACE_XMLSTRING = "&#x0020;";

} // namespace qf

/// Typed values as the child elements of a TinyXML element.
namespace qf::XmlUtil {

/// Parses UTF-8 text and returns its root element. On failure it logs the source's name and returns null.
TiXmlElement* parse(TiXmlDocument& document, const std::string& text, std::string_view sourceName);
/// The same for a caller that words the error itself. The elements leave out their rows and columns; an error
/// tells them.
TiXmlElement* parseQuietly(TiXmlDocument& document, const std::string& text);
/// The same, with every element's row and column.
TiXmlElement* parseWithRows(TiXmlDocument& document, const std::string& text);
/// `parse` for a file of IFileUtil.
TiXmlElement* load(TiXmlDocument& document, std::string_view path);

// An attribute read as TinyXML's own QueryIntAttribute and QueryFloatAttribute read it, with their results (the
// value is left alone unless it is TIXML_SUCCESS), but several times quicker for a number written plainly.

int queryIntAttribute(const TiXmlElement& element, const char* name, int* value);
int queryFloatAttribute(const TiXmlElement& element, const char* name, float* value);
/// The same for an attribute's text, null where there is none; `queryBool` answers as `QueryBoolAttribute`.
int queryInt(const char* text, int* value);
int queryFloat(const char* text, float* value);
int queryBool(const char* text, bool* value);
/// An attribute that is a whole number and nothing more, within 32 bits: "12" and "-3", but not "12.7", "3x",
/// " 7" or "+2". Anything else, and a missing attribute, leaves the value alone and answers false.
bool readWholeAttribute(const TiXmlElement& element, const char* name, int32_t& value);

// <name value="..."/> and <name x="..." y="..."/>. Each call appends a new child.

void setXmlString(TiXmlElement& parent, const char* name, const std::string& value);
void setXmlInt(TiXmlElement& parent, const char* name, int value);
void setXmlFloat(TiXmlElement& parent, const char* name, float value);
void setXmlBool(TiXmlElement& parent, const char* name, bool value);
void setXmlVector2(TiXmlElement& parent, const char* name, const Vector2& value);
void setXmlVector3(TiXmlElement& parent, const char* name, const Vector3& value);
void setXmlVector4(TiXmlElement& parent, const char* name, const Vector4& value);
bool setXmlZippedString(TiXmlElement& parent, const char* name, std::string_view text);

// These read the first child of that name. A vector's missing component is 0, and a truth value is an integer.

std::string getXmlString(const TiXmlElement& parent, const char* name, std::string_view fallback = {});
int getXmlInt(const TiXmlElement& parent, const char* name, int fallback = 0);
float getXmlFloat(const TiXmlElement& parent, const char* name, float fallback = 0);
bool getXmlBool(const TiXmlElement& parent, const char* name, bool fallback = false);
Vector2 getXmlVector2(const TiXmlElement& parent, const char* name, const Vector2& fallback = {});
Vector3 getXmlVector3(const TiXmlElement& parent, const char* name, const Vector3& fallback = {});
Vector4 getXmlVector4(const TiXmlElement& parent, const char* name, const Vector4& fallback = {});
std::optional<std::string> getXmlZippedString(const TiXmlElement& parent, const char* name);

// <name>value</name>. Reading leaves the value alone when the child is missing or empty.

bool readSubTextElement(std::string& value, const TiXmlElement& parent, const char* name);
bool readSubTextElement(int& value, const TiXmlElement& parent, const char* name);
bool readSubTextElement(float& value, const TiXmlElement& parent, const char* name);
void writeSubTextElement(TiXmlElement& parent, const char* name, const std::string& value);
void writeSubTextElement(TiXmlElement& parent, const char* name, int value);
void writeSubTextElement(TiXmlElement& parent, const char* name, float value);

/// TinyXML's entity encoding. It lets "&#x" references through, so outside text goes through escapeMarkup instead.
std::string encodeString(const std::string& text);

/// Wraps each run of plain text that does not stand directly before a closing tag in a <tag> element, so that the
/// parsers of rich text meet only elements.
std::string formatToXml(std::string_view text, std::string_view tag);

/// Whether no component differs by more than UiMath::TOL.
bool isEqual(float a, float b);
bool isEqual(const Vector2& a, const Vector2& b);
bool isEqual(const Vector3& a, const Vector3& b);
bool isEqual(const Vector4& a, const Vector4& b);

} // namespace qf::XmlUtil
