#pragma once

#include <json/value.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// Parses a text that must be one JSON object. Otherwise `error`, if given, says in one line what is wrong and where.
/// Test a member's type before converting it: jsoncpp throws on a wrong one.
std::optional<Json::Value> parseJsonObject(std::string_view text, std::string* error = nullptr);
std::optional<Json::Value> parseJsonArray(std::string_view text);
/// Any one JSON value, null included.
std::optional<Json::Value> parseJson(std::string_view text);
/// The integers among an array's members; none for any other text.
std::vector<int> parseJsonInts(std::string_view text);

// These take a value of any type, and find no member in one that is no object.
/// Null if there is none.
const Json::Value& jsonMember(const Json::Value& object, std::string_view name);
/// Nothing unless the member is a string.
std::optional<std::string> jsonString(const Json::Value& object, std::string_view name);
/// A string as it is, and a number in decimal. Anything else is empty.
std::string jsonText(const Json::Value& object, std::string_view name);

/// Reads the members of one answer and keeps the first that is not what the reader expects, so that the reader
/// reports it as that answer's error once it has read them all. A member that is absent or null reads as the fallback
/// and is no fault; so does an empty text where a decimal text is read. Nothing here throws.
class JsonFields {
public:
    /// A JSON number that is a whole one within T's range.
    template <std::integral T>
    T number(const Json::Value& object, std::string_view name, T fallback = 0) {
        return narrow(integer(jsonMember(object, name), name, kMinOf<T>, kMaxOf<T>, Form::Number), fallback);
    }

    /// A decimal text such as "120" within T's range; a JSON number is taken as well.
    template <std::integral T>
    T decimal(const Json::Value& object, std::string_view name, T fallback = 0) {
        return narrow(integer(jsonMember(object, name), name, kMinOf<T>, kMaxOf<T>, Form::Decimal), fallback);
    }

    /// A value itself, which `what` names, as a JSON number within [min, max].
    int64_t within(const Json::Value& value, std::string_view what, int64_t min, int64_t max, int64_t fallback);

    /// A string, or a number in decimal.
    std::string text(const Json::Value& object, std::string_view name);

    /// Records a fault that the reader finds itself, unless an earlier one stands.
    void fail(std::string fault);

    bool isSound() const { return m_fault.empty(); }
    /// Which member, and what is wrong with it: "pc_free_point: 3000000000 is out of range".
    const std::string& fault() const { return m_fault; }

private:
    enum class Form { Number, Decimal };

    template <class T>
    static constexpr int64_t kMinOf = static_cast<int64_t>(std::numeric_limits<T>::min());
    template <class T>
    static constexpr int64_t kMaxOf = std::numeric_limits<T>::max() > std::numeric_limits<int64_t>::max()
                                          ? std::numeric_limits<int64_t>::max()
                                          : static_cast<int64_t>(std::numeric_limits<T>::max());

    template <class T>
    static T narrow(std::optional<int64_t> value, T fallback) {
        return value ? static_cast<T>(*value) : fallback;
    }

    std::optional<int64_t> integer(const Json::Value& member, std::string_view name, int64_t min, int64_t max,
                                   Form form);

    std::string m_fault;
};

/// On one line. Strings keep their bytes, whether valid UTF-8 or not.
std::string writeJson(const Json::Value& value);

} // namespace qf
