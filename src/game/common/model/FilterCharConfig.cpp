/*
 * Loads two sets of forbidden words from XML and searches texts for them as UTF-16. A name is
 * searched for the chat words first and for the name words after that, while masking uses the chat
 * words alone. Loading has to come first, because with empty sets every text counts as clean.
 */
#include "game/common/model/FilterCharConfig.h"

#include "base/StringUtil.h"
#include "base/XmlTable.h"

namespace qf {
namespace {

using Words = std::set<std::u16string>;

Words readWords(const XmlRow& section) {
    Words words;
    for (const XmlRow& row : section.rows("string"))
        words.insert(StringUtil::utf8to16(row.attribute("value").toString()));
    words.erase(u""); // It would be found everywhere.
    return words;
}

int findAny(const Words& words, std::string_view text) {
    const std::u16string units = StringUtil::utf8to16(text);
    for (const std::u16string& word : words) {
        // Words are tried in the sorted order of the set, so this need not be the earliest match
        // in the text: with the words "a" and "b", "xba" gives 2.
        if (const size_t position = units.find(word); position != units.npos)
            return static_cast<int>(position);
    }
    return FilterCharConfig::kClean;
}

} // namespace

bool FilterCharConfig::initialize() {
    const XmlTable table("configs/FilterChar.xml");
    m_chatWords = readWords(table.section("chat"));
    m_nameWords = readWords(table.section("name"));
    // filterName searches both sets, so a word that is in both is kept only once.
    std::erase_if(m_nameWords, [this](const std::u16string& word) { return m_chatWords.contains(word); });
    return bool(table);
}

int FilterCharConfig::filterName(std::string_view text) const {
    const int position = filterChat(text);
    return position != kClean ? position : findAny(m_nameWords, text);
}

int FilterCharConfig::filterChat(std::string_view text) const {
    return findAny(m_chatWords, text);
}

std::string FilterCharConfig::replaceWords(std::string& text) const {
    // Searching the original finds the words that overlap one already masked.
    const std::u16string original = StringUtil::utf8to16(text);
    std::u16string masked = original;
    for (const std::u16string& word : m_chatWords) {
        // A word becomes as many asterisks as it has UTF-16 units, so positions found in the
        // original stay right in the masked copy. The search moves on by the word's length and
        // would never end on an empty word, which readWords removes.
        for (size_t at = original.find(word); at != original.npos; at = original.find(word, at + word.size()))
            masked.replace(at, word.size(), word.size(), u'*');
    }
    text = StringUtil::utf16to8(masked);
    return text;
}

} // namespace qf
