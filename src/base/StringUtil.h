#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Helpers for UTF-8 text, paths and encodings. None logs or keeps state, so any thread may call them.
namespace StringUtil {

// Numbers. A text is read as far as it makes sense: "12ab" is 12 and "ab" is 0. Too large a number saturates.

int str2int(std::string_view text);
int64_t str2int64(std::string_view text);
float str2float(std::string_view text);
/// Hexadecimal digits, with or without "0x".
std::optional<uint32_t> strHex2Uint(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> str2bool(std::string_view text);

std::string bool2str(bool value);
std::string int2str(int value);
std::string int642str(int64_t value);
/// "0x" and eight upper-case digits.
std::string hex2str(uint32_t value);
/// Six decimals.
std::string float2str(float value);

// Characters

/// Fills a fixed field like strncpy: padded with zeros, and without a terminator when the text fills it.
void strNCopy(char* destination, size_t size, std::string_view text);
std::string toupper(std::string_view text);
std::string tolower(std::string_view text);
/// Whether the text holds a space, a tab or a line end.
bool hasSpace(std::string_view text);
/// Whether the text is empty or a single such character.
bool isSpace(std::string_view text);
/// All the digits of the text, in order.
std::string extractNumberFromString(std::string_view text);

// Pieces

/// Keeps empty pieces, so there is always at least one. An empty separator splits nothing.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
std::string joinString(std::span<const std::string> pieces, std::string_view separator, bool reverse = false);
/// Replaces every occurrence. Returns their number plus one, or 0 when there was none.
int replaceString(std::string& text, std::string_view from, std::string_view to);
/// Index 1 of "13.3.2" gives 3, and an index beyond the last gives 0.
int getVersionPart(std::string_view version, size_t index);

// Paths, with either kind of slash

std::string getFileDir(std::string_view path);
std::string getFileNameWithExt(std::string_view path);
std::string getFileNameWithoutExt(std::string_view path);
std::string getFileExt(std::string_view path);
std::string removeFileExt(std::string_view path);
/// With forward slashes only, and none at the end.
std::string formatDir(std::string_view directory);
std::string getFileFullPath(std::string_view directory, std::string_view fileName);
/// True for a relative path that no ".." leads out of its folder, whichever slashes it uses: a name that comes from
/// a download or a table must not reach other files.
bool isInsideFolder(std::string_view path);

// Base64

std::string base64Encode(ByteView bytes);
/// Decodes up to the first character outside the alphabet.
Bytes base64Decode(std::string_view text);
/// XORs the bytes behind a base64 text with the repeated key. Nothing when either is empty.
std::optional<std::string> xorBase64String(std::string_view base64, std::string_view key);

// Compressed blocks: the original length (32 bits, little-endian), then a zlib stream

std::optional<Bytes> compressData(ByteView bytes);
/// What a block is believed to hold at most, unless its reader allows more.
inline constexpr size_t kMaxUncompressedSize = 64 << 20;
/// Nothing for a damaged or empty block, or for one that states a length which its stream cannot hold or which is
/// above `maxLength`.
std::optional<Bytes> uncompressData(ByteView block, size_t maxLength = kMaxUncompressedSize);

/// The form in which settings and zipped XML strings are stored: the base64 text of a compressed block.
std::optional<std::string> encodeStoredText(std::string_view text);
std::optional<std::string> decodeStoredText(std::string_view stored);

// UTF-16.

/// Stops at a NUL and at the first broken or cut-off sequence, and keeps what came before it.
std::u16string utf8to16(std::string_view text);
/// Stops at the first unpaired surrogate and keeps what came before it.
std::string utf16to8(std::u16string_view text);
int utf16strlen(std::string_view text);
/// Counts in UTF-16 units. A negative count means the rest.
std::string utf16substr(std::string_view text, int start, int count = -1);

} // namespace StringUtil
} // namespace qf
