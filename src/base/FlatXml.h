#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

namespace qf {

/// Where a flat document's arrays point at nothing.
inline constexpr uint32_t kNoFlatXmlPlace = UINT32_MAX;

/// One element of a flat document: where its name, its text and its attributes stand, and the elements it holds.
struct FlatXmlElement {
    uint32_t name = 0;
    /// TinyXML's `GetText()`: the text that the element begins with, or none.
    uint32_t text = kNoFlatXmlPlace;
    uint32_t firstAttribute = 0;
    uint32_t attributeCount = 0;
    uint32_t firstChild = kNoFlatXmlPlace;
    uint32_t nextSibling = kNoFlatXmlPlace;
};

struct FlatXmlAttribute {
    uint32_t name = 0;
    uint32_t value = 0;
};

/// The elements of a data file with their names, attributes and texts, in the order in which they begin, and one
/// copy of each text: what a table reads of its file, without an XML document behind it. It is kept on the device
/// as it stands (see `KeptXml`), so that a launch reads it back in place of parsing the file. It is not changed once
/// built. The root is the element at place 0.
class FlatXmlDocument {
public:
    /// The element and everything below it.
    static std::shared_ptr<const FlatXmlDocument> fromXml(const TiXmlElement& root);

    size_t elementCount() const { return m_elements.size(); }
    const FlatXmlElement& elementAt(uint32_t place) const { return m_elements[place]; }
    std::span<const FlatXmlAttribute> attributesOf(uint32_t place) const;
    /// The first attribute of that name, or null, as TinyXML's `Attribute`.
    const char* findAttribute(uint32_t place, std::string_view name) const;
    const char* findAttribute(uint32_t place, const char* name) const;
    const char* textAt(uint32_t offset) const { return m_texts.data() + offset; }
    /// Null where there is none.
    const char* textOrNull(uint32_t offset) const { return offset == kNoFlatXmlPlace ? nullptr : textAt(offset); }

    /// The bytes that `load` reads back, with what tells the file that the document was read from.
    std::string save(std::string_view file) const;
    /// Null if the bytes were not saved from a file of these bytes, or are damaged in any way.
    static std::shared_ptr<const FlatXmlDocument> load(std::string_view kept, std::string_view file);

private:
    class Builder;
    bool isWhole() const;

    std::vector<FlatXmlElement> m_elements;
    std::vector<FlatXmlAttribute> m_attributes;
    std::vector<char> m_texts;
};

} // namespace qf
