#pragma once

#include "protocol/codec/Fields.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

/// What Reader and Writer both need to know about the types in a field list.
namespace qf::wire {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T, class Io>
concept Record = requires(T& record, Io& io) { record.fields(io); };

/// A record of a known size. One that the body cuts short keeps the fields it holds whole; writing checks the size.
template <class T>
concept SizedRecord = requires { T::kWireSize; };

/// A sized record that its peers copy as one block of memory: a body that cuts it short leaves all of it unread.
template <class T>
concept WholeBlock = SizedRecord<T> && requires { T::kCopiedWhole; };

template <class T>
concept Keyed = requires { typename T::key_type; };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Collection = Keyed<T> || std::is_same_v<T, std::vector<typename T::value_type>>;

template <class Container>
struct ElementOf {
    using Type = typename Container::value_type;
};

template <Map Container>
struct ElementOf<Container> {
    using Type = std::pair<typename Container::key_type, typename Container::mapped_type>;
};

/// A container's element as a value that can be read into.
template <class Container>
using Element = typename ElementOf<Container>::Type;

template <class Count>
constexpr size_t toSize(Count count) {
    return std::cmp_less(count, 0) ? 0 : static_cast<size_t>(count);
}

/// A cast that is defined for every float, too.
template <class To, class From>
constexpr To convert(From value) {
    if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
        using Limits = std::numeric_limits<To>;
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
        return value >= static_cast<From>(Limits::min()) ? static_cast<To>(value) : Limits::min();
    } else {
        return static_cast<To>(value);
    }
}

} // namespace qf::wire
