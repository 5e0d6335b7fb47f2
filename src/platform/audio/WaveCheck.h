#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qf {

/// What a plain wave's header must say before SDL reads it. SDL sizes its buffers from the header alone: a rate
/// far from any device's had it ask for a negative count of samples, from a file of under two kilobytes.
namespace WaveCheck {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kMostChannels = 2;
/// From a telephone's rate to a studio's.
constexpr uint32_t kLowestRate = 8'000;
constexpr uint32_t kHighestRate = 192'000;

/// Why the RIFF wave in `bytes` is not one that the game plays, in words for the log; empty if it is. It must be PCM of
/// 8, 16, 24 or 32 bits or floating point of 32, mono or stereo, at a rate between the two above, with one format
/// chunk, before data chunks that the file holds whole.
std::string faultOf(std::string_view bytes);

} // namespace WaveCheck
} // namespace qf
