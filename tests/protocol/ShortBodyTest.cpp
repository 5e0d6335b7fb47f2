#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/SkyGate.h"
#include "tests/protocol/WireCases.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;

// A server may leave trailing zero fields out: what a capped list announces past the body's end is there, zero.

TEST(ShortBody, ACappedListIsFilledOutToItsCount) {
    const auto crusade = decodeLoosely<MsgGetCursadeCardGoupResult>("i32:5 i32:1 z:20 i32:0 i32:2 z:20 i32:0");
    ASSERT_EQ(crusade.heroes.size(), 5u);
    EXPECT_EQ(crusade.heroes[1].heroInstanceId, 2);
    EXPECT_EQ(crusade.heroes[4].heroInstanceId, 0);

    const auto store = decodeLoosely<MsgFairyLandShopInfo>("i32:60 i32:2 i32:1 i32:7 i32:3 i32:0 i32:50 u8:0");
    ASSERT_EQ(store.slots.size(), 2u);
    EXPECT_EQ(store.slots[0].itemId, 7);
    EXPECT_EQ(store.slots[1].itemId, kNoDefinition) << "an offer that did not come keeps its defaults";

    const auto ranking = decodeLoosely<MsgZetaTauriRankInfoRes>("i32:0 i32:1 i32:-1");
    ASSERT_EQ(ranking.rows.size(), wire::kStreamListCap) << "the cap, however many a count announces";
    EXPECT_EQ(ranking.rows.back().rank, 0);
}

TEST(ShortBody, ARecordCutShortIsReadAsFarAsItGoes) {
    const auto whole = decodeLoosely<MsgPlayerArtifacts>("i32:2 i64:7 i32:9 i32:0 i32:0 i32:21");
    ASSERT_EQ(whole.artifacts.size(), 2u);
    EXPECT_EQ(whole.artifacts[0].param, 21);
    EXPECT_EQ(whole.artifacts[1].artifactId, 0);

    const auto cut = decodeLoosely<MsgPlayerArtifacts>("i32:1 i64:7 i32:9 0100");
    ASSERT_EQ(cut.artifacts.size(), 1u);
    EXPECT_EQ(cut.artifacts[0].artifactDefId, 9);
    EXPECT_EQ(cut.artifacts[0].artifactValue, 0) << "no field is read from the bytes of a part of one";
}

TEST(ShortBody, OnlyListsWithoutACapEndWithTheBody) {
    // In 3255 each skill id is read over the last one; in 3257 the list has no cap.
    const auto own = decodeLoosely<MsgGetCursadeCardGoupResult>("z:32 i32:3 i32:55");
    EXPECT_THAT(own.equipSkills, ElementsAre(55, 55, 55));
    const auto enemy = decodeLoosely<MsgGetCursadeEnemyResult>("z:28 i32:0 s: i32:0 i32:0 i32:3 i32:55");
    EXPECT_THAT(enemy.equipSkills, ElementsAre(55));

    const auto modifiers = decodeLoosely<MsgGetCursadeCardGoupResult>("z:28 i32:20 f32:1.5 f32:2");
    EXPECT_EQ(modifiers.equipModifiers.size(), modifiers.equipModifiers.max_size());
    EXPECT_EQ(modifiers.equipModifiers[1].second, 0.0f);
}

} // namespace
} // namespace qf
