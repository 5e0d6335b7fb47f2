#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qf {

class IShader;

/// The uniforms that a batched draw needs beyond those that the vertex cache sets itself. Geometry drawn with
/// different values never shares a draw call. Names are the shaders' constants, which outlive every batch.
class ShaderUniforms {
public:
    static constexpr size_t kCapacity = 6;

    void set(std::string_view name, float value) { add(name, {value, 0, 0, 0}, 1); }
    void set(std::string_view name, const Vector2& value) { add(name, {value.x, value.y, 0, 0}, 2); }
    void set(std::string_view name, const Vector3& value) { add(name, {value.x, value.y, value.z, 0}, 3); }
    void set(std::string_view name, const Vector4& value) { add(name, value, 4); }

    bool empty() const { return m_count == 0; }
    /// Sends them to the shader, which is current.
    void apply(IShader& shader) const;

    [[gnu::always_inline]] bool operator==(const ShaderUniforms& other) const {
        if (m_count != other.m_count)
            return false;
        // Batching asks this for nearly every run and glyph, mostly of equal sets: equal bytes settle it, compared a
        // word at a time inline, where a call to the library's comparison would cost more than the comparing.
        for (size_t index = 0; index < m_count; ++index) {
            const Value& mine = m_values[index];
            const Value& theirs = other.m_values[index];
            if (!mine.hasBytesOf(theirs) && !(mine == theirs))
                return false;
        }
        return true;
    }

private:
    struct Value {
        std::string_view name;
        Vector4 value;
        uint32_t components = 0;
        /// Leaves the record no padding, so that two made alike have the same bytes.
        uint32_t unused = 0;

        [[gnu::always_inline]] bool hasBytesOf(const Value& other) const {
            constexpr size_t kWords = sizeof(Value) / sizeof(uint64_t);
            uint64_t mine[kWords];
            uint64_t theirs[kWords];
            std::memcpy(mine, this, sizeof(Value));
            std::memcpy(theirs, &other, sizeof(Value));
            uint64_t differences = 0;
            for (size_t word = 0; word < kWords; ++word)
                differences |= mine[word] ^ theirs[word];
            return differences == 0;
        }
        bool operator==(const Value& other) const {
            // The names are mostly the same constants.
            return components == other.components && value == other.value &&
                   (name.data() == other.name.data() || name == other.name);
        }
    };
    static_assert(sizeof(Value) == sizeof(std::string_view) + sizeof(Vector4) + 2 * sizeof(uint32_t));
    static_assert(sizeof(Value) % sizeof(uint64_t) == 0);
    void add(std::string_view name, const Vector4& value, uint32_t components);

    std::array<Value, kCapacity> m_values{};
    uint32_t m_count = 0;
};

} // namespace qf
