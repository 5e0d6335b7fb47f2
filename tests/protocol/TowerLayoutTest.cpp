#include "protocol/messages/Buffs.h"
#include "protocol/messages/Capsule.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarDeck.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/FactionWarTowers.h"
#include "protocol/messages/Fund.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/Mine.h"
#include "protocol/messages/Mixing.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/SkillCards.h"
#include "protocol/messages/Tower.h"
#include "tests/protocol/WireCases.h"

namespace qf {
namespace {

using Ids = std::vector<int32_t>;

TEST(TowerLayout, WhichShortBodiesAreRejected) {
    EXPECT_TRUE(isRejected<MsgOneGemUpdate>("z:17"));
    EXPECT_TRUE(isRejected<MsgQueryMyGmeBagResult>("i32:3 z:20"));
    EXPECT_FALSE(isRejected<MsgQueryMyGmeBagResult>(""));
    EXPECT_FALSE(isRejected<MsgQueryMyGmeBagResult>("i32:1200 z:18005")) << "Only the kept gems must be whole";
    EXPECT_TRUE(isRejected<MsgQueryMyGemEquipResult>("i32:1 z:11"));
    EXPECT_FALSE(isRejected<MsgQueryMyGemEquipResult>("i32:1 z:12"));
    // A missing result would read as a success: a level-up that never came. A chip exchange's success shows nothing.
    EXPECT_TRUE(isRejected<MsgGemLevelUpResult>(""));
    EXPECT_FALSE(isRejected<MsgGemChipExchangeResult>(""));
    // Nor may a capsule answer without its result open a capsule or give keys, with every figure at -1.
    EXPECT_TRUE(isRejected<MsgMazeTreasureOpenRes>(""));
    EXPECT_TRUE(isRejected<MsgMazeTreasureExchangeKeyRes>("z:3"));
    EXPECT_TRUE(isRejected<MsgMazeTreasureBuyKeyRes>(""));
    EXPECT_FALSE(isRejected<MsgMazeTreasureBuyKeyRes>("i32:0")) << "the rest of the body may be left out";
    EXPECT_TRUE(isRejected<MsgCardSkillUpReq>("z:8 i32:2 i32:1"));
    EXPECT_EQ(decodeLoosely<MsgCardSkillUpReq>("z:8 i32:1 i32:1").part, BatchMarker::Last);
    EXPECT_TRUE(isRejected<MsgTowerAwardCfgRes>("i32:1 z:8 i32:1 z:11"));
    EXPECT_TRUE(isRejected<MsgTowerAwardCfgRes>("z:12 i32:1 z:8"));
    EXPECT_FALSE(isRejected<MsgTowerAwardCfgRes>("z:12 i32:1 z:8 i32:1 z:11"));
}

TEST(TowerLayout, AWarAnswerCutBeforeItsResultIsRejectedWhereASuccessWouldAct) {
    // Read as successes, these would join a force, enter a zone, spend a ticket, leave a fight, tell of a donation or
    // a purchase, or empty the towers and the line buffs.
    EXPECT_TRUE(isRejected<MsgBattleJoinRes>("i32:1"));
    EXPECT_TRUE(isRejected<MsgBattleZoneJionRes>("i32:1"));
    EXPECT_TRUE(isRejected<MsgBattleFightRes>("i32:-1 i32:-1"));
    EXPECT_TRUE(isRejected<MsgBattleFightExitRes>(""));
    EXPECT_TRUE(isRejected<MsgBattleLogisticsFightRes>(""));
    EXPECT_TRUE(isRejected<MsgBattleTowerContributeRes>(""));
    EXPECT_TRUE(isRejected<MsgBattleTowerBuyMaterialRes>(""));
    EXPECT_TRUE(isRejected<MsgBattleTowerBattleFieldBuild>(""));
    EXPECT_TRUE(isRejected<MsgBattleLineBuff>(""));
    // A revive or a cure without its result names no card or hero, so its success changes nothing.
    EXPECT_FALSE(isRejected<MsgBattleReliveRes>(""));
    EXPECT_FALSE(isRejected<MsgBattleCureRes>(""));
}

TEST(TowerLayout, ACountTheBodyCannotHoldKeepsTheTiersUpToTheCap) {
    std::string tiers;
    for (size_t tier = 0; tier < wire::kShortListCap; ++tier)
        tiers += " i32:1 i32:5 i32:0";
    const auto awards = decodeLoosely<MsgTowerAwardCfgRes>("z:12 i32:4294967295" + tiers);
    ASSERT_EQ(awards.rankAwardsEx.size(), wire::kShortListCap);
    EXPECT_EQ(awards.rankAwardsEx.back().rankTo, 5);

    // A tier past the cap that is there whole is passed over, and the next list is still found.
    const auto surplus =
        decodeLoosely<MsgTowerAwardCfgRes>("z:8 i32:1001" + tiers + " i32:1 i32:1 i32:0  i32:1 i32:1 i32:9 i32:0");
    EXPECT_EQ(surplus.scoreAwardsEx.size(), wire::kShortListCap);
    ASSERT_EQ(surplus.rankAwardsEx.size(), 1u);
    EXPECT_EQ(surplus.rankAwardsEx[0].rankTo, 9);
}

TEST(TowerLayout, ANameOverItsBoundThatTheBodyCannotHoldLeavesTheNextTargetToItsCount) {
    const auto list =
        decodeLoosely<MsgGetCardPieceHuntListResult>("i32:2  i64:1 i32:2 i32:3 i32:4 i32:5 i32:6 f32:0.5 i32:2045  "
                                                     "i64:7 i32:8 i32:9 i32:10 i32:11 i32:12 f32:0.25 s:Bo");
    ASSERT_EQ(list.targets.size(), 2u);
    EXPECT_EQ(list.targets[0].power, 4);
    EXPECT_EQ(list.targets[0].name, "");
    EXPECT_EQ(list.targets[1].playerId, 7);
    EXPECT_EQ(list.targets[1].name, "Bo");
}

TEST(TowerLayout, RebateTextsShareTheCountOfTheTiers) {
    const auto rebate = decodeExactly<MsgCashShopAwardInfoRes>(
        "z:24 i32:2 i32:1 i32:60 i32:1 i32:2 i32:7 i32:3 i32:2 i32:300 i32:0 s:one s:two");
    EXPECT_EQ(rebate.tiers.at(0).rewards.at(0), (RewardItem{.kind = ERewardItemType::Card, .id = 7, .count = 3}));
    EXPECT_EQ(rebate.texts.at(1), "two");
}

TEST(TowerLayout, MineCellsAreKeyedByTheirIndex) {
    const auto mine = decodeExactly<MsgMineSyncR>("i32:0 i32:4 i32:2 i32:0 i32:1 z:8 i32:1 i16:20 i32:6 i32:9 "
                                                  "i32:1 i32:9 i32:1 i32:2 i32:7 i32:1 "
                                                  "i64:5000 i32:1 i32:9 i32:1 s:2_7_1");
    EXPECT_EQ(mine.entranceCells.at(1).at(6).cost, 20);
    EXPECT_EQ(mine.rewardPreviews.at(9).at(0).id, 7);
    EXPECT_EQ(mine.entrancePreviewTexts.at(0), "2_7_1");

    const auto more = decodeLoosely<MsgMineEventPasv>("i32:0 i32:2 z:12 i16:1 i32:6 z:4 z:12 i16:2 i32:6 z:4 i32:0");
    ASSERT_EQ(more.cells.size(), 1u);
    EXPECT_EQ(more.cells.at(6).cost, 2);
}

TEST(TowerLayout, AMineBodyCutShortKeepsWhatItHoldsWhole) {
    // A preview cut short keeps the rewards it holds whole.
    const RewardItem card{.kind = ERewardItemType::Card, .id = 1001, .count = 1};
    const struct {
        const char* previews;
        MINE::RewardPreviews expected;
    } cases[] = {
        {"i32:2 i32:5 i32:1 i32:2 i32:1001 i32:1 i32:9 i32:2 i32:2 i32:1001 i32:1 i32:11", {{5, {card}}, {9, {card}}}},
        {"i32:2 i32:5 i32:0 i32:9", {{5, {}}, {9, {}}}},
        {"i32:2 i32:5 i32:0 i16:9", {{5, {}}}},
    };
    for (const auto& cut : cases) {
        const auto more = decodeLoosely<MsgMineEventPasv>(std::string("i32:1 i32:0 ") + cut.previews);
        EXPECT_EQ(more.rewardPreviews, cut.expected) << cut.previews;
    }

    // Three entrances; the second path announces two cells and holds one and a half, which must not touch the
    // whole one before it.
    const auto sync = decodeLoosely<MsgMineSyncR>("i32:0 i32:4 i32:3 i32:1 z:8 i32:0 i16:5 i32:2 i32:7 "
                                                  "i32:2 z:8 i32:0 i16:6 i32:3 i32:7 z:8 i32:1");
    ASSERT_EQ(sync.entranceCells.size(), 3u);
    EXPECT_EQ(sync.entranceCells[0].at(2).cost, 5);
    ASSERT_EQ(sync.entranceCells[1].size(), 1u);
    EXPECT_EQ(sync.entranceCells[1].at(3).cost, 6);
    EXPECT_EQ(sync.entranceCells[1].at(3).costType, 0);
    EXPECT_TRUE(sync.entranceCells[2].empty());
}

TEST(TowerLayout, TheSecondAttendanceCounts) {
    const auto force = decodeLoosely<MsgBattleJoinInfoRes>("i32:1 i32:2 i32:3 i32:4 i32:0");
    EXPECT_EQ(encode(force), bytesOf("i32:1 i32:4 i32:3 i32:4 i32:0"));
}

TEST(TowerLayout, WarDecksComeInColumns) {
    const std::string hero = "i64:1 i32:2 i32:3 i32:4 i32:0 i32:5 i32:1 i32:6 i32:700 ";
    const std::string cardsAndGems = "i32:1 i64:8 i32:9 i32:10 i32:11 i32:12 i32:1 i32:21 i32:1 i32:22 ";
    const auto match = decodeExactly<MsgBattleFightMatchInfo>(
        "z:8 " + hero + cardsAndGems + "i32:1 i32:31 i32:32 i32:33 i32:1 f32:1.5 f32:0 i32:0 i32:1 i32:41 i32:51");
    EXPECT_EQ(match.hero.fallTime, 700);
    EXPECT_EQ(match.hero.gemIds, Ids{21});
    EXPECT_EQ(match.cards.at(0).skills.skillIds[1], 32);
    EXPECT_EQ(match.artifactDefIds.ItemAt(0), 41);
    EXPECT_EQ(match.hero.awakeningId, 51);

    // Skills for no card, and for more cards than there are.
    for (const char* skills : {"i32:0 ", "i32:2 i32:-1 i32:-1 i32:-1 z:12 "}) {
        const auto deck = decodeLoosely<MsgGetBattleCardGoupRes>("i32:1 " + hero + cardsAndGems + skills + "i32:51");
        EXPECT_EQ(deck.cards.at(0).gemIds, Ids{22});
        EXPECT_EQ(deck.cards.at(0).skills.skillIds[0], kNoDefinition);
        EXPECT_EQ(deck.heroes.at(0).awakeningId, 51);
    }
}

TEST(TowerLayout, AWarTableKeepsTheEntryThatItsBodyEndsInside) {
    // The entry cut short keeps what it holds and leaves the rest at 0; a body that ends between entries adds none.
    const auto zone = decodeLoosely<MsgBattleZoneInfoRes>("i32:2 i32:3 z:60 i32:3 z:40 i32:7 i32:12");
    ASSERT_EQ(zone.unionLines.size(), 3u);
    EXPECT_EQ(zone.unionLines[2].lineValue, 7);
    EXPECT_EQ(zone.unionLines[2].players, 12);
    EXPECT_EQ(zone.unionLines[2].marks, 0);
    EXPECT_EQ(decodeLoosely<MsgBattleZoneInfoRes>("i32:2 i32:3 z:60 i32:3 z:40").unionLines.size(), 2u);

    const auto fronts = decodeLoosely<MsgBattleZoneStateRes>("i32:3 z:12 i32:3 z:36 i32:3 z:24 i32:5 i32:1");
    ASSERT_EQ(fronts.unionZones.size(), 3u);
    EXPECT_EQ(fronts.unionZones[2].players, 5);
    EXPECT_EQ(fronts.unionZones[2].score, 0);

    const auto towers = decodeLoosely<MsgBattleTowerCfg>("s:0 s:0 i32:0 i32:0 i32:2 i32:1 z:12 i32:4 i32:9");
    ASSERT_EQ(towers.contributionLevels.size(), 2u);
    EXPECT_EQ(towers.contributionLevels[1].level, 4);
    EXPECT_EQ(towers.contributionLevels[1].buffType, 9);
    EXPECT_EQ(decodeLoosely<MsgBattleLineBuff>("i32:0 i32:2 i32:1 i32:5 i32:6 i32:2").lineBuffs.size(), 2u);
    EXPECT_TRUE(decodeLoosely<MsgBattleLineBuff>("i32:0 i32:-1 i32:1 i32:5 i32:6").lineBuffs.empty());
}

TEST(TowerLayout, TheTowerConfigurationsNumbersTravelAsDecimalText) {
    struct Case {
        const char* received;
        float value;
        const char* sent;
    };
    for (const Case& number :
         {Case{"1.50", 1.5F, "1.5"}, Case{"1234567", 1234567.F, "1.23457e+06"}, Case{"0.0001", 0.0001F, "0.0001"},
          Case{"-2.5e-5x", -2.5e-5F, "-2.5e-05"}, Case{"many", 0, "0"}}) {
        const auto config = decodeLoosely<MsgBattleTowerCfg>(std::string("s:") + number.received + " s:7");
        EXPECT_FLOAT_EQ(config.unused1.value, number.value) << number.received;
        EXPECT_EQ(encode(config), bytesOf(std::string("s:") + number.sent + " s:7 z:12")) << number.received;
    }
}

TEST(TowerLayout, AWarDeckOfMoreCardsThanAreKeptStillFindsItsLaterColumns) {
    // The server sends every card, so the columns after the kept ones begin after all of them.
    constexpr int kSent = 1'200;
    std::string cards = "i32:" + std::to_string(kSent);
    std::string cardGems;
    for (int card = 1; card <= kSent; ++card) {
        cards += " i64:" + std::to_string(card) + " i32:1 i32:2 i32:3 i32:0";
        cardGems += " i32:1 i32:" + std::to_string(card);
    }
    const Bytes body = bytesOf("i32:1 i64:1 i32:2 i32:3 i32:4 i32:0 i32:5 i32:0 i32:6 " + cards + " i32:1 i32:77" +
                               cardGems + " i32:0 i32:51");
    MsgGetBattleCardGoupRes deck;
    EXPECT_EQ(decode(deck, body), body.size());
    ASSERT_EQ(deck.cards.size(), wire::kShortListCap);
    EXPECT_EQ(deck.cards.back().instanceId, 1'000);
    EXPECT_EQ(deck.cards.back().gemIds, Ids{1'000});
    EXPECT_EQ(deck.heroes.at(0).gemIds, Ids{77});
    EXPECT_EQ(deck.heroes.at(0).awakeningId, 51);
}

TEST(TowerLayout, WarReports) {
    const auto reports = decodeExactly<MsgBattleReportRes>(
        "i64:0 u8:1 u8:1 i64:0 i64:2 i64:3 i32:4 i32:0 i16:3 t34:Ann u8:50 u8:2 u8:1 z:6 i64:6 i32:7 i32:8");
    EXPECT_TRUE(reports.append);
    EXPECT_EQ(reports.records.at(0).opponentName.str(), "Ann");
    EXPECT_EQ(reports.records.at(0).videoId, 6);
    EXPECT_EQ(decodeLoosely<MsgBattleReportRes>("i64:0 u8:60 u8:0 z:5580").records.size(), 50u);
    EXPECT_EQ(decodeLoosely<MsgBattleDayLineScorePasv>("i32:1 i32:2").dailyExploit[0], 0);
}

TEST(TowerLayout, WarListsKeepTheEntryThatTheBodyEndsIn) {
    // Read as far as the body goes, the name cut short left empty; no entry is made up past the body's end.
    const auto ranks = decodeLoosely<MsgBattleRankListR>(
        "i32:0 i32:7 i32:1 i32:2 i32:3 i32:0 i32:3 i64:1 i32:1 i32:5 i32:6 u8:3 i32:11 i16:0 t34:Ann "
        "i64:2 i32:2 i32:4 i32:6 u8:2 i32:11 i16:0 t4:Bo");
    ASSERT_EQ(ranks.ranks.size(), 2u);
    EXPECT_EQ(ranks.ranks[0].name.str(), "Ann");
    EXPECT_EQ(ranks.ranks[1].maxForce, 11);
    EXPECT_EQ(ranks.ranks[1].name.str(), "");

    const auto awards =
        decodeLoosely<MsgBattleRewardCfgR>("i32:0 i32:5 i32:-1 i32:2 i32:1 i32:3 i32:2 i32:1 i32:10 i32:100 i32:2");
    ASSERT_EQ(awards.exploitRankRewards.size(), 1u);
    const auto& band = awards.exploitRankRewards[0];
    ASSERT_EQ(band.rewards.size(), 2u);
    EXPECT_EQ(band.rewards[1].type, 2);
    EXPECT_EQ(band.rewards[1].count, 0);

    const auto days = decodeLoosely<MsgBattleZoneRankListR>(
        "i32:1 i32:9 i32:0 i32:2 i32:3 i32:1 i64:1 i32:1 i32:5 i32:6 u8:3 i32:11");
    ASSERT_EQ(days.dayRanks.count(3), 1u);
    ASSERT_EQ(days.dayRanks.at(3).empireLines[0].size(), 1u);
    EXPECT_EQ(days.dayRanks.at(3).empireLines[0][0].maxForce, 11);
}

TEST(TowerLayout, AnEmptyHuntStateIsZerosAndOneCutShortIsRefused) {
    const auto empty = decodeLoosely<MsgQueryHuntInfoResult>("");
    EXPECT_EQ(empty.huntChances, 0);
    EXPECT_EQ(empty.result, PlainResult::Ok);
    EXPECT_TRUE(isRejected<MsgQueryHuntInfoResult>("i32:3 i32:900 i32:1000 i32:0 i32:0"));
}

TEST(TowerLayout, ActivityStatesStopAtTheLastWholePairAndHaveNoCap) {
    // A missing pair read as zeros would close activity 0; a count over 2^31 is still a count.
    using States = std::vector<KEY_VAL>;
    EXPECT_EQ(decodeLoosely<MsgActivityStateRes>("i32:3 i32:5 i32:0").states, (States{{5, 0}}));
    EXPECT_EQ(decodeLoosely<MsgActivityStateRes>("i32:-2147483648 i32:5 i32:0 i32:2").states, (States{{5, 0}}));

    constexpr int kMany = 1'200;
    std::string many = "i32:" + std::to_string(kMany);
    for (int index = 0; index < kMany; ++index)
        many += " i32:1 i32:1";
    EXPECT_EQ(decodeExactly<MsgActivityStateRes>(many).states.size(), size_t{kMany});
}

TEST(TowerLayout, ListsThatAreFilledOutToTheirCount) {
    const auto bag = decodeLoosely<MsgDragonGachaInfoR>("i32:0 z:12 i64:1 i64:2 i32:5 i32:2 i32:7 i32:1 z:12");
    ASSERT_EQ(bag.rewards.size(), 5u);
    EXPECT_EQ(bag.rewards[0].id, 7);
    EXPECT_EQ(bag.rewards[4], RewardItem{});

    const auto update = decodeLoosely<MsgBattleCardGoupUpdate>("i64:9 i32:3 u8:3 i32:2 i32:5");
    ASSERT_EQ(update.changes.size(), 3u);
    EXPECT_EQ(update.changes[0].value, 5);
    EXPECT_EQ(update.changes[2].value, 0);

    // A block that the body cuts short is read not at all.
    const auto mix = decodeLoosely<MsgMixR>("i32:0 i32:2");
    EXPECT_EQ(mix.resultKind, 0);
}

TEST(TowerLayout, SendersOfMoreThanTheyLetTravel) {
    MsgZaruvFundAllReward earnings;
    earnings.rewards.resize(120, RewardItem{.kind = ERewardItemType::Card, .id = 7, .count = 1});
    const auto body = encode(earnings);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->size(), 3 * sizeof(int32_t) + kFundListCap * sizeof(RewardItem));
    Bytes count(body->begin() + 2 * sizeof(int32_t), body->begin() + 3 * sizeof(int32_t));
    EXPECT_EQ(count, bytesOf("i32:120"));
    MsgZaruvFundAllReward received;
    EXPECT_EQ(decode(received, *body), body->size());
    EXPECT_EQ(received.rewards.size(), kFundListCap);

    // The recharge pack's texts go out as they are held, one a tier or not.
    MsgCashShopAwardInfoRes rebate;
    rebate.tiers.resize(2);
    rebate.texts = {"one"};
    EXPECT_EQ(encode(rebate), bytesOf("z:24 i32:2 z:12 z:12 s:one"));
    rebate.texts = {"one", "two", "three"};
    EXPECT_EQ(encode(rebate), bytesOf("z:24 i32:2 z:12 z:12 s:one s:two s:three"));
}

// An answer is refused when the result that it lacks would read as a success: a drawn gem, an upgraded skill, an
// activated buff, an accepted fight, an exchanged gem or a bought or claimed fund. One whose defaults report a failure,
// or nothing at all, is delivered.
TEST(TowerLayout, ShortAnswersAreRefusedOnlyWhereTheirDefaultsWouldReportASuccess) {
    const struct {
        const char* answer;
        bool rejected;
        bool expected;
    } cases[] = {
        {"one gem drawn", isRejected<MsgGemDrawOneResult>(""), true},
        {"ten gems drawn", isRejected<MsgGemDrawTenResult>(""), true},
        {"skill upgraded", isRejected<MsgCardSkillUpRes>(""), true},
        {"buff activated", isRejected<MsgActivateBuffSlotResult>(""), true},
        {"fight accepted", isRejected<MsgProphesyFightRes>("z:8"), true},
        {"gem exchanged", isRejected<MsgGemExchangeRes>("i32:0"), true},
        {"fund bought", isRejected<MsgZaruvFundBuyRes>("i32:1 i32:1"), true},
        {"fund claimed", isRejected<MsgZaruvFundTakeRes>("i32:1 i32:1"), true},
        {"buff levelled up, empty", isRejected<MsgLevelupBuffSlotResult>(""), false},
        {"buff levelled up, result alone", isRejected<MsgLevelupBuffSlotResult>("i32:0"), false},
        {"box searched", isRejected<MsgProphesyOpenBoxRes>(""), false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(entry.rejected, entry.expected) << entry.answer;
    EXPECT_FALSE(decodeLoosely<MsgLevelupBuffSlotResult>("i32:0").succeeded) << "a level-up without its luck failed";
}

// A list's sender lets no more than its cap travel, whatever count it announces: the field after the list is read
// from the bytes that follow the last element kept.
TEST(TowerLayout, TheFieldAfterAListAtItsCapFollowsItsLastKeptElement) {
    std::string gems;
    for (int card = 1; card <= 12; ++card)
        gems += " i32:1 i32:" + std::to_string(card);
    const auto boss = decodeLoosely<MsgProphesyBossCfgRes>("z:20 i32:0 i32:0 i32:0 i32:12" + gems + " i32:77");
    ASSERT_EQ(boss.cardGems.size(), MsgProphesyBossCfgRes::kMaxCards);
    EXPECT_EQ(boss.cardGems.back(), Ids{10});
    EXPECT_EQ(boss.searchCost, 1) << "the count of the eleventh list";

    MsgProphesyBossCfgRes twelve;
    twelve.cardGems.resize(12, Ids{3});
    twelve.searchCost = 4;
    std::string ten;
    for (size_t card = 0; card < MsgProphesyBossCfgRes::kMaxCards; ++card)
        ten += " i32:1 i32:3";
    EXPECT_EQ(encode(twelve), bytesOf("z:20 i32:0 i32:0 i32:0 i32:10" + ten + " i32:4"));

    const auto idsThenPart = [](size_t count) {
        std::string ids;
        for (size_t id = 0; id < count; ++id)
            ids += " i32:5";
        return "i32:" + std::to_string(count + 1) + ids + " i32:1 i32:2";
    };
    const auto upgrade = decodeLoosely<MsgCardSkillUpReq>("i32:7 i32:0 " + idsThenPart(wire::kShortListCap));
    EXPECT_EQ(upgrade.materialIds.size(), wire::kShortListCap);
    EXPECT_EQ(upgrade.part, BatchMarker::Middle) << "the id after the thousandth";
    const auto sale = decodeLoosely<MsgSellSkillCardReq>(idsThenPart(MsgSellSkillCardReq::kMaxCards));
    EXPECT_EQ(sale.skillCardIds.size(), MsgSellSkillCardReq::kMaxCards);
    EXPECT_EQ(sale.part, BatchMarker::Middle) << "the id after the two thousandth";
}

// A winner's name that the body cannot hold stays empty; the prize is read from the bytes after its length.
TEST(TowerLayout, APrizeIsAnnouncedThoughItsWinnersNameCannotBeRead) {
    for (const char* length : {"i32:1000", "i32:-1"}) {
        const auto prize = decodeLoosely<MsgDragonBroadcastPasv>(std::string("i64:1 ") + length + " i32:9 i32:5 i32:0");
        EXPECT_EQ(prize.playerName, "") << length;
        EXPECT_EQ(prize.prizeKind, 9) << length;
        EXPECT_EQ(prize.prizeId, 5) << length;
    }
    const auto named = decodeExactly<MsgDragonBroadcastPasv>("i64:1 s:Ann i32:9 i32:5 i32:0");
    EXPECT_EQ(named.playerName, "Ann");
    EXPECT_EQ(named.prizeId, 5);
}

} // namespace
} // namespace qf
