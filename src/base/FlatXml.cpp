#include "base/FlatXml.h"

#include "base/ContentHash.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <unordered_map>

namespace qf {
namespace {

/// Changes whenever the layout of the kept bytes does, so that those of another layout are read again.
constexpr auto kMagic = std::to_array({'Q', 'F', 'X', 'M', 'L', 'D', 'O', '2'});

/// What stands before the elements, the attributes and the texts, which follow with no padding.
struct KeptHeader {
    std::remove_const_t<decltype(kMagic)> magic = kMagic;
    /// Of the file that the document was read from.
    uint64_t fileSize = 0;
    uint64_t fileHash = 0;
    uint32_t elementCount = 0;
    uint32_t attributeCount = 0;
    uint32_t textSize = 0;
    uint32_t reserved = 0;
    /// Of all that follows the header.
    uint64_t bodyHash = 0;
};
static_assert(std::is_trivially_copyable_v<FlatXmlElement> && std::is_trivially_copyable_v<FlatXmlAttribute>);

template <class T>
std::string_view bytesOf(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

template <class T>
void copyOut(std::vector<T>& items, size_t count, const char* bytes) {
    items.resize(count);
    if (count > 0)
        std::memcpy(items.data(), bytes, count * sizeof(T));
}

} // namespace

/// Lays the elements out in the order in which they begin, each one's attributes together before its children's.
class FlatXmlDocument::Builder {
public:
    explicit Builder(FlatXmlDocument& document) : m_document(document) {}

    uint32_t add(const TiXmlElement& element) {
        auto& elements = m_document.m_elements;
        auto& attributes = m_document.m_attributes;
        const auto place = static_cast<uint32_t>(elements.size());
        elements.push_back(
            {.name = intern(element.ValueStr()), .firstAttribute = static_cast<uint32_t>(attributes.size())});
        if (const char* text = element.GetText())
            elements[place].text = intern(text);
        uint32_t count = 0;
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            attributes.push_back({.name = intern(attribute->NameTStr()), .value = intern(attribute->ValueStr())});
            ++count;
        }
        elements[place].attributeCount = count;
        uint32_t last = kNoFlatXmlPlace;
        for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const uint32_t added = add(*child);
            (last == kNoFlatXmlPlace ? elements[place].firstChild : elements[last].nextSibling) = added;
            last = added;
        }
        return place;
    }

private:
    uint32_t intern(std::string_view text) {
        if (const auto found = m_interned.find(text); found != m_interned.end())
            return found->second;
        std::vector<char>& texts = m_document.m_texts;
        const auto offset = static_cast<uint32_t>(texts.size());
        texts.insert(texts.end(), text.begin(), text.end());
        texts.push_back('\0');
        m_interned.emplace(std::string(text), offset);
        return offset;
    }

    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    FlatXmlDocument& m_document;
    std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> m_interned;
};

std::shared_ptr<const FlatXmlDocument> FlatXmlDocument::fromXml(const TiXmlElement& root) {
    auto document = std::make_shared<FlatXmlDocument>();
    Builder(*document).add(root);
    document->m_elements.shrink_to_fit();
    document->m_attributes.shrink_to_fit();
    document->m_texts.shrink_to_fit();
    return document;
}

std::span<const FlatXmlAttribute> FlatXmlDocument::attributesOf(uint32_t place) const {
    const FlatXmlElement& element = m_elements[place];
    return std::span(m_attributes).subspan(element.firstAttribute, element.attributeCount);
}

namespace {

/// The attribute after the one found last. Readers mostly ask for a row's attributes in the order in which it writes
/// them, so that one is tried first. An element names each attribute once (TinyXML refuses a file that names one
/// twice), so the one found there is the first of its name.
thread_local const FlatXmlAttribute* nextAttribute = nullptr;

template <class IsNamed>
const FlatXmlAttribute* findNamed(std::span<const FlatXmlAttribute> attributes, const IsNamed& isNamed) {
    const std::less<const FlatXmlAttribute*> before;
    const FlatXmlAttribute* found = nullptr;
    if (const FlatXmlAttribute* next = nextAttribute; !attributes.empty() && !before(next, attributes.data()) &&
                                                      before(next, attributes.data() + attributes.size()) &&
                                                      isNamed(*next)) {
        found = next;
    } else {
        const auto named = std::ranges::find_if(attributes, isNamed);
        found = named == attributes.end() ? nullptr : &*named;
    }
    if (found)
        nextAttribute = found + 1;
    return found;
}

} // namespace

const char* FlatXmlDocument::findAttribute(uint32_t place, std::string_view name) const {
    if (name.find('\0') != std::string_view::npos)
        return nullptr;
    // Compared in place, with no length worked out: most names differ in their first character. The name holds no
    // null character, so the walk stops at the end of a shorter text.
    const FlatXmlAttribute* found = findNamed(attributesOf(place), [&](const FlatXmlAttribute& attribute) {
        const char* text = textAt(attribute.name);
        size_t same = 0;
        while (same < name.size() && text[same] == name[same])
            ++same;
        return same == name.size() && text[same] == '\0';
    });
    return found ? textAt(found->value) : nullptr;
}

const char* FlatXmlDocument::findAttribute(uint32_t place, const char* name) const {
    // As above, with the name's end found where the walk meets it rather than measured first.
    const FlatXmlAttribute* found = findNamed(attributesOf(place), [&](const FlatXmlAttribute& attribute) {
        const char* text = textAt(attribute.name);
        size_t same = 0;
        while (name[same] != '\0' && text[same] == name[same])
            ++same;
        return name[same] == text[same];
    });
    return found ? textAt(found->value) : nullptr;
}

std::string FlatXmlDocument::save(std::string_view file) const {
    const std::string_view elements = bytesOf(m_elements);
    const std::string_view attributes = bytesOf(m_attributes);
    const std::string_view texts = bytesOf(m_texts);
    KeptHeader header{.fileSize = file.size(),
                      .fileHash = contentHashOf(file),
                      .elementCount = static_cast<uint32_t>(m_elements.size()),
                      .attributeCount = static_cast<uint32_t>(m_attributes.size()),
                      .textSize = static_cast<uint32_t>(m_texts.size())};
    std::string kept(sizeof header, '\0');
    kept.reserve(sizeof header + elements.size() + attributes.size() + texts.size());
    kept.append(elements).append(attributes).append(texts);
    header.bodyHash = contentHashOf(std::string_view(kept).substr(sizeof header));
    std::memcpy(kept.data(), &header, sizeof header);
    return kept;
}

std::shared_ptr<const FlatXmlDocument> FlatXmlDocument::load(std::string_view kept, std::string_view file) {
    KeptHeader header;
    if (kept.size() < sizeof header)
        return nullptr;
    std::memcpy(&header, kept.data(), sizeof header);
    const uint64_t elementBytes = uint64_t{header.elementCount} * sizeof(FlatXmlElement);
    const uint64_t attributeBytes = uint64_t{header.attributeCount} * sizeof(FlatXmlAttribute);
    if (header.magic != kMagic || header.fileSize != file.size() ||
        kept.size() != sizeof header + elementBytes + attributeBytes + header.textSize)
        return nullptr;
    const std::string_view body = kept.substr(sizeof header);
    if (header.bodyHash != contentHashOf(body) || header.fileHash != contentHashOf(file))
        return nullptr;
    auto document = std::make_shared<FlatXmlDocument>();
    copyOut(document->m_elements, header.elementCount, body.data());
    copyOut(document->m_attributes, header.attributeCount, body.data() + elementBytes);
    copyOut(document->m_texts, header.textSize, body.data() + elementBytes + attributeBytes);
    return document->isWhole() ? document : nullptr;
}

/// Whether every place points inside the document, every text ends within it, and every element's children and
/// next sibling stand after it, so that no walk over it reaches outside it or comes round again.
bool FlatXmlDocument::isWhole() const {
    const size_t elementCount = m_elements.size();
    const size_t textSize = m_texts.size();
    if (elementCount == 0 || textSize == 0 || m_texts.back() != '\0')
        return false;
    const auto isAfter = [&](uint32_t place, size_t than) {
        return place == kNoFlatXmlPlace || (place > than && place < elementCount);
    };
    const auto isText = [&](uint32_t offset) { return offset < textSize; };
    for (size_t place = 0; place < elementCount; ++place) {
        const FlatXmlElement& element = m_elements[place];
        if (!isText(element.name) || (element.text != kNoFlatXmlPlace && !isText(element.text)) ||
            !isAfter(element.firstChild, place) || !isAfter(element.nextSibling, place) ||
            uint64_t{element.firstAttribute} + element.attributeCount > m_attributes.size())
            return false;
    }
    for (const FlatXmlAttribute& attribute : m_attributes) {
        if (!isText(attribute.name) || !isText(attribute.value))
            return false;
    }
    return true;
}

} // namespace qf
