#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qf {

/// Numbers that read as numbers: neither truth values nor characters.
template <class T>
concept PrintableNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// Fills the placeholders "#0" to "#9" of a text with the values added, by number, so that translators may move
/// them. "##" is one "#", and a placeholder without a value disappears. Most callers want formatText, below.
class StringBuilder {
public:
    explicit StringBuilder(std::string_view pattern) : m_pattern(pattern) {}
    static StringBuilder format(std::string_view pattern) { return StringBuilder(pattern); }

    StringBuilder& add(std::string_view text);

    /// Without a printf format, integers are plain decimals and floats have six decimals.
    template <PrintableNumber Number>
    StringBuilder& add(Number value, const char* numberFormat = nullptr) {
        return add(numberFormat ? strformat(numberFormat, value) : std::to_string(value));
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    StringBuilder& add(Enum value) {
        return add(+static_cast<std::underlying_type_t<Enum>>(value));
    }

    std::string build() const;

    /// printf into a string, cut at 10,239 characters.
    [[gnu::format(printf, 1, 2)]] static std::string strformat(const char* format, ...);

private:
    std::string m_pattern;
    std::vector<std::string> m_values;
};

/// The pattern with its placeholders filled, as `StringBuilder::build` fills them.
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string_view> values);

namespace detail {

/// A value of formatText as text: a text as it stands, a number written into `storage`.
inline std::string_view placeholderText(std::string_view text, std::string&) {
    return text;
}

template <PrintableNumber Number>
std::string_view placeholderText(Number value, std::string& storage) {
    storage = std::to_string(value);
    return storage;
}

template <class Enum>
    requires std::is_enum_v<Enum>
std::string_view placeholderText(Enum value, std::string& storage) {
    return placeholderText(+static_cast<std::underlying_type_t<Enum>>(value), storage);
}

} // namespace detail

/// formatText("#0 of #1", name, 3). The values are texts, numbers and enumerators. Only the result is allocated,
/// and a number too long to stay in a string of its own.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    constexpr size_t kCount = sizeof...(Values);
    [[maybe_unused]] std::array<std::string, kCount> numbers;
    [[maybe_unused]] size_t next = 0;
    // A braced list is evaluated in its order, so each value has its own storage.
    const std::array<std::string_view, kCount> texts{detail::placeholderText(values, numbers[next++])...};
    return fillPlaceholders(pattern, texts);
}

/// Marks a value of formatMarkup as rich text of our own, to be inserted as it stands.
struct Markup {
    std::string_view text;
};

/// Makes a text safe to stand inside rich text.
std::string escapeMarkup(std::string_view text);

/// formatText for rich text: the pattern may hold tags, but a value, such as a player's name, cannot add any.
template <class... Values>
std::string formatMarkup(std::string_view pattern, const Values&... values) {
    constexpr size_t kCount = sizeof...(Values);
    [[maybe_unused]] std::array<std::string, kCount> storage;
    [[maybe_unused]] size_t next = 0;
    [[maybe_unused]] const auto textOf = [&]<class Value>(const Value& value) -> std::string_view {
        std::string& kept = storage[next++];
        if constexpr (std::same_as<Value, Markup>)
            return value.text;
        else if constexpr (std::convertible_to<const Value&, std::string_view>)
            return kept = escapeMarkup(value);
        else
            return detail::placeholderText(value, kept);
    };
    const std::array<std::string_view, kCount> texts{textOf(values)...};
    return fillPlaceholders(pattern, texts);
}

} // namespace qf
