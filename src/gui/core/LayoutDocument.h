#pragma once

#include "base/FileBytes.h"
#include "gui/core/LayoutName.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TiXmlElement;

namespace qf {

/// Where a layout's arrays point at nothing.
inline constexpr uint32_t kNoLayoutPlace = UINT32_MAX;

/// An attribute of an element, or one of its properties, with its value's numbers read once.
struct LayoutEntry {
    uint32_t hash = 0;
    /// Where the name's text begins among the document's texts, and its length.
    uint32_t name = 0;
    uint32_t nameSize = 0;
    /// The attribute's value, or the property's "value": where its text begins, or none.
    uint32_t value = kNoLayoutPlace;
    /// The property's element; none for an attribute.
    uint32_t property = kNoLayoutPlace;
    float number = 0;
    int32_t integer = 0;
    uint32_t numbers = 0;

    static constexpr uint32_t kIsNumber = 1;
    static constexpr uint32_t kIsInteger = 2;
    bool isNumber() const { return numbers & kIsNumber; }
    bool isInteger() const { return numbers & kIsInteger; }
};

/// One element: its name, where its entries stand (its attributes, then its properties, each in the order in which
/// it writes them) and the elements it holds, all of it places in its document's arrays.
struct LayoutNode {
    /// Where the name's text begins among the document's texts, its length and its hash (`hashOfLayoutName`), which
    /// finds the parser of a window's class without hashing its name again.
    uint32_t name = 0;
    uint32_t nameSize = 0;
    uint32_t nameHash = 0;
    uint32_t firstEntry = 0;
    uint32_t attributeCount = 0;
    uint32_t propertyCount = 0;
    uint32_t firstChild = kNoLayoutPlace;
    uint32_t nextSibling = kNoLayoutPlace;
    /// One bit for each value of a hash's low six bits: most names asked for are written nowhere in an element,
    /// and most of those are answered by this word alone, without a walk over the entries.
    uint64_t attributeHashes = 0;
    uint64_t propertyHashes = 0;
};

/// A parsed layout in a flat form: its elements in the order in which they begin, with their entries and one copy
/// of each text (names and values), and no other allocation. Windows and templates are built from it without an XML
/// document; it is kept on the device as it stands (see `KeptLayouts`), so that a launch reads it back in place of
/// parsing its file. It is not changed once built: a layout that differs is another document.
class LayoutDocument {
public:
    LayoutDocument() = default;
    /// Its arrays may point into its own vectors.
    LayoutDocument(const LayoutDocument&) = delete;
    LayoutDocument& operator=(const LayoutDocument&) = delete;

    /// Null on failure, with TinyXML's description and where, counted from 1.
    struct Parsed {
        std::shared_ptr<LayoutDocument> document;
        std::string error;
        int row = 0;
        int column = 0;
    };
    /// A text that does not read as XML gives its error; one without a root element (comments alone) gives neither a
    /// document nor an error.
    static Parsed parse(const std::string& text, std::string path);
    /// The element and everything below it.
    static std::shared_ptr<LayoutDocument> fromXml(const TiXmlElement& root, std::string path);

    /// The file it was read from, or what stands for one.
    const std::string& getPath() const { return m_path; }
    size_t elementCount() const { return m_nodes.size(); }
    const LayoutNode& elementAt(uint32_t place) const { return m_nodes[place]; }
    std::string_view nameOf(uint32_t place) const {
        const LayoutNode& node = m_nodes[place];
        return {textAt(node.name), node.nameSize};
    }
    /// Properties begin with a lower-case letter; any other element is a window.
    bool isProperty(uint32_t place) const { return isPropertyName(nameOf(place)); }
    static bool isPropertyName(std::string_view name) { return !name.empty() && name[0] >= 'a' && name[0] <= 'z'; }

    std::span<const LayoutEntry> attributesOf(uint32_t place) const;
    std::span<const LayoutEntry> propertiesOf(uint32_t place) const;
    /// The first of that name, or null. Most names asked for are absent, and are answered here by the element's
    /// filter alone, without a call.
    const LayoutEntry* findAttribute(uint32_t place, LayoutName name) const {
        const LayoutNode& node = m_nodes[place];
        return (node.attributeHashes & bitOf(name.hash)) ? find(attributesOf(place), name, *this) : nullptr;
    }
    const LayoutEntry* findProperty(uint32_t place, LayoutName name) const {
        const LayoutNode& node = m_nodes[place];
        return (node.propertyHashes & bitOf(name.hash)) ? find(propertiesOf(place), name, *this) : nullptr;
    }
    /// The first attribute, or property, of each name of the set, in one pass over the element's entries: what
    /// `findAttribute` or `findProperty` answers for each name.
    template <size_t Count>
    void findAttributes(uint32_t place, const LayoutNameSet<Count>& names,
                        std::array<const LayoutEntry*, Count>& found) const {
        findEach(attributesOf(place), names, found);
    }
    template <size_t Count>
    void findProperties(uint32_t place, const LayoutNameSet<Count>& names,
                        std::array<const LayoutEntry*, Count>& found) const {
        findEach(propertiesOf(place), names, found);
    }
    /// The next property of the element with the same name, or null.
    const LayoutEntry* findNextProperty(uint32_t place, const LayoutEntry& property) const;
    std::string_view nameOf(const LayoutEntry& entry) const { return {textAt(entry.name), entry.nameSize}; }
    /// Null for a property without a "value".
    const char* valueOf(const LayoutEntry& entry) const {
        return entry.value == kNoLayoutPlace ? nullptr : textAt(entry.value);
    }
    const char* textAt(uint32_t offset) const { return m_texts.data() + offset; }

    /// The element and everything below it as XML.
    std::string print(uint32_t place) const;
    std::unique_ptr<TiXmlElement> toXml(uint32_t place) const;
    /// The line where the element begins in its text, counted from 1, worked out again from the file (or from the
    /// text it was given as); 0 if neither can be read.
    int lineOf(uint32_t place) const;
    /// Kept for `lineOf` where there is no file to read again.
    void keepText(std::string text) { m_text = std::move(text); }

    /// Spaces and a plus sign may stand before a number. Several times quicker than TinyXML's own conversions, and
    /// the same in every locale. False, leaving the number alone, for a null text or one that does not begin with a
    /// number.
    static bool readNumber(const char* text, float& number);
    static bool readNumber(const char* text, int& number);

    /// The bytes that `load` reads back, with what tells the file that the document was read from.
    std::string save(std::string_view file) const;
    /// Null if the bytes were not saved from a file of these bytes, or are damaged in any way. The document keeps
    /// the bytes and reads its arrays in place.
    static std::shared_ptr<LayoutDocument> load(FileBytes kept, std::string_view file, std::string path);

    class Builder;

private:
    static uint64_t bitOf(uint32_t hash) {
        constexpr uint32_t kBitMask = std::numeric_limits<uint64_t>::digits - 1;
        return uint64_t{1} << (hash & kBitMask);
    }
    static const LayoutEntry* find(std::span<const LayoutEntry> entries, LayoutName name,
                                   const LayoutDocument& document);
    template <size_t Count>
    void findEach(std::span<const LayoutEntry> entries, const LayoutNameSet<Count>& names,
                  std::array<const LayoutEntry*, Count>& found) const {
        found.fill(nullptr);
        for (const LayoutEntry& entry : entries) {
            const size_t at = names.indexOf(entry.hash, nameOf(entry));
            if (at != Count && !found[at])
                found[at] = &entry;
        }
    }
    bool isWhole() const;
    /// Reads the arrays from those that the builder filled.
    void viewBuilt();

    std::string m_path;
    /// The arrays, where the builder filled them or in the kept bytes that the document was read back from.
    std::span<const LayoutNode> m_nodes;
    std::span<const LayoutEntry> m_entries;
    std::span<const char> m_texts;
    std::vector<LayoutNode> m_builtNodes;
    std::vector<LayoutEntry> m_builtEntries;
    std::vector<char> m_builtTexts;
    FileBytes m_kept;
    std::string m_text;
};

/// Builds a document one element at a time, in the order in which the elements begin.
class LayoutDocument::Builder {
public:
    explicit Builder(std::string path);

    void begin(std::string_view name);
    void attribute(std::string_view name, std::string_view value);
    void end();
    /// The element of another document and everything below it, as a child of the one begun.
    void copy(const LayoutDocument& document, uint32_t place);
    void copy(const TiXmlElement& element);
    /// Every element begun was ended.
    std::shared_ptr<LayoutDocument> finish();

private:
    struct Pending {
        uint32_t parent;
        uint32_t lastChild = kNoLayoutPlace;
        uint32_t firstAttribute;
        uint32_t attributeCount = 0;
    };
    uint32_t intern(std::string_view text);

    std::shared_ptr<LayoutDocument> m_document;
    /// An element's attributes, (name, value) pairs, before its entries are laid out.
    std::vector<std::pair<uint32_t, uint32_t>> m_attributes;
    std::vector<Pending> m_pending;
    std::vector<uint32_t> m_open;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> m_interned;
};

} // namespace qf
