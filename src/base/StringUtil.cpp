/*
 * Converts between texts and numbers, splits and joins texts, takes paths apart, and packs bytes
 * and texts for storage. The functions share no state and build on one another: replacing is a
 * split followed by a join, and a stored text is a compressed block written in Base64, undone in
 * the reverse order.
 */
#include "base/StringUtil.h"

#include "base/StringBuilder.h"

#include <openssl/evp.h>
#include <utf8cpp/utf8/unchecked.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace qf::StringUtil {
namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr size_t kLengthPrefixSize = sizeof(uint32_t);
constexpr size_t kMinBlockSize = 9;
/// Deflate cannot do better than this, so a block that claims more is lying.
constexpr size_t kMaxDeflateRatio = 1032;

// Only ASCII letters move, whatever the locale, so the bytes of longer UTF-8 characters stay as
// they are. From 'a' to 'A', 'q' is 16 places along and becomes 'A' + 16, which is 'Q'.
std::string shiftLetters(std::string_view text, char from, char to) {
    constexpr int kLetterCount = 26;
    std::string shifted(text);
    for (char& character : shifted) {
        if (character >= from && character < from + kLetterCount)
            character = static_cast<char>(character - from + to);
    }
    return shifted;
}

bool isLeadSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

int str2int(std::string_view text) {
    // Reading in 64 bits first makes "3000000000" end at INT_MAX instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(str2int64(text), INT_MIN, INT_MAX));
}

int64_t str2int64(std::string_view text) {
    // The tables hold tens of thousands of plain numbers, which need neither a copy nor the C library's reading:
    // digits, after a minus sign or none, too few to overflow. Anything else is read as the C library reads it.
    constexpr size_t kDigitsThatCannotOverflow = 18;
    constexpr int64_t kBase = 10;
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // Eighteen nines are the largest value taken here, below the int64 end of about 9.2e18. A lone
    // "-" has no digits and goes on to strtoll, which gives 0.
    if (!digits.empty() && digits.size() <= kDigitsThatCannotOverflow &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        int64_t value = 0;
        for (const char digit : digits)
            value = value * kBase + (digit - '0');
        return negative ? -value : value;
    }
    // The copy supplies the NUL that a view may lack. strtoll skips leading spaces, stops at the
    // first character that does not fit and holds at the int64 ends: "12abc" gives 12 and "abc"
    // gives 0.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

float str2float(std::string_view text) {
    return std::strtof(std::string(text).c_str(), nullptr);
}

std::optional<uint32_t> strHex2Uint(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    const auto value = std::strtoull(terminated.c_str(), &end, 16);
    // No digit was read, which the caller can thus tell from a text that says 0.
    if (end == terminated.c_str())
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

// Case is ignored, but other spellings such as "1" or "yes" give nothing rather than false.
std::optional<bool> str2bool(std::string_view text) {
    const std::string lower = tolower(text);
    if (lower != "true" && lower != "false")
        return std::nullopt;
    return lower == "true";
}

std::string bool2str(bool value) {
    return value ? "true" : "false";
}

std::string int2str(int value) {
    return std::to_string(value);
}

std::string int642str(int64_t value) {
    return std::to_string(value);
}

std::string hex2str(uint32_t value) {
    return StringBuilder::strformat("0x%08X", value);
}

std::string float2str(float value) {
    return std::to_string(value);
}

// Writes all of the destination: the text as far as its first NUL, cut at the size, then zeros. A
// text that fills it leaves no terminating NUL.
void strNCopy(char* destination, size_t size, std::string_view text) {
    const size_t copied = text.substr(0, text.find('\0')).copy(destination, size);
    std::fill(destination + copied, destination + size, '\0');
}

std::string toupper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string tolower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

bool hasSpace(std::string_view text) {
    return text.find_first_of(kSpaces) != kNotFound;
}

// True for an empty text or exactly one space character; two spaces do not count.
bool isSpace(std::string_view text) {
    return text.empty() || (text.size() == 1 && hasSpace(text));
}

// Digits from the whole text run together, without sign or point: "v1.20" gives "120".
std::string extractNumberFromString(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return digits;
}

// There is at least one piece, and empty ones are kept: "a,,b" split at "," gives "a", "" and "b".
// An empty separator leaves the text whole, which also keeps the loop from running forever.
std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end; !separator.empty() && (end = text.find(separator)) != kNotFound;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joinString(std::span<const std::string> pieces, std::string_view separator, bool reverse) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += pieces[reverse ? pieces.size() - 1 - i : i];
    }
    return joined;
}

int replaceString(std::string& text, std::string_view from, std::string_view to) {
    const auto pieces = splitString(text, from);
    // A single piece means that nothing was found, or that the text sought is empty, and the text
    // stays untouched.
    if (pieces.size() == 1)
        return 0;
    text = joinString(pieces, to);
    return static_cast<int>(pieces.size());
}

// Parts count from 0, so index 1 of "1.20.3" is 20. A missing part is 0, which makes "1.2" and
// "1.2.0" equal part by part.
int getVersionPart(std::string_view version, size_t index) {
    const auto parts = splitString(version, ".");
    return index < parts.size() ? str2int(parts[index]) : 0;
}

std::string getFileDir(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == kNotFound ? "" : std::string(path.substr(0, slash));
}

std::string getFileNameWithExt(std::string_view path) {
    const size_t slash = path.rfind(path.find('\\') != kNotFound ? '\\' : '/');
    return std::string(slash == kNotFound ? path : path.substr(slash + 1));
}

std::string getFileNameWithoutExt(std::string_view path) {
    return removeFileExt(getFileNameWithExt(path));
}

std::string getFileExt(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == kNotFound ? "" : std::string(path.substr(dot + 1));
}

std::string removeFileExt(std::string_view path) {
    // Without a dot rfind gives npos, and substr then keeps the whole path.
    return std::string(path.substr(0, path.rfind('.')));
}

std::string formatDir(std::string_view directory) {
    std::string formatted(directory);
    std::ranges::replace(formatted, '\\', '/');
    while (formatted.ends_with('/'))
        formatted.pop_back();
    return formatted;
}

std::string getFileFullPath(std::string_view directory, std::string_view fileName) {
    return formatDir(directory).empty() ? std::string(fileName) : formatText("#0/#1", directory, fileName);
}

bool isInsideFolder(std::string_view path) {
    const std::string forward = formatDir(path);
    // Whole pieces between slashes are compared, so "a..b" passes, while "a/../b" is refused even
    // though it would end inside.
    return !forward.starts_with('/') && std::ranges::count(splitString(forward, "/"), "..") == 0;
}

std::string base64Encode(ByteView bytes) {
    // Every three bytes, or a part of three, become four characters: 4 bytes give (4 + 2) / 3 * 4
    // = 8. EVP_EncodeBlock writes a NUL after them, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

// Reading ends at the first character outside the alphabet, be it "=" padding or a line break.
Bytes base64Decode(std::string_view text) {
    // OpenSSL wants whole groups of four: fill the last with zero bits, then drop the bytes that they gave.
    std::string groups(text.substr(0, text.find_first_not_of(kBase64Alphabet)));
    // Counted before the filling: 3 characters give 3 * 3 / 4 = 2 bytes. The group then grows to 4
    // characters and decodes to 3 bytes, of which the last is dropped.
    const size_t byteCount = groups.size() * 3 / 4;
    groups.resize((groups.size() + 3) / 4 * 4, kBase64Alphabet.front());

    Bytes bytes(groups.size() / 4 * 3);
    if (!bytes.empty())
        EVP_DecodeBlock(bytes.data(), asBytes(groups).data(), static_cast<int>(groups.size()));
    bytes.resize(byteCount);
    return bytes;
}

// The key repeats along the decoded bytes. XOR undoes itself, so a second call with the same key
// restores them.
std::optional<std::string> xorBase64String(std::string_view base64, std::string_view key) {
    Bytes bytes = base64Decode(base64);
    if (bytes.empty() || key.empty())
        return std::nullopt;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    return base64Encode(bytes);
}

std::optional<Bytes> compressData(ByteView bytes) {
    // Starts as the worst case, to give compress enough room; compress then sets it to the size
    // used, and the block is cut to that.
    uLongf streamSize = compressBound(bytes.size());
    Bytes block(kLengthPrefixSize + streamSize);
    if (compress(block.data() + kLengthPrefixSize, &streamSize, bytes.data(), bytes.size()) != Z_OK)
        return std::nullopt;

    const auto length = static_cast<uint32_t>(bytes.size());
    std::memcpy(block.data(), &length, sizeof length);
    block.resize(kLengthPrefixSize + streamSize);
    return block;
}

std::optional<Bytes> uncompressData(ByteView block, size_t maxLength) {
    // This also ensures that the four bytes of the length can be read.
    if (block.size() < kMinBlockSize)
        return std::nullopt;
    uint32_t length = 0;
    std::memcpy(&length, block.data(), sizeof length);
    const ByteView stream = block.subspan(kLengthPrefixSize);
    // The length comes from the block itself, so it is checked before memory is taken for it. For
    // a stream of 10 bytes, 11351 / 1032 is 10 and passes, while 11352 / 1032 is 11 and is
    // refused. Dividing the length avoids a product that might overflow.
    if (length == 0 || length > maxLength || length / kMaxDeflateRatio > stream.size())
        return std::nullopt;

    // A block keeps its stated length, with zeros after a stream that inflates to less: its checksum vouches for
    // what it holds.
    Bytes bytes(length);
    uLongf inflatedSize = length;
    // A stream that inflates to more than the stated length fails here too, since uncompress is
    // given no room beyond it.
    if (uncompress(bytes.data(), &inflatedSize, stream.data(), stream.size()) != Z_OK)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> encodeStoredText(std::string_view text) {
    const auto block = compressData(asBytes(text));
    if (!block)
        return std::nullopt;
    return base64Encode(*block);
}

std::optional<std::string> decodeStoredText(std::string_view stored) {
    const auto bytes = uncompressData(base64Decode(stored));
    if (!bytes)
        return std::nullopt;
    return std::string(asText(*bytes));
}

std::u16string utf8to16(std::string_view text) {
    // Decoding ends at a NUL and at the first broken or cut-off character, keeping what came before it.
    text = text.substr(0, text.find('\0'));
    std::u16string units;
    units.reserve(text.size());
    // The unchecked converter validates nothing, so it has to be given an end that lies before the
    // first broken sequence.
    utf8::unchecked::utf8to16(text.begin(), utf8::find_invalid(text.begin(), text.end()), std::back_inserter(units));
    return units;
}

std::string utf16to8(std::u16string_view text) {
    size_t valid = 0;
    // Measures the longest well-formed start, taking a surrogate pair as one step. For 'a',
    // 0xD83D, 0xDE00, 0xD83D it stops at 3, and the lone last unit is left out.
    while (valid < text.size() && !isTrailSurrogate(text[valid])) {
        if (!isLeadSurrogate(text[valid]))
            valid += 1;
        else if (valid + 1 < text.size() && isTrailSurrogate(text[valid + 1]))
            valid += 2;
        else
            break;
    }
    std::string converted;
    utf8::unchecked::utf16to8(text.begin(), text.begin() + valid, std::back_inserter(converted));
    return converted;
}

// Counts UTF-16 units, not characters: one that needs a surrogate pair, as many emoji do, counts
// as 2.
int utf16strlen(std::string_view text) {
    return static_cast<int>(utf8to16(text).size());
}

std::string utf16substr(std::string_view text, int start, int count) {
    const std::u16string units = utf8to16(text);
    // A negative start counts as 0. One past the end is held at the end, as substr would throw
    // beyond it.
    const size_t first = std::min<size_t>(std::max(start, 0), units.size());
    // A negative count takes the rest. A cut that ends between the halves of a pair loses the
    // first half, as utf16to8 drops it.
    return utf16to8(std::u16string_view(units).substr(first, count < 0 ? kNotFound : count));
}

} // namespace qf::StringUtil
