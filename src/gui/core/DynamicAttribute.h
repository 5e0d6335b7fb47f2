#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qf {

/// Named, typed values: a window's attributes from its layout, a screen's arguments, an event's payload.
/// A getter answers its default unless the value is of exactly its type. Setters chain.
class DynamicAttribute {
public:
    /// One value.
    struct IVarity {
        enum class TYPE { Unknown, Bool, Int, Uint, Int64, Uint64, Float, String };

        TYPE getType() const { return static_cast<TYPE>(value.index()); }

        std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, float, std::string> value;
    };

    bool getBool(std::string_view key, bool fallback = false) const;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    uint32_t getUint(std::string_view key, uint32_t fallback = 0) const;
    int64_t getInt64(std::string_view key, int64_t fallback = 0) const;
    uint64_t getUint64(std::string_view key, uint64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    DynamicAttribute& setBool(std::string_view key, bool value);
    DynamicAttribute& setInt(std::string_view key, int32_t value);
    DynamicAttribute& setUint(std::string_view key, uint32_t value);
    DynamicAttribute& setInt64(std::string_view key, int64_t value);
    DynamicAttribute& setUint64(std::string_view key, uint64_t value);
    DynamicAttribute& setFloat(std::string_view key, float value);
    DynamicAttribute& setString(std::string_view key, std::string_view value);

    /// Null if absent; valid until the set changes.
    const IVarity* getAttribute(std::string_view key) const;
    /// Refuses a key that is taken.
    bool addAttribute(std::string_view key, const IVarity& value);
    bool removeAttribute(std::string_view key);
    void freeData() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }

    static IVarity::TYPE toTypeEnum(std::string_view name);
    static std::string_view toTypeString(IVarity::TYPE type);

private:
    struct Entry {
        std::string key;
        IVarity value;
    };

    DynamicAttribute& set(std::string_view key, IVarity value);

    std::vector<Entry> m_entries;
};

/// For calls that take attributes when the caller has none.
extern const DynamicAttribute NULL_DYNAMIC_ATTR;

} // namespace qf
