/*
 * Checks how EquipMateriaConfig copes with incomplete rows and what it keeps between loads. The
 * types are read before the definitions, so a broken type row also cuts off the definitions that
 * follow. A load reports success even when it stopped early, which means callers cannot tell from
 * the result that rows were left out.
 */
#include "game/equip/model/EquipMateriaConfig.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// The id comes as finished markup, so an empty text produces a row that has no id element at all.
std::string materialRow(std::string_view id, int type) {
    return "<Material>" + std::string(id) + "<TypeId>" + std::to_string(type) + "</TypeId></Material>";
}

std::string typeRow(std::string_view typeId) {
    return "<MaterialType>" + std::string(typeId) + "<Name>M</Name></MaterialType>";
}

std::string file(const std::string& types, const std::string& defs) {
    return "<r><MaterialTypeDef>" + types + "</MaterialTypeDef><MaterialDef>" + defs + "</MaterialDef></r>";
}

TEST(EquipMateriaConfig, ARowWithoutItsKeyEndsTheReadingAndTheLoadStillSucceeds) {
    EquipMateriaConfig config;
    {
        const MemoryFiles files{
            {"configs/EquipmentMaterial.xml",
             file(typeRow("<TypeId>5</TypeId>"),
                  materialRow("<Id>51</Id>", 5) + materialRow("", 0) + materialRow("<Id>52</Id>", 0))}};
        ASSERT_TRUE(config.initialize());
    }
    EXPECT_NE(config.getEquipMateriaDef(51), nullptr);
    EXPECT_EQ(config.getEquipMateriaDef(52), nullptr) << "read after the row without its id";
    // Both rows of type 0 were lost, one for its missing id and one for standing behind it, so no
    // gem was found.
    EXPECT_EQ(config.getGemMateria(), nullptr);

    {
        // The second load goes into the same config. Type 7 is taken, the row without its id ends
        // the reading, and type 8 and definition 71 are never reached.
        const MemoryFiles files{{"configs/EquipmentMaterial.xml",
                                 file(typeRow("<TypeId>7</TypeId>") + typeRow("") + typeRow("<TypeId>8</TypeId>"),
                                      materialRow("<Id>71</Id>", 7))}};
        ASSERT_TRUE(config.initialize());
    }
    EXPECT_NE(config.getEquipMateriaType(7), nullptr);
    EXPECT_EQ(config.getEquipMateriaType(8), nullptr);
    EXPECT_NE(config.getEquipMateriaDef(51), nullptr) << "the definitions are not reached, so they stand";
    EXPECT_EQ(config.getEquipMateriaDef(71), nullptr);
}

TEST(EquipMateriaConfig, TerminateForgetsTheDefinitionsAndTheGemButKeepsTheTypes) {
    EquipMateriaConfig config;
    {
        const MemoryFiles files{
            {"configs/EquipmentMaterial.xml",
             file(typeRow("<TypeId>0</TypeId>"), materialRow("<Id>1</Id>", 0) + materialRow("<Id>2</Id>", 0))}};
        ASSERT_TRUE(config.initialize());
    }
    // Definitions 1 and 2 both have type 0, and the later one replaces the earlier as the gem.
    EXPECT_EQ(config.getGemMateria()->id, 2) << "the last gem in the file";
    config.terminate();
    EXPECT_TRUE(config.getEquipMateriaMap().empty());
    EXPECT_EQ(config.getGemMateria(), nullptr);
    EXPECT_NE(config.getEquipMateriaType(0), nullptr);
}

} // namespace
} // namespace qf
