/*
 * Checks what the message decoders make of a body that ends before its counts, lengths or fields
 * say it should. Each test spells out a body as text and decodes it with decodeLoosely, which also
 * demands that the body is accepted, or asks isRejected whether it is refused. The answer depends
 * on the message: a list may be filled out to its count or end with the body, a string may stay
 * empty, a missing result may sink the whole message. The tests share no state.
 */
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/GuildBattle.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/Invitation.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/SkyGate.h"
#include "tests/protocol/WireCases.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;

// A server may leave trailing zero fields out: what a capped list announces past the body's end is there, zero.

TEST(ShortBody, ACappedListIsFilledOutToItsCount) {
    // Two heroes of 28 bytes each are there for a count of 5: heroes[1] still comes from the body,
    // heroes[4] is past its end.
    const auto crusade = decodeLoosely<MsgGetCursadeCardGoupResult>("i32:5 i32:1 z:20 i32:0 i32:2 z:20 i32:0");
    ASSERT_EQ(crusade.heroes.size(), 5u);
    EXPECT_EQ(crusade.heroes[1].heroInstanceId, 2);
    EXPECT_EQ(crusade.heroes[4].heroInstanceId, 0);

    // Filled out does not mean zeroed here: two slots are announced and one comes, and the second
    // has an itemId of kNoDefinition, not 0.
    const auto store = decodeLoosely<MsgFairyLandShopInfo>("i32:60 i32:2 i32:1 i32:7 i32:3 i32:0 i32:50 u8:0");
    ASSERT_EQ(store.slots.size(), 2u);
    EXPECT_EQ(store.slots[0].itemId, 7);
    EXPECT_EQ(store.slots[1].itemId, kNoDefinition) << "an offer that did not come keeps its defaults";

    // A count of -1 does not read as an empty or refused list; it is cut to wire::kStreamListCap,
    // and the rows are filled out to that.
    const auto ranking = decodeLoosely<MsgZetaTauriRankInfoRes>("i32:0 i32:1 i32:-1");
    ASSERT_EQ(ranking.rows.size(), wire::kStreamListCap) << "the cap, however many a count announces";
    EXPECT_EQ(ranking.rows.back().rank, 0);
}

TEST(ShortBody, ARecordCutShortIsReadAsFarAsItGoes) {
    const auto whole = decodeLoosely<MsgPlayerArtifacts>("i32:2 i64:7 i32:9 i32:0 i32:0 i32:21");
    ASSERT_EQ(whole.artifacts.size(), 2u);
    EXPECT_EQ(whole.artifacts[0].param, 21);
    EXPECT_EQ(whole.artifacts[1].artifactId, 0);

    // The bytes 01 00 are half of artifactValue. Copied into the field as they are, they would
    // give 1 on a little-endian machine; the field must stay 0.
    const auto cut = decodeLoosely<MsgPlayerArtifacts>("i32:1 i64:7 i32:9 0100");
    ASSERT_EQ(cut.artifacts.size(), 1u);
    EXPECT_EQ(cut.artifacts[0].artifactDefId, 9);
    EXPECT_EQ(cut.artifacts[0].artifactValue, 0) << "no field is read from the bytes of a part of one";
}

TEST(ShortBody, ListsWithoutACapEndWithTheBody) {
    // In 3255 each skill id is read over the last one; in 3257 the list has no cap.
    const auto own = decodeLoosely<MsgGetCursadeCardGoupResult>("z:32 i32:3 i32:55");
    // One id for a count of 3: the two reads that find nothing leave 55 in place, and it is
    // appended again each time.
    EXPECT_THAT(own.equipSkills, ElementsAre(55, 55, 55));
    // The enemy's list gets the same count and the same single id, yet stops after it.
    const auto enemy = decodeLoosely<MsgGetCursadeEnemyResult>("z:28 i32:0 s: i32:0 i32:0 i32:3 i32:55");
    EXPECT_THAT(enemy.equipSkills, ElementsAre(55));

    // The modifiers are bounded by their container: 20 are announced, the size stops at
    // max_size(), and since only the pair 1.5 and 2 is there, the second pair is zeros.
    const auto modifiers = decodeLoosely<MsgGetCursadeCardGoupResult>("z:28 i32:20 f32:1.5 f32:2");
    EXPECT_EQ(modifiers.equipModifiers.size(), modifiers.equipModifiers.max_size());
    EXPECT_EQ(modifiers.equipModifiers[1].second, 0.0f);
}

TEST(ShortBody, SomeCappedListsEndWithTheBody) {
    // Each announces two entries and holds one: a second one of zeros would be a row, a stage or an id that the
    // sender never named.
    const struct {
        const char* name;
        size_t entries;
    } cases[] = {
        {"transport teams", decodeLoosely<MsgGetMyShipListResult>("i32:2 i32:5 z:24 u8:0 u8:0").ships.size()},
        {"battle reports",
         decodeLoosely<MsgGetShipBattleRecordListResult>("i32:9 i32:2 i64:0 i64:8 s:Ann z:12 u8:1 z:8").records.size()},
        {"guild ranking",
         decodeLoosely<MsgGetWorldGuildRankListResult>("i64:1 s: z:32 i32:2 i64:2 s:Bo z:32").ranks.size()},
        {"player ranking",
         decodeLoosely<MsgGetWorldPersonRankListResult>("i64:1 s: z:28 i32:2 i64:2 s:Bo z:28").ranks.size()},
        {"dungeon stages",
         decodeLoosely<MsgLegionCopyCfgRes>("i32:0 i32:2 i32:1 i32:1 z:8 i16:10 z:42 i16:10 z:42 s:2:9").areas.size()},
        {"exchanged materials",
         decodeLoosely<MsgExchangeCollectionReqExNew>("i32:1 i32:2 i32:5").materialInstanceIds.size()},
        {"planned materials", decodeLoosely<MsgCollectionAddPlanReq>("i32:1 i32:1 i32:2 i32:5").instanceIds.size()},
        {"collections",
         decodeLoosely<MsgQueryCollectionResultEx>("i32:2 i32:9 i32:0 i16:1 i16:5 i32:0 i32:0 i32:0").formulas.size()},
        {"pack contents", decodeLoosely<MsgAwardBagPreviewResult>("i16:3 z:12").items.size()},
    };
    for (const auto& [name, entries] : cases)
        EXPECT_EQ(entries, 1u) << name;
}

TEST(ShortBody, APlanListPastTheEndIsEmpty) {
    // Two rules meet: the outer list is filled out to its 3 plans, while the first plan announces
    // 2 ids and ends with the one that came, 4.
    const auto plans = decodeLoosely<MsgQueryCollectionResultEx>("i32:0 i32:3 i32:2 i32:4");
    EXPECT_THAT(plans.planLists, ElementsAre(std::vector<int32_t>{4}, std::vector<int32_t>{}, std::vector<int32_t>{}));
}

TEST(ShortBody, ATextLongerThanTheBodyIsLeftEmptyAndTheNextFieldFollowsItsLength) {
    // The name claims 100 bytes where 24 are left. Those 24 must not be used up: they hold two
    // zeros, an empty skill list and the two artifact ids with their count.
    const auto adversary =
        decodeLoosely<MsgGetCursadeEnemyResult>("z:28 i32:0 i32:100 i32:0 i32:0 i32:0 i32:2 i32:77 i32:78");
    EXPECT_EQ(adversary.name, "");
    EXPECT_THAT(adversary.artifactDefIds, ElementsAre(77, 78));

    const auto invite = decodeLoosely<MsgInviteInfoResult>("i32:0 i32:50 s:AB s:CD");
    EXPECT_EQ(invite.codeEntered, 0);
    EXPECT_EQ(invite.inviteCode, "");
    EXPECT_EQ(invite.androidText, "AB");
    EXPECT_EQ(invite.iosText, "CD");
}

// A notice's or a quest's string whose length the body cannot hold stays empty, and the fields after it follow its
// length.
TEST(ShortBody, AStringThatFailsToReadLeavesTheNextFieldsAfterItsLength) {
    // A length of -1 costs only its own four bytes: the first parameter is empty and "b" is still
    // the second.
    const auto notice = decodeLoosely<MsgMarqueeNotify>("i32:0 i32:1 s:KEY i32:2 i32:-1 s:b i32:1");
    EXPECT_EQ(notice.text, "KEY");
    EXPECT_THAT(notice.params, ElementsAre("", "b"));
    EXPECT_EQ(notice.textMode, MsgMarqueeNotify::TextMode::Literal);

    const auto untitled = decodeLoosely<MsgMarqueeNotify>("i32:0 i32:1 i32:-1 i32:1 s:a i32:1");
    EXPECT_EQ(untitled.text, "");
    EXPECT_THAT(untitled.params, ElementsAre("a"));
    EXPECT_EQ(untitled.textMode, MsgMarqueeNotify::TextMode::Literal);

    // The first quest's icon has the length -1. Were anything but those four bytes passed over,
    // "k" and the whole second quest would be read from the wrong place.
    const auto quests = decodeLoosely<MsgQueryDailyQuestListResult>(
        "i32:2 i32:1 i32:4 i32:5 i32:5 i32:10 00 i32:-1 s:k i32:2 i32:4 i32:5 i32:0 i32:10 00 s:i s:q");
    ASSERT_EQ(quests.quests.size(), 2u);
    EXPECT_EQ(quests.quests[0].icon, "");
    EXPECT_EQ(quests.quests[0].textKey, "k");
    EXPECT_EQ(quests.quests[1].questId, 2);
    EXPECT_EQ(quests.quests[1].textKey, "q");
}

// A body cut before its result is dropped where a result of 0 would tell of a success that never happened; where 0
// reports nothing, it is read as 0.
TEST(ShortBody, AResultThatABodyCutsOff) {
    EXPECT_TRUE(isRejected<MsgOpenCursadeBoxResult>(""));
    EXPECT_TRUE(isRejected<MsgStartCursadeCombatResult>(""));
    EXPECT_TRUE(isRejected<MsgResetCursadeResult>(""));
    EXPECT_TRUE(isRejected<MsgExchangeCollectionResultEx>(""));
    EXPECT_TRUE(isRejected<MsgCardEvoluteResult>(""));
    EXPECT_TRUE(isRejected<MsgInheritSkillResult>(""));
    EXPECT_TRUE(isRejected<MsgStartShipingTreasureResult>(""));
    EXPECT_TRUE(isRejected<MsgQueryBattleMainResult>(""));
    EXPECT_TRUE(isRejected<MsgAttackBattleGuildResult>(""));
    EXPECT_TRUE(isRejected<MsgGetBattleGuildDetailResult>(""));

    EXPECT_EQ(decodeLoosely<MsgFairyLandShopBuyResult>("").result, PlainResult::Ok);
    EXPECT_EQ(decodeLoosely<MsgExchangeCollectionResultExNew>("").result, PlainResult::Ok);
    EXPECT_EQ(decodeLoosely<MsgCollectionAddPlanRes>("").result, CollectionResult::Ok);
    const auto revive = decodeLoosely<MsgCursadeReliveResult>("");
    EXPECT_EQ(revive.result, MsgCursadeReliveResult::Result::Ok);
    EXPECT_EQ(revive.instanceId, 0);
}

TEST(ShortBody, AProficiencyCutShortRepeatsTheLastOne) {
    // The second id, 13, is there without its number and takes over the 1.5 of skill 12. An entry
    // needs its id: below, three are announced and only 12 is named, so there is one entry.
    const auto cut = decodeLoosely<MsgQueryCardInheritInfoResult>("i32:1 i32:2 i32:12 f32:1.5 i32:13");
    EXPECT_THAT(cut.proficiencies, ElementsAre(std::pair{12, 1.5f}, std::pair{13, 1.5f}));
    const auto missing = decodeLoosely<MsgQueryCardInheritInfoResult>("i32:1 i32:3 i32:12 f32:1.5");
    EXPECT_THAT(missing.proficiencies, ElementsAre(std::pair{12, 1.5f})) << "no skill that the body does not name";
}

} // namespace
} // namespace qf
