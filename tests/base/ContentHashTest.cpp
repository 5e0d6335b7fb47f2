#include "base/ContentHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qf {
namespace {

/// Long enough for whole stripes and every kind of tail after them.
std::string sampleText() {
    std::string text;
    constexpr int kLength = 100;
    for (int at = 0; at < kLength; ++at)
        text += static_cast<char>('a' + at * 7 % 26);
    return text;
}

TEST(ContentHashTest, TellsApartEveryLengthEveryFlippedBitAndMovedWords) {
    const std::string text = sampleText();
    std::set<uint64_t> seen;
    for (size_t length = 0; length <= text.size(); ++length)
        seen.insert(contentHashOf(std::string_view(text).substr(0, length)));
    EXPECT_EQ(seen.size(), text.size() + 1) << "a prefix hashes alike to a longer one";

    const uint64_t whole = contentHashOf(text);
    for (size_t byte = 0; byte < text.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = text;
            flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
            EXPECT_NE(contentHashOf(flipped), whole) << "byte " << byte << ", bit " << bit;
        }
    }

    // Two words of one stripe swapped, and two whole stripes swapped.
    for (const auto& [first, second, size] : {std::tuple{0, 8, 8}, std::tuple{0, 32, 32}}) {
        std::string moved = text;
        std::swap_ranges(moved.begin() + first, moved.begin() + first + size, moved.begin() + second);
        EXPECT_NE(contentHashOf(moved), whole) << first << " and " << second;
    }
    EXPECT_EQ(contentHashOf(text), contentHashOf(asBytes(text))) << "the same bytes, given either way";
    EXPECT_NE(contentHashOf(std::string(64, '\0')), contentHashOf(std::string(65, '\0')));
}

} // namespace
} // namespace qf
