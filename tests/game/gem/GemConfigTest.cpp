#include "game/gem/model/GemConfig.h"

#include "gamedef/GameDefs.pb.h"
#include "tests/support/MemoryFiles.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace qf {
namespace {

constexpr int kUnlistedType = 77;

// Rows of a type that the gem types do not list, so that their names are their keys alone.
constexpr char kDefs[] = R"(
    item { id: 2 displayName: "G" Lvl: 1 type: 77 EatExp: 0 ExpToNextLvl: 0 desc: "D" hpAdd: 20 atkAdd: 0
           rageAdd: 0 clientparam0: 0 clientparam1: 0 }
    item { id: 1 displayName: "G" Lvl: 1 type: 77 EatExp: 0 ExpToNextLvl: 0 desc: "D" hpAdd: 10 atkAdd: 0
           rageAdd: 0 clientparam0: 0 clientparam1: 0 }
    item { id: 2 displayName: "G" Lvl: 2 type: 77 EatExp: 0 ExpToNextLvl: 0 desc: "D" hpAdd: 30 atkAdd: 0
           rageAdd: 0 clientparam0: 0 clientparam1: 0 })";

TEST(GemConfig, ALevelOfTwoDefinitionsIsTheLowerIdsAndARepeatedIdIsDropped) {
    GameDef::GemDefMsgTable table;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(kDefs, &table));
    MemoryFiles files{{"configs/GemType.xml", "<r/>"}, {"configs/GemDef.xml.proto", table.SerializeAsString()}};
    GemConfig& gems = *GemConfig::getInstance();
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

} // namespace
} // namespace qf
