#pragma once

#include <json/value.h>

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

/// On one line. Strings keep their bytes, whether valid UTF-8 or not.
std::string writeJson(const Json::Value& value);

} // namespace qf
