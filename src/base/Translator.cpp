#include "base/Translator.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"

#include <algorithm>

namespace qf {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint64_t kCountOffset = 8;
constexpr uint64_t kKeyTableOffset = 12;
constexpr uint64_t kTextTableOffset = 16;
/// A descriptor is a length, which we do not need, and then an offset.
constexpr uint64_t kDescriptorSize = 8;
constexpr uint64_t kOffsetInDescriptor = 4;

std::optional<uint32_t> numberAt(ByteView file, uint64_t offset) {
    uint32_t number = 0;
    if (offset > file.size() || !StreamReader(file.subspan(offset)).read(number))
        return std::nullopt;
    return number;
}

/// A string ends at its first zero, which leaves only the singular of an entry with plural forms.
std::optional<std::string_view> stringAt(ByteView file, uint32_t table, uint32_t index) {
    const auto start = numberAt(file, table + index * kDescriptorSize + kOffsetInDescriptor);
    const size_t end = start ? asText(file).find('\0', *start) : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    return asText(file).substr(*start, end - *start);
}

bool refuseCatalog() {
    logError("Localization::parseMsgCatalog, Invalid message catalog.");
    return false;
}

} // namespace

bool Translator::initialize(std::string_view path) {
    const auto stream = IFileUtil::getInstance()->readFileIntoStream(path);
    if (stream && parseMsgCatalog({stream->getBuffer(), stream->getSize()}))
        return true;
    logError("Translator: cannot load the catalog %.*s", QF_SV(path));
    return false;
}

bool Translator::parseMsgCatalog(ByteView bytes) {
    const auto count = numberAt(bytes, kCountOffset);
    const auto keyTable = numberAt(bytes, kKeyTableOffset);
    const auto textTable = numberAt(bytes, kTextTableOffset);
    if (numberAt(bytes, 0) != kMagic || !count || !keyTable || !textTable)
        return refuseCatalog();

    // One copy of the file holds every key and text, each ending in the zero that the file gives it.
    // A vector rather than a string: moving it keeps its bytes where they are.
    std::vector<uint8_t> kept(bytes.begin(), bytes.end());
    const ByteView keptBytes(kept);
    decltype(m_catalog) catalog;
    // A damaged count must not reserve more than the file's two tables of descriptors could hold.
    catalog.reserve(std::min<uint64_t>(*count, bytes.size() / (2 * kDescriptorSize)));
    for (uint32_t i = 0; i < *count; ++i) {
        const auto key = stringAt(keptBytes, *keyTable, i);
        const auto text = stringAt(keptBytes, *textTable, i);
        if (!key || !text)
            return refuseCatalog();
        if (!key->empty()) // The empty key is the catalog's header.
            catalog.emplace(*key, *text);
    }
    m_catalog = std::move(catalog);
    m_bytes = std::move(kept);
    ++m_version;
    return true;
}

const char* Translator::translateText(const char* key) const {
    if (const auto text = findText(key))
        return text->data();
    if (m_onMissingKey && *key != '\0')
        m_onMissingKey(key);
    return key;
}

std::string Translator::translateFontId(std::string_view fontId) const {
    if (m_language.empty() || (isCommonFont && isCommonFont(fontId)))
        return std::string(fontId);
    return formatText("#0/#1", m_language, fontId);
}

std::optional<std::string_view> Translator::findText(std::string_view key) const {
    const auto found = m_catalog.find(key);
    if (found == m_catalog.end())
        return std::nullopt;
    return found->second;
}

} // namespace qf
