/*
 * Loads the game's text tables from XML files held in memory and checks what they answer for
 * listed, missing and malformed rows. The XML lists keys or names and the catalog supplies their
 * translation; a key that is not listed comes back as itself. Rows stay readable after
 * terminate(), and a new load replaces them.
 */
#include "base/StringUtil.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/DropSourceConfig.h"
#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/RandomTips.h"
#include "game/common/model/StringConfig.h"
#include "platform/edition/Config.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

#include <set>

namespace qf {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(TextTables, TranslateOnlyWhatTheyList) {
    const TestCatalog catalog{{"A", "a"}, {"B", "b"}};
    const NoFiles nothingElse;
    // The row without a key is passed over and does not fail the load. Source 1 has no display
    // name and so gets no entry; source 2 is stored under its translated name, b.
    MemoryFiles files{{"configs/Strings.xml", R"(<r><string/><string key="A"/></r>)"},
                      {"configs/DropSource.xml",
                       "<r><Data><m_iID>1</m_iID></Data>"
                       "<Data><m_iID>2</m_iID><m_sDisplayName>B</m_sDisplayName></Data></r>"}};
    StringConfig strings;
    DropSourceConfig sources;
    ASSERT_TRUE(strings.initialize() && sources.initialize());
    EXPECT_EQ(strings.getStringByKey("A"), "a");
    // B has a translation in the catalog, but Strings.xml does not list it.
    EXPECT_EQ(strings.getStringByKey("B"), "B");
    EXPECT_EQ(sources.getDropSource(1), nullptr);
    EXPECT_EQ(sources.getDropSource(2)->name, "b");
    // Loaded once: the tables keep their rows until the process ends.
    strings.terminate();
    sources.terminate();
    EXPECT_EQ(strings.getStringByKey("A"), "a");
    ASSERT_NE(sources.getDropSource(2), nullptr);

    files.add("configs/Strings.xml", "<!-- no root -->");
    // A new table for each failing load, so that the rows read above play no part. A file without
    // a root and an absent file each leave their own line in the log.
    EXPECT_FALSE(StringConfig().initialize());
    files.remove("configs/Strings.xml");
    EXPECT_FALSE(StringConfig().initialize());
    EXPECT_THAT(LogGuard::lines(),
                AllOf(Contains(HasSubstr("parse Strings.xml failed")), Contains(HasSubstr("read Strings.xml failed"))));
}

TEST(TextTables, TipsAreTranslatedOnceAndDrawnFromTheFirstTwentySeven) {
    const TestCatalog catalog{{"RANDOM_TIPS_3", "Fire beats ice"}, {"RANDOM_TIPS_9", "Rest your heroes"}};
    std::string tips = "<r>";
    // Keys 0 to 27 make 28 rows, one more than the draw reaches, so that the bound can be seen.
    for (int i = 0; i <= 27; ++i)
        tips += "<string key=\"RANDOM_TIPS_" + std::to_string(i) + "\">ignored</string>";
    // The element named other is no tip, so its key is later answered with itself. The repeated
    // key 3 must still read as its one translation.
    tips += R"(<other key="RANDOM_TIPS_30"/><string key="RANDOM_TIPS_3"/></r>)";
    MemoryFiles files{{"configs/RandomTips.xml", tips}};
    RandomTips& random = *RandomTips::getInstance();
    ASSERT_TRUE(random.initialize());
    EXPECT_EQ(random.getStringByKey("RANDOM_TIPS_3"), "Fire beats ice");
    EXPECT_EQ(random.getStringByKey("RANDOM_TIPS_30"), "RANDOM_TIPS_30");

    std::set<std::string> drawn;
    // With even draws, the chance of missing a given tip 2000 times is (26/27)^2000, far below one
    // in a billion, so the count of 27 does not hang on luck.
    for (int i = 0; i < 2000; ++i)
        drawn.insert(random.getRadomTip());
    EXPECT_EQ(drawn.size(), 27U);
    EXPECT_FALSE(drawn.contains("RANDOM_TIPS_27"));
    // Tip 0 has no translation and is drawn as its key; tip 9 is drawn translated.
    EXPECT_TRUE(drawn.contains("RANDOM_TIPS_0") && drawn.contains("Rest your heroes"));

    // A broken file costs the loading screen its hints, and nothing more.
    for (const char* broken : {"", "<r><string key=\"RANDOM_TIPS_1\"></r>"}) {
        files.add("configs/RandomTips.xml", broken);
        EXPECT_FALSE(random.initialize());
        // The failed load has also dropped the earlier tips, so the key is no longer translated.
        EXPECT_EQ(random.getStringByKey("RANDOM_TIPS_3"), "RANDOM_TIPS_3");
    }
}

TEST(TextTables, ParsesListsOfDropSources) {
    // An entry that is no number becomes 0, a negative one is left out, and the space before 102
    // does no harm.
    EXPECT_THAT(DropSourceConfig::parseIds("[101,x,-1, 102]"), ElementsAre(101, 0, 102));
    // Brackets with nothing between them and a bare 7 both give a single 0, whereas the empty
    // string gives no ids.
    EXPECT_THAT(DropSourceConfig::parseIds("[]"), ElementsAre(0));
    EXPECT_THAT(DropSourceConfig::parseIds("7"), ElementsAre(0));
    EXPECT_THAT(DropSourceConfig::parseIds(""), IsEmpty());
}

TEST(TextTables, HelpLeavesOutTheRulesOfOtherLanguages) {
    // The running edition's own tag goes into rule b's list, so b is left out whatever language
    // the test runs in.
    const std::string language = StringUtil::toupper(Config::getLanguageTag(Config::getInstance()->getLanguage()));
    MemoryFiles files{{"configs/Help.xml", R"(<r><gem key="T"><rule key="a" type="1" style="2" disable="zz"/>
        <rule key="b" type="3" disable="zz,)" + language +
                                               R"("/><rule key="c"/></gem></r>)"}};
    ConfigHelp help;
    ASSERT_TRUE(help.initialize());
    // Rule c states neither type nor style. It is expected with the type 3 of b and the style 2 of
    // a, so a value carries over to later rules even from one that is left out.
    EXPECT_THAT(help.getRulesByMode(ConfigHelp::HELP_MODE{3}),
                FieldsAre("T", ElementsAre(FieldsAre("a", 1, 2), FieldsAre("c", 3, 2))));
    // A mode without a group here, or one out of range, is answered with an empty key and no
    // rules.
    for (const int mode : {2, -1, 33})
        EXPECT_THAT(help.getRulesByMode(ConfigHelp::HELP_MODE{mode}), FieldsAre("", IsEmpty()));
    help.terminate();
    EXPECT_THAT(help.getRulesByMode(ConfigHelp::HELP_MODE{3}), FieldsAre("T", Not(IsEmpty())));
}

TEST(TextTables, FindsAndMasksForbiddenWords) {
    // The empty value and the row without one must not become words: an empty word would be found
    // in any text, and no line could come out clean.
    MemoryFiles files{
        {"configs/FilterChar.xml", R"(<r><chat><string value="bad"/><string value="dog"/><string value=""/>
        <string/><string value="😈"/></chat><name><string value="admin"/></name></r>)"}};
    FilterCharConfig filter;
    ASSERT_TRUE(filter.initialize());
    // The place is counted in characters: é takes two bytes but one place, so the word begins at
    // 1.
    EXPECT_EQ(filter.filterName("éadmin"), 1);
    // Names are held to the chat words too. The place returned is that of bad, the first word
    // listed, at 10, and not the earliest match in the text, which is admin at 0.
    EXPECT_EQ(filter.filterName("admin dog bad"), 10);
    // Chat ignores the words listed for names, and matching minds the case.
    EXPECT_EQ(filter.filterChat("admin Bad"), FilterCharConfig::kClean);
    // The second bad shares its d with dog. All eight letters are masked, so dog has to be found
    // although the mask for bad covers its first letter. The emoji becomes two stars, as many as
    // its UTF-16 units.
    std::string line = "xbadbadogx admin 😈";
    EXPECT_EQ(filter.replaceWords(line), "x********x admin **");
    EXPECT_EQ(line, "x********x admin **");
    filter.terminate();
    EXPECT_EQ(filter.filterChat("bad"), 0);
}

// Their rows live until the process ends; a load reads its file afresh.
TEST(TextTables, KeepTheirRowsAtTheEndAndReadAfreshWhenLoadedAgain) {
    const TestCatalog catalog{{"A", "a"}, {"B", "b"}};
    MemoryFiles files{
        {"configs/Strings.xml", R"(<r><string key="A"/></r>)"},
        {"configs/DropSource.xml", "<r><Data><m_iID>2</m_iID><m_sDisplayName>B</m_sDisplayName></Data></r>"},
        {"configs/FilterChar.xml", R"(<r><chat><string value="bad"/></chat></r>)"},
        {"configs/Help.xml", R"(<r><gem key="T"><rule key="a"/></gem></r>)"}};
    StringConfig strings;
    DropSourceConfig sources;
    FilterCharConfig filter;
    ConfigHelp help;
    const std::vector<IBaseConfig*> tables{&strings, &sources, &filter, &help};
    for (IBaseConfig* table : tables) {
        ASSERT_TRUE(table->initialize()) << table->getRtti()->getClsName();
        table->terminate();
    }
    const ConfigHelp::HELP_MODE gems{3};
    EXPECT_EQ(strings.getStringByKey("A"), "a");
    EXPECT_EQ(sources.getDropSource(2)->name, "b");
    EXPECT_EQ(filter.filterChat("bad"), 0);
    EXPECT_EQ(help.getRulesByMode(gems).key, "T");

    files.add("configs/Strings.xml", R"(<r><string key="B"/></r>)");
    // A root without rows is a valid file that empties the table, unlike a file without a root.
    files.add("configs/DropSource.xml", "<r/>");
    for (IBaseConfig* table : tables)
        ASSERT_TRUE(table->initialize()) << table->getRtti()->getClsName();
    // The new file no longer lists A, so the old row must be gone and not merged with the new
    // ones.
    EXPECT_EQ(strings.getStringByKey("A"), "A");
    EXPECT_EQ(strings.getStringByKey("B"), "b");
    EXPECT_EQ(sources.getDropSource(2), nullptr);
}

} // namespace
} // namespace qf
