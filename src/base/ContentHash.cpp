#include "base/ContentHash.h"

#include <bit>
#include <cstring>

namespace qf {
namespace {

// Odd 64-bit constants of well-spread bits, none of whose bytes is zero or a letter: a word of a file equals one of
// them only by a chance of one in 2^64.
constexpr uint64_t kSeed = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kLengthKey = 0xC2B2AE3D27D4EB4FULL;
constexpr int kLanes = 4;
constexpr uint64_t kLaneKeys[kLanes] = {0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL, 0x8EBC6AF09C88C6E3ULL,
                                        0x589965CC75374CC3ULL};
constexpr uint64_t kTailKeys[2] = {0xD6E8FEB86659FD93ULL, 0xF1357AEA2E62A9C5ULL};
constexpr uint64_t kAvalancheKeys[2] = {0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL};
constexpr int kAvalanche[] = {33, 29, 32};

constexpr size_t kWord = sizeof(uint64_t);
constexpr size_t kHalfWord = sizeof(uint32_t);
/// Each lane takes two words at a time; the lanes have no bearing on one another until the end, so that the
/// processor works on all four at once.
constexpr size_t kBlock = 2 * kWord;
constexpr size_t kStripe = kLanes * kBlock;
constexpr int kHalfWordBits = 32;
/// How far apart the lanes are turned before they are merged, so that swapping two lanes' blocks changes the result.
constexpr int kMergeRotations[kLanes] = {0, 17, 31, 47};
/// Where the bytes of a short tail go in a word.
constexpr int kSecondByteShift = 16;
constexpr int kThirdByteShift = 8;

uint64_t wordAt(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

uint64_t halfWordAt(const uint8_t* bytes) {
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap32(word);
    return word;
}

/// The 128-bit product of the two, its halves folded together: every bit of either factor reaches the result.
uint64_t foldedProduct(uint64_t first, uint64_t second) {
#ifdef __SIZEOF_INT128__
    const unsigned __int128 product = static_cast<unsigned __int128>(first) * second;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> (2 * kHalfWordBits));
#else
    constexpr uint64_t kLow = UINT32_MAX;
    const uint64_t firstLow = first & kLow;
    const uint64_t firstHigh = first >> kHalfWordBits;
    const uint64_t secondLow = second & kLow;
    const uint64_t secondHigh = second >> kHalfWordBits;
    const uint64_t lowLow = firstLow * secondLow;
    const uint64_t lowHigh = firstLow * secondHigh;
    const uint64_t highLow = firstHigh * secondLow;
    const uint64_t highHigh = firstHigh * secondHigh;
    const uint64_t middle = (lowLow >> kHalfWordBits) + (lowHigh & kLow) + (highLow & kLow);
    const uint64_t low = (lowLow & kLow) | (middle << kHalfWordBits);
    const uint64_t high =
        highHigh + (lowHigh >> kHalfWordBits) + (highLow >> kHalfWordBits) + (middle >> kHalfWordBits);
    return low ^ high;
#endif
}

/// One block into a lane. The lane goes into the product, so that the order of the blocks counts, and is added
/// again after it, so that the lane keeps what it held even in the one case in 2^64 where the product is zero.
uint64_t mixBlock(uint64_t lane, const uint8_t* block, uint64_t key) {
    return foldedProduct(wordAt(block) ^ key, wordAt(block + kWord) ^ lane) + lane;
}

} // namespace

uint64_t contentHashOf(ByteView bytes) {
    const uint8_t* at = bytes.data();
    const size_t size = bytes.size();
    const uint8_t* const end = at + size;
    uint64_t hash = foldedProduct(kSeed ^ size, kLengthKey);
    // The last bytes, up to a stripe, are left to the tail below, so that the stripes read none past the end.
    if (size > kStripe) {
        uint64_t lanes[kLanes];
        for (int lane = 0; lane < kLanes; ++lane)
            lanes[lane] = hash ^ kLaneKeys[lane];
        for (; end - at > static_cast<ptrdiff_t>(kStripe); at += kStripe) {
            for (int lane = 0; lane < kLanes; ++lane)
                lanes[lane] = mixBlock(lanes[lane], at + lane * kBlock, kLaneKeys[lane]);
        }
        for (int lane = 0; lane < kLanes; ++lane)
            hash = foldedProduct(hash ^ std::rotl(lanes[lane], kMergeRotations[lane]), kLaneKeys[lane]) + hash;
    }
    for (; end - at > static_cast<ptrdiff_t>(kBlock); at += kBlock)
        hash = mixBlock(hash, at, kTailKeys[0]);
    // From one to sixteen bytes left, read as two words that may overlap: the length, mixed in above, tells them apart.
    uint64_t first = 0;
    uint64_t second = 0;
    const size_t left = static_cast<size_t>(end - at);
    if (left >= kWord) {
        first = wordAt(at);
        second = wordAt(end - kWord);
    } else if (left >= kHalfWord) {
        first = halfWordAt(at);
        second = halfWordAt(end - kHalfWord);
    } else if (left > 0) {
        first = (uint64_t{at[0]} << kSecondByteShift) | (uint64_t{at[left / 2]} << kThirdByteShift) | at[left - 1];
    }
    hash = foldedProduct(first ^ kTailKeys[0], second ^ kTailKeys[1] ^ hash) + hash;
    // The final mixing, which loses nothing: every bit of the state reaches every bit of the result.
    hash ^= hash >> kAvalanche[0];
    hash *= kAvalancheKeys[0];
    hash ^= hash >> kAvalanche[1];
    hash *= kAvalancheKeys[1];
    return hash ^ (hash >> kAvalanche[2]);
}

uint64_t contentHashOf(std::string_view bytes) {
    return contentHashOf(asBytes(bytes));
}

} // namespace qf
