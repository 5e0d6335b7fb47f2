#include "base/ContentHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace qf {
namespace {

/// Of that length, in letters that do not repeat within a stripe.
std::string sampleText(int length) {
    std::string text;
    for (int at = 0; at < length; ++at)
        text += static_cast<char>('a' + at * 7 % 26);
    return text;
}

TEST(ContentHashTest, TellsApartEveryLengthEveryFlippedBitAndMovedWords) {
    // Long enough for whole stripes and every kind of tail after them.
    constexpr int kLength = 100;
    const std::string text = sampleText(kLength);
    std::set<uint64_t> seen;
    for (size_t length = 0; length <= text.size(); ++length)
        seen.insert(contentHashOf(std::string_view(text).substr(0, length)));
    EXPECT_EQ(seen.size(), text.size() + 1) << "a prefix hashes alike to a longer one";

    // Short, one stripe and a tail, and several stripes, each lane taking a block of each.
    for (const int length : {3, 7, 15, kLength, 300}) {
        const std::string sample = sampleText(length);
        const uint64_t whole = contentHashOf(sample);
        for (size_t byte = 0; byte < sample.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = sample;
                flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
                EXPECT_NE(contentHashOf(flipped), whole) << length << " bytes: byte " << byte << ", bit " << bit;
            }
        }
    }

    // Two words of one block swapped, two lanes' blocks, two whole stripes, and a stripe's lane with the next's.
    const std::string longer = sampleText(300);
    const uint64_t whole = contentHashOf(longer);
    for (const auto& [first, second, size] :
         {std::tuple{0, 8, 8}, std::tuple{0, 16, 16}, std::tuple{0, 64, 64}, std::tuple{16, 80, 16}}) {
        std::string moved = longer;
        std::swap_ranges(moved.begin() + first, moved.begin() + first + size, moved.begin() + second);
        ASSERT_NE(moved, longer);
        EXPECT_NE(contentHashOf(moved), whole) << first << " and " << second;
    }
    EXPECT_EQ(contentHashOf(text), contentHashOf(asBytes(text))) << "the same bytes, given either way";
    EXPECT_NE(contentHashOf(std::string(64, '\0')), contentHashOf(std::string(65, '\0')));
    EXPECT_NE(contentHashOf(std::string(200, '\0')), contentHashOf(std::string(200, '\1')));
}

} // namespace
} // namespace qf
