/*
 * Formats amounts, names and rich text for display and checks what players type in. The functions
 * share no state and take all they need as arguments. Lengths are counted in bytes, which matters
 * for UTF-8 text.
 */
#include "game/common/model/StringUtilEx.h"

#include "base/StringBuilder.h"

#include <cctype>

namespace qf::StringUtilEx {
namespace {

constexpr size_t kGroupDigits = 3;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The length of the "&#x1F;" with which the text starts, or 0. A reference to character 0 is none: read, it would
/// end the whole rich text there.
size_t lengthOfCharacterReference(std::string_view text) {
    constexpr std::string_view kStart = "&#x";
    if (!text.starts_with(kStart))
        return 0;
    const size_t end = text.find_first_not_of("0123456789abcdefABCDEF", kStart.size());
    // Wants at least one digit other than 0 ahead of the end. "&#x0A;" qualifies with length 6;
    // "&#x;" and "&#x00;" do not. Without an end the flag is false, which also keeps text[end]
    // from being read out of range.
    const bool isCharacter = end != text.npos && text.find_first_not_of('0', kStart.size()) < end;
    return isCharacter && text[end] == ';' ? end + 1 : 0;
}

} // namespace

std::string formatStringWithComma(std::string_view digits) {
    std::string text(digits);
    const size_t signLength = text.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come. The sign is
    // left out of the count: "-123456" becomes "-123,456", not "-,123,456".
    for (size_t groupEnd = text.size(); groupEnd > signLength + kGroupDigits; groupEnd -= kGroupDigits)
        text.insert(groupEnd - kGroupDigits, ",");
    return text;
}

std::string formatStringWithComma(int64_t value) {
    return formatStringWithComma(std::to_string(value));
}

std::string formatInt(int value) {
    return formatInt64(value);
}

std::string formatInt64(int64_t value) {
    constexpr size_t kMaxLength = 6;
    std::string digits = std::to_string(value);
    const char* suffix = "";
    // Each round cuts three digits while more than six characters remain. 2147483647 shrinks to
    // 2147483 with "K", then to 2147 with "M", and the last round leaves it alone: "2,147M".
    for (const char* larger : {"K", "M", "B"}) {
        if (digits.size() > kMaxLength) {
            digits.resize(digits.size() - kGroupDigits);
            suffix = larger;
        }
    }
    return formatStringWithComma(digits) + suffix;
}

std::string formatIntByKilo(int value) {
    constexpr int kKilo = 1000;
    // The division cuts, so 1999 gives "1k". Negative numbers are written out whole.
    return value >= kKilo ? formatText("#0k", value / kKilo) : std::to_string(value);
}

std::string formatPercentStr(float value) {
    const std::string text = StringBuilder::strformat("%.01f", value);
    // Tests the rounded text and not the value, so 12.04 gives "12" and 12.96 gives "13" instead
    // of "13.0".
    return text.ends_with('0') ? StringBuilder::strformat("%.0f", value) : text;
}

std::string formatExp(int64_t hundredths) {
    constexpr long long kHundredths = 100;
    constexpr long long kShortenedFrom = 1'000'000'000;
    constexpr long long kUnit = 100'000'000;
    /// Shortened, the number shows at most the first two digits of what is left over the whole units.
    constexpr size_t kDecimalDigits = 2;
    const long long experience = hundredths / kHundredths;
    if (experience < kShortenedFrom)
        return std::to_string(experience);
    // The digits of the remainder as they stand, not padded: a remainder of 5,000,000 writes "50", and none "0".
    const std::string remainder = std::to_string(experience % kUnit).substr(0, kDecimalDigits);
    // An experience of 1,234,567,890 has 12 whole units and a remainder of 34,567,890, which gives
    // "12.34B".
    return StringBuilder::strformat("%lld.%sB", experience / kUnit, remainder.c_str());
}

std::string_view getRomeNumber(int number) {
    constexpr std::string_view kNumerals[] = {"-I", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "X+"};
    // The number is itself the index, so 0 and everything below give "-I", 10 gives "X" and 11
    // upwards "X+".
    return kNumerals[std::clamp<int>(number, 0, std::size(kNumerals) - 1)];
}

std::string formatOreScore(int score) {
    constexpr std::pair<int, const char*> kOres[] = {
        {81, "<image id='formal_icon_a353'/> X#0   "}, {27, "<image id='formal_icon_a354'/> X#0   "},
        {9, "<image id='formal_icon_a355'/> X#0   "},  {3, "<image id='formal_icon_a356'/> X#0   "},
        {1, "<image id='formal_icon_a357'/> X#0"},
    };
    std::string markup;
    // Takes the largest ore first. A score of 100 gives one worth 81, two worth 9 and one worth 1.
    // Each worth is three times the next, so no ore after the first appears more than twice. Zero
    // and negative scores give an empty text.
    for (const auto& [worth, pattern] : kOres) {
        if (score >= worth)
            markup += formatText(pattern, score / worth);
        score %= worth;
    }
    return markup;
}

std::string formatFontColor(std::string_view markup, std::string_view colorStyle) {
    // The Markup wrapper lets the text through as rich text.
    return formatMarkup("<font color=\"#1\">#0</font>", Markup{markup}, colorStyle);
}

std::string formatFontColor(int64_t value, std::string_view colorStyle) {
    return formatFontColor(std::to_string(value), colorStyle);
}

std::string formatSystemFont(std::string_view text, bool escape) {
    return "<sfont>" + (escape ? formatHtmlText(text) : std::string(text)) + "</sfont>";
}

std::string wrapeTextInSysFont(std::string_view text) {
    return formatSystemFont(text) + '\n';
}

// TinyXML's own encoder copies whatever follows "&#x" up to the next semicolon, tags included. A NUL byte would end
// the rich text that the result stands in, so the text is kept as far as its first one, as escapeMarkup keeps it.
std::string formatHtmlText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::string escaped;
    while (!text.empty()) {
        const size_t referenceLength = lengthOfCharacterReference(text);
        if (referenceLength > 0)
            escaped += text.substr(0, referenceLength);
        else if (const auto byte = static_cast<unsigned char>(text[0]); byte < ' ')
            escaped += StringBuilder::strformat("&#x%02X;", byte);
        else
            escaped += escapeMarkup(text.substr(0, 1));
        text.remove_prefix(std::max<size_t>(referenceLength, 1));
    }
    return escaped;
}

std::string formatChat(std::string_view text) {
    std::string line(text);
    std::erase_if(line, [](char character) { return character == '\n' || character == '\t' || character == '\r'; });
    // A line break that has been through formatHtmlText reads "&#x0A;". Removing it after the raw
    // characters also catches a reference that one of them had split.
    StringUtil::replaceString(line, "&#x0A;", "");
    return line;
}

bool isValidEmailFormat(std::string_view text) {
    const size_t at = text.find('@');
    const size_t stop = text.find('.');
    // Only the first at sign and the first full stop count, and the stop may not directly follow
    // the at sign: "a@.b" fails.
    return at != text.npos && stop != text.npos && stop != at + 1;
}

bool isValidPasswordFormat(std::string_view text) {
    constexpr size_t kShortest = 4;
    constexpr size_t kLongest = 16;
    // The limits are in bytes, so a character outside ASCII counts more than once.
    return text.size() >= kShortest && text.size() <= kLongest && text.find(' ') == text.npos;
}

std::string getNameFromEmail(std::string_view email) {
    // Without an at sign, find gives npos and the whole text is used. "ab.c-7@x" gives "abc7".
    std::string name(email.substr(0, email.find('@')));
    std::erase_if(name, [](unsigned char byte) { return !isascii(byte) || !std::isalnum(byte); });
    return name;
}

std::string playerNameFormat(std::string_view name) {
    constexpr size_t kLongestWhole = 10;
    constexpr size_t kKeptBytes = 8;
    if (name.size() <= kLongestWhole)
        return std::string(name);
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t end = kKeptBytes;
    // Steps back to the first byte of a character, so that none is cut in half. Four characters of
    // three bytes make 12 bytes: the cut at 8 falls inside the third and moves to 6, which leaves
    // two characters and "...".
    while (end > 0 && continuesCharacter(name[end]))
        --end;
    return std::string(name.substr(0, end)) + "...";
}

std::string formatHeadePicUrl(std::string_view address) {
    if (address.empty() || address == "null" || address == "NULL" || address.ends_with(".gif"))
        return {};
    if (address.starts_with("http://") || address.starts_with("https://"))
        address.remove_prefix(address.find(':') + 1);
    return "https:" + std::string(address);
}

std::string getSkillBaseName(std::string_view name) {
    std::string base(name);
    // Digits go wherever they stand, while spaces stay: "Heal3" and "Heal12" both give "Heal".
    std::erase_if(base, isDigit);
    return base;
}

} // namespace qf::StringUtilEx
