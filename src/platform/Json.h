#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// Parses a text that must be one JSON object. Otherwise `error`, if given, says in one line what is wrong and where.
/// Test a member's type before converting it: jsoncpp throws on a wrong one.
std::optional<Json::Value> parseJsonObject(std::string_view text, std::string* error = nullptr);
std::optional<Json::Value> parseJsonArray(std::string_view text);

/// On one line. Strings keep their bytes, whether valid UTF-8 or not.
std::string writeJson(const Json::Value& value);

} // namespace qf
