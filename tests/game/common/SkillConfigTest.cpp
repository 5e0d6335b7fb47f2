/*
 * Builds a small protobuf table, serves it from memory as the config file, and checks which row
 * answers a lookup by type and level or by id.
 */
#include "game/common/model/SkillConfig.h"

#include "gamedef/GameDefs.pb.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace qf {
namespace {

using SkillTables = GuiTest;

TEST_F(SkillTables, ALevelIsTheLaterRowsUnlessThatRowRepeatsAnId) {
    std::string rows;
    // Rows 5 and 6 share level 1 of type 77, so the later one, 6, answers for (77, 1). The third
    // row repeats id 5 and is dropped: id 5 keeps exp 10.
    for (const auto& [id, level, exp] : {std::tuple{5, 1, 10}, {6, 1, 20}, {5, 2, 30}}) {
        rows += "item { id: " + std::to_string(id) + " typeid: 77 name: '' desc: '' level: " + std::to_string(level) +
                " expToNextLvl: " + std::to_string(exp) + " constHn: 0 affection1: 0 affection2: 0 affection3: 0 }";
    }
    GameDef::ReactorDefMsgTable table;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(rows, &table));
    const MemoryFiles files{{"configs/ReactorDef.xml.proto", table.SerializeAsString()}};
    SkillConfig skills;
    ASSERT_TRUE(skills.initialize());

    ASSERT_NE(skills.getSkillDef(77, 1), nullptr);
    EXPECT_EQ(skills.getSkillDef(77, 1)->id, 6);
    EXPECT_EQ(skills.getSkillDef(5)->expToNextLvl, 10);
    EXPECT_EQ(skills.getSkillDef(77, 2), nullptr) << "the dropped row's level has no definition";
}

} // namespace
} // namespace qf
