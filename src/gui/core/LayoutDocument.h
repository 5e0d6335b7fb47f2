#pragma once

#include <tinyxml.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qf {

/// The hash by which the entries of an element are told apart before their names are compared.
constexpr uint32_t hashOfLayoutName(std::string_view name) {
    constexpr uint32_t kOffsetBasis = 2166136261u;
    constexpr uint32_t kPrime = 16777619u;
    uint32_t hash = kOffsetBasis;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * kPrime;
    return hash;
}

/// A name to look an entry up by, with its hash. That of a name written in the code is worked out as it compiles:
/// a window's element is asked for some thirty names, mostly absent, and hashing each name anew cost more than the
/// look-ups themselves.
struct LayoutName {
    /// Taken wherever a name is: a literal is hashed as the code compiles, any other text when it is passed.
    template <size_t Size>
    consteval LayoutName(const char (&literal)[Size]) : text(literal, Size - 1), hash(hashOfLayoutName(text)) {}
    constexpr LayoutName(std::string_view name) : text(name), hash(hashOfLayoutName(name)) {}

    std::string_view text;
    uint32_t hash;
};

/// An attribute of a window's element, or one of its properties, with its value's numbers read once.
struct LayoutEntry {
    uint32_t hash = 0;
    std::string_view name;
    /// The attribute's value, or the property's "value"; null for a property without one.
    const char* value = nullptr;
    /// Null for an attribute.
    const TiXmlElement* property = nullptr;
    float number = 0;
    int integer = 0;
    bool isNumber = false;
    bool isInteger = false;
};

/// What one window's element writes, in the order in which it writes it.
class LayoutEntries {
public:
    explicit LayoutEntries(const TiXmlElement& element);

    /// Properties begin with a lower-case letter; any other child element is a window.
    static bool isProperty(const TiXmlElement& element);
    static uint32_t hashOf(std::string_view name);
    /// False, leaving the number alone, for a null text or one that does not begin with a number.
    static bool readNumber(const char* text, float& number);
    static bool readNumber(const char* text, int& number);

    /// The first of that name, or null.
    const LayoutEntry* findAttribute(LayoutName name) const { return find(attributes(), m_attributeHashes, name); }
    const LayoutEntry* findProperty(LayoutName name) const { return find(properties(), m_propertyHashes, name); }

private:
    std::span<const LayoutEntry> attributes() const { return {m_entries.data(), m_attributeCount}; }
    std::span<const LayoutEntry> properties() const {
        return {m_entries.data() + m_attributeCount, m_entries.size() - m_attributeCount};
    }
    /// One bit for each value of a hash's low six bits: most names asked for are written nowhere in an element,
    /// and most of those are answered by this word alone, without a walk over the entries.
    using HashBits = uint64_t;
    static HashBits bitOf(uint32_t hash);
    static const LayoutEntry* find(std::span<const LayoutEntry> entries, HashBits hashes, LayoutName name);

    std::vector<LayoutEntry> m_entries;
    size_t m_attributeCount = 0;
    HashBits m_attributeHashes = 0;
    HashBits m_propertyHashes = 0;
};

/// A parsed layout. The entries of each window's element are gathered on its first reading and kept for as long as
/// the document, so that every copy built from the document later reads them again without walking the XML. The
/// document is not changed once its windows are read: a layout that differs is another document, with entries of
/// its own.
class LayoutDocument : public TiXmlDocument {
public:
    using TiXmlDocument::TiXmlDocument;

    /// The element's entries: kept with its document if that is a layout's, else made anew into `scratch`.
    static const LayoutEntries& entriesOf(const TiXmlElement& element, std::optional<LayoutEntries>& scratch);

private:
    mutable std::unordered_map<const TiXmlElement*, LayoutEntries> m_entries;
};

} // namespace qf
