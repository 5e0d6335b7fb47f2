#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qf {

/// The hash by which the entries of an element are told apart before their names are compared.
constexpr uint32_t hashOfLayoutName(std::string_view name) {
    constexpr uint32_t kOffsetBasis = 2166136261u;
    constexpr uint32_t kPrime = 16777619u;
    uint32_t hash = kOffsetBasis;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * kPrime;
    return hash;
}

/// A name to look an entry up by, with its hash. That of a name written in the code is worked out as it compiles:
/// a window's element is asked for some thirty names, mostly absent, and hashing each name anew cost more than the
/// look-ups themselves.
struct LayoutName {
    /// Taken wherever a name is: a literal is hashed as the code compiles, any other text when it is passed.
    template <size_t Size>
    consteval LayoutName(const char (&literal)[Size]) : text(literal, Size - 1), hash(hashOfLayoutName(text)) {}
    constexpr LayoutName(std::string_view name) : text(name), hash(hashOfLayoutName(name)) {}

    std::string_view text;
    uint32_t hash;
};

} // namespace qf
