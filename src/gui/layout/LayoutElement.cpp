#include "gui/layout/LayoutElement.h"

#include "base/ITranslator.h"
#include "base/Translate.h"

#include <tinyxml.h>

#include <charconv>

namespace qf {
namespace {

const char* attributeOf(const TiXmlElement& element, std::string_view name) {
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (attribute->NameTStr() == name)
            return attribute->Value();
    }
    return nullptr;
}

/// Several times quicker than TinyXML's own conversions, and the same in every locale.
template <class Number>
Number toNumber(const char* text, Number fallback) {
    if (!text)
        return fallback;
    while (*text == ' ' || *text == '+')
        ++text;
    const std::string_view digits = text;
    Number number = fallback;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

float component(const TiXmlElement& vector, std::string_view name) {
    return toNumber(attributeOf(vector, name), 0.0f);
}

} // namespace

LayoutElement::LayoutElement(const TiXmlElement& xml, const ITranslator* translator)
    : m_xml(xml), m_translator(translator) {
    for (const TiXmlElement* child = xml.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isProperty(*child)) {
            m_lastProperty = child;
            if (!m_firstProperty)
                m_firstProperty = child;
        }
    }
}

bool LayoutElement::isProperty(const TiXmlElement& element) {
    const char initial = *element.Value();
    return initial >= 'a' && initial <= 'z';
}

std::string LayoutElement::getLocation() const {
    const TiXmlDocument* document = m_xml.GetDocument();
    return formatText("#0:#1", document ? document->Value() : "", m_xml.Row());
}

const char* LayoutElement::findAttribute(std::string_view name) const {
    return attributeOf(m_xml, name);
}

float LayoutElement::getFloatAttribute(std::string_view name, float fallback) const {
    return toNumber(findAttribute(name), fallback);
}

int LayoutElement::getIntAttribute(std::string_view name, int fallback) const {
    return toNumber(findAttribute(name), fallback);
}

const TiXmlElement* LayoutElement::findProperty(std::string_view name) const {
    const TiXmlElement* property = m_firstProperty;
    while (property && property->ValueTStr() != name)
        property = property != m_lastProperty ? property->NextSiblingElement() : nullptr;
    return property;
}

const char* LayoutElement::findValue(std::string_view name) const {
    const TiXmlElement* property = findProperty(name);
    return property ? attributeOf(*property, "value") : nullptr;
}

std::string_view LayoutElement::getString(std::string_view name, std::string_view fallback) const {
    const char* value = findValue(name);
    return value ? value : fallback;
}

int LayoutElement::getInt(std::string_view name, int fallback) const {
    return toNumber(findValue(name), fallback);
}

float LayoutElement::getFloat(std::string_view name, float fallback) const {
    return toNumber(findValue(name), fallback);
}

Vector3 LayoutElement::getVector3(std::string_view name, const Vector3& fallback) const {
    const TiXmlElement* vector = findProperty(name);
    return vector ? Vector3{component(*vector, "x"), component(*vector, "y"), component(*vector, "z")} : fallback;
}

Vector4 LayoutElement::getVector4(std::string_view name, const Vector4& fallback) const {
    const TiXmlElement* vector = findProperty(name);
    if (!vector)
        return fallback;
    return {component(*vector, "x"), component(*vector, "y"), component(*vector, "z"), component(*vector, "w")};
}

std::string LayoutElement::getText(std::string_view name) const {
    return translate(findValue(name));
}

std::string LayoutElement::getFontId(std::string_view name, std::string_view fallback) const {
    const std::string_view fontId = getString(name, fallback);
    return m_translator ? m_translator->translateFontId(fontId) : std::string(fontId);
}

std::string LayoutElement::translate(const char* key) const {
    if (!key || !*key)
        return {};
    return m_translator ? m_translator->translateText(key) : locateGetTranslation(key);
}

} // namespace qf
