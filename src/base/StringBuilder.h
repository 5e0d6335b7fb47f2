#pragma once

#include <concepts>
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

/// formatText("#0 of #1", name, 3). The values are texts, numbers and enumerators.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    StringBuilder builder(pattern);
    (builder.add(values), ...);
    return builder.build();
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
    StringBuilder builder(pattern);
    [[maybe_unused]] const auto add = [&]<class Value>(const Value& value) {
        if constexpr (std::same_as<Value, Markup>)
            builder.add(value.text);
        else if constexpr (std::convertible_to<const Value&, std::string_view>)
            builder.add(escapeMarkup(value));
        else
            builder.add(value);
    };
    (add(values), ...);
    return builder.build();
}

} // namespace qf
