#include "gui/layout/LayoutElement.h"

#include "base/ITranslator.h"
#include "base/Translate.h"
#include "gui/core/NumberedLayout.h"

#include <tinyxml.h>

namespace qf {
namespace {

const char* attributeOf(const TiXmlElement& element, std::string_view name) {
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (attribute->NameTStr() == name)
            return attribute->Value();
    }
    return nullptr;
}

float numberOf(const LayoutEntry* entry, float fallback) {
    return entry && entry->isNumber ? entry->number : fallback;
}

int integerOf(const LayoutEntry* entry, int fallback) {
    return entry && entry->isInteger ? entry->integer : fallback;
}

float component(const TiXmlElement& vector, std::string_view name) {
    float number = 0;
    LayoutEntries::readNumber(attributeOf(vector, name), number);
    return number;
}

} // namespace

LayoutElement::LayoutElement(const TiXmlElement& xml, const ITranslator* translator)
    : m_xml(xml), m_translator(translator), m_entries(LayoutDocument::entriesOf(xml, m_ownEntries)) {}

bool LayoutElement::isProperty(const TiXmlElement& element) {
    return LayoutEntries::isProperty(element);
}

std::string LayoutElement::getLocation() const {
    const TiXmlDocument* document = m_xml.GetDocument();
    return formatText("#0:#1", document ? document->Value() : "", NumberedLayout::lineOf(m_xml));
}

const char* LayoutElement::findAttribute(LayoutName name) const {
    const LayoutEntry* entry = m_entries.findAttribute(name);
    return entry ? entry->value : nullptr;
}

float LayoutElement::getFloatAttribute(LayoutName name, float fallback) const {
    return numberOf(m_entries.findAttribute(name), fallback);
}

int LayoutElement::getIntAttribute(LayoutName name, int fallback) const {
    return integerOf(m_entries.findAttribute(name), fallback);
}

const TiXmlElement* LayoutElement::findProperty(LayoutName name) const {
    const LayoutEntry* entry = m_entries.findProperty(name);
    return entry ? entry->property : nullptr;
}

const char* LayoutElement::findValue(LayoutName name) const {
    const LayoutEntry* entry = m_entries.findProperty(name);
    return entry ? entry->value : nullptr;
}

std::string_view LayoutElement::getString(LayoutName name, std::string_view fallback) const {
    const char* value = findValue(name);
    return value ? value : fallback;
}

int LayoutElement::getInt(LayoutName name, int fallback) const {
    return integerOf(m_entries.findProperty(name), fallback);
}

float LayoutElement::getFloat(LayoutName name, float fallback) const {
    return numberOf(m_entries.findProperty(name), fallback);
}

Vector3 LayoutElement::getVector3(LayoutName name, const Vector3& fallback) const {
    const TiXmlElement* vector = findProperty(name);
    return vector ? Vector3{component(*vector, "x"), component(*vector, "y"), component(*vector, "z")} : fallback;
}

Vector4 LayoutElement::getVector4(LayoutName name, const Vector4& fallback) const {
    const TiXmlElement* vector = findProperty(name);
    if (!vector)
        return fallback;
    return {component(*vector, "x"), component(*vector, "y"), component(*vector, "z"), component(*vector, "w")};
}

std::string LayoutElement::getText(LayoutName name) const {
    return translate(findValue(name));
}

std::string LayoutElement::getFontId(LayoutName name, std::string_view fallback) const {
    const std::string_view fontId = getString(name, fallback);
    return m_translator ? m_translator->translateFontId(fontId) : std::string(fontId);
}

std::string LayoutElement::translate(const char* key) const {
    if (!key || !*key)
        return {};
    return m_translator ? m_translator->translateText(key) : locateGetTranslation(key);
}

} // namespace qf
