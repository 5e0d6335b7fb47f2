/*
 * Pins down how the string helpers and the digests behave at their edges, such as text that ends
 * too early, holds a stray byte or states a false length. Expected values are literals or come
 * from a round trip, where one helper undoes what another did. The tests share no state, but
 * inside a test some lines build on a buffer or text that the lines above them changed.
 */
#include "base/StringUtil.h"

#include "base/Digest.h"
#include "tests/support/Matchers.h"

#include <cstring>

namespace qf {
namespace {

using namespace StringUtil;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(StringUtil, ReadsNumbersAsFarAsTheyGo) {
    EXPECT_EQ(str2int(" -12ab"), -12);
    // The view covers two of the four digits, so reading on to the terminating null would give
    // 1234.
    EXPECT_EQ(str2int(std::string_view("1234", 2)), 12);
    // A number too large for 32 bits stops at the largest value instead of wrapping round.
    EXPECT_EQ(str2int("99999999999"), INT32_MAX);
    EXPECT_EQ(str2int64(""), 0);
    // Plain numbers, and those that only the C library's reading takes: spaces, signs, and the largest.
    const struct {
        std::string_view text;
        int64_t value;
    } numbers[] = {{"0", 0},
                   {"-0", 0},
                   {"907", 907},
                   {"-45016", -45016},
                   {"123456789012345678", 123456789012345678},
                   {"-123456789012345678", -123456789012345678},
                   {"9223372036854775807", INT64_MAX},
                   {"99999999999999999999", INT64_MAX},
                   {"-99999999999999999999", INT64_MIN},
                   {" 12", 12},
                   {"+12", 12},
                   {"12 ", 12},
                   {"-", 0},
                   {"--1", 0},
                   {"1-2", 1}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(str2int64(text), value) << text;
    EXPECT_EQ(str2float("1.5x"), 1.5f);
    EXPECT_EQ(strHex2Uint("0xFF00ff00"), 0xFF00FF00);
    EXPECT_EQ(strHex2Uint("zz"), std::nullopt);
    EXPECT_EQ(str2bool("TRUE"), true);
    EXPECT_EQ(str2bool("1"), std::nullopt);
    EXPECT_EQ(hex2str(0xABC), "0x00000ABC");
    EXPECT_EQ(extractNumberFromString("v1.20-b3"), "1203");
}

TEST(StringUtil, ChangesTheCaseOfAsciiOnly) {
    // The backtick and the brace are the neighbours of a and z in ASCII, as @ and [ are of A and
    // Z, so a range that is one too wide shows here. The bytes of é must pass through unchanged.
    EXPECT_EQ(StringUtil::toupper("az`{é"), "AZ`{é");
    EXPECT_EQ(StringUtil::tolower("AZ@[É"), "az@[É");
}

TEST(StringUtil, FillsAFixedField) {
    std::string field = "xxxxx";
    strNCopy(field.data(), 4, "ab");
    // The rest of the four bytes is filled with nulls, and the fifth byte, outside the field,
    // keeps its x.
    EXPECT_EQ(field, "ab\0\0x"s);
    strNCopy(field.data(), 4, "abcdef");
    // A text that fills the field leaves no room for a terminating null, so whoever reads such a
    // field must go by its size.
    EXPECT_EQ(field, "abcdx");
}

TEST(StringUtil, SplitsJoinsAndReplaces) {
    // Four separators give five pieces: the empty ones at both ends and in the middle are kept.
    EXPECT_THAT(splitString(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(splitString("abc", ""), ElementsAre("abc"));
    EXPECT_EQ(joinString(splitString("a--b--c", "--"), "+", true), "c+b+a");
    EXPECT_EQ(getVersionPart("13.3.2", 1), 3);
    EXPECT_EQ(getVersionPart("13.3.2", 3), 0);

    std::string text = "a.b";
    EXPECT_EQ(replaceString(text, "x", "y"), 0);
    EXPECT_EQ(replaceString(text, ".", ".."), 2);
    // The replacement itself holds the searched dot; what was put in is not searched again, or the
    // text would grow without end.
    EXPECT_EQ(text, "a..b");
}

TEST(StringUtil, TakesPathsApart) {
    EXPECT_EQ(getFileDir("a\\b/c.txt"), "a\\b");
    EXPECT_EQ(getFileDir("file.txt"), "");
    EXPECT_EQ(getFileNameWithExt("a\\b/c.txt"), "b/c.txt");
    // The dot belongs to the folder's name, so the file has no extension to cut off.
    EXPECT_EQ(getFileNameWithoutExt("dir.old/file"), "file");
    EXPECT_EQ(getFileNameWithoutExt("dir/a.tar.gz"), "a.tar");
    EXPECT_EQ(getFileExt("a.tar.gz"), "gz");
    EXPECT_EQ(formatDir("a\\b//"), "a/b");
    EXPECT_EQ(getFileFullPath("/", "f"), "f");
    EXPECT_EQ(getFileFullPath("a", "f"), "a/f");

    // Two dots inside a name, as in a..b, are no step upwards; only a whole part made of them is.
    for (const char* inside : {"f", "a/b.png", "a..b/c", "./a", "a\\b"})
        EXPECT_TRUE(isInsideFolder(inside)) << inside;
    for (const char* outside : {"..", "../f", "a/../../f", "a\\..\\..\\f", "a/..", "/etc/f", "\\etc\\f"})
        EXPECT_FALSE(isInsideFolder(outside)) << outside;
}

TEST(StringUtil, Base64RoundTripsAndStopsAtAStrangeCharacter) {
    // The lengths 1, 2 and 3 cover both paddings and none. The last vector yields + and /, the two
    // signs outside letters and digits, and holds nulls that must not end the text.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64Encode(asBytes(plain)), encoded);
        EXPECT_EQ(asText(base64Decode(encoded)), plain);
    }
    EXPECT_EQ(asText(base64Decode("Zm9v\nYmFy")), "foo");
    // The fifth character carries six bits, too few for a byte, and is dropped.
    EXPECT_EQ(asText(base64Decode("Zm9vY")), "foo");
    // The key repeats over the decoded bytes: f with 0x20 gives F, o with 1 gives n, and o with
    // 0x20 again gives O. The result is encoded once more.
    EXPECT_EQ(xorBase64String("Zm9v", " \1"), base64Encode(asBytes("FnO")));
    EXPECT_EQ(xorBase64String("Zm9v", ""), std::nullopt);
}

TEST(StringUtil, ACompressedBlockIsALengthAndAZlibStream) {
    EXPECT_EQ(toHexString(compressData(asBytes("abc")).value()), "03000000789c4b4c4a0600024d0127");

    const Bytes zeros(4'000'000); // As good a ratio as deflate reaches.
    EXPECT_TRUE(uncompressData(compressData(zeros).value()) == zeros);
}

TEST(StringUtil, ABlockThatStatesMoreThanItsStreamHoldsKeepsItsLengthAndOneThatLiesIsRefused) {
    const Bytes sound = compressData(asBytes("abc")).value();
    // For a stream that holds 3 bytes, 0 and 2 state too little, and the other two far too much.
    for (const uint32_t length : {0u, 2u, 1'000'000u, UINT32_MAX}) {
        Bytes block = sound;
        // Only the four length bytes at the front are overwritten; the stream behind them stays
        // intact.
        std::memcpy(block.data(), &length, sizeof length);
        EXPECT_FALSE(uncompressData(block)) << length;
    }
    Bytes longer = sound;
    const uint32_t statedLength = 5;
    std::memcpy(longer.data(), &statedLength, sizeof statedLength);
    EXPECT_TRUE(uncompressData(longer) == Bytes({'a', 'b', 'c', 0, 0})) << "zeros after what the stream held";
    // Each shorter piece of the block must fail, from one without a full length to one that lacks
    // just the last byte.
    for (size_t size = 0; size < sound.size(); ++size)
        EXPECT_FALSE(uncompressData(ByteView(sound).first(size))) << size;
}

// A block's stated length comes from outside, and is allocated before the stream is inflated: past what its reader
// allows, the block is refused, however well its stream holds that much.
TEST(StringUtil, ABlockLongerThanItsReaderAllowsIsRefused) {
    const Bytes zeros(kMaxUncompressedSize + 1);
    const Bytes block = compressData(zeros).value();
    EXPECT_FALSE(uncompressData(block));
    // The second argument replaces the default limit, and a block of exactly that size still
    // passes.
    EXPECT_TRUE(uncompressData(block, zeros.size()) == zeros);
}

TEST(StringUtil, Utf16ConversionsKeepWhatCameBeforeAFault) {
    EXPECT_EQ(utf8to16("aé😀"), u"aé😀");
    EXPECT_EQ(utf8to16("ab\xE2\x82"), u"ab") << "a character cut off at the end";
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the escapes before them.
    EXPECT_EQ(utf8to16("a\xFF"
                       "b\xC3"
                       "c"),
              u"a")
        << "broken inside";
    EXPECT_EQ(utf8to16("a\xED\xA0\x80"
                       "b"),
              u"a")
        << "half of a surrogate pair";
    EXPECT_EQ(utf8to16("a\0b"s), u"a");
    EXPECT_EQ(utf16to8(u"a\xD83Dz"), "a");
    EXPECT_EQ(utf16to8(u"a\xDE00z"), "a");
    EXPECT_EQ(utf16strlen("a😀"), 3);
    EXPECT_EQ(utf16substr("aé😀z", 1, 3), "é😀");
    // In UTF-16 units é is at 1, the emoji at 2 and 3, and z at 4. Two units from 1 would cut the
    // emoji in half, so it is left out whole.
    EXPECT_EQ(utf16substr("aé😀z", 1, 2), "é");
    EXPECT_EQ(utf16substr("ab", 5), "");
}

TEST(Digest, MatchesThePublishedVectorsInOneCallOrInPieces) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    Digest digest(Digest::Algorithm::Md5);
    EXPECT_EQ(toHexString(digest.update(asBytes("a")).update(asBytes("bc")).final()), md5("abc"));
    // After final the digest starts afresh: the second result no longer depends on the abc fed in
    // before.
    EXPECT_EQ(toHexString(digest.final()), "d41d8cd98f00b204e9800998ecf8427e");
}

} // namespace
} // namespace qf
