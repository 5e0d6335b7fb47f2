#include "base/ContentHash.h"

#include <bit>
#include <cstring>

namespace qf {
namespace {

// Odd 64-bit constants of well-spread bits: each multiplication carries every input bit into the high half.
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;

constexpr int kLaneRotation = 31;
constexpr int kWordRotation = 27;
constexpr int kHalfWordRotation = 23;
constexpr int kByteRotation = 11;
constexpr int kLanes = 4;
constexpr size_t kWord = sizeof(uint64_t);
constexpr size_t kHalfWord = sizeof(uint32_t);
constexpr size_t kStripe = kLanes * kWord;
/// Rotations that merge the four lanes, so that swapping two stripes' words changes the result.
constexpr int kMergeRotations[kLanes] = {1, 7, 12, 18};
/// The final mixing: every bit of the state reaches every bit of the result.
constexpr int kAvalanche[] = {33, 29, 32};

uint64_t wordAt(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

uint32_t halfWordAt(const uint8_t* bytes) {
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap32(word);
    return word;
}

uint64_t mixLane(uint64_t lane, uint64_t word) {
    lane += word * kPrime2;
    return std::rotl(lane, kLaneRotation) * kPrime1;
}

uint64_t mergeLane(uint64_t hash, uint64_t lane) {
    hash ^= mixLane(0, lane);
    return hash * kPrime1 + kPrime4;
}

} // namespace

uint64_t contentHashOf(ByteView bytes) {
    const uint8_t* at = bytes.data();
    const uint8_t* const end = at + bytes.size();
    uint64_t hash = 0;
    if (bytes.size() >= kStripe) {
        uint64_t lanes[kLanes] = {kPrime1 + kPrime2, kPrime2, 0, -kPrime1};
        for (; end - at >= static_cast<ptrdiff_t>(kStripe); at += kStripe) {
            for (int lane = 0; lane < kLanes; ++lane)
                lanes[lane] = mixLane(lanes[lane], wordAt(at + lane * kWord));
        }
        for (int lane = 0; lane < kLanes; ++lane)
            hash += std::rotl(lanes[lane], kMergeRotations[lane]);
        for (const uint64_t lane : lanes)
            hash = mergeLane(hash, lane);
    } else {
        hash = kPrime5;
    }
    hash += bytes.size();
    for (; end - at >= static_cast<ptrdiff_t>(kWord); at += kWord)
        hash = std::rotl(hash ^ mixLane(0, wordAt(at)), kWordRotation) * kPrime1 + kPrime4;
    if (end - at >= static_cast<ptrdiff_t>(kHalfWord)) {
        hash = std::rotl(hash ^ (uint64_t{halfWordAt(at)} * kPrime1), kHalfWordRotation) * kPrime2 + kPrime3;
        at += kHalfWord;
    }
    for (; at < end; ++at)
        hash = std::rotl(hash ^ (*at * kPrime5), kByteRotation) * kPrime1;
    hash ^= hash >> kAvalanche[0];
    hash *= kPrime2;
    hash ^= hash >> kAvalanche[1];
    hash *= kPrime3;
    return hash ^ (hash >> kAvalanche[2]);
}

uint64_t contentHashOf(std::string_view bytes) {
    return contentHashOf(asBytes(bytes));
}

} // namespace qf
