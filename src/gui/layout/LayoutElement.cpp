/*
 * Reads one window's element out of a layout by asking the document for the entries at the
 * element's place. The element copies nothing from the document and holds it by reference, so the
 * document must outlive it. Typed getters find an entry first and then take the number stored in
 * it, falling back when there is none. Display texts and font ids take one more step, through the
 * element's translator if it has one.
 */
#include "gui/layout/LayoutElement.h"

#include "base/ITranslator.h"
#include "base/Translate.h"
#include "gui/core/LayoutDocument.h"

#include <tinyxml.h>

namespace qf {
namespace {

float numberOf(const LayoutEntry* entry, float fallback) {
    return entry && entry->isNumber() ? entry->number : fallback;
}

int integerOf(const LayoutEntry* entry, int fallback) {
    return entry && entry->isInteger() ? entry->integer : fallback;
}

} // namespace

std::string_view LayoutElement::getName() const {
    return m_document.nameOf(m_place);
}

std::string LayoutElement::getLocation() const {
    return formatText("#0:#1", m_document.getPath(), m_document.lineOf(m_place));
}

const char* LayoutElement::findAttribute(LayoutName name) const {
    const LayoutEntry* entry = m_document.findAttribute(m_place, name);
    return entry ? m_document.valueOf(*entry) : nullptr;
}

float LayoutElement::getFloatAttribute(LayoutName name, float fallback) const {
    return numberOf(m_document.findAttribute(m_place, name), fallback);
}

int LayoutElement::getIntAttribute(LayoutName name, int fallback) const {
    return integerOf(m_document.findAttribute(m_place, name), fallback);
}

const LayoutEntry* LayoutElement::findProperty(LayoutName name) const {
    return m_document.findProperty(m_place, name);
}

const LayoutEntry* LayoutElement::findNextProperty(const LayoutEntry& property) const {
    return m_document.findNextProperty(m_place, property);
}

const char* LayoutElement::findPropertyAttribute(const LayoutEntry& property, LayoutName name) const {
    // An entry without an element of its own has no place to search, so the look-up stops here
    // with null.
    const LayoutEntry* attribute =
        property.property == kNoLayoutPlace ? nullptr : m_document.findAttribute(property.property, name);
    return attribute ? m_document.valueOf(*attribute) : nullptr;
}

const char* LayoutElement::findValue(LayoutName name) const {
    const LayoutEntry* entry = findProperty(name);
    return entry ? m_document.valueOf(*entry) : nullptr;
}

// The fallback stands in only for a missing property: one that is present with an empty value
// gives the empty string.
std::string_view LayoutElement::getString(LayoutName name, std::string_view fallback) const {
    const char* value = findValue(name);
    return value ? value : fallback;
}

// `getBool` and `getEnum` read through here, so a value that is not an integer gives their
// fallback too. An integer is passed on without a check against the enum's range.
int LayoutElement::getInt(LayoutName name, int fallback) const {
    return integerOf(findProperty(name), fallback);
}

float LayoutElement::getFloat(LayoutName name, float fallback) const {
    return numberOf(findProperty(name), fallback);
}

float LayoutElement::component(const LayoutEntry& vector, LayoutName name) const {
    return vector.property == kNoLayoutPlace ? 0 : numberOf(m_document.findAttribute(vector.property, name), 0);
}

// The fallback is used whole or not at all. With a fallback of (1, 1, 1), a property holding only
// x="2" gives (2, 0, 0), not (2, 1, 1).
Vector3 LayoutElement::getVector3(LayoutName name, const Vector3& fallback) const {
    const LayoutEntry* vector = findProperty(name);
    return vector ? Vector3{component(*vector, "x"), component(*vector, "y"), component(*vector, "z")} : fallback;
}

Vector4 LayoutElement::getVector4(LayoutName name, const Vector4& fallback) const {
    const LayoutEntry* vector = findProperty(name);
    if (!vector)
        return fallback;
    return {component(*vector, "x"), component(*vector, "y"), component(*vector, "z"), component(*vector, "w")};
}

std::string LayoutElement::getText(LayoutName name) const {
    return translate(findValue(name));
}

// The fallback id goes through the translator as well, just like one read from the layout.
std::string LayoutElement::getFontId(LayoutName name, std::string_view fallback) const {
    const std::string_view fontId = getString(name, fallback);
    return m_translator ? m_translator->translateFontId(fontId) : std::string(fontId);
}

std::string LayoutElement::translate(const char* key) const {
    // A missing property arrives here from `getText` as null. It and an empty key give an empty
    // text without asking either catalog.
    if (!key || !*key)
        return {};
    return m_translator ? m_translator->translateText(key) : locateGetTranslation(key);
}

std::unique_ptr<TiXmlElement> LayoutElement::toXml() const {
    return m_document.toXml(m_place);
}

} // namespace qf
