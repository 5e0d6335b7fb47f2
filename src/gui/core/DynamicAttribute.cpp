/*
 * Keeps a set of named values, each with its own type, and answers reads by exact type. The typed
 * setters wrap their value and hand it to `set`, which overwrites the entry of that key or appends
 * a new one. The getters look the entry up through `getAttribute` and let `valueOr` choose between
 * it and the fallback. A lookup walks the entries from the front, so its cost grows with their
 * number.
 */
#include "gui/core/DynamicAttribute.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

// A name's place is the number of its TYPE and of the variant's alternative: "float" stands at 6,
// as TYPE::Float does. All three must keep the same order.
constexpr std::array<std::string_view, 8> kTypeNames = {"unknown", "bool",   "int",   "uint",
                                                        "int64",   "uint64", "float", "string"};

// Nothing is converted: after setInt("n", 5), getInt64("n", 9) answers 9. An absent key arrives
// here as null and gives the fallback too.
template <class T>
T valueOr(const DynamicAttribute::IVarity* attribute, T fallback) {
    const T* value = attribute ? std::get_if<T>(&attribute->value) : nullptr;
    return value ? *value : fallback;
}

} // namespace

constinit const DynamicAttribute NULL_DYNAMIC_ATTR;

bool DynamicAttribute::getBool(std::string_view key, bool fallback) const {
    return valueOr(getAttribute(key), fallback);
}

int32_t DynamicAttribute::getInt(std::string_view key, int32_t fallback) const {
    return valueOr(getAttribute(key), fallback);
}

uint32_t DynamicAttribute::getUint(std::string_view key, uint32_t fallback) const {
    return valueOr(getAttribute(key), fallback);
}

int64_t DynamicAttribute::getInt64(std::string_view key, int64_t fallback) const {
    return valueOr(getAttribute(key), fallback);
}

uint64_t DynamicAttribute::getUint64(std::string_view key, uint64_t fallback) const {
    return valueOr(getAttribute(key), fallback);
}

float DynamicAttribute::getFloat(std::string_view key, float fallback) const {
    return valueOr(getAttribute(key), fallback);
}

std::string DynamicAttribute::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(getAttribute(key), std::string(fallback));
}

DynamicAttribute& DynamicAttribute::setBool(std::string_view key, bool value) {
    return set(key, {value});
}

DynamicAttribute& DynamicAttribute::setInt(std::string_view key, int32_t value) {
    return set(key, {value});
}

DynamicAttribute& DynamicAttribute::setUint(std::string_view key, uint32_t value) {
    return set(key, {value});
}

DynamicAttribute& DynamicAttribute::setInt64(std::string_view key, int64_t value) {
    return set(key, {value});
}

DynamicAttribute& DynamicAttribute::setUint64(std::string_view key, uint64_t value) {
    return set(key, {value});
}

DynamicAttribute& DynamicAttribute::setFloat(std::string_view key, float value) {
    return set(key, {value});
}

DynamicAttribute& DynamicAttribute::setString(std::string_view key, std::string_view value) {
    return set(key, {std::string(value)});
}

// The new value brings its type along: setFloat over an int leaves a float, and getInt then
// answers its fallback.
DynamicAttribute& DynamicAttribute::set(std::string_view key, IVarity value) {
    if (const auto entry = std::ranges::find(m_entries, key, &Entry::key); entry != m_entries.end())
        entry->value = std::move(value);
    else
        m_entries.push_back({std::string(key), std::move(value)});
    return *this;
}

const DynamicAttribute::IVarity* DynamicAttribute::getAttribute(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry != m_entries.end() ? &entry->value : nullptr;
}

// `set` takes its value by copy before the vector can grow, so `value` may point into this very
// set.
bool DynamicAttribute::addAttribute(std::string_view key, const IVarity& value) {
    if (getAttribute(key))
        return false;
    set(key, value);
    return true;
}

bool DynamicAttribute::removeAttribute(std::string_view key) {
    return std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; }) > 0;
}

// The match is exact, case included; a name that is not in the table gives Unknown.
DynamicAttribute::IVarity::TYPE DynamicAttribute::toTypeEnum(std::string_view name) {
    const auto found = std::ranges::find(kTypeNames, name);
    return found != kTypeNames.end() ? static_cast<IVarity::TYPE>(found - kTypeNames.begin()) : IVarity::TYPE::Unknown;
}

// A number outside the enum, as a cast may produce, reads as "unknown" instead of running past the
// table.
std::string_view DynamicAttribute::toTypeString(IVarity::TYPE type) {
    const auto index = static_cast<size_t>(type);
    return kTypeNames[index < kTypeNames.size() ? index : 0];
}

} // namespace qf
