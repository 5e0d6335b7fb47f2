/*
 * Turns values of many types into text through compile-time branches, so that states can be
 * compared as strings. The one-argument `describe` starts an empty string and passes it to the
 * appending overload, which calls itself for whatever an optional, pointer, range or tuple holds.
 * The order of the branches matters, because one type can satisfy several of them.
 */
#pragma once

#include "protocol/codec/Writer.h"

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace qf {

/// One of a handler's answers, as text: two calls that give the same text saw the same state.
struct HandlerQuery {
    std::string name;
    std::function<std::string()> ask;
};

/// What every handler of the game tells of its player, query by query.
std::vector<HandlerQuery> listHandlerQueries();

/// The texts of all queries, in the order of `listHandlerQueries`.
std::vector<std::string> askAll(const std::vector<HandlerQuery>& queries);

namespace describing {

template <class T>
void describe(std::string& out, const T& value);

// `fields` is asked of a non-const record, which is why the branch for such records works on a
// copy.
template <class T>
concept Wired = requires(T& record, wire::Writer& writer) { record.fields(writer); };

template <class T>
concept Optional = requires(const T& value) {
    value.has_value();
    *value;
};

template <class T>
concept Pointing = requires(const T& value) {
    *value;
    value == nullptr;
};

template <class T>
concept TupleLike = requires { std::tuple_size<T>::value; };

template <class T>
void describe(std::string& out, const T& value) {
    using U = std::remove_cvref_t<T>;
    // Tested before the arithmetic branch, which would also accept a bool and print 1 or 0.
    if constexpr (std::is_same_v<U, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<U>) {
        out += std::to_string(value);
    } else if constexpr (std::is_enum_v<U>) {
        out += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        out += '"';
        out += std::string_view(value);
        out += '"';
    } else if constexpr (Wired<U> && std::is_copy_constructible_v<U>) {
        // A record reads as the bytes that it would travel as.
        U copy = value;
        StreamWriter stream;
        wire::Writer writer(stream);
        copy.fields(writer);
        out += '<';
        static constexpr char kDigits[] = "0123456789abcdef";
        for (const uint8_t byte : stream.getBytes()) {
            // High half first: the byte 0x3a gives "3a".
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xf];
        }
        out += '>';
    } else if constexpr (Optional<U>) {
        if (value.has_value())
            describe(out, *value);
        else
            out += "none";
    } else if constexpr (Pointing<U> && !std::is_function_v<std::remove_pointer_t<U>>) {
        if (value == nullptr)
            out += "null";
        else
            describe(out, *value);
    } else if constexpr (std::ranges::input_range<const U>) {
        // Strings, also ranges, were taken earlier as quoted text. Each element is followed by a
        // comma, the last too: {1, 2} gives "[1,2,]".
        out += '[';
        for (const auto& element : value) {
            describe(out, element);
            out += ',';
        }
        out += ']';
    } else if constexpr (TupleLike<U>) {
        out += '(';
        std::apply([&out](const auto&... parts) { ((describe(out, parts), out += ','), ...); }, value);
        out += ')';
    } else {
        // The condition depends on U, so it fails only when an unsupported type reaches this
        // branch.
        static_assert(sizeof(U) == 0, "a query whose answer cannot be told");
    }
}

} // namespace describing

template <class T>
std::string describe(const T& value) {
    std::string out;
    describing::describe(out, value);
    return out;
}

} // namespace qf
