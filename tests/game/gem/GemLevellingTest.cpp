/*
 * Checks the gem levelling arithmetic and the answer to a multiple gem draw. The levelling tests
 * share a fixture that loads a small type and definition table into the GemConfig singleton and
 * collects gems in a bag, which the functions under test then read. Most expected numbers follow
 * from that table, so a changed row changes them too. The draw test needs no table: it starts the
 * message manager and the handler, delivers one message and reads the list that the handler keeps.
 */
#include "game/gem/model/GemLevelling.h"

#include "base/StringBuilder.h"
#include "game/gem/model/HandlerGem.h"
#include "gamedef/GameDefs.pb.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/GemDraw.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

#include <google/protobuf/text_format.h>

#include <limits>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int kRuby = 1;    ///< Three stars, levels 1 to 3.
constexpr int kEmerald = 2; ///< Four stars, one level; a category of its own.
constexpr int kTopaz = 3;   ///< No category.
constexpr int kOpal = 4;    ///< No category.
constexpr int kJasper = 5;  ///< Two levels, the first asking a negative amount to the next.
// The ceiling at which experience sums and prices stop instead of wrapping round to small numbers.
constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();

// The id also serves as library index. A category of -1 means none, while 0 is a real one.
std::string typeRow(int id, int star, int category) {
    return formatText("<Data><m_iID>#0</m_iID><m_sDisplayName>T</m_sDisplayName><m_iStar>#1</m_iStar>"
                      "<m_sClientRes>S</m_sClientRes><m_bHeroGem>0</m_bHeroGem><m_bGemChip>0</m_bGemChip>"
                      "<m_vRelateSkillType>[]</m_vRelateSkillType><m_sDesc>D</m_sDesc>"
                      "<m_iLibraryIndex>#0</m_iLibraryIndex><m_iGemCategory>#2</m_iGemCategory>"
                      "<m_iCombatPowerParam>1</m_iCombatPowerParam></Data>",
                      id, star, category);
}

// Ids are the type times 100 plus the level, so that 102 is a level 2 ruby and 501 a level 1
// jasper. The tests name definitions by these numbers.
std::string defRow(int type, int level, int eatExp, int toNext) {
    return formatText("item { id: #0 displayName: \"G\" Lvl: #1 type: #2 EatExp: #3 ExpToNextLvl: #4 desc: \"D\" "
                      "hpAdd: 0 atkAdd: 0 rageAdd: 0 clientparam0: 0 clientparam1: 0 }",
                      type * 100 + level, level, type, eatExp, toNext);
}

/// A small gem table, and a bag of one gem of each definition that a test asks for.
class GemLevellingTest : public testing::Test {
protected:
    // The in-memory files last only until the constructor returns, so the tables have to be read
    // here. EXPECT is used because the ASSERT macros return from the function, which a constructor
    // does not allow.
    GemLevellingTest() {
        GameDef::GemDefMsgTable table;
        const std::string defs = defRow(kRuby, 1, 30, 100) + defRow(kRuby, 2, 60, 200) + defRow(kRuby, 3, 90, 0) +
                                 defRow(kEmerald, 1, 40, 0) + defRow(kTopaz, 1, 10, 0) + defRow(kOpal, 1, 10, 0) +
                                 defRow(kJasper, 1, 10, -5) + defRow(kJasper, 2, 20, 0);
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(defs, &table));
        const MemoryFiles files{{"configs/GemType.xml", "<r>" + typeRow(kRuby, 3, 0) + typeRow(kEmerald, 4, 1) +
                                                            typeRow(kTopaz, 2, -1) + typeRow(kOpal, 2, -1) +
                                                            typeRow(kJasper, 2, -1) + "</r>"},
                                {"configs/GemDef.xml.proto", table.SerializeAsString()}};
        // The singleton may still hold another test's tables, which are dropped before these are
        // read.
        GemConfig::getInstance()->terminate();
        EXPECT_TRUE(GemConfig::getInstance()->initialize());
    }

    ~GemLevellingTest() override { GemConfig::getInstance()->terminate(); }

    // Instance ids count up from 1 and double as bag keys, so the same definition can be added
    // repeatedly as separate gems. The id and the experience are written after the definition is
    // applied, so that these values are the ones that stand.
    Gem& add(int defId, int exp = 0) {
        Gem& gem = bag[++lastId];
        EXPECT_TRUE(gem.initWithGemDefId(defId));
        gem.insId = lastId;
        gem.exp = exp;
        return gem;
    }

    // A std::map keeps references to its elements valid while others are inserted; the tests hold
    // on to a gem from add() while adding more.
    std::map<int, Gem> bag;
    int lastId = 0;
};

// Each material gives its definition's EatExp plus its own experience: 30 + 5 for the first ruby
// and 60 for the second make 95. An id counts as often as it is listed. The huge gem gives
// 2147483677 once, which still fits, so it takes the repeats to reach the ceiling.
TEST_F(GemLevellingTest, MaterialsGiveTheirWorthAndTheirExperienceAndNeverWrap) {
    const int rubyOne = add(101, 5).insId;
    const int rubyTwo = add(102).insId;
    const int drained = add(101, -50).insId;
    const int huge = add(101, std::numeric_limits<int>::max()).insId;
    EXPECT_EQ(materialExp(bag, std::vector{rubyOne, rubyTwo, 999}), 30 + 5 + 60U) << "an unknown id adds nothing";
    EXPECT_EQ(materialExp(bag, std::vector{drained}), 30U) << "negative experience counts as none";
    EXPECT_EQ(materialExp(bag, std::vector{huge, huge, huge}), kMost);
}

// The price is exp * star ^ exponent without its fraction: 150 at 3 ^ 1.5 is about 779.4 and costs
// 779. No experience or no stars cost nothing, and a product beyond 32 bits stays at the ceiling.
TEST_F(GemLevellingTest, ThePriceIsTheExperienceTimesTheStarsToTheExponent) {
    struct Case {
        uint32_t exp;
        int star;
        float exponent;
        uint32_t price;
    };
    for (const Case& c :
         {Case{150, 3, 1, 450}, {150, 3, 1.5F, 779}, {0, 5, 2, 0}, {100, 0, 1, 0}, {kMost, 5, 3, kMost}})
        EXPECT_EQ(upgradePrice(c.exp, c.star, c.exponent), c.price) << c.exp << " at " << c.star << "^" << c.exponent;
}

// The ruby starts with 20 and needs 100 for level 2, then 200 for level 3. Adding 80 meets the
// first step exactly and leaves 0; adding 279 leaves 199, one short of the second; adding 280
// reaches the top. Experience beyond the top level is kept as a remainder: 5020 - 300 = 4720. In
// the last case the sum is capped before the climb, hence kMost - 300 and not kMost - 280.
TEST_F(GemLevellingTest, ThePreviewClimbsAsFarAsTheExperienceReaches) {
    const Gem& ruby = add(101, 20);
    struct Case {
        uint32_t added;
        int level;
        uint32_t exp;
        bool isTop;
    };
    for (const Case& c : {Case{0, 1, 20, false},
                          {80, 2, 0, false},
                          {279, 2, 199, false},
                          {280, 3, 0, true},
                          {5000, 3, 4720, true},
                          {kMost, 3, kMost - 300, true}}) {
        const GemLevelPreview reached = previewLevel(ruby, c.added);
        EXPECT_EQ(reached.level, c.level) << c.added;
        EXPECT_EQ(reached.exp, c.exp) << c.added;
        EXPECT_EQ(reached.isTopLevel, c.isTop) << c.added;
    }
    EXPECT_EQ(previewLevel(Gem{}, 100).level, 0) << "a gem without a definition";
    // The amount to the next level is compared unsigned: a negative one is out of reach.
    const GemLevelPreview unreachable = previewLevel(add(501), kMost - 10);
    // The jasper's -5 reads as kMost - 4 when unsigned, which is just above the kMost - 10 given,
    // so the gem stays at level 1 with all of it.
    EXPECT_EQ(unreachable.level, 1);
    EXPECT_EQ(unreachable.exp, kMost - 10);
}

// Ruby is in category 0 and emerald in category 1, so they differ. Topaz and opal both carry -1,
// which must not count as a shared category; two topazes still match through their type.
TEST_F(GemLevellingTest, AKindIsACategoryOrElseAType) {
    const Gem& ruby = add(101);
    const Gem& emerald = add(201);
    const Gem& topaz = add(301);
    const Gem& opal = add(401);
    EXPECT_TRUE(isSameKind(ruby, add(102)));
    EXPECT_FALSE(isSameKind(ruby, emerald));
    EXPECT_FALSE(isSameKind(topaz, opal)) << "no category never matches by category";
    EXPECT_TRUE(isSameKind(topaz, add(301)));
}

/// The handler as the message queue feeds it.
class GemDrawTest : public testing::Test {
protected:
    // The message manager is started before the handler and stopped after it, so that it is there
    // for as long as the handler is in use.
    GemDrawTest() {
        IMsgMgr::getInstance()->initialize();
        gems.initialize();
    }

    ~GemDrawTest() override {
        gems.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    HandlerGem& gems = *HandlerGem::getInstance();
};

// The answer has three ids, two indexes and four prices. Entries are matched by position and the
// shortest list sets the length, so 103 is left out for want of an index and the surplus prices
// are ignored.
TEST_F(GemDrawTest, ALongDrawKeepsOnlyWhatAllThreeListsDescribe) {
    MsgGemDrawTenResult answer;
    answer.moneyType = static_cast<int32_t>(money_type::Honor);
    answer.gemDefIds = {101, 102, 103};
    answer.npcIndexes = {2, 3};
    answer.prices = {100, 100, 100, 100};
    deliverMessage(answer);
    EXPECT_THAT(gems.getGemDrawResult(), ElementsAre(Field(&HandlerGem::SC_GEMDRAW::gemDefId, 101),
                                                     Field(&HandlerGem::SC_GEMDRAW::gemDefId, 102)));
}

} // namespace
} // namespace qf
