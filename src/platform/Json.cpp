/*
 * Wraps jsoncpp so that bad text comes back as an empty optional and a member of the wrong type as
 * a fallback, not as an exception. The public parsers share one strict helper and differ in the
 * type they demand. Lookups by name build on jsonMember, and JsonFields adds range checks and
 * keeps the first fault for its caller. Lists of integers try a hand-written scanner first and
 * fall back on jsoncpp.
 */
#include "platform/Json.h"

#include "base/StringUtil.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qf {
namespace {

/// jsoncpp reports each error as "* Line 1, Column 2\n  Syntax error...\n".
std::string firstErrorOf(std::string_view report) {
    std::string error(report.substr(0, report.find("\n*")));
    StringUtil::replaceString(error, "* ", "");
    StringUtil::replaceString(error, "\n  ", ": ");
    return error.substr(0, error.find('\n'));
}

/// Of that type, or of any without one.
std::optional<Json::Value> parse(std::string_view text, std::optional<Json::ValueType> type, std::string* error) {
    constexpr int kMaxDepth = 100;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without this, jsoncpp would accept {} followed by stray text and ignore the rest.
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value root;
    std::string report;
    try {
        // A text may parse well and still have the wrong type, as [1] does for parseJsonObject.
        // The report is then empty, which selects the fixed message below.
        if (reader->parse(text.data(), text.data() + text.size(), &root, &report) && (!type || root.type() == *type))
            return root;
    } catch (const Json::Exception& exception) { // Its only way of saying that the nesting is too deep.
        report = exception.what();
    }
    if (error)
        *error = report.empty() ? "not a JSON object" : firstErrorOf(report);
    return std::nullopt;
}

std::string formatFault(std::string_view name, std::string_view complaint) {
    return std::string(name) + ": " + std::string(complaint);
}

} // namespace

std::optional<Json::Value> parseJsonObject(std::string_view text, std::string* error) {
    return parse(text, Json::objectValue, error);
}

std::optional<Json::Value> parseJson(std::string_view text) {
    return parse(text, std::nullopt, nullptr);
}

std::optional<Json::Value> parseJsonArray(std::string_view text) {
    return parse(text, Json::arrayValue, nullptr);
}

const Json::Value& jsonMember(const Json::Value& object, std::string_view name) {
    // find throws on a value that is neither an object nor null, hence the test. A found member is
    // a reference into the object, so it must not outlive it.
    const Json::Value* member = object.isObject() ? object.find(name.data(), name.data() + name.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

std::optional<std::string> jsonString(const Json::Value& object, std::string_view name) {
    const Json::Value& member = jsonMember(object, name);
    return member.isString() ? std::optional(member.asString()) : std::nullopt;
}

std::string jsonText(const Json::Value& object, std::string_view name) {
    const Json::Value& member = jsonMember(object, name);
    return member.isString() || member.isNumeric() ? member.asString() : "";
}

std::optional<int64_t> JsonFields::integer(const Json::Value& member, std::string_view name, int64_t min, int64_t max,
                                           Form form) {
    if (member.isNull())
        return std::nullopt;
    std::optional<int64_t> value;
    if (member.isNumeric()) {
        // 2.5 has a fraction and fails here. 3.0 is read as 3, while 1e30 is whole but fits no
        // int64_t, so it leaves the value empty and fails as out of range further down.
        if (!member.isIntegral() && std::trunc(member.asDouble()) != member.asDouble()) {
            fail(formatFault(name, "is not a whole number"));
            return std::nullopt;
        }
        if (member.isInt64())
            value = member.asInt64();
    } else if (form == Form::Decimal && member.isString()) {
        const std::string text = member.asString();
        if (text.empty())
            return std::nullopt;
        int64_t parsed = 0;
        // On overflow from_chars still consumes the digits, so "99999999999999999999" passes the
        // next test without a value and gets the range fault, while "12x" stops early and is
        // called no decimal number.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (end != text.data() + text.size() || error == std::errc::invalid_argument) {
            fail(formatFault(name, "is not a decimal number"));
            return std::nullopt;
        }
        if (error == std::errc{})
            value = parsed;
    } else {
        fail(formatFault(name, "is not a number"));
        return std::nullopt;
    }
    // No value here means that the number did not fit an int64_t. Only numbers and strings get
    // this far, so asString cannot throw below.
    if (!value || *value < min || *value > max) {
        // Written out for the fault alone: most members are read in range, and writing one costs more than reading it.
        const std::string shown = member.isNumeric() ? writeJson(member) : '"' + member.asString() + '"';
        fail(formatFault(name, shown + " is out of range"));
        return std::nullopt;
    }
    return value;
}

int64_t JsonFields::within(const Json::Value& value, std::string_view what, int64_t min, int64_t max,
                           int64_t fallback) {
    return integer(value, what, min, max, Form::Number).value_or(fallback);
}

std::string JsonFields::text(const Json::Value& object, std::string_view name) {
    const Json::Value& member = jsonMember(object, name);
    if (!member.isNull() && !member.isString() && !member.isNumeric())
        fail(formatFault(name, "is not a text"));
    return jsonText(object, name);
}

void JsonFields::fail(std::string fault) {
    if (m_fault.empty())
        m_fault = std::move(fault);
}

namespace {

bool isJsonSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

/// An array of plain whole numbers, such as "[3, -5, 8]", as jsoncpp reads it, without building its values: tables
/// hold thousands of these. Null for any other text, which jsoncpp reads.
std::optional<std::vector<int>> readPlainInts(std::string_view text) {
    size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && isJsonSpace(text[at]))
            ++at;
    };
    skipSpaces();
    if (at == text.size() || text[at++] != '[')
        return std::nullopt;
    std::vector<int> numbers;
    skipSpaces();
    if (at < text.size() && text[at] == ']') {
        ++at;
    } else {
        for (;;) {
            // JSON's own form: an optional minus, then 0 or digits that do not begin with 0.
            const size_t begin = at;
            if (at < text.size() && text[at] == '-')
                ++at;
            const size_t digits = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9')
                ++at;
            // Turns away a lone minus, which has no digits, and "01", whose two digits begin with
            // 0; "0" and "-0" pass.
            if (at == digits || (text[digits] == '0' && at - digits > 1))
                return std::nullopt;
            int64_t number = 0;
            if (std::from_chars(text.data() + begin, text.data() + at, number).ec != std::errc())
                return std::nullopt;
            // What does not fit an int is left out, as it is of jsoncpp's values.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                numbers.push_back(static_cast<int>(number));
            skipSpaces();
            if (at == text.size())
                return std::nullopt;
            if (const char next = text[at++]; next == ']')
                break;
            else if (next != ',')
                return std::nullopt;
            // A number must follow the comma, so "[1,]" fails on the next round and is left to
            // jsoncpp.
            skipSpaces();
        }
    }
    skipSpaces();
    return at == text.size() ? std::optional(std::move(numbers)) : std::nullopt;
}

} // namespace

std::vector<int> parseJsonInts(std::string_view text) {
    if (std::optional<std::vector<int>> plain = readPlainInts(text))
        return std::move(*plain);
    std::vector<int> numbers;
    // A text that is no array becomes a null value, which has no members to loop over. Members of
    // other kinds are skipped: [1, 2.0, "x", 3000000000] gives 1 and 2, as jsoncpp counts 2.0 as
    // an int.
    const Json::Value array = parseJsonArray(text).value_or(Json::Value());
    for (const Json::Value& member : array) {
        if (member.isInt())
            numbers.push_back(member.asInt());
    }
    return numbers;
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

} // namespace qf
