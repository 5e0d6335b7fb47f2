/*
 * Checks how JsonFields reads one member at a time from a parsed object, and how parseJsonInts
 * reads an array of whole numbers. The first test runs a table of members through decimal or
 * number with a fallback of -1 and compares both the value and the fault left behind. It then uses
 * one JsonFields for several reads to show how faults add up. The second test takes jsoncpp's own
 * answer as the measure for parseJsonInts.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(JsonFields, ANumberMustBeWholeAndFitItsType) {
    const Json::Value answer = parseJsonObject(R"({"small": 7, "negative": -3, "big": 3000000000, "huge": 1e30,
        "half": 2.5, "whole": 4.0, "text": "12", "bad": "12a", "empty": "", "long": "99999999999999999999",
        "flag": true, "list": [1], "none": null})")
                                   .value();
    // The fallback alone does not tell of a fault: a null member, an absent one and an empty text
    // read as a decimal give -1 with no fault.
    const struct {
        const char* name;
        bool isDecimal;
        int32_t value;     ///< Read with the fallback -1.
        const char* fault; ///< Empty for none.
    } cases[] = {
        {"small", false, 7, ""},
        {"negative", false, -3, ""},
        {"whole", false, 4, ""},
        {"none", false, -1, ""},
        {"absent", false, -1, ""},
        {"big", false, -1, "big: 3000000000 is out of range"},
        {"huge", false, -1, "huge: 1e+30 is out of range"},
        {"half", false, -1, "half: is not a whole number"},
        {"text", false, -1, "text: is not a number"},
        {"flag", false, -1, "flag: is not a number"},
        {"list", false, -1, "list: is not a number"},
        {"text", true, 12, ""},
        {"small", true, 7, ""},
        {"empty", true, -1, ""},
        {"bad", true, -1, "bad: is not a decimal number"},
        {"long", true, -1, R"(long: "99999999999999999999" is out of range)"},
        {"big", true, -1, "big: 3000000000 is out of range"},
    };
    for (const auto& [name, isDecimal, value, fault] : cases) {
        SCOPED_TRACE(name);
        // A new object for each case, since a fault kept from an earlier one would hide the next.
        JsonFields fields;
        EXPECT_EQ(isDecimal ? fields.decimal<int32_t>(answer, name, -1) : fields.number<int32_t>(answer, name, -1),
                  value);
        EXPECT_EQ(fields.fault(), fault);
    }

    JsonFields fields;
    // 3000000000 is above 2147483647 but fits 64 bits, so this read leaves no fault and the one
    // from "list" comes first.
    EXPECT_EQ(fields.decimal<int64_t>(answer, "big"), 3'000'000'000);
    EXPECT_EQ(fields.text(answer, "list"), "");
    // Out of range and with no fallback given, so the answer is 0.
    EXPECT_EQ(fields.number<int32_t>(answer, "big"), 0);
    EXPECT_EQ(fields.fault(), "list: is not a text") << "The first fault is the one kept";
    EXPECT_EQ(fields.number<int32_t>(parseJson("[3]").value(), "small", 5), 5)
        << "No member in a value that is no object";
}

} // namespace
/// Whole numbers of an array, read quickly where the text is plain, answer as jsoncpp's values do for any text.
TEST(JsonFields, TheWholeNumbersOfAnArrayAreThoseThatJsonReads) {
    // A text that does not parse becomes a null value, which has no members to loop over, so the
    // expected answer is an empty list.
    const auto byJson = [](std::string_view text) {
        std::vector<int> numbers;
        for (const Json::Value& member : parseJsonArray(text).value_or(Json::Value())) {
            // Members that are no int are passed over and the rest kept: "[1.5, 2]" gives 2, and
            // 2147483648 is dropped while -2147483648 stays.
            if (member.isInt())
                numbers.push_back(member.asInt());
        }
        return numbers;
    };
    for (const char* text : {"[3,5,8]",
                             " [ 3 , -5 ,8 ] ",
                             "[]",
                             "[ ]",
                             "[0]",
                             "[-0]",
                             "[007]",
                             "[1.5, 2]",
                             "[1e3]",
                             "[2147483647, 2147483648, -2147483648, -2147483649]",
                             "[99999999999999999999999]",
                             "[1,]",
                             "[,1]",
                             "[1 2]",
                             "[1",
                             "1",
                             "",
                             "[-]",
                             "[+1]",
                             "[1]x",
                             "[\"7\", 7]",
                             "[[1], 2]",
                             "[1] // note",
                             "\t[\n1\r]\n",
                             "{\"a\": 1}"}) {
        EXPECT_EQ(parseJsonInts(text), byJson(text)) << text;
    }
}

} // namespace qf
