/*
 * Checks a named callable that can be connected and disconnected at run time. Unconnected, it
 * answers from its fallback or with a default value, and its name is logged once.
 */
#include "base/events/Hook.h"

#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <algorithm>
#include <string>

namespace qf {
namespace {

// Counts the logged lines that contain the name, so the tests do not depend on the wording around
// it.
long countMentions(std::string_view name) {
    const std::vector<std::string> lines = LogGuard::lines();
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

TEST(Hook, AnswersItsFallbackOrADefaultAndTellsOnceThatNothingIsConnected) {
    const Hook<int(int)> doubled{"Rules.doubled", [](int value) { return value + value; }};
    // Without a fallback the answer is a default-made value, here an empty string; a void hook
    // just returns.
    const Hook<std::string()> title{"Rules.title"};
    const Hook<void()> leave{"Rules.leave"};

    EXPECT_EQ(doubled(4), 8);
    EXPECT_EQ(doubled(5), 10);
    EXPECT_EQ(title(), "");
    leave();
    leave();

    EXPECT_EQ(countMentions("Rules.doubled"), 1);
    EXPECT_EQ(countMentions("Rules.title"), 1);
    EXPECT_EQ(countMentions("Rules.leave"), 1);
}

TEST(Hook, CallsWhatIsConnectedSilentlyAndTellsAgainOnceItIsDisconnected) {
    Hook<void(int&)> fill{"Views.fill"};
    fill = [](int& cards) { cards = 3; };
    EXPECT_TRUE(fill.isConnected());

    int cards = 0;
    fill(cards);
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(countMentions("Views.fill"), 0);

    // Assigning null disconnects the hook. The two calls after it leave the argument alone and
    // give a single line between them.
    fill = nullptr;
    cards = 0;
    fill(cards);
    fill(cards);
    EXPECT_EQ(cards, 0);
    EXPECT_EQ(countMentions("Views.fill"), 1);
}

} // namespace
} // namespace qf
