#include "game/tutorial/model/PortraitConfig.h"

#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using testing::FieldsAre;
using testing::Pointee;
using Type = PortraitConfig::Type;

TEST(PortraitConfig, ReadsThePieceByTheType) {
    const TestCatalog catalog{{"A", "Ann"}};
    MemoryFiles files{{"configs/Portrait.xml", R"(<PortraitList>
        <Portrait id="1" type="1" piece_id="face" name="A" right="2"/><Portrait id="1" type="2"/>
        <Portrait id="2" type="3" piece_id="8"/><Portrait id="3" type="4" piece_id="8"/><Portrait id="4"/>
        </PortraitList>)"}};
    PortraitConfig config;
    ASSERT_TRUE(config.initialize());
    EXPECT_THAT(config.findPortraitInfo(1), Pointee(FieldsAre(1, Type::Piece, "face", 0, "Ann", true)));
    EXPECT_THAT(config.findPortraitInfo(2), Pointee(FieldsAre(2, Type::Hero, "", 8, "", false)));
    EXPECT_THAT(config.findPortraitInfo(3), Pointee(FieldsAre(3, Type{4}, "", 0, "", false)));
    EXPECT_EQ(config.findPortraitInfo(4), nullptr);
}

} // namespace
} // namespace qf
