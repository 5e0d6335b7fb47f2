/*
 * Feeds small XML tables to EquipConfig and checks which rows it keeps, skips or refuses. The
 * helpers build one equipment type, 3, and as many definitions as a test asks for, and the
 * in-memory files stand while initialize runs. Some tests load into the shared instance, others
 * into a local one, which makes no difference to the parsing but decides what has to be cleaned
 * up.
 */
#include "game/equip/model/EquipConfig.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

constexpr char kAttrs[] = "<r><EquipmentAttris><EquipmentAttri><AttriType>6</AttriType><ValType>1</ValType>"
                          "</EquipmentAttri></EquipmentAttris></r>";
constexpr char kType[] = "<EquipmentType><TypeID>3</TypeID><Position>1</Position><Level>1</Level>"
                         "<MaterialTypeID>[1]</MaterialTypeID><MaterialAdvanceTypeId>[]</MaterialAdvanceTypeId>"
                         "</EquipmentType>";

std::string def(int id, std::string_view extra) {
    return "<EquipmentDef><ID>" + std::to_string(id) +
           "</ID><TypeID>3</TypeID><Advance>0</Advance><Quality>1</Quality><Attri2Rate>0</Attri2Rate>"
           "<Score>10</Score><Name>N</Name><Icon>I</Icon>" +
           std::string(extra) + "</EquipmentDef>";
}

// Leaves what the config already holds in place, so calling it twice on one object tests how a
// second load merges with the first.
bool loadInto(EquipConfig& config, const std::string& defs) {
    const MemoryFiles files{{"configs/EquipmentAttri.xml", kAttrs},
                            {"configs/EquipmentDef.xml", "<r><EquipmentTypes>" + std::string(kType) +
                                                             "</EquipmentTypes><EquipmentDefs>" + defs +
                                                             "</EquipmentDefs></r>"}};
    return config.initialize();
}

/// Into a table as new.
bool load(const std::string& defs) {
    // The instance is shared between tests and a load does not overwrite known ids, so without a
    // fresh table an earlier definition 1 would hide the new one.
    EquipConfig& config = *EquipConfig::getInstance();
    config = EquipConfig();
    return loadInto(config, defs);
}

TEST(EquipConfig, ReadsRangesOfThreeNumbersSkillsWithTheirScoreAndTheFirstRowOfAnId) {
    ASSERT_TRUE(load(""));
    EXPECT_EQ(EquipConfig::getInstance()->getDef(1), nullptr);

    // Of the main ranges only the one with three numbers counts; the pair and the empty element
    // are skipped without failing the load. The same goes for the extra range with four numbers.
    // The second row with id 1 is ignored whole, so attribute 9 never appears.
    ASSERT_TRUE(load(def(1, "<Attri1>[6,100,200]</Attri1><Attri1>[6,100]</Attri1><Attri1/>"
                            "<Attri2>[7,1,2,3]</Attri2><Attri2>[8,5,9]</Attri2>") +
                     def(1, "<Attri1>[9,1,1]</Attri1>") +
                     def(2, "<Skills><SkillScore>40</SkillScore><Skill><SkillDefID>301</SkillDefID>"
                            "<Weight>5</Weight></Skill></Skills>")));
    const EquipConfig& config = *EquipConfig::getInstance();
    const EquipDef& first = *config.getDef(1);
    ASSERT_EQ(first.mainAttrs.size(), 1);
    EXPECT_EQ(std::tuple(first.mainAttrs[0].attrId, first.mainAttrs[0].lowest, first.mainAttrs[0].highest),
              std::tuple(6, 100, 200));
    ASSERT_EQ(first.extraAttrs.size(), 1);
    EXPECT_EQ(first.extraAttrs[0].attrId, 8);
    EXPECT_TRUE(first.skills.empty());
    EXPECT_EQ(first.skillScore, 0);
    const EquipDef& second = *config.getDef(2);
    ASSERT_EQ(second.skills.size(), 1);
    EXPECT_EQ(std::tuple(second.skillScore, second.skills[0].skillDefId, second.skills[0].weight),
              std::tuple(40, 301, 5));

    EXPECT_FALSE(load(def(3, "<Skills><Skill><SkillDefID>301</SkillDefID><Weight>5</Weight></Skill></Skills>")))
        << "skills without their score";
    // Here the score is present but the skill lacks its id, which fails the load as well.
    EXPECT_FALSE(load(def(3, "<Skills><SkillScore>40</SkillScore><Skill><Weight>5</Weight></Skill></Skills>")));
    *EquipConfig::getInstance() = EquipConfig();
}

TEST(EquipConfig, ASecondLoadAddsOnlyNewIdsAndTerminateForgetsNothing) {
    EquipConfig config;
    ASSERT_TRUE(loadInto(config, def(1, "<Attri1>[6,100,200]</Attri1>")));
    config.terminate();
    ASSERT_NE(config.getDef(1), nullptr);
    // Definition 1 arrives again with attribute 9, yet attribute 6 from the first load stands,
    // while the new id 2 is added.
    ASSERT_TRUE(loadInto(config, def(1, "<Attri1>[9,1,1]</Attri1>") + def(2, "")));
    EXPECT_EQ(config.getDef(1)->mainAttrs.at(0).attrId, 6);
    EXPECT_NE(config.getDef(2), nullptr);
    EXPECT_NE(config.getType(3), nullptr);
}

// Cut to eight bits, 257 would become 1, the armour position, and the type would turn up among the
// armour.
TEST(EquipConfig, ATypeOnAPositionBeyondEightBitsIsOfferedOnNone) {
    // The definition's quality is rewritten from 1 to 0. The offset is found in one copy of the
    // text and used on another, which works because def returns the same text for the same
    // arguments.
    const MemoryFiles files{
        {"configs/EquipmentAttri.xml", kAttrs},
        {"configs/EquipmentDef.xml",
         "<r><EquipmentTypes><EquipmentType><TypeID>3</TypeID><Position>257</Position><Level>1</Level>"
         "<MaterialTypeID>[]</MaterialTypeID><MaterialAdvanceTypeId>[]</MaterialAdvanceTypeId></EquipmentType>"
         "</EquipmentTypes><EquipmentDefs>" +
             def(1, "").replace(def(1, "").find("<Quality>1"), 10, "<Quality>0") + "</EquipmentDefs></r>"}};
    EquipConfig config;
    ASSERT_TRUE(config.initialize());
    EXPECT_TRUE(config.getDefByPos(E_EQUIPMENT_POS_TYPE_T::Armor).empty());
}

TEST(EquipConfig, AFileWithoutItsTypesFailsBeforeItsDefinitionsAreRead) {
    const MemoryFiles files{{"configs/EquipmentAttri.xml", kAttrs},
                            {"configs/EquipmentDef.xml", "<r><EquipmentDefs>" + def(1, "") + "</EquipmentDefs></r>"}};
    EquipConfig config;
    EXPECT_FALSE(config.initialize());
    // The definition in the file is well formed, so its absence shows that reading stopped at the
    // missing types.
    EXPECT_EQ(config.getDef(1), nullptr);
}

} // namespace
} // namespace qf
