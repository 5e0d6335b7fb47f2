/*
 * Swaps the global translator for one filled from a catalogue built in memory, and moves the
 * former one back on destruction. The catalogue is a header, a table of keys, a table of texts,
 * then the strings of both.
 */
#include "tests/support/TestCatalog.h"

#include "base/Localization.h"

#include <utility>

namespace qf {

TestCatalog::TestCatalog(std::initializer_list<Entry> entries) {
    Translator& translator = Localization::getInstance()->getTranslator();
    m_previous = std::exchange(translator, Translator());
    translator.parseMsgCatalog(asBytes(compile(entries)));
    translator.setMissingKeyListener([this](std::string_view key) { m_missingKeys.emplace_back(key); });
}

TestCatalog::~TestCatalog() {
    Localization::getInstance()->getTranslator() = std::move(m_previous);
}

std::string TestCatalog::compile(std::initializer_list<Entry> entries) {
    constexpr size_t kMagic = 0x950412de;
    constexpr size_t kHeaderSize = 28;
    const size_t tableSize = entries.size() * 2 * sizeof(uint32_t);

    std::string tables;
    const auto put = [&](std::initializer_list<size_t> numbers) {
        for (const uint32_t number : numbers)
            tables.append(reinterpret_cast<const char*>(&number), sizeof number);
    };
    put({kMagic, 0, entries.size(), kHeaderSize, kHeaderSize + tableSize, 0, 0});

    std::string strings;
    for (const auto column : {&Entry::first, &Entry::second}) {
        for (const Entry& entry : entries) {
            // For the one entry {"LEVEL_#0", "Level #0"} tableSize is 8, so the strings start at
            // 28 + 16 = 44 and the text at 44 + 9 = 53. The length leaves out the closing zero,
            // the offset counts it.
            put({(entry.*column).size(), kHeaderSize + 2 * tableSize + strings.size()});
            strings.append(entry.*column).push_back('\0');
        }
    }
    return tables + strings;
}

} // namespace qf
