/*
 * Checks text built from numbered placeholders and the escaping that values get when the result is
 * plain text, markup or an address.
 */
#include "base/StringBuilder.h"

#include "base/UrlBuilder.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(StringBuilder, FillsPlaceholdersByNumber) {
    // A placeholder is one digit, so "#12" is value 1 followed by a 2. A doubled # gives a single
    // one, a number without a value gives nothing, and any other # stays.
    const std::pair<const char*, const char*> cases[] = {
        {"#1 and #0", "b and a"}, {"#0#0", "aa"}, {"#2", ""},     {"100##", "100#"}, {"##0", "#0"},
        {"###0", "#a"},           {"#x", "#x"},   {"50#", "50#"}, {"#12", "b2"},     {"", ""}};
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(formatText(pattern, "a", "b"), expected) << pattern;
    EXPECT_EQ(formatText("#0 #1", "#1", "b"), "#1 b") << "A value is never read as a pattern";
}

TEST(StringBuilder, PrintsNumbers) {
    enum class Rank : uint8_t { Gold = 65 };
    // Small integers and enums print as numbers; 65 must not come out as a letter.
    EXPECT_EQ(formatText("#0 #1 #2 #3 #4 #5", -5, UINT32_MAX, INT64_MIN, 0.25f, uint8_t{65}, Rank::Gold),
              "-5 4294967295 -9223372036854775808 0.250000 65 65");
    // 0.25 lies exactly between two results and rounds to the even digit, 0.2.
    EXPECT_EQ(StringBuilder("#0 #1").add(-5, "%03d").add(0.25f, "%.1f%%").build(), "-05 0.2%");
    EXPECT_EQ(StringBuilder::strformat("%20000d", 1).size(), 10239u);
}

TEST(StringBuilder, AValueCannotAddMarkup) {
    // Only a value of type Markup goes in as it is. An entity inside plain text has its & escaped
    // again.
    EXPECT_EQ(formatMarkup("<font>#0</font>#1#2", std::string("<link>&#x3C;\""), Markup{"<image/>"}, 7),
              "<font>&lt;link&gt;&amp;#x3C;&quot;</font><image/>7");
    // The length of 7 keeps the NUL and what follows in the string; the output stops before it.
    EXPECT_EQ(formatMarkup("<link>#0</link> #1", std::string("Ann\0<b>", 7), "ok"), "<link>Ann</link> ok")
        << "A NUL byte would end the whole document";
}

TEST(Url, AValueCannotChangeTheAddress) {
    EXPECT_EQ(formatUrl("https://h/#0?n=#1&id=#2", "../x", "a&b=é #", 7),
              "https://h/..%2Fx?n=a%26b%3D%C3%A9%20%23&id=7");
    EXPECT_EQ(UrlBuilder("https://h/p").add("a", "1+1").add("b", -2).build(), "https://h/p?a=1%2B1&b=-2");
    // The first pair is joined with ? or &, depending on whether the address already has a query.
    EXPECT_EQ(UrlBuilder("https://h/p?x=1").add("a", "").build(), "https://h/p?x=1&a=");
    EXPECT_EQ(UrlBuilder().add("a", 1).add("b", 2).build(), "a=1&b=2");
}

TEST(Url, RedactingLeavesNoSecret) {
    // User data, query and fragment go, but an @ in the path stays.
    EXPECT_EQ(redactUrl("https://user:pass@h:1/a@b?token=t#f"), "https://h:1/a@b");
    EXPECT_EQ(redactUrl("https://h/p#token"), "https://h/p");
    EXPECT_EQ(redactUrl("h?mail=a@b"), "h");
}

} // namespace
} // namespace qf
