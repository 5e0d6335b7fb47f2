/*
 * Holds a layout as three flat arrays, of elements, of entries (attributes and properties) and of
 * zero-ended texts, which refer to one another by index or offset. Builder fills the arrays from
 * XML or from another document, while load views them directly inside kept bytes that save wrote;
 * readers go through the same views in both cases. Elements are numbered in the order in which
 * they begin, so a child or next sibling has a higher place than the element that points to it.
 * Builder expects begin, then the element's attributes, then its children, then end, and finish
 * once everything is closed.
 */
#include "gui/core/LayoutDocument.h"

#include "base/ContentHash.h"
#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace qf {
namespace {

// Leading spaces and pluses are skipped because from_chars takes neither. What follows the number
// is ignored, so "12px" reads as 12, and "1.5" read as an integer gives 1. Null, text without a
// number and a value out of range return false and leave the number as it was.
template <class Number>
bool readAnyNumber(const char* text, Number& number) {
    if (!text)
        return false;
    while (*text == ' ' || *text == '+')
        ++text;
    const std::string_view digits = text;
    return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
}

/// Changes whenever the layout of the kept bytes does, so that those of another layout are read again.
constexpr auto kMagic = std::to_array({'Q', 'F', 'L', 'A', 'Y', 'O', 'U', '3'});

/// What stands before the elements, the entries and the texts, which follow with no padding.
struct KeptHeader {
    // Compared by load before the counts are trusted, so it has to stay the first field for files
    // of another layout to be told apart.
    std::remove_const_t<decltype(kMagic)> magic = kMagic;
    /// Of the file that the document was read from.
    uint64_t fileSize = 0;
    uint64_t fileHash = 0;
    uint32_t nodeCount = 0;
    uint32_t entryCount = 0;
    uint32_t textSize = 0;
    // Fills the four bytes that would otherwise be padding before the 64-bit hash. The header is
    // copied out as raw bytes, so each of them should have a defined value.
    uint32_t reserved = 0;
    /// Of all that follows the header.
    uint64_t bodyHash = 0;
};
// Both types are written and read back as plain memory, so neither may gain a member that owns
// something or points elsewhere.
static_assert(std::is_trivially_copyable_v<LayoutNode> && std::is_trivially_copyable_v<LayoutEntry>);
// The arrays are read where they stand in the kept bytes, which a string holds in memory of the allocator's alignment.
static_assert(sizeof(KeptHeader) % alignof(LayoutNode) == 0 && sizeof(LayoutNode) % alignof(LayoutEntry) == 0 &&
              alignof(LayoutNode) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

template <class T>
std::string_view bytesOf(std::span<const T> items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

/// The elements below the node, in the order in which they begin.
void listElements(const TiXmlNode& parent, std::vector<const TiXmlElement*>& elements) {
    // An element is added before its children, which gives the same numbering as Builder::begin:
    // for a root holding A (with a child B) and C, the order is root 0, A 1, B 2, C 3. lineOf
    // depends on the match.
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        elements.push_back(child);
        listElements(*child, elements);
    }
}

void printEscaped(std::string_view text, std::string& out) {
    for (const char character : text) {
        switch (character) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += character; break;
        }
    }
}

} // namespace

// Gives one of three results: a document, an error with its row and column, or neither when the
// text has no element but is no error.
LayoutDocument::Parsed LayoutDocument::parse(const std::string& text, std::string path) {
    TiXmlDocument xml(path.c_str());
    if (const TiXmlElement* root = XmlUtil::parseQuietly(xml, text))
        return {.document = fromXml(*root, std::move(path))};
    if (xml.Error())
        return {.error = xml.ErrorDesc(), .row = xml.ErrorRow(), .column = xml.ErrorCol()};
    // A document of comments alone reads well and holds no window.
    return {};
}

std::shared_ptr<LayoutDocument> LayoutDocument::fromXml(const TiXmlElement& root, std::string path) {
    Builder builder(std::move(path));
    builder.copy(root);
    return builder.finish();
}

// An element's entries are one run, attributes first and properties right after. With firstEntry
// 10, three attributes and two properties, the attributes are entries 10 to 12 and the properties
// 13 and 14.
std::span<const LayoutEntry> LayoutDocument::attributesOf(uint32_t place) const {
    const LayoutNode& node = m_nodes[place];
    return {m_entries.data() + node.firstEntry, node.attributeCount};
}

std::span<const LayoutEntry> LayoutDocument::propertiesOf(uint32_t place) const {
    const LayoutNode& node = m_nodes[place];
    return {m_entries.data() + node.firstEntry + node.attributeCount, node.propertyCount};
}

// The hash turns most entries away cheaply, and the text comparison settles names that share a
// hash. Of several entries with the same name the first is returned.
const LayoutEntry* LayoutDocument::find(std::span<const LayoutEntry> entries, LayoutName name,
                                        const LayoutDocument& document) {
    const uint32_t hash = name.hash;
    for (const LayoutEntry& entry : entries) {
        if (entry.hash == hash && document.nameOf(entry) == name.text)
            return &entry;
    }
    return nullptr;
}

// Steps through properties that repeat a name, such as those after the one that find returned. The
// position comes from the address of the given entry, so it has to be a reference into this
// document's array and not a copy.
const LayoutEntry* LayoutDocument::findNextProperty(uint32_t place, const LayoutEntry& property) const {
    const std::span<const LayoutEntry> properties = propertiesOf(place);
    const auto* end = properties.data() + properties.size();
    for (const LayoutEntry* entry = &property + 1; entry >= properties.data() && entry < end; ++entry) {
        if (entry->hash == property.hash && nameOf(*entry) == nameOf(property))
            return entry;
    }
    return nullptr;
}

bool LayoutDocument::readNumber(const char* text, float& number) {
    return readAnyNumber(text, number);
}

bool LayoutDocument::readNumber(const char* text, int& number) {
    return readAnyNumber(text, number);
}

// Writes the element and what is below it on one line, without the element's own siblings.
// Properties need no step of their own, as they are also child elements and are printed as such.
std::string LayoutDocument::print(uint32_t place) const {
    std::string out;
    const auto printElement = [&](const auto& self, uint32_t at) -> void {
        const std::string_view name = nameOf(at);
        out += '<';
        out += name;
        for (const LayoutEntry& attribute : attributesOf(at)) {
            out += ' ';
            out += nameOf(attribute);
            out += "=\"";
            printEscaped(valueOf(attribute), out);
            out += '"';
        }
        const uint32_t firstChild = m_nodes[at].firstChild;
        if (firstChild == kNoLayoutPlace) {
            out += " />";
            return;
        }
        out += '>';
        for (uint32_t child = firstChild; child != kNoLayoutPlace; child = m_nodes[child].nextSibling)
            self(self, child);
        out += "</";
        out += name;
        out += '>';
    };
    printElement(printElement, place);
    return out;
}

// LinkEndChild takes ownership of the node it is given, hence the release of each child's pointer.
std::unique_ptr<TiXmlElement> LayoutDocument::toXml(uint32_t place) const {
    auto element = std::make_unique<TiXmlElement>(std::string(nameOf(place)));
    for (const LayoutEntry& attribute : attributesOf(place))
        element->SetAttribute(std::string(nameOf(attribute)), valueOf(attribute));
    for (uint32_t child = m_nodes[place].firstChild; child != kNoLayoutPlace; child = m_nodes[child].nextSibling)
        element->LinkEndChild(toXml(child).release());
    return element;
}

// Rows are not stored with the elements, so the text is parsed again with rows and the element is
// found by its place in the shared numbering. The result is 0 when the text cannot be read or has
// too few elements. This costs a whole parse, which suits messages rather than regular use.
int LayoutDocument::lineOf(uint32_t place) const {
    std::string text = m_text;
    if (text.empty() && !IFileUtil::getInstance()->readFileIntoString(text, m_path))
        return 0;
    TiXmlDocument withRows;
    XmlUtil::parseWithRows(withRows, text);
    std::vector<const TiXmlElement*> elements;
    listElements(withRows, elements);
    return place < elements.size() ? elements[place]->Row() : 0;
}

std::string LayoutDocument::save(std::string_view file) const {
    const std::string_view nodes = bytesOf(m_nodes);
    const std::string_view entries = bytesOf(m_entries);
    const std::string_view texts = bytesOf(m_texts);
    KeptHeader header{.fileSize = file.size(),
                      .fileHash = contentHashOf(file),
                      .nodeCount = static_cast<uint32_t>(m_nodes.size()),
                      .entryCount = static_cast<uint32_t>(m_entries.size()),
                      .textSize = static_cast<uint32_t>(m_texts.size())};
    // Room for the header is left blank at first, because its body hash can be taken only once the
    // arrays have been appended. The finished header is then copied over it.
    std::string kept(sizeof header, '\0');
    kept.reserve(sizeof header + nodes.size() + entries.size() + texts.size());
    kept.append(nodes).append(entries).append(texts);
    header.bodyHash = contentHashOf(std::string_view(kept).substr(sizeof header));
    std::memcpy(kept.data(), &header, sizeof header);
    return kept;
}

// Returns null for anything that does not match, which the caller treats as not kept. The cheap
// tests of magic and sizes come before the hashes, which have to read all the bytes.
std::shared_ptr<LayoutDocument> LayoutDocument::load(FileBytes kept, std::string_view file, std::string path) {
    KeptHeader header;
    if (kept.size() < sizeof header)
        return nullptr;
    std::memcpy(&header, kept.data(), sizeof header);
    // The counts come from the file, so the sizes are worked out in 64 bits: a 32-bit product
    // could wrap round and agree with the size of a much shorter file.
    const uint64_t nodeBytes = uint64_t{header.nodeCount} * sizeof(LayoutNode);
    const uint64_t entryBytes = uint64_t{header.entryCount} * sizeof(LayoutEntry);
    if (header.magic != kMagic || header.fileSize != file.size() ||
        kept.size() != sizeof header + nodeBytes + entryBytes + header.textSize)
        return nullptr;
    if (header.bodyHash != contentHashOf(kept.view().substr(sizeof header)) || header.fileHash != contentHashOf(file))
        return nullptr;
    auto document = std::make_shared<LayoutDocument>();
    document->m_path = std::move(path);
    // The bytes do not move with their holder.
    document->m_kept = std::move(kept);
    // Taken from the document's own holder after the move, since the views below point into these
    // bytes and must last as long as the document.
    const char* body = document->m_kept.data() + sizeof header;
    // Never so for bytes read from a file, which begin where any scalar may.
    if (reinterpret_cast<uintptr_t>(body) % alignof(LayoutNode) != 0)
        return nullptr;
    document->m_nodes = {reinterpret_cast<const LayoutNode*>(body), header.nodeCount};
    document->m_entries = {reinterpret_cast<const LayoutEntry*>(body + nodeBytes), header.entryCount};
    document->m_texts = {body + nodeBytes + entryBytes, header.textSize};
    return document->isWhole() ? document : nullptr;
}

/// Whether every place points inside the document, every text ends within it, and every element's children and
/// next sibling stand after it, so that no walk over it reaches outside it or comes round again.
bool LayoutDocument::isWhole() const {
    const size_t nodeCount = m_nodes.size();
    const size_t textSize = m_texts.size();
    // The closing zero means that a text starting anywhere inside the array ends within it, which
    // is why an entry's value below needs no more than a bound on its offset.
    if (nodeCount == 0 || textSize == 0 || m_texts.back() != '\0')
        return false;
    // For the element at place 4, a link to 5 passes, while 4 or 2 is refused: following it would
    // lead back to an element already visited.
    const auto isAfter = [&](uint32_t place, size_t than) {
        return place == kNoLayoutPlace || (place > than && place < nodeCount);
    };
    for (size_t place = 0; place < nodeCount; ++place) {
        const LayoutNode& node = m_nodes[place];
        // Sums are made in 64 bits so that they cannot wrap. A name at 4294967295 with size 2 adds
        // up to 4294967297 and is refused, where 32 bits would give 1 and let it through.
        if (uint64_t{node.name} + node.nameSize >= textSize || m_texts[node.name + node.nameSize] != '\0' ||
            !isAfter(node.firstChild, place) || !isAfter(node.nextSibling, place) ||
            uint64_t{node.firstEntry} + node.attributeCount + node.propertyCount > m_entries.size())
            return false;
    }
    for (const LayoutEntry& entry : m_entries) {
        if (uint64_t{entry.name} + entry.nameSize >= textSize || m_texts[entry.name + entry.nameSize] != '\0' ||
            (entry.value != kNoLayoutPlace && entry.value >= textSize) ||
            (entry.property != kNoLayoutPlace && entry.property >= nodeCount))
            return false;
    }
    return true;
}

// Points the views at the built vectors. It has to be called again after a vector grows or
// shrinks, as the views keep the old address and size.
void LayoutDocument::viewBuilt() {
    m_nodes = m_builtNodes;
    m_entries = m_builtEntries;
    m_texts = m_builtTexts;
}

LayoutDocument::Builder::Builder(std::string path) : m_document(std::make_shared<LayoutDocument>()) {
    m_document->m_path = std::move(path);
}

// Stores each distinct text once, followed by a zero, and returns its offset. Starting empty, "id"
// goes to 0 and "x" to 3, and a second "id" gives 0 again.
uint32_t LayoutDocument::Builder::intern(std::string_view text) {
    if (const auto found = m_interned.find(text); found != m_interned.end())
        return found->second;
    std::vector<char>& texts = m_document->m_builtTexts;
    const auto offset = static_cast<uint32_t>(texts.size());
    texts.insert(texts.end(), text.begin(), text.end());
    texts.push_back('\0');
    m_interned.emplace(std::string(text), offset);
    return offset;
}

// Adds an element below the innermost open one, or as a root if none is open. A node and its
// m_pending record are pushed together, so one place indexes both.
void LayoutDocument::Builder::begin(std::string_view name) {
    std::vector<LayoutNode>& nodes = m_document->m_builtNodes;
    const auto place = static_cast<uint32_t>(nodes.size());
    const uint32_t parent = m_open.empty() ? kNoLayoutPlace : m_open.back();
    nodes.push_back(
        {.name = intern(name), .nameSize = static_cast<uint32_t>(name.size()), .nameHash = hashOfLayoutName(name)});
    m_pending.push_back({.parent = parent, .firstAttribute = static_cast<uint32_t>(m_attributes.size())});
    if (parent != kNoLayoutPlace) {
        // Remembering the last child lets a new one be linked without walking its siblings. For
        // children at places 1 and 3, the first sets the parent's firstChild to 1 and the second
        // sets nextSibling of 1 to 3.
        Pending& holder = m_pending[parent];
        if (holder.lastChild == kNoLayoutPlace)
            nodes[parent].firstChild = place;
        else
            nodes[holder.lastChild].nextSibling = place;
        holder.lastChild = place;
    }
    m_open.push_back(place);
}

void LayoutDocument::Builder::attribute(std::string_view name, std::string_view value) {
    // The attributes of an element come before the elements that it holds.
    if (!QF_ASSERT(!m_open.empty() && m_pending.size() == m_open.back() + size_t{1}))
        return;
    m_attributes.emplace_back(intern(name), intern(value));
    ++m_pending.back().attributeCount;
}

void LayoutDocument::Builder::end() {
    if (QF_ASSERT(!m_open.empty()))
        m_open.pop_back();
}

// Copies the element with all below it, but not its siblings. Properties are left out here because
// finish works them out again from the copied children.
void LayoutDocument::Builder::copy(const LayoutDocument& document, uint32_t place) {
    begin(document.nameOf(place));
    for (const LayoutEntry& entry : document.attributesOf(place))
        attribute(document.nameOf(entry), document.valueOf(entry));
    for (uint32_t child = document.m_nodes[place].firstChild; child != kNoLayoutPlace;
         child = document.m_nodes[child].nextSibling)
        copy(document, child);
    end();
}

// Takes over elements and attributes alone; comments and text between tags are passed by.
void LayoutDocument::Builder::copy(const TiXmlElement& element) {
    begin(element.ValueStr());
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        this->attribute(attribute->NameTStr(), attribute->ValueStr());
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        copy(*child);
    end();
}

// Turns the collected attributes into entries and hands the document over. It returns null if an
// element is still open or none was begun.
std::shared_ptr<LayoutDocument> LayoutDocument::Builder::finish() {
    if (!QF_ASSERT(m_open.empty() && !m_pending.empty()))
        return nullptr;
    LayoutDocument& document = *m_document;
    std::vector<LayoutNode>& nodes = document.m_builtNodes;
    std::vector<LayoutEntry>& entries = document.m_builtEntries;
    // Shrinking may move the vectors, so it comes before the views are set.
    nodes.shrink_to_fit();
    document.m_builtTexts.shrink_to_fit();
    // For the names and values below.
    document.viewBuilt();
    // Enough for all entries: one for each attribute, and at most one for each element, which can
    // be a property of its one parent.
    entries.reserve(m_attributes.size() + m_pending.size());
    // Numbers are read here once, so that later readers can check the flags instead of parsing the
    // text. "12.5" sets both flags, with number 12.5 and integer 12; "abc" or a missing value sets
    // neither.
    const auto entryOf = [&](uint32_t name, uint32_t value, uint32_t property) {
        const std::string_view text = document.textAt(name);
        LayoutEntry entry{.hash = hashOfLayoutName(text),
                          .name = name,
                          .nameSize = static_cast<uint32_t>(text.size()),
                          .value = value,
                          .property = property};
        const char* valueText = value == kNoLayoutPlace ? nullptr : document.textAt(value);
        entry.numbers = (readNumber(valueText, entry.number) ? LayoutEntry::kIsNumber : 0) |
                        (readNumber(valueText, entry.integer) ? LayoutEntry::kIsInteger : 0);
        return entry;
    };
    // The first attribute named "value" supplies a property's value; an element without one
    // becomes a property with no value.
    const auto valueOf = [&](const Pending& element) {
        for (uint32_t index = 0; index < element.attributeCount; ++index) {
            const auto [name, value] = m_attributes[element.firstAttribute + index];
            if (document.textAt(name) == std::string_view("value"))
                return value;
        }
        return kNoLayoutPlace;
    };
    // Attributes are pushed before properties, in one run for each element, as attributesOf and
    // propertiesOf expect.
    for (size_t place = 0; place < m_pending.size(); ++place) {
        LayoutNode& node = nodes[place];
        const Pending& element = m_pending[place];
        node.firstEntry = static_cast<uint32_t>(entries.size());
        for (uint32_t index = 0; index < element.attributeCount; ++index) {
            const auto [name, value] = m_attributes[element.firstAttribute + index];
            entries.push_back(entryOf(name, value, kNoLayoutPlace));
            // Gathers one mask over the names, so a bit that is missing from it rules a name out
            // without a search. A bit that is present proves nothing, as other names may share it.
            node.attributeHashes |= bitOf(entries.back().hash);
        }
        node.attributeCount = element.attributeCount;
        for (uint32_t child = node.firstChild; child != kNoLayoutPlace; child = nodes[child].nextSibling) {
            if (!document.isProperty(child))
                continue;
            // Children stand later than their parent, so their own entries are not made yet; the
            // value is therefore looked up among the collected attributes. The child's place is
            // kept as well, leading back to the whole element.
            entries.push_back(entryOf(nodes[child].name, valueOf(m_pending[child]), child));
            node.propertyHashes |= bitOf(entries.back().hash);
            ++node.propertyCount;
        }
    }
    // The entries were still empty when the views were first set, so they are set again now that
    // the array is full.
    document.viewBuilt();
    m_pending.clear();
    m_attributes.clear();
    m_interned.clear();
    // The builder gives up its document here and cannot be used for another.
    return std::move(m_document);
}

} // namespace qf
