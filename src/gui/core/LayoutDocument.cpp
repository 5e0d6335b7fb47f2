#include "gui/core/LayoutDocument.h"

#include <charconv>
#include <limits>

namespace qf {
namespace {

/// Spaces and a plus sign may stand before a number. Several times quicker than TinyXML's own conversions, and the
/// same in every locale.
template <class Number>
bool readAnyNumber(const char* text, Number& number) {
    if (!text)
        return false;
    while (*text == ' ' || *text == '+')
        ++text;
    const std::string_view digits = text;
    return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
}

LayoutEntry entryOf(std::string_view name, const char* value, const TiXmlElement* property) {
    LayoutEntry entry{.hash = LayoutEntries::hashOf(name), .name = name, .value = value, .property = property};
    entry.isNumber = LayoutEntries::readNumber(value, entry.number);
    entry.isInteger = LayoutEntries::readNumber(value, entry.integer);
    return entry;
}

} // namespace

LayoutEntries::LayoutEntries(const TiXmlElement& element) {
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        m_entries.push_back(entryOf(attribute->Name(), attribute->Value(), nullptr));
        m_attributeHashes |= bitOf(m_entries.back().hash);
    }
    m_attributeCount = m_entries.size();
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isProperty(*child)) {
            m_entries.push_back(entryOf(child->Value(), child->Attribute("value"), child));
            m_propertyHashes |= bitOf(m_entries.back().hash);
        }
    }
}

bool LayoutEntries::readNumber(const char* text, float& number) {
    return readAnyNumber(text, number);
}

bool LayoutEntries::readNumber(const char* text, int& number) {
    return readAnyNumber(text, number);
}

bool LayoutEntries::isProperty(const TiXmlElement& element) {
    const char initial = *element.Value();
    return initial >= 'a' && initial <= 'z';
}

uint32_t LayoutEntries::hashOf(std::string_view name) {
    return hashOfLayoutName(name);
}

LayoutEntries::HashBits LayoutEntries::bitOf(uint32_t hash) {
    constexpr uint32_t kBitMask = std::numeric_limits<HashBits>::digits - 1;
    return HashBits{1} << (hash & kBitMask);
}

const LayoutEntry* LayoutEntries::find(std::span<const LayoutEntry> entries, HashBits hashes, LayoutName name) {
    const uint32_t hash = name.hash;
    if (!(hashes & bitOf(hash)))
        return nullptr;
    for (const LayoutEntry& entry : entries) {
        if (entry.hash == hash && entry.name == name.text)
            return &entry;
    }
    return nullptr;
}

const LayoutEntries& LayoutDocument::entriesOf(const TiXmlElement& element, std::optional<LayoutEntries>& scratch) {
    const auto* document = dynamic_cast<const LayoutDocument*>(element.GetDocument());
    if (!document)
        return scratch.emplace(element);
    return document->m_entries.try_emplace(&element, element).first->second;
}

} // namespace qf
