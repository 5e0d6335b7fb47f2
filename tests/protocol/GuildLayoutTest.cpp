#include "base/StringBuilder.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildBattle.h"
#include "protocol/messages/GuildBattleRelay.h"
#include "protocol/messages/GuildBooty.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/GuildMembership.h"
#include "protocol/messages/GuildWarTroops.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/RaceDungeon.h"
#include "protocol/messages/System.h"
#include "tests/protocol/WireCases.h"

#include <cstring>

namespace qf {
namespace {

using testing::ElementsAre;
using Ids = std::vector<int32_t>;

TEST(GuildLayout, CrusadeDeckComesInColumns) {
    const auto deck = decodeExactly<MsgGetCursadeCardGoupResult>(
        "i32:2 i32:1 i32:2 i32:3 i32:4 i32:5 i32:6 i32:1 i32:7 i32:11 z:24 " // heroes
        "i32:1 i32:21 i32:22 i32:23 i32:24 "                                 // cards
        "i32:1 i32:1 i32:21 "                                                // the last deck
        "i32:1 i32:100 i32:2 i32:200 i32:201 "                               // death times: one short, one over
        "i32:0 i32:1 i32:31 i32:1 i32:32 "                                   // gems
        "i32:1 i32:41 i32:42 i32:43 i32:1 f32:1.5 f32:2.5 i32:1 i32:51 "     // skills and equipment
        "i32:61 i32:62");
    ASSERT_EQ(deck.heroes.size(), 2u);
    EXPECT_EQ(deck.heroes[0].skillId, 6);
    EXPECT_EQ(deck.heroes[0].deathTime, 100);
    EXPECT_EQ(deck.heroes[1].deathTime, 0);
    EXPECT_EQ(deck.heroes[1].gemIds, Ids{31});
    EXPECT_EQ(deck.heroes[1].awakening, 62);
    EXPECT_EQ(deck.cards.at(0).deathTime, 200);
    EXPECT_EQ(deck.cards.at(0).gemIds, Ids{32});
    EXPECT_EQ(deck.equipModifiers.ItemAt(0).second, 2.5f);
}

TEST(GuildLayout, CrusadeStoreReadsThePercentagesRightAfterTheEighthSlot) {
    // The ninth slot's first bytes are taken for the count of percentages and the first of them.
    const auto store = decodeLoosely<MsgFairyLandShopInfo>("i32:9 i32:10 z:168 i32:1 i32:80 z:13 z:21 i32:1 i32:90");
    EXPECT_EQ(store.slots.size(), 8u);
    EXPECT_THAT(store.pricePercents, ElementsAre(80));
}

// Each list announces one element over its cap. Its writer sends as many as it announces, so they are passed over and
// the next field is its own; or its writer stops at the cap, so the next field follows the last kept element.
TEST(GuildLayout, CrusadeAndCollectionListsOverTheirCaps) {
    const auto deck = decodeLoosely<MsgGetCursadeCardGoupResult>("i32:1001 z:28028 i32:1 i32:21 z:12 i32:5");
    EXPECT_EQ(deck.heroes.size(), wire::kShortListCap);
    ASSERT_EQ(deck.cards.size(), 1u);
    EXPECT_EQ(deck.cards[0].cardInstanceId, 21);
    EXPECT_EQ(deck.deckHeroId, 5);

    const auto equipment = decodeLoosely<MsgGetCursadeCardGoupResult>("z:28 i32:1001 z:8000 i32:1 i32:51");
    EXPECT_EQ(equipment.equipModifiers.size(), equipment.equipModifiers.max_size());
    EXPECT_THAT(equipment.equipSkills, ElementsAre(51));

    const auto adversary = decodeLoosely<MsgGetCursadeEnemyResult>("z:28 i32:1001 z:16016 s:Ogre");
    EXPECT_EQ(adversary.cards.size(), wire::kShortListCap);
    EXPECT_EQ(adversary.name, "Ogre");

    MsgGetCursadeEnemyResult artifacts;
    const Bytes twelve = bytesOf("z:28 i32:0 s: i32:0 i32:0 i32:0 i32:12 i32:1 i32:2 i32:3 i32:4 i32:5 i32:6 i32:7 "
                                 "i32:8 i32:9 i32:10 i32:11 i32:12");
    EXPECT_EQ(decode(artifacts, twelve), twelve.size() - 2 * sizeof(int32_t)) << "the last two are left unread";
    EXPECT_EQ(artifacts.artifactDefIds.size(), 10u);

    const auto collection = decodeLoosely<MsgQueryCollectionResultEx>("i32:1001 z:24024 i32:1 i32:1 i32:3");
    EXPECT_EQ(collection.formulas.size(), wire::kShortListCap);
    EXPECT_THAT(collection.planLists, ElementsAre(Ids{3}));

    // Lists that end their bodies leave what lies over the cap unread.
    const auto unread = [](IMsg&& message, std::string_view layout) {
        const Bytes body = bytesOf(layout);
        return body.size() - decode(message, body).value_or(0);
    };
    EXPECT_EQ(unread(MsgQueryCardInheritInfoResult(), "i32:7 i32:1001 z:8008"), 8u);
    EXPECT_EQ(unread(MsgCollectionAddPlanReq(), "i32:1 i32:1 i32:1001 z:4004"), 4u);
    EXPECT_EQ(unread(MsgExchangeCollectionReqExNew(), "i32:1 i32:0 i32:1001 z:4004"), 4u);
}

TEST(GuildLayout, RaceListsMustBeWholeOnceTheyBegin) {
    EXPECT_TRUE(isRejected<MsgRaceMaterialResult>("i32:3 z:16"));
    EXPECT_FALSE(isRejected<MsgRaceMaterialResult>(""));
    EXPECT_TRUE(isRejected<MsgRaceAreaInfoResult>("z:16 i32:0 i32:1 z:19"));
    const auto area = decodeLoosely<MsgRaceAreaInfoResult>("z:16 i32:0 i32:0 z:8 i32:0 i32:2 i32:7 0000");
    EXPECT_EQ(area.enemyHeroGems, Ids{7});
}

TEST(GuildLayout, AnAreaOverItsCapsReadsItsLaterFieldsAfterTheSurplus) {
    // The server writes every enemy card and every result: what is over a cap is passed over, not read as later fields.
    MsgRaceAreaInfoResult area;
    area.enemyCards.assign(wire::kShortListCap + 1, 203);
    area.conditions.push_back({.conditionType = 4, .param1 = 8, .dropId = 31});
    area.enemyHeroGems = {7};
    const std::optional<Bytes> areaBody = encode(area);
    ASSERT_TRUE(areaBody);
    MsgRaceAreaInfoResult areaRead;
    ASSERT_TRUE(decode(areaRead, *areaBody));
    EXPECT_EQ(areaRead.enemyCards.size(), wire::kShortListCap);
    ASSERT_EQ(areaRead.conditions.size(), 1u);
    EXPECT_EQ(areaRead.conditions[0].dropId, 31);
    EXPECT_EQ(areaRead.unused2, 100);
    EXPECT_EQ(areaRead.enemyHeroGems, Ids{7});

    MsgRaceFightResult fight;
    fight.won = 1;
    fight.conditionResults.assign(wire::kShortListCap + 1, 1);
    fight.unused2 = 5;
    const std::optional<Bytes> fightBody = encode(fight);
    ASSERT_TRUE(fightBody);
    MsgRaceFightResult fightRead;
    ASSERT_EQ(decode(fightRead, *fightBody), fightBody->size());
    EXPECT_EQ(fightRead.conditionResults.size(), wire::kShortListCap);
    EXPECT_EQ(fightRead.unused2, 5);
}

TEST(GuildLayout, AFestivalEntryThatTheBodyEndsInsideIsKeptAndNoneAfterIt) {
    // A count of 3: one whole total, one cut after its kind, and one the body never begins.
    const auto totals = decodeLoosely<MsgFestivalMultiPieceR>("u32:3 i32:40 i32:9 i32:203 i32:0 i32:5 i32:10").totals;
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].pieceDefId, 203);
    EXPECT_EQ(totals[1].count, 5);
    EXPECT_EQ(totals[1].pieceKind, 10);
    EXPECT_EQ(totals[1].pieceDefId, 0);

    // A quest cut inside its second reward keeps its whole reward and what the body holds of the other.
    const auto config =
        decodeLoosely<MsgFestivalMultiCfgR>("i32:0 i32:4 i32:1 i32:0 u32:2 "
                                            "i32:6 i32:9 i32:203 i32:100 i32:10 u32:2 i32:1 i32:0 i32:500 i32:9");
    EXPECT_EQ(config.cfgVersion, 4);
    ASSERT_EQ(config.quests.size(), 1u);
    EXPECT_EQ(config.quests[0].questId, 6);
    EXPECT_EQ(config.quests[0].personalTarget, 10);
    ASSERT_EQ(config.quests[0].rewards.size(), 2u);
    EXPECT_EQ(config.quests[0].rewards[0].count, 500);
    EXPECT_EQ(config.quests[0].rewards[1].kind, ERewardItemType{9});
    EXPECT_EQ(config.quests[0].rewards[1].count, 0);

    // A summary cut after a quest's id keeps that quest; the mask and version after the list stay 0.
    const auto summary = decodeLoosely<MsgFestivalSummaryResult>("z:60 u32:1 i32:3");
    ASSERT_EQ(summary.quests.size(), 1u);
    EXPECT_EQ(summary.quests[0].questId, 3);
    EXPECT_EQ(summary.quests[0].serverTarget, 0);
    EXPECT_TRUE(summary.quests[0].rewards.empty());
    EXPECT_EQ(summary.cfgVersion, 0);
}

TEST(GuildLayout, ABattleReportsAnswerWithoutItsResultIsDropped) {
    // Read as 0, a missing result would tell of a report that was never filed.
    EXPECT_TRUE(isRejected<MsgReportBattleErrorResult>("i16:0"));
    EXPECT_EQ(decodeLoosely<MsgReportBattleErrorResult>("i32:0").reportNumber, 0);
    EXPECT_EQ(decodeExactly<MsgReportBattleErrorResult>("i32:0 i64:9").reportNumber, 9);
}

TEST(GuildLayout, PackStatesMayBeAnnouncedAndNotSent) {
    const auto packs = decodeLoosely<MsgAwardBagGetInfoResult>("i16:0 i16:1200 z:24000 i32:7");
    EXPECT_EQ(packs.states.size(), 1000u);
    EXPECT_EQ(packs.listVersion, 7);
}

TEST(GuildLayout, DungeonStagesCarryRawArrays) {
    const auto config = decodeExactly<MsgLegionCopyCfgRes>(
        "i32:0 i32:1 i32:1 i32:2 i32:3 i32:4 i16:1 z:2 i32:5 i32:6 z:32 i16:10 z:2 i32:7 z:36 s:2:9 "
        "i32:1 i32:120000 i32:1 i32:1 i32:2 i32:30");
    const auto& stage = config.areas.at(0);
    EXPECT_EQ(stage.monsterIds.ItemAt(0), 5);
    EXPECT_EQ(stage.monsterIds.ItemAt(1), 0);
    EXPECT_EQ(stage.monsterExtraSkillIds.ItemAt(0), 7);
    EXPECT_EQ(stage.booty, "2:9");
    EXPECT_EQ(config.coinRewards.at(0).guildCoins, 30);
}

/// One stage of the dungeons' configuration: its block, then its booty as the text layout gives it.
std::string dungeonStage(int32_t areaId, std::string_view booty = "s:") {
    return formatText("i32:1 i32:#0 i32:0 i32:0 i16:10 z:42 i16:10 z:42 #1 ", areaId, booty);
}

// A list over its cap is followed by what its writer sends after it: the stages' writer stops at its cap, where the
// dungeons' and the fight counts' writers send every entry.
TEST(GuildLayout, DungeonListsOverTheirCapsAreFollowedByWhatTheirWritersSendNext) {
    std::string stages = "i32:0 i32:1001 ";
    for (int32_t areaId = 1; areaId <= 1000; ++areaId)
        stages += dungeonStage(areaId);
    const auto config = decodeLoosely<MsgLegionCopyCfgRes>(stages + "i32:1 i32:120000 i32:0");
    EXPECT_EQ(config.areas.size(), 1000u);
    EXPECT_EQ(config.autoAssignTimes, Ids{120000}) << "read where the stages stopped";

    std::string dungeons = "i32:501 ";
    for (int copy = 0; copy < 501; ++copy)
        dungeons += "i32:1 z:12 i64:0 z:12 s: ";
    const auto list = decodeLoosely<MsgLegionCopyInfo>(dungeons + "i32:1 i32:5 i32:7 i32:3 i32:0");
    EXPECT_EQ(list.copies.size(), 500u);
    ASSERT_EQ(list.buyLimits.size(), 1u);
    EXPECT_EQ(list.buyLimits[0].maxBuys, 7);
    EXPECT_EQ(list.maxBootyPerMember, 3);

    std::string usage = "i32:1001 ";
    for (int entry = 0; entry < 1001; ++entry)
        usage += "i32:2 i32:1 i64:0 ";
    const auto fights = decodeLoosely<MsgLegionCopyPlayerInfo>(usage + "i32:1 i32:2 i32:4 i32:1");
    EXPECT_EQ(fights.usage.size(), 1000u);
    ASSERT_EQ(fights.purchases.size(), 1u);
    EXPECT_EQ(fights.purchases[0].boughtFights, 4);
}

// What a body does not hold keeps its default: a text whose length the body cannot hold leaves the fields after it
// to be read from just after the length, a state block cut short is read not at all, and a result that is missing is
// success.
TEST(GuildLayout, DungeonBodiesCutShortKeepTheirDefaults) {
    const auto list = decodeLoosely<MsgLegionCopyInfo>("i32:1 i32:1 z:12 i64:0 z:12 i32:100 i32:1 i32:5 i32:7 i32:3");
    ASSERT_EQ(list.copies.size(), 1u);
    EXPECT_EQ(list.copies[0].extraReward, "");
    ASSERT_EQ(list.buyLimits.size(), 1u);
    EXPECT_EQ(list.buyLimits[0].maxBuys, 7);
    EXPECT_EQ(list.maxBootyPerMember, 3);

    const auto config =
        decodeLoosely<MsgLegionCopyCfgRes>("i32:0 i32:1 " + dungeonStage(1, "i32:50") + "i32:1 i32:120000");
    ASSERT_EQ(config.areas.size(), 1u);
    EXPECT_EQ(config.areas[0].booty, "");
    EXPECT_EQ(config.autoAssignTimes, Ids{120000});

    const auto monsters =
        decodeLoosely<MsgLegionCopyMonsterInfoRes>("i32:2 i32:3 i32:0 i32:301 i32:500 i16:10 z:2 i32:203 z:36 i16:10");
    EXPECT_EQ(monsters.currentAreaId, 3);
    EXPECT_EQ(monsters.state.bossHeroId, 0);
    EXPECT_EQ(monsters.state.bossHp, 0);
    EXPECT_EQ(monsters.state.monsterIds.ItemAt(0), 0);

    const auto withdrawn = decodeLoosely<MsgLegionCopySpoilsApplyRes>("i32:-1");
    EXPECT_EQ(withdrawn.itemId, -1);
    EXPECT_EQ(withdrawn.result, ELegionCopyResult::Ok);
    const auto queue = decodeLoosely<MsgLegionCopySpoilsListRes>("");
    EXPECT_EQ(queue.result, ELegionCopyResult::Ok);
    EXPECT_TRUE(queue.queue.empty());
}

TEST(GuildLayout, TwoShipsInterleaveBySection) {
    const auto result = decodeExactly<MsgGGGuildBattleResult>(
        "z:2 i64:1 z:21 z:36 i32:1 i64:5 z:16 i64:2 z:21 z:36 i32:0 " // bases: one card, and none
        "z:16 s:Ann z:12 u8:1 z:8 "                                   // the report
        "i32:1 i32:11 i32:1 i32:1 i32:12 i32:1 i32:13 i32:0 "         // gems
        "i32:1 i32:21 i32:22 i32:23 i32:0 "                           // card skills
        "i32:1 i32:3 i32:-4 i32:0 i32:0 i32:1 i32:31 "                // equipment
        "i32:0 i32:1 i32:41 i32:51 i32:52");
    EXPECT_EQ(result.record.attackerName, "Ann");
    EXPECT_EQ(result.shipA.cards.at(0).gemDefIds, Ids{12});
    EXPECT_EQ(result.shipA.cards.at(0).skillDefIds[2], 23);
    EXPECT_EQ(result.shipA.equipAttrs.ItemAt(0).second, -4.0f);
    EXPECT_EQ(result.shipB.hero.gemDefIds, Ids{13});
    EXPECT_EQ(result.shipB.equipSkills.ItemAt(0), 31);
    EXPECT_EQ(result.shipB.artifactDefIds.ItemAt(0), 41);
    EXPECT_EQ(result.shipB.hero.awakenLevel, 52);
}

/// A ship's detail up to its card count: the leading value, the base fields and a hero with no innate skills.
const std::string kShipBase = "i32:0 i64:1 i32:2 z:17 i64:3 z:24 i32:0 ";
const std::string kOneCard = "i32:1 i64:5 i32:50 i32:301 z:8 ";

template <class Array>
std::vector<typename Array::value_type> itemsOf(const Array& array) {
    return {array.begin(), array.end()};
}

TEST(GuildLayout, AShipReadsOneGemListAndOneSkillTripleACard) {
    // Each count says more than the one card; what follows the card's entry is the next section.
    const std::string rest = "i32:0 i32:0 i32:0 i32:9";
    for (const std::string& sections : {"i32:0 i32:2 i32:1 i32:11 i32:1 i32:21 i32:22 i32:23 " + rest,
                                        "i32:0 i32:-1 i32:1 i32:11 i32:1 i32:21 i32:22 i32:23 " + rest,
                                        "i32:0 i32:1 i32:1 i32:11 i32:2 i32:21 i32:22 i32:23 " + rest}) {
        const auto detail = decodeLoosely<MsgGetBattleShipDetailResult>(kShipBase + kOneCard + sections);
        ASSERT_EQ(detail.ship.cards.size(), 1u) << sections;
        EXPECT_EQ(detail.ship.cards[0].gemDefIds, Ids{11}) << sections;
        EXPECT_THAT(detail.ship.cards[0].skillDefIds, ElementsAre(21, 22, 23)) << sections;
        EXPECT_EQ(detail.ship.hero.awakenLevel, 9) << sections;
    }
}

TEST(GuildLayout, AShipsBonusesReadAThousandAndCountWhatTheBodyCutsShort) {
    const std::string noCards = kShipBase + "i32:0 i32:0 i32:0 i32:0 ";
    struct Case {
        std::string bonuses;
        size_t modifiers;
        Ids skills;
        Ids artifacts;
        int32_t awakening;
    };
    for (const Case& ship : {
             // A thousand pairs are read; the next two numbers are the skill count and its one id.
             Case{"i32:1002 z:8000 i32:1 i32:31 i32:0 i32:9", 14, {31}, {}, 9},
             Case{"i32:3 i32:5 i32:6", 3, {}, {}, 0},
             Case{"i32:0 i32:2 i32:31", 0, {31}, {}, 0},
             Case{"i32:0 i32:0 i32:2 i32:44", 0, {}, {44, 0}, 0},
         }) {
        const auto detail = decodeLoosely<MsgGetBattleShipDetailResult>(noCards + ship.bonuses);
        EXPECT_EQ(detail.ship.equipAttrs.size(), ship.modifiers) << ship.bonuses;
        EXPECT_EQ(itemsOf(detail.ship.equipSkills), ship.skills) << ship.bonuses;
        EXPECT_EQ(itemsOf(detail.ship.artifactDefIds), ship.artifacts) << ship.bonuses;
        EXPECT_EQ(detail.ship.hero.awakenLevel, ship.awakening) << ship.bonuses;
    }
    const auto cut = decodeLoosely<MsgGetBattleShipDetailResult>(noCards + "i32:3 i32:5 i32:6");
    EXPECT_EQ(cut.ship.equipAttrs.ItemAt(0).second, 6.0f);
    EXPECT_EQ(cut.ship.equipAttrs.ItemAt(2).first, 0.0f);
}

TEST(GuildLayout, AShipKeepsItsAnnouncedCardsWhenTheBodyEndsAmongThem) {
    const auto detail = decodeLoosely<MsgGetBattleShipDetailResult>(kShipBase + "i32:2 i64:5 i32:50 i32:301");
    ASSERT_EQ(detail.ship.cards.size(), 2u);
    EXPECT_EQ(detail.ship.cards[0].uuid, 5);
    EXPECT_EQ(detail.ship.cards[0].cardDefId, 301);
    EXPECT_EQ(detail.ship.cards[1].cardDefId, 0);
}

TEST(GuildLayout, ListsOverTheirCapAnnounceEveryEntryAndSendAThousand) {
    constexpr uint32_t kMany = wire::kShortListCap + 1;
    const auto countAt = [](const Bytes& body, size_t offset) {
        uint32_t count = 0;
        std::memcpy(&count, body.data() + offset, sizeof count);
        return count;
    };

    MsgGetBattleShipDetailResult detail;
    detail.ship.cards.resize(kMany);
    detail.ship.cards.back().cardDefId = 77;
    detail.ship.artifactDefIds = {44};
    detail.ship.hero.awakenLevel = 9;
    const std::optional<Bytes> ship = encode(detail);
    ASSERT_TRUE(ship);
    constexpr size_t kCardCountAt = 69;
    EXPECT_EQ(countAt(*ship, kCardCountAt), kMany);
    MsgGetBattleShipDetailResult shipRead;
    ASSERT_EQ(decode(shipRead, *ship), ship->size());
    EXPECT_EQ(shipRead.ship.cards.size(), wire::kShortListCap);
    EXPECT_EQ(itemsOf(shipRead.ship.artifactDefIds), Ids{44});
    EXPECT_EQ(shipRead.ship.hero.awakenLevel, 9);

    MsgQueryBattleMainResult main;
    main.guilds.resize(kMany);
    const std::optional<Bytes> war = encode(main);
    ASSERT_TRUE(war);
    constexpr size_t kGuildCountAt = 29;
    EXPECT_EQ(countAt(*war, kGuildCountAt), kMany);
    MsgQueryBattleMainResult warRead;
    ASSERT_EQ(decode(warRead, *war), war->size());
    EXPECT_EQ(warRead.guilds.size(), wire::kShortListCap);
}

TEST(GuildLayout, ATextThatOverrunsTheBodyIsLeftEmptyAndTheNextFieldFollowsItsLength) {
    const auto main = decodeLoosely<MsgQueryBattleMainResult>(
        "i32:0 z:24 u8:1 i32:2 i64:4 i32:1 u8:0 i32:100 i64:5 i32:2 u8:0 s:Elm");
    ASSERT_EQ(main.guilds.size(), 2u);
    EXPECT_EQ(main.guilds[0].guildId, 4);
    EXPECT_EQ(main.guilds[0].name, "");
    EXPECT_EQ(main.guilds[1].guildId, 5);
    EXPECT_EQ(main.guilds[1].name, "Elm");

    const auto target = decodeLoosely<MsgGetBattleGuildDetailResult>("i32:0 i64:4 i32:3 i32:100 i32:50 i32:2 i32:1");
    EXPECT_EQ(target.name, "");
    EXPECT_EQ(target.treasure, 50);
    EXPECT_EQ(target.robbedTimes, 1);

    const auto enemy = decodeLoosely<MsgGGRetrievingEnemyShipResult>("i32:1 i32:500 i64:7 i32:3");
    EXPECT_EQ(enemy.unused2, "");
    EXPECT_EQ(enemy.ship.shipUid, 7);
    EXPECT_EQ(enemy.ship.shipId, 3);
}

TEST(GuildLayout, WhatASenderWritesWholeIsPassedOverPastItsCap) {
    // Its sender writes every entry and every byte, so what follows is found only after all of them.
    constexpr size_t kMany = wire::kShortListCap + 1;
    MsgGetWorldGuildRankListResult ranking;
    ranking.ranks.resize(kMany, {.guildId = 8});
    ranking.selfRewardTitle = 55;
    ranking.rewardTitles = {1, 2};
    MsgGetWorldGuildRankListResult rankingRead;
    const std::optional<Bytes> ranks = encode(ranking);
    ASSERT_TRUE(ranks);
    ASSERT_TRUE(decode(rankingRead, *ranks));
    EXPECT_EQ(rankingRead.ranks.size(), wire::kShortListCap);
    EXPECT_EQ(rankingRead.selfRewardTitle, 55);
    EXPECT_EQ(rankingRead.rewardTitles, (Ids{1, 2}));

    const std::string longName = "i32:3000 z:3000 ";
    const auto reports =
        decodeLoosely<MsgGetShipBattleRecordListResult>("i32:9 i32:1 i64:0 i64:8 " + longName + "i32:77 z:21");
    ASSERT_EQ(reports.records.size(), 1u);
    EXPECT_EQ(reports.records[0].attackerName, "");
    EXPECT_EQ(reports.records[0].attackerPower, 77);

    MsgJoinGuildBattleResult roster;
    roster.heroes.resize(kMany);
    roster.cards = {{.uuid = 7}};
    MsgJoinGuildBattleResult rosterRead;
    const std::optional<Bytes> team = encode(roster);
    ASSERT_TRUE(team);
    ASSERT_TRUE(decode(rosterRead, *team));
    EXPECT_EQ(rosterRead.heroes.size(), wire::kShortListCap);
    ASSERT_EQ(rosterRead.cards.size(), 1u);
    EXPECT_EQ(rosterRead.cards[0].uuid, 7);
}

TEST(GuildLayout, TeamListsMustReachTheCardFlags) {
    const std::string members = "i32:1 i64:1 z:28 i32:1 i64:2 z:16 i32:0 ";
    const std::string upToFlags = members + "i32:1 i32:7 i32:1 i32:11 ";
    const auto team =
        decodeExactly<MsgQueryMyBattleCardGroupResult>(upToFlags + "i32:1 i32:21 i32:3 i32:4 i32:5 i32:1 i32:6 i32:9");
    EXPECT_EQ(team.cards.at(0).gemDefIds, Ids{7});
    EXPECT_EQ(team.cards.at(0).skillDefIds[0], 3);
    EXPECT_EQ(team.cardFlags, Ids{21});
    EXPECT_EQ(team.heroes.at(0).awakenLevel, 9);

    EXPECT_TRUE(isRejected<MsgJoinGuildBattleResult>("i32:0 " + upToFlags));
    EXPECT_FALSE(isRejected<MsgJoinGuildBattleResult>("i32:0 " + upToFlags + "i32:1"));
    EXPECT_TRUE(isRejected<MsgGuildCombatResult>("z:9 " + members));
    EXPECT_FALSE(isRejected<MsgGuildCombatResult>("z:9 " + members + "i32:0"));
    EXPECT_FALSE(isRejected<MsgGuildCombatResult>("z:9"));
}

TEST(GuildLayout, PeakArenaAlwaysSendsThreeGroups) {
    MsgPeakArenaSetDefendCardReq request;
    request.defenceGroups.push_back({.cards = {1}, .heroes = {2}, .artifacts = {3}});
    EXPECT_EQ(encode(request), bytesOf("i32:1 i32:1 i32:1 i32:2 i32:1 i64:3 z:24"));

    const auto detail = decodeExactly<MsgPeakArenaPlayerDetailResult>("i64:1 z:2172 i32:4 i32:5 i32:6");
    EXPECT_EQ(detail.groups.ItemAt(2).awakenLevel, 6);
}

TEST(GuildLayout, PeakArenaLog) {
    const auto log = decodeExactly<MsgPeakArenaVideoListRes>(
        "i64:0 u8:1 i64:0 i64:77 i32:5 i32:0 i16:3 t34:Ann u8:40 u8:0 u8:1 u8:0 "
        "i16:4 z:2 i32:-2 z:12 i16:3 01000100 i16:2 z:6 i64:7 i64:8 i64:9");
    const PeakArenaVideoInfo& fight = log.records.at(0);
    EXPECT_EQ(fight.opponentName.str(), "Ann");
    EXPECT_TRUE(fight.won);
    EXPECT_EQ(fight.rankChanges.ItemAt(0), -2);
    EXPECT_TRUE(fight.roundWins.ItemAt(2));
    EXPECT_EQ(fight.roundVideos.ItemAt(1), 8);
    EXPECT_EQ(fight.roundVideos.ItemAt(2), 0);
}

// A body that ends inside a record keeps what the record holds: the deck or rival whose ids came stays. A formation
// whose head is cut, and every one after it, was never sent: only the whole heads are shown.
TEST(GuildLayout, PeakArenaRecordsCutByTheBody) {
    const auto decks = decodeLoosely<MsgPeakArenaSelfDetailResult>("i32:1 i32:5 i32:1 i32:9 i32:2 i64:3");
    ASSERT_EQ(decks.defenceGroups.size(), 1u);
    EXPECT_EQ(decks.defenceGroups[0].cards, Ids{5});
    EXPECT_EQ(decks.defenceGroups[0].heroes, Ids{9});
    EXPECT_THAT(decks.defenceGroups[0].artifacts, ElementsAre(3));
    EXPECT_TRUE(decks.attackGroups.empty());

    const auto standing = decodeLoosely<MsgPeakArenaChallengUserInfo>(
        "i64:1 i32:2 i32:3 i64:501 i32:8 z:36 i32:4 u8:5 i32:0 i64:9 i32:4");
    ASSERT_EQ(standing.opponents.size(), 2u);
    EXPECT_EQ(standing.opponents[1].playerId, 9);
    EXPECT_EQ(standing.opponents[1].rank, 4);
    EXPECT_EQ(standing.opponents[1].level, 0);

    for (const auto& [body, heads] : {std::pair{"i64:1 z:1448 z:100", 2u}, {"i64:1 z:100", 0u}}) {
        const auto detail = decodeLoosely<MsgPeakArenaPlayerDetailResult>(body);
        EXPECT_EQ(detail.groups.size(), heads) << body;
    }
}

// A result cut away is a success only where nothing is shown for one: a save is not reported as accepted.
TEST(GuildLayout, PeakArenaResultsCutFromTheBody) {
    EXPECT_TRUE(isRejected<MsgPeakArenaSetDefendCardRes>(""));
    EXPECT_EQ(decodeLoosely<MsgPeakArenaSetFightCardRes>("").result, E_PeakArenaMsgRes::Ok);
    EXPECT_EQ(decodeLoosely<MsgPeakArenaChallengUserRes>("").result, E_PeakArenaMsgRes::Ok);
}

// A round whose length names more than the body holds is left empty, and the next field follows its length.
TEST(GuildLayout, PeakArenaRoundLongerThanTheBody) {
    const auto result = decodeLoosely<MsgPeakArenaChallengUserResult>("u8:1 i32:4 i32:100 s:ab i32:0 i32:0 i32:55");
    EXPECT_EQ(result.rounds[0], "");
    EXPECT_EQ(result.rounds[1], "ab");
    EXPECT_EQ(result.rounds[2], "");
    EXPECT_EQ(result.honorGained, 55);
}

TEST(GuildLayout, AGuildListKeepsItsCountWhenANameOverrunsTheBody) {
    const std::string guild = "i64:4 s:Oak s:Hi i32:1 i32:2 i32:3 i32:30 u8:0 i32:20 ";
    for (const std::string& body :
         {"i32:3 " + guild, "i32:3 " + guild + "i64:5 i32:40 t3:Elm", std::string("i32:3 i64:5 i32:-1")}) {
        const auto search = decodeLoosely<MsgSearchGuildsResult>(body);
        ASSERT_EQ(search.guilds.size(), 3u) << body;
        EXPECT_EQ(search.guilds[2].guildId, 0) << body;
    }
}

TEST(GuildLayout, AWarDecksIdListsEndWithTheirLastValue) {
    // A monster's deck: ids, result, owner, name block, then the hero up to its two id lists.
    const std::string deck = "i32:1 i32:2 i32:0 i64:0 z:36 i64:9 z:24 ";
    const auto innate = decodeLoosely<MsgGuildWarMonsterDetailRes>(deck + "i32:3 i32:11");
    EXPECT_THAT(innate.group.hero.innateSkills, testing::ElementsAre(11)) << "no skill id that was not sent";
    EXPECT_TRUE(innate.group.hero.gems.empty());

    const auto gems = decodeLoosely<MsgGuildWarMonsterDetailRes>(deck + "i32:1 i32:11 i32:2 i32:4");
    EXPECT_THAT(gems.group.hero.gems, testing::ElementsAre(4));

    // One card whose gems end with the body; its skills were never read.
    const auto card = decodeLoosely<MsgGuildWarMonsterDetailRes>(deck + "i32:0 i32:0 i32:1 i64:5 z:16 i32:2 i32:7");
    ASSERT_EQ(card.group.cards.size(), 1u);
    EXPECT_THAT(card.group.cards[0].gems, testing::ElementsAre(7));
    EXPECT_EQ(card.group.cards[0].skills.skillIds[0], kNoDefinition);

    // A hostile count reads no more than the body holds.
    EXPECT_THAT(decodeLoosely<MsgGuildWarMonsterDetailRes>(deck + "i32:-1 i32:11 i32:12").group.hero.innateSkills,
                testing::ElementsAre(11, 12));
}

TEST(GuildLayout, AGarrisonListOverItsCapLeavesTheRestForTheNextList) {
    // The sender writes at most 10,000 troops a list; a count above that announces troops it never sent.
    MsgGuildWarHoldTroopsRes garrison;
    garrison.holdId = 3;
    garrison.attackers.resize(wire::kStreamListCap);
    garrison.defenders.push_back({.troopId = 7});
    garrison.monsters.push_back({.troopId = 9});
    std::optional<Bytes> body = encode(garrison);
    ASSERT_TRUE(body);
    const uint32_t announced = wire::kStreamListCap + 1;
    std::memcpy(body->data() + 2 * sizeof(int32_t), &announced, sizeof(announced));

    MsgGuildWarHoldTroopsRes read;
    ASSERT_TRUE(decode(read, *body));
    EXPECT_EQ(read.attackers.size(), wire::kStreamListCap);
    ASSERT_EQ(read.defenders.size(), 1u);
    EXPECT_EQ(read.defenders[0].troopId, 7);
    ASSERT_EQ(read.monsters.size(), 1u);
    EXPECT_EQ(read.monsters[0].troopId, 9);
}

TEST(GuildLayout, AnswersCutBeforeTheirResultAreReadAsResultZero) {
    // Result 0 of a body that holds nothing names no map, pack or member: it reports nothing, and ends the wait.
    const auto bought = decodeLoosely<MsgMapShopBuyResult>("");
    EXPECT_EQ(bought.result, MsgMapShopBuyResult::Result::Ok);
    EXPECT_EQ(bought.map.mapId, 0);
    EXPECT_EQ(decodeLoosely<MsgAwardBagBuyOneResult>("i16:0").packId, 0);
    EXPECT_EQ(decodeLoosely<MsgGetGuildMemberDetailResult>("").memberId, 0);
}

TEST(GuildLayout, AMapShopPurchaseIsReadAsOneBlock) {
    const struct {
        const char* body;
        int32_t mapId;
        int32_t boughtCount;
    } cases[] = {
        {"i32:0 i32:7 i32:2", 7, 2},
        {"i32:0 i32:7", 0, 0}, // a count cut off is no count of map 7
        {"i32:0 i32:7 0200", 0, 0},
    };
    for (const auto& [body, mapId, boughtCount] : cases) {
        const auto bought = decodeLoosely<MsgMapShopBuyResult>(body);
        EXPECT_EQ(bought.map.mapId, mapId) << body;
        EXPECT_EQ(bought.map.boughtCount, boughtCount) << body;
    }
    const auto shop = decodeLoosely<MsgMapShopInfo>("i32:3 i32:7 i32:2 i32:8 i32:1 i32:9");
    ASSERT_EQ(shop.maps.size(), 2u);
    EXPECT_EQ(shop.maps[1].boughtCount, 1);
}

TEST(GuildLayout, PackListsAreFilledOutToTheirCountsFromWhatTheBodyHolds) {
    const auto packs = decodeLoosely<MsgAwardBagGetInfoResult>("i16:2 i32:5 i32:6 i64:1");
    ASSERT_EQ(packs.packs.size(), 2u);
    EXPECT_EQ(packs.packs[0].configId, 6);
    EXPECT_EQ(packs.packs[0].saleEnd, 0);
    EXPECT_TRUE(packs.states.empty()) << "no state follows a body cut in its packs, so none of them is listed";

    // A state that the body ends inside still files its pack under its group.
    const auto states = decodeLoosely<MsgAwardBagGetInfoResult>("i16:0 i16:2 i32:2 i32:3");
    ASSERT_EQ(states.states.size(), 2u);
    EXPECT_EQ(states.states[0].group, 2);
    EXPECT_EQ(states.states[0].times, 3);
    EXPECT_EQ(states.states[1].group, 0);

    // Contents are shown as named: the one cut short, and none past the body's end.
    const auto contents = decodeLoosely<MsgAwardBagPreviewResult>("i16:3 i32:2 i32:5 i32:1 i32:9 i32:6");
    ASSERT_EQ(contents.items.size(), 2u);
    EXPECT_EQ(contents.items[1].kind, 9);
    EXPECT_EQ(contents.items[1].defId, 6);
}

TEST(GuildLayout, PacksOverTheCapAreSentAndPassedOverWhileStatesOverItAreOnlyCounted) {
    MsgAwardBagGetInfoResult sent;
    sent.packs.resize(wire::kShortListCap + 1, {.packId = 4});
    sent.states.resize(wire::kShortListCap + 1, {.group = 2});
    sent.listVersion = 77;
    const std::optional<Bytes> body = encode(sent);
    ASSERT_TRUE(body);
    const size_t statesAt = sizeof(uint16_t) + sent.packs.size() * AwardBagPack::kWireSize;
    ASSERT_EQ(body->size(),
              statesAt + sizeof(uint16_t) + wire::kShortListCap * AwardBagPackState::kWireSize + sizeof(int32_t));
    uint16_t stateCount = 0;
    std::memcpy(&stateCount, body->data() + statesAt, sizeof stateCount);
    EXPECT_EQ(stateCount, wire::kShortListCap + 1) << "the count tells every state";

    MsgAwardBagGetInfoResult read;
    ASSERT_TRUE(decode(read, *body));
    EXPECT_EQ(read.packs.size(), wire::kShortListCap);
    ASSERT_EQ(read.states.size(), wire::kShortListCap);
    EXPECT_EQ(read.states.back().group, 2) << "the states follow the last pack sent, not the 1,000th";
    EXPECT_EQ(read.listVersion, 77);
}

TEST(GuildLayout, AGuildShopOverTheCapPassesOverTheSlotsToItsPercentages) {
    // The server sends every slot it has: the percentages follow the last of them.
    MsgGuildShopUpdate sent;
    sent.slots.resize(1'200);
    sent.pricePercents = {80};
    const std::optional<Bytes> body = encode(sent);
    ASSERT_TRUE(body);
    MsgGuildShopUpdate read;
    ASSERT_TRUE(decode(read, *body));
    EXPECT_EQ(read.slots.size(), wire::kShortListCap);
    EXPECT_EQ(read.pricePercents, Ids{80});
}

TEST(GuildLayout, AGuildNameLongerThanTheBodyLeavesTheRestOfItsEntryUnread) {
    // What follows the length is the name's own bytes: no banner, count or level is taken from them.
    const auto search = decodeLoosely<MsgSearchGuildsResult>("i32:1 i64:4 i32:20 i32:1 i32:2 i32:3 i32:4");
    ASSERT_EQ(search.guilds.size(), 1u);
    EXPECT_EQ(search.guilds[0].guildId, 4);
    EXPECT_EQ(search.guilds[0].notice, "");
    EXPECT_EQ(search.guilds[0].flagId, 0);
    EXPECT_EQ(search.guilds[0].memberCount, 0);
}

} // namespace
} // namespace qf
