/*
 * Turns short textual layouts of message bodies into messages and checks the fields that would
 * come out wrong if an offset, count, cap or padding were misread. Each test builds its own
 * messages and shares nothing with the others but the helpers and the Ids alias, so they can run
 * in any order. Values in the layouts are picked to stand out from their neighbours, and long
 * lists are generated with a small repeat helper. Bodies that go over a cap are as much the
 * subject as well-formed ones, because the reader must still find the field after the list. A few
 * tests also encode messages, to pin down defaults and what is written back.
 */
#include "base/StreamReader.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Temple.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Welfare.h"
#include "tests/protocol/WireCases.h"

namespace qf {
namespace {

using Ids = std::vector<int32_t>;

// The blanks on both sides keep the first and last copy apart from whatever is joined to the
// result, so callers can append "i16:7" directly.
std::string repeated(std::string_view layout, size_t times) {
    std::string all;
    // The old value is compared before the decrement, so zero copies give an empty string even
    // though the unsigned counter then wraps.
    while (times-- > 0)
        all.append(" ").append(layout).append(" ");
    return all;
}

TEST(PlayerLayout, Profile) {
    // The values checked below occur once each in this body, so reading a neighbouring field
    // instead would fail the test.
    const auto info = decodeExactly<MsgPlayerInfo>(
        "i64:9 s:Ann i32:3 i32:1 i32:40 i32:6 i32:7 i32:8 z:4 i32:2 i32:11 i32:12 i64:5000000000 i32:14 i32:15 i32:16 "
        "i32:17 z:12 i32:1 i64:22 i32:23 z:12 i64:26 i64:27 i32:28 i16:4 t66:Owls i32:30 z:24 i32:37");
    EXPECT_EQ(info.currentDeckId, 2);
    // Five billion does not fit in 32 bits, so a field read or stored at that width would lose its
    // upper part.
    EXPECT_EQ(info.gold, 5'000'000'000);
    EXPECT_EQ(info.honor, 17);
    EXPECT_EQ(info.chargeState, 23);
    EXPECT_EQ(info.guildId, 27);
    EXPECT_EQ(info.guildName.str(), "Owls");
    EXPECT_EQ(info.guildPoints, 37);
}

TEST(PlayerLayout, ConfigEntriesArePushedUpToTheLimitAndPoppedWhole) {
    MsgPlayerConfig config;
    // The limit falls between 247 and 248 pairs for a single push into an empty message.
    EXPECT_FALSE(config.PushComStruct(1, std::vector<CONFIG_KEY_VAL>(248)));
    EXPECT_TRUE(MsgConfig().PushComStruct(1, std::vector<CONFIG_KEY_VAL>(247)));
    const std::vector<CONFIG_KEY_VAL> pushed{{5, 6}};
    EXPECT_TRUE(config.PushComStruct(7, pushed));
    // The refused push has left nothing behind. The 16 is the byte length of the one entry: key 7,
    // pair count 1, then the pair 5 and 6, at four bytes each.
    EXPECT_EQ(encode(config), bytesOf("i32:1 i32:16 i32:7 i32:1 i32:5 i32:6"));

    StreamReader reader(config.entries.data(), config.entries.size());
    int32_t key = 0;
    std::vector<CONFIG_KEY_VAL> values;
    EXPECT_TRUE(MsgConfig::PopComStruct(reader, key, values));
    // The first pop used up the entry's 16 bytes, so this one fails, and it must leave the key and
    // values of the first pop in place for the checks below.
    EXPECT_FALSE(MsgConfig::PopComStruct(reader, key, values));
    EXPECT_EQ(key, 7);
    EXPECT_EQ(values, pushed);
}

TEST(PlayerLayout, Decks) {
    // Both decks have id 3 and the first one is kept. Its card count of -3 names no cards, so the
    // next i16 is already the hero slots, and the count is written back as 0.
    auto decks = decodeLoosely<MsgCardGroup>("u8:2 u8:3 i16:10 i16:-3 i16:1 i16:1 i32:8 i32:1 i64:9 u8:3 z:12");
    ASSERT_EQ(decks.groups.size(), 1u);
    EXPECT_EQ(encode(decks), bytesOf("u8:1 u8:3 i16:10 i16:0 i16:1 i16:1 i32:8 i32:1 i64:9"));
    // Id 3 is refused because the list already has it. The other ids up to 10 bring the list to
    // ten decks, so 11 is refused for lack of room.
    for (uint8_t id = 1; id <= 11; ++id)
        EXPECT_EQ(decks.AddCardGroupInfo({.groupId = id}), id != 3 && id != 11) << int{id};

    // Unlike the deck list, this message carries every id it announces: 11 cards in 44 bytes and 5
    // heroes in 20. The reader keeps 10 and 4 but must step over the surplus, or the artifact id 9
    // would not be found.
    const auto edit = decodeLoosely<MsgSerOptCardGroup>("i32:0 u8:1 i16:0 i16:11 z:44 i16:0 i16:5 z:20 i32:1 i64:9");
    EXPECT_EQ(edit.group.cardIds.size(), 10u);
    EXPECT_EQ(edit.group.heroIds.size(), 4u);
    EXPECT_EQ(edit.group.artifactIds, std::vector<int64_t>{9});
}

// Over their caps, these lists' senders stop: what follows the kept ids is the next field. A deck list holds ten.
TEST(PlayerLayout, IdListsOverTheirCapsEndThereAndDeckListsKeepTen) {
    // The count says 1,001 but 1,000 ids are present. Taking one more would swallow the i16:7 and
    // i16:1, which are the hero slots and the hero count.
    const auto decks =
        decodeLoosely<MsgCardGroup>("u8:1 u8:3 i16:0 i16:1001" + repeated("i32:8", 1000) + "i16:7 i16:1 i32:5 i32:0");
    const CARDGROUP_INFO& deck = decks.groups.at(3);
    EXPECT_EQ(std::tuple(deck.cardIds.size(), deck.heroSlots, deck.heroIds), std::tuple(1000U, 7, Ids{5}));

    // The ids differ, so it is the cap that drops two of these decks and not the rule against
    // duplicates.
    std::string twelve = "u8:12";
    for (int id = 1; id <= 12; ++id)
        twelve += " u8:" + std::to_string(id) + " i16:0 i16:0 i16:0 i16:0 i32:0";
    EXPECT_EQ(decodeLoosely<MsgCardGroup>(twelve).groups.size(), MsgCardGroup::kMaxGroups);

    const auto levelling = decodeLoosely<MsgCardLevelupReq>("i32:1 u8:0 i32:1001" + repeated("i32:8", 1000) + "i32:1");
    EXPECT_EQ(std::tuple(levelling.materialIds.size(), levelling.marker), std::tuple(1000U, BatchMarker::Middle));
    // A sale that lacks its part flag decodes as Last, as the final test shows, so Middle here
    // proves that the trailing 1 was read as the flag and not as the 2,001st card.
    const auto sale = decodeLoosely<MsgSellCardReq>("i32:2001" + repeated("i32:8", 2000) + "i32:1");
    EXPECT_EQ(std::tuple(sale.cardIds.size(), sale.marker), std::tuple(2000U, BatchMarker::Middle));
    // A count below zero names no ids, and the part flag follows it.
    const auto noMaterials = decodeLoosely<MsgCardLevelupReq>("i32:1 u8:0 i32:-1 i32:1");
    EXPECT_EQ(std::tuple(noMaterials.materialIds.size(), noMaterials.marker), std::tuple(0U, BatchMarker::Middle));
    const auto noSale = decodeLoosely<MsgSellCardReq>("i32:-1 i32:1");
    EXPECT_EQ(std::tuple(noSale.cardIds.size(), noSale.marker), std::tuple(0U, BatchMarker::Middle));
    EXPECT_TRUE(decodeLoosely<MsgMazeResetInfo>("i32:-1 i32:4 i32:2").resetCounts.empty());
}

TEST(PlayerLayout, HeroesCarryFlagsAndAwakenLevelsInFixedBlocks) {
    // Two heroes of 64 bytes each are followed by 48 bytes of flags. The awaken levels are a count
    // of 1, two bytes of padding and another 48 bytes, so both blocks keep their length although
    // two heroes are listed.
    const auto list = decodeExactly<MsgPlayerRunes>(
        "u8:2 i16:2 i32:5 z:28 i32:77 z:28 i32:6 z:60 i32:0 i32:11 z:40 i16:1 z:2 i32:3 z:44");
    EXPECT_EQ(list.marker, BatchMarker::Last);
    EXPECT_EQ(list.heroes.at(0).skillIds[0], 77);
    EXPECT_EQ(list.flags[1], 11);
    EXPECT_EQ(list.awakenLevels.ItemAt(0), 3);
}

TEST(PlayerLayout, CampaignCountsStandApartFromTheirLists) {
    // The 8, the 501 and the 7 stand alone among zeros, so an index resolved to the wrong offset
    // would most likely read 0.
    const auto map = decodeExactly<MsgMapInfo>(
        "i32:3 s:m i32:0 i32:1 i32:30 i32:12 u8:2 u8:4 z:2 i32:6 t32:ford z:36 i32:8 z:32 z:40 i32:501 z:4 "
        "z:5 u8:7 z:10 i32:1 i32:5 z:8 i32:3");
    const AREAINFO& area = map.areas.at(0);
    EXPECT_EQ(area.conditions[1][1].type, 8);
    EXPECT_EQ(area.extraRewards[2].card, 501);
    EXPECT_EQ(area.dropExplains[1][0], 7);
    EXPECT_EQ(area.exploreLimit, 5);
    EXPECT_EQ(map.starAwardMask, 3);

    // The scrolls, 7, lie directly before the first pass result, whose type is 4. The count
    // announcing that result therefore has to be read earlier and held until the list is reached.
    const auto fight =
        decodeExactly<MsgAreaFightRs>("u8:1 i32:10 i32:20 i32:30 i32:1 i32:1 i32:7 i32:4 u8:1 z:3 01000001 z:16 i32:9");
    EXPECT_EQ(fight.scrolls, 7);
    EXPECT_EQ(fight.passResults.at(0).type, 4);
    EXPECT_EQ(fight.pvpPoints, 9);
}

TEST(PlayerLayout, ExtraAwards) {
    EXPECT_EQ(encode(MsgMapExtraAwards()), bytesOf("z:60 i32:100 z:49 i32:-1 z:28"));
    // Three heroes are announced but the body ends after two pairs, and the two are kept.
    const auto awards = decodeLoosely<MsgMapExtraAwards>("z:24 i32:-1 i32:3 i32:1 i32:2 i32:3 i32:4");
    EXPECT_EQ(awards.heroes, (std::vector<KEY_VAL>{{1, 2}, {3, 4}}));
}

// A negative count announces no values, so the second list is read from the bytes that follow it.
TEST(PlayerLayout, SignInListsHaveSignedCounts) {
    const auto config = decodeLoosely<MsgSignInConfig>("i32:1203 u8:0 i32:-1 i32:2 i32:7 i32:8");
    EXPECT_EQ(config.monthCode, 1203);
    EXPECT_TRUE(config.rewardKinds.empty());
    EXPECT_EQ(config.rewardAmounts, Ids({7, 8}));
    // Three kinds are announced and two are present. The first list takes what is left of the
    // body, so nothing remains for the count of the second.
    const auto cut = decodeLoosely<MsgSignInConfig>("i32:1 u8:0 i32:3 i32:4 i32:5");
    EXPECT_EQ(cut.rewardKinds, Ids({4, 5}));
    EXPECT_TRUE(cut.rewardAmounts.empty());
}

// The sign-in bytes are the server's: a value other than 0 or 1 travels and comes back as it was.
TEST(PlayerLayout, SignInBytesAreKeptAsReceived) {
    const auto config = decodeLoosely<MsgSignInConfig>("i32:1 u8:7 i32:0 i32:0");
    EXPECT_EQ(config.unused, 7);
    EXPECT_EQ(encode(config), bytesOf("i32:1 u8:7 i32:0 i32:0"));
    const auto count = decodeLoosely<MsgSignInCount>("u8:200 u8:2");
    EXPECT_EQ(count.signedToday, 2);
    EXPECT_EQ(encode(count), bytesOf("u8:200 u8:2"));
}

TEST(PlayerLayout, MonstersTravelOneGroupOfFieldsAtATime) {
    // A group of fields is written for all three levels before the next group starts: 44 bytes of
    // cards per level, then 40 bytes of extra skills per level, then gems, equipment and
    // artifacts. The 9 comes after two blocks of 40 zeros, which places it in enemies[2].
    const auto info = decodeLoosely<MsgMapMonsterInfoRes>(
        "i32:3072 z:44 i32:8 i32:7 z:36 z:44 z:80 i32:9 z:36 i32:1 i32:4 i32:1 i32:2 i32:5 i32:6 z:16 "
        "i32:16 z:4 f32:2.5 z:120 z:8 z:12 z:8 i32:1 i32:33 z:12");
    EXPECT_EQ(info.enemies[1].cardDefIds[0], 7);
    EXPECT_EQ(info.enemies[2].extraSkillIds[0], 9);
    EXPECT_EQ(info.enemies[0].cardGemDefIds, (std::vector<Ids>{{5, 6}}));
    // Sixteen modifiers of 8 bytes are sent and 14 are kept. The last two must still be consumed,
    // or the artifact id 33 checked next would be missed.
    EXPECT_EQ(info.enemies[0].equipModifiers.size(), 14u);
    EXPECT_EQ(info.enemies[2].artifactDefIds.ItemAt(0), 33);
}

TEST(PlayerLayout, MonsterCardGemListCutShortKeepsTheGemsItHolds) {
    // Two card gem lists announced for the first level; the body ends inside the second after one gem.
    const auto info = decodeLoosely<MsgMapMonsterInfoRes>("i32:3072 z:132 z:120 i32:0 i32:2 i32:1 i32:5 i32:2 i32:6");
    EXPECT_EQ(info.enemies[0].cardGemDefIds, (std::vector<Ids>{{5}, {6}}));
}

TEST(PlayerLayout, MonsterFixedArraysReadAThousandEntriesAtMost) {
    // The first level announces 1,002 equipment skills: the two past the thousandth are the next level's count and id.
    const auto info =
        decodeLoosely<MsgMapMonsterInfoRes>("i32:3072 z:132 z:120 z:24 z:12 i32:1002" + repeated("i32:4", 1000) +
                                            "i32:1 i32:77 i32:0 z:12 i32:5 i32:6 i32:7");
    // A thousand ids are taken from the body but the array holds six, so the rest are read and
    // dropped.
    EXPECT_EQ(info.enemies[0].equipSkillIds.size(), 6u);
    EXPECT_EQ(info.enemies[1].equipSkillIds.size(), 1u);
    EXPECT_EQ(info.enemies[1].equipSkillIds.ItemAt(0), 77);
    EXPECT_EQ(info.enemies[2].equipSkillIds.size(), 0u);
    EXPECT_EQ(info.enemies[2].unused, 7);
}

TEST(PlayerLayout, PushConfigurationBlockIsTakenWholeOrNotAtAll) {
    // A body shorter than the block leaves every value of it as it was, and still counts as read.
    const auto cut = decodeLoosely<MsgGetClientPushConfigResult>("i32:1 i32:2 i32:3 i16:1");
    EXPECT_EQ(cut.config.energyValues, (std::array<int32_t, 3>{}));
    EXPECT_EQ(cut.config.secretShopHours.size(), 0u);
    EXPECT_TRUE(cut.guildBattleTimes.empty());

    // The shop hours are a count of 2, two bytes of padding and a fixed 40 bytes, of which the
    // first 8 are used. The guild battle list starts after the tower values, where the block ends.
    const auto whole = decodeExactly<MsgGetClientPushConfigResult>(
        "i32:1 i32:2 i32:3 i16:2 z:2 i32:9 i32:21 z:32 i32:600 i32:4 i32:5 i32:6 i32:2 i32:100 i32:200");
    EXPECT_EQ(whole.config.energyValues, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(whole.config.secretShopHours.ItemAt(1), 21);
    EXPECT_EQ(whole.config.towerValues[2], 6);
    EXPECT_EQ(whole.guildBattleTimes, Ids({100, 200}));
}

TEST(PlayerLayout, LaterPassesCompleteTheirEntries) {
    // Two events of 12 bytes come first, then one extra value per event in the same order, so 200
    // belongs to the second.
    const auto maze = decodeExactly<MsgMazeEvent>("u8:2 i16:12 z:2 i32:5 u8:1 z:3 z:12 i32:150 i32:200");
    EXPECT_EQ(maze.events.at(1).extraValue, 200);

    // The amounts 5 and 6 follow both entries, so a reward is complete only after the second pass.
    // The z:37 is a whole entry with empty strings and no parameters.
    const auto inbox = decodeExactly<MsgRewardListItems>(
        "i32:2 i32:2 i64:1 i64:2 u8:1 i32:3 i32:44 s:t s:x i32:1 s:p z:37 i32:5 i32:6 i32:1 i32:7 i32:0 i32:0");
    EXPECT_EQ(inbox.entries.at(0).reward, (RewardItem{ERewardItemType::GiftBox, 44, 5}));
    EXPECT_EQ(inbox.extraValues[0], Ids{7});

    // A row's first half is 64 bytes, ending in the name, and its second half is 12 bytes,
    // starting with the round. The rounds 11 and 12 come after both names.
    const auto chart = decodeExactly<MsgZetaTauriRankInfoRes>(
        "i32:7 i32:1 i32:2 i32:1 z:28 t32:Ann i32:2 z:28 t32:Bob i32:11 z:8 i32:12 z:8");
    EXPECT_EQ(chart.rows.at(1).name.str(), "Bob");
    EXPECT_EQ(chart.rows.at(1).round, 12);

    // Ten logs are kept, but all eleven must be consumed in both passes: the records first, then
    // eleven revenge bytes, a 1 and ten zeros. Stopping at ten would shift the closing numbers and
    // with them the free revenges.
    const auto logs = decodeLoosely<MsgTounamentVidieos>("u8:11" + repeated("z:36 t32:Cy z:16 i32:4", 11) +
                                                         "u8:1 z:10 i32:20 i32:2 i32:1 i32:3");
    ASSERT_EQ(logs.logs.size(), 10u);
    EXPECT_EQ(logs.logs[0].name.str(), "Cy");
    EXPECT_EQ(logs.logs[0].revenged, 1);
    EXPECT_EQ(logs.freeRevenges, 3);
}

// The chart's sender writes at most 10,000 entries, so a count above that announces entries it never sent: the second
// halves follow the 10,000th first half.
TEST(PlayerLayout, AChartOverItsCapReadsTheSecondHalvesAfterTheKeptFirstHalves) {
    // Each first half takes 64 bytes. The body then holds a single second half, 4242, 5 and 6,
    // which goes to row 0.
    const std::string firstHalves = " z:" + std::to_string(wire::kStreamListCap * 64) + " ";
    const auto chart =
        decodeLoosely<MsgZetaTauriRankInfoRes>("i32:7 i32:1 i32:20000" + firstHalves + "i32:4242 i32:5 i32:6");
    ASSERT_EQ(chart.rows.size(), wire::kStreamListCap);
    EXPECT_EQ(chart.rows[0].round, 4242);
    EXPECT_EQ(chart.rows[0].unused2, (std::array<int32_t, 2>{5, 6}));
}

// A notice's sender writes every parameter, of which reading keeps 1,000: the tail follows the last one sent.
TEST(PlayerLayout, AMarqueeWithMoreParametersThanAreKeptReadsItsTailAfterTheLastOne) {
    std::string params;
    // The i32:1200 in the body below is written by hand and has to match the number of strings
    // added here, so a change to kShortListCap needs a change there too.
    for (size_t index = 0; index < wire::kShortListCap + 200; ++index)
        params += " s:ab";
    const auto notice = decodeLoosely<MsgMarqueeNotify>("i32:0 i32:1 s:NOTICE i32:1200" + params + " i32:1");
    EXPECT_EQ(notice.params.size(), wire::kShortListCap);
    EXPECT_EQ(notice.textMode, MsgMarqueeNotify::TextMode::Literal);
}

TEST(PlayerLayout, AFreshPlunderTargetStartsLikeAFreshFormation) {
    const MsgPlunderTargetInfo target;
    const auto body = encode(target);
    ASSERT_TRUE(body);
    // The summary, the outcome, then the formation.
    constexpr size_t kSummarySize = MsgPlunderTargetInfo::Summary::kWireSize;
    const auto formation = body->begin() + kSummarySize + sizeof(int32_t);
    // The formation opens with the same run of fields as the summary, so fresh ones must agree
    // byte for byte. Changing a default in just one of them fails here.
    EXPECT_TRUE(std::equal(body->begin(), body->begin() + kSummarySize, formation));
    EXPECT_EQ(target.summary.power, 1);
    EXPECT_EQ(target.summary.honorToWin, kNoDefinition);
    EXPECT_EQ(target.outcome, 1);
    EXPECT_EQ(target.formation.name.str(), "Default Name");
    EXPECT_EQ(target.formation.level, 1);
    EXPECT_EQ(target.formation.heroDefId, kNoDefinition);
}

TEST(PlayerLayout, LadderEntriesComePaddedAndPacked) {
    const std::string head = "i64:5 i32:1 t32:Ann i32:7 u8:40 u8:75 ";
    // The padded form has a one-byte count and rounds its entry up to 64 bytes, with 2 bytes after
    // the two u8 values and 4 at the end. The packed form has a four-byte count and 58-byte
    // entries.
    const auto padded = decodeExactly<MsgTounamentRanking>("z:8 u8:2 u8:1 " + head + "z:2 i32:8 i32:900 z:4");
    const auto packed = decodeExactly<MsgTounamentRankingEx>("z:8 u8:2 i32:1 " + head + "i32:8 i32:900");
    EXPECT_EQ(padded.entries.at(0).power, 900);
    EXPECT_EQ(packed.entries.at(0).power, 900);
}

TEST(PlayerLayout, Shops) {
    // Seven slots of 24 bytes are sent and six are kept. The seventh is still read past, so that
    // the price percents are found behind it.
    const auto secret = decodeLoosely<MsgSecretShopUpdate>(
        "i32:1 i32:2 i32:3 i16:7 z:2" + repeated("i32:2 i32:9 i32:1 i32:1 i32:50 u8:0 z:3", 7) + "i16:1 i32:80");
    EXPECT_EQ(secret.slots.size(), 6u);
    EXPECT_EQ(secret.slots[5].price, 50);
    EXPECT_EQ(secret.pricePercents.ItemAt(0), 80);

    // Both menus have kind 4, and the second, with its item costing 280, replaces the empty first
    // one. Decks with a repeated id behave the other way round and keep the first.
    const auto menus = decodeLoosely<MsgGetShopMenuResult>(
        "z:16 i32:0 u8:1 i32:2 i32:4 z:20 i32:4 i32:0 s:key s:3|7 s:x i32:1 i32:8 i32:1 i32:280 s:y");
    ASSERT_EQ(menus.menusById.size(), 1u);
    EXPECT_EQ(menus.menusById.at(4).items.at(0).cost, 280);

    // The raw bytes 00 01 00 set the second of three sold-out flags, and z:1 pads them to four
    // bytes.
    const auto pieces =
        decodeExactly<MsgZetaPieceShopStatRes>("i32:9 z:36 000100 z:1 i32:31 z:88 i16:1 z:2 i32:30 z:36");
    EXPECT_EQ(pieces.goods.pieceSoldOut[1], 1);
    EXPECT_EQ(pieces.extraGoods.pieceIds[0], 31);
    EXPECT_EQ(pieces.discounts.ItemAt(0), 30);

    EXPECT_EQ(MsgChargeNotify(bytesOf("i32:0 i32:-50")).cash, -50);
}

TEST(PlayerLayout, BonusSpinsHaveASignedCountAndACap) {
    // Twelve spins of 12 bytes make up the 144 zeros, and ten are kept. With a count of -1 the
    // same bytes yield none.
    EXPECT_EQ(decodeLoosely<MsgRunGambleResult>("z:42 i32:12 z:144").bonuses.size(), 10u);
    EXPECT_TRUE(decodeLoosely<MsgRunGambleResult>("z:42 i32:-1 z:144").bonuses.empty());
}

TEST(PlayerLayout, FriendRecordsDifferInTheirTails) {
    // The three messages share these fields and then differ in where the power, 900, stands. The
    // list has flags between the 60 and the 900, the applicants have none, and the search result
    // puts 900 first, so a mixed-up tail would report 60.
    const std::string head = "i64:5 t32:Ann i32:40 i32:3 f32:0.5 i32:7 ";
    const auto list = decodeExactly<MsgQueryFriendlistResult>("i32:50 i32:2 i32:1 " + head +
                                                              "i32:60 000100 z:1 i32:900 z:4 i32:5 i32:1 i32:1 u8:1");
    EXPECT_TRUE(list.friends.at(0).canClaimGift);
    EXPECT_EQ(list.friends.at(0).power, 900);
    EXPECT_EQ(decodeExactly<MsgQueryFriendAppListResult>("i32:2 i32:1 " + head + "i32:60 i32:900 u8:1 z:7")
                  .applicants.at(0)
                  .power,
              900);
    EXPECT_EQ(decodeExactly<MsgSearchFriendResult>("i32:1 " + head + "i32:900 i32:60").players.at(0).power, 900);
}

TEST(PlayerLayout, ShortBodiesAreRejectedOnlyWhereTheyWouldMislead) {
    EXPECT_TRUE(isRejected<MsgPlunderTargetInfo>("z:248"));
    EXPECT_TRUE(isRejected<MsgCardParamUpdateRes>("i32:1 i32:1"));
    // This chart stops before its row count and is rejected, whereas the maze events below accept
    // an empty body.
    EXPECT_TRUE(isRejected<MsgZetaTauriRankInfoRes>("i32:1 i32:1"));
    EXPECT_TRUE(isRejected<MsgHeroAdvertise5Res>("i32:0 i32:0 i32:2 i32:1"));
    EXPECT_TRUE(isRejected<MsgSellCardResult>("")) << "a sale that says nothing did not succeed";

    // These fail on a missing element, but not on a missing count.
    EXPECT_TRUE(isRejected<MsgMazeEvent>("u8:1 z:12"));
    EXPECT_FALSE(isRejected<MsgMazeEvent>(""));
    // Two materials are announced and one is present, which is rejected. The next body stops
    // before the count and is accepted as naming none.
    EXPECT_TRUE(isRejected<MsgCardLevelupReq>("i32:1 u8:0 i32:2 i32:1"));
    EXPECT_FALSE(isRejected<MsgCardLevelupReq>("i32:1"));
    EXPECT_TRUE(isRejected<MsgTempleInfo>("z:16 i32:1"));
    EXPECT_FALSE(isRejected<MsgTempleInfo>("z:16"));
    // The announced card is present and just the part flag is missing, so the sale counts as the
    // last part.
    EXPECT_EQ(decodeLoosely<MsgSellCardReq>("i32:1 i32:5").marker, BatchMarker::Last);
}

} // namespace
} // namespace qf
