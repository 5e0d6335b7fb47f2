#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace qf {

/// Hashes a `std::string` and a `std::string_view` alike, so that a look-up by a view builds no string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// For what is looked up by name over and over and never walked in the order of the names.
template <class T>
using HashedByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

} // namespace qf
