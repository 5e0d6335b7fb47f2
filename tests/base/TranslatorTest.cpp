/*
 * Checks message lookup, the loading of catalogs, the sharing of translators per language and the
 * choice of fonts. Catalogs are compiled in memory and served through MemoryFiles, so a test can
 * damage their bytes or count how often they were read. The current catalog and the font rule are
 * shared by the whole program, which is why tests replace them only for their own length.
 */
#include "base/Localization.h"
#include "base/Translate.h"
#include "base/TranslatorsMgr.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using namespace std::string_view_literals;

TEST(Translator, TranslatesExactKeysAndReportsTheRest) {
    // Of two entries with the same key the first wins. The entry with nulls holds a singular and a
    // plural, of which the singular is used; it needs the sv suffix, or the literal would end at
    // its null.
    const TestCatalog catalog{
        {"", "header"}, {"OK", "Vale"}, {"OK", "second"}, {"card\0cards"sv, "carta\0cartas"sv}, {"HI_#0", "<b>#0</b>"}};

    EXPECT_EQ(tr("OK"), "Vale");
    EXPECT_EQ(tr("card"), "carta");
    // The empty key belongs to the catalog's header, which must not show up as a translation.
    EXPECT_EQ(tr(""), "");
    EXPECT_EQ(tr("HI_#0"), "<b>#0</b>");
    EXPECT_EQ(tr("HI_#0", 7), "<b>7</b>");
    // Only the argument is escaped; the markup of the translated pattern stays as it is.
    EXPECT_EQ(trMarkup("HI_#0", "<i>"), "<b>&lt;i&gt;</b>");

    const char* unknown = "ok";
    EXPECT_EQ(locateGetTranslation(unknown), unknown);
    EXPECT_THAT(catalog.missingKeys(), testing::ElementsAre("ok"));
}

TEST(Translator, ADamagedCatalogIsRefusedAndTheOldOneStays) {
    const std::string sound = TestCatalog::compile({{"OK", "Oui"}});
    std::vector<std::string> damaged;
    for (size_t size = 0; size < sound.size(); ++size)
        damaged.push_back(sound.substr(0, size));
    // The bytes read as 0xFFFFFFFC, so close to the top of 32 bits that adding a size to it can
    // wrap round. With one message the header takes 28 bytes, and the two table entries, each a
    // length and a position, follow at 28 and 36; 32 and 40 are the positions.
    for (const size_t offset : {0, 8, 12, 16, 32, 40}) // The magic, the count, both tables and both strings.
        damaged.push_back(std::string(sound).replace(offset, 4, "\xFC\xFF\xFF\xFF"));

    const TestCatalog catalog{{"OK", "Vale"}};
    MemoryFiles files;
    for (const std::string& bytes : damaged) {
        const ExpectedError reason("Localization::parseMsgCatalog, Invalid message catalog.");
        const ExpectedError file("configs/fr.mo");
        files.add("configs/fr.mo", bytes);
        EXPECT_TRUE(Localization::getInstance()->initialize("configs/fr.mo"));
        EXPECT_EQ(tr("OK"), "Vale");
    }

    files.add("configs/fr.mo", TestCatalog::compile({}));
    Localization::getInstance()->initialize("configs/fr.mo");
    // An empty catalog is sound, so it does replace the old one, and the key comes back
    // untranslated.
    EXPECT_EQ(tr("OK"), "OK");
}

TEST(TranslatorsMgr, TriesEachLanguageOnce) {
    MemoryFiles files{{"configs/de.mo", TestCatalog::compile({{"Yes", "Ja"}})}};
    TranslatorsMgr translators;
    ASSERT_TRUE(translators.getTranslator("de"));
    EXPECT_STREQ(translators.getTranslator("de")->translateText("Yes"), "Ja");

    const ExpectedError error("configs/th.mo");
    EXPECT_FALSE(translators.getTranslator("th"));
    // The failure is remembered too: the second request must not touch the file again, as the
    // count below shows.
    EXPECT_FALSE(translators.getTranslator("th"));
    EXPECT_EQ(files.readCount("configs/de.mo"), 1);
    EXPECT_EQ(files.readCount("configs/th.mo"), 1);
}

TEST(Translator, ALanguageHasItsOwnVariantOfAFontThatIsNotCommon) {
    const auto previous = std::exchange(Translator::isCommonFont, [](std::string_view id) { return id == "digits"; });
    EXPECT_EQ(Translator("de").translateFontId("title"), "de/title");
    EXPECT_EQ(Translator("de").translateFontId("digits"), "digits");
    EXPECT_EQ(Translator().translateFontId("title"), "title");
    // The rule is a static member, so it has to be put back for the tests that follow.
    Translator::isCommonFont = previous;
}

} // namespace
} // namespace qf
