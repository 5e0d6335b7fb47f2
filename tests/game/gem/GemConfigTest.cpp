/*
 * Checks how GemConfig settles rows that collide. Both tests put hand-written tables into
 * in-memory files, initialise a GemConfig over them and then ask its lookups. The first test goes
 * through the shared instance, so it terminates that instance before and after; the second works
 * on a local object.
 */
#include "game/gem/model/GemConfig.h"

#include "base/StringBuilder.h"
#include "gamedef/GameDefs.pb.h"
#include "tests/support/MemoryFiles.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace qf {
namespace {

// Has no row in the type table, which is empty in the test that uses it.
constexpr int kUnlistedType = 77;

// Rows of a type that the gem types do not list, so that their names are their keys alone.
constexpr char kDefs[] = R"(
    item { id: 2 displayName: "G" Lvl: 1 type: 77 EatExp: 0 ExpToNextLvl: 0 desc: "D" hpAdd: 20 atkAdd: 0
           rageAdd: 0 clientparam0: 0 clientparam1: 0 }
    item { id: 1 displayName: "G" Lvl: 1 type: 77 EatExp: 0 ExpToNextLvl: 0 desc: "D" hpAdd: 10 atkAdd: 0
           rageAdd: 0 clientparam0: 0 clientparam1: 0 }
    item { id: 2 displayName: "G" Lvl: 2 type: 77 EatExp: 0 ExpToNextLvl: 0 desc: "D" hpAdd: 30 atkAdd: 0
           rageAdd: 0 clientparam0: 0 clientparam1: 0 })";

// Level 1 is claimed by ids 2 and 1, and id 1 wins although its row comes later. The second row
// with id 2 is dropped whole: hpAdd stays 20 rather than 30, and level 2, which only that row had,
// finds nothing.
TEST(GemConfig, ALevelOfTwoDefinitionsIsTheLowerIdsAndARepeatedIdIsDropped) {
    GameDef::GemDefMsgTable table;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(kDefs, &table));
    MemoryFiles files{{"configs/GemType.xml", "<r/>"}, {"configs/GemDef.xml.proto", table.SerializeAsString()}};
    GemConfig& gems = *GemConfig::getInstance();
    // Clears whatever an earlier user of the shared instance loaded, so that the lookups below see
    // these rows alone.
    gems.terminate();
    ASSERT_TRUE(gems.initialize());

    ASSERT_NE(gems.getGemDef(2), nullptr);
    EXPECT_EQ(gems.getGemDef(2)->hpAdd, 20);
    EXPECT_EQ(gems.getGemDef(2)->displayName, "G");
    ASSERT_NE(gems.getGemDef(kUnlistedType, 1), nullptr);
    EXPECT_EQ(gems.getGemDef(kUnlistedType, 1)->id, 1);
    EXPECT_EQ(gems.getGemDef(kUnlistedType, 2), nullptr) << "the dropped row's level has no definition";
    gems.terminate();
}

// The skill types go in as the bracketed list text that the column holds, such as "[50, 51]".
std::string typeRow(int id, std::string_view skillTypes) {
    return formatText("<Data><m_iID>#0</m_iID><m_sDisplayName>T</m_sDisplayName><m_iStar>1</m_iStar>"
                      "<m_sClientRes>S</m_sClientRes><m_bHeroGem>0</m_bHeroGem><m_bGemChip>0</m_bGemChip>"
                      "<m_vRelateSkillType>#1</m_vRelateSkillType><m_sDesc>D</m_sDesc>"
                      "<m_iLibraryIndex>0</m_iLibraryIndex><m_iGemCategory>0</m_iGemCategory>"
                      "<m_iCombatPowerParam>1</m_iCombatPowerParam></Data>",
                      id, skillTypes);
}

// Later means later in the file, not a higher id: type 3 lists 50 first, then type 1 lists it
// again and takes it over. The second row of type 3 is dropped together with its list, so 60
// belongs to no type.
TEST(GemConfig, ASkillTypeIsTheLaterTypesThatListsItAndARepeatedTypeListsNone) {
    const MemoryFiles files{
        {"configs/GemType.xml", "<r>" + typeRow(3, "[50]") + typeRow(1, "[50, 51]") + typeRow(3, "[60]") + "</r>"},
        {"configs/GemDef.xml.proto", ""}};
    GemConfig gems;
    ASSERT_TRUE(gems.initialize());

    ASSERT_NE(gems.getGemTypeBySkillId(50), nullptr);
    EXPECT_EQ(gems.getGemTypeBySkillId(50)->m_iID, 1);
    EXPECT_EQ(gems.getGemTypeBySkillId(51)->m_iID, 1);
    EXPECT_EQ(gems.getGemTypeBySkillId(60), nullptr) << "the dropped type's skill type";
}

} // namespace
} // namespace qf
