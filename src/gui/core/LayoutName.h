#pragma once

#include <array>
#include <bit>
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

/// A fixed set of names, each known by its place in the set, for a reader that asks an element for many names: it
/// walks the element's entries once and asks the set about each (see `LayoutDocument::findEach`), where a look-up of
/// every name would walk them once a name. Built as the code compiles; a name written twice does not compile.
template <size_t Count>
class LayoutNameSet {
public:
    consteval LayoutNameSet(const LayoutName (&names)[Count]) {
        static_assert(Count > 0 && Count < kEmpty, "a set holds from one to 254 names");
        m_slots.fill(kEmpty);
        for (size_t place = 0; place < Count; ++place) {
            if (indexOf(names[place].hash, names[place].text) != Count)
                throw "a name stands twice in the set";
            m_texts[place] = names[place].text;
            m_hashes[place] = names[place].hash;
            size_t slot = names[place].hash & kMask;
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) & kMask;
            m_slots[slot] = static_cast<uint8_t>(place);
        }
    }

    static constexpr size_t size() { return Count; }
    /// The place of a name written in the code; one missing from the set does not compile.
    consteval size_t at(std::string_view name) const {
        const size_t place = indexOf(hashOfLayoutName(name), name);
        if (place == Count)
            throw "the name is not in the set";
        return place;
    }
    /// The place of the name with that hash, or `size()` if it is not in the set.
    constexpr size_t indexOf(uint32_t hash, std::string_view name) const {
        for (size_t slot = hash & kMask;; slot = (slot + 1) & kMask) {
            const uint8_t place = m_slots[slot];
            if (place == kEmpty)
                return Count;
            if (m_hashes[place] == hash && m_texts[place] == name)
                return place;
        }
    }

private:
    static constexpr uint8_t kEmpty = UINT8_MAX;
    /// At least twice as many slots as names, so that a name absent from the set is told in a probe or two.
    static constexpr size_t kSlots = std::bit_ceil(2 * Count);
    static constexpr size_t kMask = kSlots - 1;

    std::array<std::string_view, Count> m_texts{};
    std::array<uint32_t, Count> m_hashes{};
    std::array<uint8_t, kSlots> m_slots{};
};

} // namespace qf
