/*
 * Checks which introductions LoadingConfig offers for a level and a map progress, and what is
 * logged when its XML cannot be read or parsed. The table hands out one introduction per call, so
 * the tests draw many times and compare the set of tips seen.
 */
#include "game/combat/model/LoadingConfig.h"

#include "base/IFileUtil.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

#include <set>

namespace qf {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The <other> row spans nearly every level and area, so if it were read as an introduction, the
// cases that expect nothing or a single tip would fail.
constexpr char kIntros[] = R"(<intros>
    <intro tip="TIP_NEAR" typeId="7" minLevel="1" maxLevel="20" minMap="1001" maxMap="1002"/>
    <intro tip="TIP_BEHIND" typeId="8" minLevel="1" maxLevel="20" minMap="1001" maxMap="1001" default="1"/>
    <intro tip="TIP_GUIDE" typeId="0" minLevel="10" maxLevel="10" minMap="1" maxMap="9999" default="1"/>
    <other tip="TIP_NEAR" typeId="9" minLevel="0" maxLevel="99" minMap="0" maxMap="99999"/>
    <intro tip="TIP_HIGH" typeId="9" minLevel="30" maxLevel="40" minMap="1001" maxMap="1009" default="2"/>
</intros>)";

/// While it exists, no file can be read but those that a MemoryFiles made after it holds.
/// Every introduction that the table ever draws for that player, by tip.
std::set<std::string> drawn(const LoadingConfig& table, int32_t level, int32_t progress, bool onlyDefaults) {
    std::set<std::string> tips;
    // One draw shows one tip at most. If three were equally likely, the chance of missing one in
    // 200 draws would be about 3 * (2/3)^200, which is negligible.
    for (int i = 0; i < 200; ++i) {
        const auto* intro =
            onlyDefaults ? table.getDefaultLoadingInfo(level, progress) : table.getLoadingInfo(level, progress);
        // Null means that no row fits, so a set that stays empty stands for no introduction at
        // all.
        if (intro)
            tips.insert(intro->tip);
    }
    return tips;
}

TEST(LoadingConfig, DrawsTheIntroductionsThatSuitTheLevelAndTheAreaJustReached) {
    // TIP_HIGH is left out of the catalog, and the last check below expects its bare key as the
    // text.
    const TestCatalog catalog{{"TIP_NEAR", "Near"}, {"TIP_BEHIND", "Behind"}, {"TIP_GUIDE", "Guide"}};
    const MemoryFiles files{{"configs/LoadingIntro.xml", kIntros}};
    LoadingConfig table;
    ASSERT_TRUE(table.initialize());

    // An area one past the last that an introduction names still counts as its own.
    EXPECT_EQ(drawn(table, 5, 1003, false), (std::set<std::string>{"Near"}));
    // TIP_BEHIND ends at 1001 and so still counts at 1002, but no longer at 1003 above.
    EXPECT_EQ(drawn(table, 5, 1002, false), (std::set<std::string>{"Near", "Behind"}));
    EXPECT_EQ(drawn(table, 10, 1002, false), (std::set<std::string>{"Near", "Behind", "Guide"}));
    EXPECT_EQ(drawn(table, 10, 1002, true), (std::set<std::string>{"Behind", "Guide"}));
    // The extra area is granted at the upper end only: 1000 is one short of minMap 1001 and draws
    // nothing.
    EXPECT_THAT(drawn(table, 5, 1000, false), IsEmpty());
    EXPECT_THAT(drawn(table, 35, 1005, true), IsEmpty()); // default="2" is no default
    EXPECT_EQ(drawn(table, 35, 1005, false), (std::set<std::string>{"TIP_HIGH"}));
}

TEST(LoadingConfig, NamesAMissingOrBrokenFileInItsOwnWords) {
    const NoFiles nothingElse;
    EXPECT_FALSE(LoadingConfig().initialize()) << "a missing file is no error of its own: start-up names the table";
    // The inner <intro> is never closed, so this file can be read but not parsed. It must come
    // after the first initialize(), which needs the file to be absent.
    const MemoryFiles files{{"configs/LoadingIntro.xml", "<intros><intro></intros>"}};
    EXPECT_FALSE(LoadingConfig().initialize());
    EXPECT_THAT(LogGuard::lines(), AllOf(Contains(HasSubstr("read LoadingIntro.xml failed")),
                                         Contains(HasSubstr("parse LoadingIntro.xml failed"))));
}

} // namespace
} // namespace qf
