/*
 * Pins down how message bodies for events, shops, guild war, rankings and equipment are read when
 * they are complete, cut short, or announce more elements than a list may hold. Each test spells a
 * body as layout text, decodes it and compares fields; a few encode a filled message first. In
 * that text i32:5 is a four-byte number, z:8 is eight zero bytes, s:Ann is an i32 length and its
 * bytes, t34:Ann is a text padded to 34 bytes, and bare digit pairs are raw bytes. The tests share
 * no state beyond the three layout constants below, so they can run in any order. What a short or
 * oversized body leads to differs by message, so a shared reader cannot be changed to suit one
 * test without checking the others.
 */
#include "protocol/Registry.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/Equipment.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/GuildInvitations.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/Materia.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/MoneyBox.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/SevenDays.h"
#include "protocol/messages/Trader.h"
#include "tests/protocol/WireCases.h"

namespace qf {
namespace {

// The spaces at both ends matter: these fragments are joined with + directly after text such as
// "i32:1", and without them two tokens would run together.
const std::string kMirroredHero = " i64:5 i32:6 i32:7 i32:80 z:4 i32:9 z:4 i32:1 i32:11 i32:1 i32:12 ";
// The numbers differ so that a shifted read shows up: 24 is the first skill id, which the troop
// test looks up, and 23 stands just before it.
const std::string kMirroredCard = " i64:20 i32:21 i32:22 z:8 i32:1 i32:23 i32:24 i32:-1 i32:-1 ";
// The deck embeds one hero and, after the i32:1 that counts them, one card. The awaken level is
// not part of it; messages that carry a deck send that level later.
const std::string kMirroredDeck =
    " i64:4 u16:3 t34:Ann" + kMirroredHero + "i32:1" + kMirroredCard + "z:116 z:28 i32:1 i64:30 i64:31 ";

TEST(LateEventsLayout, BetBuffsFollowTheFightsAndTheTime) {
    const std::string fighter = " i64:7 i32:10 i32:150 s:Ann i32:1 i32:2 i32:3 ";
    // After the two fighters and an i64 come the replay count, one 16-byte replay (90 and 7), and
    // the -1 that becomes replayExtra.
    const std::string fight = " i32:1 i32:11 i32:51" + fighter + fighter + "i64:7 i32:1 i64:90 i64:7 i64:-1 ";
    const auto list =
        decodeExactly<MsgWQXPlayOffDivisionInfo>("i32:2" + fight + fight + "i64:500 i32:1 i32:2 i32:3 i32:0");
    // The buffs are sent as pairs after the time, in fight order: 1 and 2 belong to the first
    // fight, 3 and 0 to the second.
    EXPECT_EQ(list.nextRoundTime, 500);
    EXPECT_EQ(list.fights.at(0).buff2, 2);
    EXPECT_EQ(list.fights.at(1).buff1, 3);
    EXPECT_EQ(decodeExactly<MsgWQXBetRes>("i32:0" + fight).fight.videos.at(0).videoId, 90);

    // Stops just before the replay count so that the bodies below can announce their own.
    const std::string heads = " i32:1 i32:11 i32:51" + fighter + fighter + "i64:7 ";
    // 1,001 replays of 16 bytes make 16,016. Being one over the limit drops the whole list instead
    // of keeping the first 1,000, yet its bytes are still passed over, which is why the 5 lands in
    // replayExtra.
    const auto tooMany = decodeLoosely<MsgWQXBetRes>("i32:0" + heads + "i32:1001 z:16016 i64:5");
    EXPECT_TRUE(tooMany.fight.videos.empty());
    EXPECT_EQ(tooMany.fight.replayExtra, 5) << "read after the replays, not from them";

    // In a division's list, the fights after one with too many replays, the time and the buffs are their own.
    const auto after = decodeLoosely<MsgWQXPlayOffDivisionInfo>("i32:2" + heads + "i32:1001 z:16016 i64:5" + fight +
                                                                "i64:500 i32:1 i32:2 i32:3 i32:0");
    // An ASSERT, because the checks below index the second fight and must not run on a shorter
    // list.
    ASSERT_EQ(after.fights.size(), 2u);
    EXPECT_EQ(after.fights[1].videos.at(0).videoId, 90);
    EXPECT_EQ(after.nextRoundTime, 500);
    EXPECT_EQ(after.fights[1].buff1, 3);
}

// Nothing follows these lists: what is over their cap stays unread, and the frame's length check tells of it.
TEST(LateEventsLayout, ArtifactListsOverTheirCapLeaveTheRestUnread) {
    // One element over the cap is enough to show where reading stops: decode returns the number of
    // bytes it used, so the result must fall short of the body by exactly one element, 24 bytes
    // for an artifact and 12 for a piece.
    constexpr size_t kOver = wire::kStreamListCap + 1;
    const std::string count = "i32:" + std::to_string(kOver);
    MsgPlayerArtifacts artifacts;
    const Bytes artifactBody = bytesOf(count + " z:" + std::to_string(kOver * 24));
    EXPECT_EQ(decode(artifacts, artifactBody), artifactBody.size() - 24);
    EXPECT_EQ(artifacts.artifacts.size(), wire::kStreamListCap);

    MsgOnQueryArtifactPieces pieces;
    const Bytes pieceBody = bytesOf(count + " z:" + std::to_string(kOver * 12));
    EXPECT_EQ(decode(pieces, pieceBody), pieceBody.size() - 12);
    EXPECT_EQ(pieces.pieces.size(), wire::kStreamListCap);
}

TEST(LateEventsLayout, AwakenLevelsComeLast) {
    // The three levels follow the whole formation block, so formations[1] takes the second of
    // them, 2. A reader that looked for the level inside its formation would find zeros.
    EXPECT_EQ(decodeExactly<MsgWQXCardGroup>("z:24 z:2172 i32:1 i32:2 i32:3").formations[1].awakenLevel, 2);

    // The level of a side is likewise absent here: the 5 that ends the body belongs to side2, not
    // to the text before it.
    const std::string side = " i64:1 z:24 s:Ann ";
    const auto start = decodeExactly<MsgPVPPreFightInfo>("i32:0" + side + side + "i32:1 i32:4 i32:5");
    EXPECT_EQ(start.side2.heroAwaken, 5);

    // The 3 comes after the deck and one more byte, and the skill id read from inside the deck
    // shows that the fields before it did not move.
    const auto troop = decodeExactly<MsgGuildWarCheckTroopRes>("i64:4 i32:1 i32:0" + kMirroredDeck + "u8:0 i32:3");
    EXPECT_EQ(troop.group.hero.awaken, 3);
    EXPECT_EQ(troop.group.cards.at(0).skills.skillIds[0], 24);
    EXPECT_EQ(decodeExactly<MsgGuildWarMonsterDetailRes>("z:12" + kMirroredDeck + "i32:3").group.hero.awaken, 3);

    // The guild name sits in a 66-byte text area, unlike the 34 bytes used for player names, so
    // the two cannot share one block size.
    const std::string report = "z:24 i64:99 z:44 000101 z:4 i32:40 00 i32:8 i32:2 u16:3 t66:Oak z:4";
    const auto reports =
        decodeExactly<MsgGuildWarReportRes>("z:8 0100 u8:1 " + report + kMirroredDeck + kMirroredDeck + "i32:1 i32:2");
    EXPECT_EQ(reports.reports.at(0).exploit, 40);
    EXPECT_EQ(reports.reports.at(0).enemyGuildName.str(), "Oak");
    // The two levels after both decks are in the order self, enemy, so the enemy gets 2.
    EXPECT_EQ(reports.reports.at(0).enemyGroup.hero.awaken, 2);
}

TEST(LateEventsLayout, AListThatItsSenderWritesWholeKeepsItsCapAndTheFieldsAfterIt) {
    // The sender writes every report it holds and then the two levels of each; reading keeps 50 reports.
    MsgGuildWarReportRes sent;
    // Ten reports too many, so the reader has to pass over ten whole reports before it reaches the
    // levels.
    sent.reports.resize(MsgGuildWarReportRes::kMaxReports + 10);
    for (size_t index = 0; index < sent.reports.size(); ++index) {
        // A different number for each report and side makes a level that is assigned to the wrong
        // report visible.
        sent.reports[index].selfGroup.hero.awaken = static_cast<int32_t>(100 + index);
        sent.reports[index].enemyGroup.hero.awaken = static_cast<int32_t>(200 + index);
    }
    const std::optional<Bytes> body = encode(sent);
    ASSERT_TRUE(body);
    MsgGuildWarReportRes read;
    ASSERT_TRUE(decode(read, *body));
    ASSERT_EQ(read.reports.size(), MsgGuildWarReportRes::kMaxReports);
    EXPECT_EQ(read.reports.front().selfGroup.hero.awaken, 100);
    // The last kept report has index 49, hence 200 + 49. Reading the levels straight after the
    // 50th report would take bytes of the 51st instead.
    EXPECT_EQ(read.reports.back().enemyGroup.hero.awaken, 249);

    // The pool's sender writes every hero too, and reading keeps 1,000: the cards still follow the last hero.
    MsgGetGuildWarCardsRes pool;
    pool.heroes.resize(wire::kShortListCap + 1);
    // The single card is the marker: 77 comes out right if the 1,001st hero was read past, though
    // it was not kept.
    pool.cards.push_back({.cardInsId = 77});
    const std::optional<Bytes> poolBody = encode(pool);
    ASSERT_TRUE(poolBody);
    MsgGetGuildWarCardsRes poolRead;
    ASSERT_TRUE(decode(poolRead, *poolBody));
    EXPECT_EQ(poolRead.heroes.size(), wire::kShortListCap);
    ASSERT_EQ(poolRead.cards.size(), 1u);
    EXPECT_EQ(poolRead.cards[0].cardInsId, 77);
}

// These senders never write more than 10,000 elements: a count above it announces elements that were never sent, and
// the next field follows the 10,000th element.
TEST(LateEventsLayout, AListThatItsSenderCapsLeavesWhatItsCountAnnouncesOverTheCapToTheNextField) {
    // Builds a count of 10,001 followed by the bytes of just 10,000 zeroed elements. The element
    // size passed in must be the exact size of an element whose own lists and texts are empty, or
    // the field after it shifts.
    const auto overCap = [](size_t elementSize) {
        return " i32:" + std::to_string(wire::kStreamListCap + 1) +
               " z:" + std::to_string(wire::kStreamListCap * elementSize) + " ";
    };
    // An empty tier takes 12 bytes: rankFrom, rankTo and an item count of zero. The next list then
    // opens with its count 1 and the 3 that is checked.
    const auto tiers = decodeLoosely<MsgRichmanAwardCfgRes>(overCap(12) + "i32:1 i32:3 i32:0 i32:1 i32:8 i32:9 i32:0");
    EXPECT_EQ(tiers.rankAwards.size(), wire::kStreamListCap);
    EXPECT_EQ(tiers.floorAwards.at(0).rankFrom, 3);

    const std::string products = "i32:1 i32:6001 i32:2 z:12 i32:1 i32:6002 i32:0 i32:0";
    // An empty box is 24 bytes: 20 bytes of its own fields and a milestone count of zero.
    EXPECT_EQ(decodeLoosely<MsgMoneyBoxCfgRes>("i64:0" + overCap(24) + products).products.at(0).productId, 6001);
    // The 20 bytes of a box that come before its milestone count. The milestones are the long list
    // this time, at 12 bytes each with an empty text.
    const std::string box = "i32:1 i32:0 i32:100 i32:1000 z:4";
    EXPECT_EQ(decodeLoosely<MsgMoneyBoxCfgRes>("i64:0 i32:1 " + box + overCap(12) +
                                               "i32:1 i32:6001 i32:0 i32:1 i32:6002 i32:0 i32:0")
                  .products.at(0)
                  .productId,
              6001)
        << "milestones";

    EXPECT_EQ(decodeLoosely<MsgMoneyBoxStatusRes>("i64:0" + overCap(17) + "i32:1 i32:7 i32:8 z:5 i32:1 i32:3 i32:4")
                  .unused.at(0)
                  .unused1,
              7);
    EXPECT_EQ(
        decodeLoosely<MsgMysteryCfgRes>("z:12" + overCap(8) + "i32:1 i32:5 i32:1 i32:3 i32:4").favorBonuses.at(0).key,
        5);
    EXPECT_EQ(decodeLoosely<MsgMysteryInfoRes>("z:16" + overCap(20) + "i32:1 i32:0 i32:0 i32:0 i32:9 i32:2 z:24")
                  .additions.size(),
              1u);
}

// A mail's sender writes all its texts, of which reading keeps 1,000: the next mail follows the last of them.
TEST(LateEventsLayout, AMailWithMoreTextsThanAreKeptLeavesTheNextMailWhole) {
    std::string texts;
    // The loop runs up to and including the cap, giving 1,001 texts, to match the count written in
    // the body.
    for (size_t index = 0; index <= wire::kShortListCap; ++index)
        texts += " s:a";
    const auto mails = decodeLoosely<MsgMailInvitesRes>("i32:0 i32:2 i64:11 00 i64:4 s:KEY i32:1001" + texts +
                                                        " i64:12 01 i64:5 s:KEY i32:0");
    ASSERT_EQ(mails.mails.size(), 2u);
    EXPECT_EQ(mails.mails[0].params.size(), wire::kShortListCap);
    // Had reading stopped after the 1,000th text, this id would be assembled from the leftover
    // text and the bytes behind it.
    EXPECT_EQ(mails.mails[1].mailId, 12);
    EXPECT_EQ(mails.mails[1].time, 5);
}

TEST(LateEventsLayout, WhatIsOverACapDoesNotShiftLaterFields) {
    // Fifteen modifiers of 8 bytes fill the z:120 and 14 are kept. The fifteenth is still read
    // past, since the hero's awaken level, 4, comes after it and 32 further bytes.
    const auto pool = decodeLoosely<MsgGetGuildWarCardsRes>("0101 i32:1" + kMirroredHero + "i32:1" + kMirroredCard +
                                                            "i32:15 z:120 i32:7 z:28 i32:4");
    EXPECT_EQ(pool.equipModifiers.size(), 14u);
    EXPECT_EQ(pool.heroes.at(0).awaken, 4);

    // 1,000 resources of 8 bytes are 8,000 bytes. Unlike the modifiers above, a list that is too
    // long is emptied here, not trimmed, but its bytes are still passed over.
    const auto ruins = decodeLoosely<MsgGodRuinsGetUserInfoRes>("z:28 i32:1000 z:8000 i32:-1 i32:0 i32:5 z:28");
    EXPECT_TRUE(ruins.ruins.resources.empty()) << "more than the 999 that a list may hold: none of them";
    EXPECT_EQ(ruins.ruins.usedChallenges, 5);
}

TEST(LateEventsLayout, BagItemsAndMaterialShopListsPastTheirCapReadOnFromTheCount) {
    // An item announcing four attributes carries none; the next item starts right after the count.
    const auto bag = decodeLoosely<MsgEquipment>("i32:2 i64:5 z:16 i32:4 i64:6 z:16 i32:1 i32:7 i32:70 i32:1 i32:1");
    ASSERT_EQ(bag.equips.size(), 2u);
    EXPECT_TRUE(bag.equips[0].attrs.empty());
    EXPECT_EQ(bag.equips[1].equipId, 6);
    // The second item's fields come straight after the first item's count of 4, so no attribute
    // bytes are skipped for the refused four.
    EXPECT_EQ(bag.equips[1].attrs.ItemAt(0).value, 70);
    EXPECT_THAT(bag.locks, testing::ElementsAre(1));

    // The expected discounts are the complete list, including the zeros that stand for missing
    // ones; why is printed if a check fails.
    struct ShopCase {
        const char* body;
        size_t slots;
        std::vector<int32_t> percents;
        const char* why;
    };
    // In the first body six slots of 24 bytes fill the 144. The u16:1, i32:80 and z:18 after them
    // are 24 bytes again, so they could pass for a seventh slot, but are read as one discount of
    // 80. In the last, nine discounts are announced, six are kept, and five of these lie past the
    // end and are zero.
    const std::vector<ShopCase> cases = {
        {"z:12 u16:7 z:2 z:144 u16:1 i32:80 z:18", 6, {80}, "a seventh slot's bytes are the discounts"},
        {"z:12 u16:3 z:2 z:48", 3, {}, "a slot past the end keeps its defaults"},
        {"z:12 u16:1 z:2 z:24 u16:9 i32:80", 1, {80, 0, 0, 0, 0, 0}, "six discounts at most, zero past the end"},
    };
    for (const auto& [body, slots, percents, why] : cases) {
        const auto shop = decodeLoosely<MsgMaterialShopUpdate>(body);
        EXPECT_EQ(shop.slots.size(), slots) << why;
        EXPECT_THAT(std::vector<int32_t>(shop.pricePercents.begin(), shop.pricePercents.end()),
                    testing::ElementsAreArray(percents))
            << why;
    }
    // Two slots are present out of three announced, and the third has its flag set by default, not
    // by the body.
    EXPECT_TRUE(decodeLoosely<MsgMaterialShopUpdate>("z:12 u16:3 z:2 z:48").slots.ItemAt(2).slotFlag)
        << "the missing slot shows as sold out";
}

TEST(LateEventsLayout, RejectsImpossibleCountsAndMissingResults) {
    // This list refuses the whole message at 1,001 where others trim or empty. The next line holds
    // the boundary: 1,000 players of 32 bytes are accepted.
    EXPECT_TRUE(isRejected<MsgWQXRegisterList>("i32:1001"));
    EXPECT_EQ(decodeExactly<MsgWQXRegisterList>("i32:1000 z:32000").players.size(), 1000u);
    // A negative count means no players, and reading goes on directly behind it, so the 9 is the
    // winnings.
    EXPECT_EQ(decodeLoosely<MsgWQXAllPlayOffPlayer>("i32:-5 i32:9").championBetWinnings, 9);
    EXPECT_TRUE(isRejected<MsgEquipment>("i32:10001"));
    // None of the 10,000 announced items is present, and the message is still accepted: the count
    // alone decides.
    EXPECT_FALSE(isRejected<MsgEquipment>("i32:10000"));

    EXPECT_TRUE(isRejected<MsgEquipmentMaterialRPool>(""));
    // The leading number decides, not the amount of data: 8 is refused with 252 bytes behind it,
    // while 9 is accepted with just 30.
    EXPECT_TRUE(isRejected<MsgEquipmentMaterialRPool>("i32:8 z:252"));
    EXPECT_FALSE(isRejected<MsgEquipmentMaterialRPool>("i32:9 z:30"));

    // The 16 bytes are the leading i64 and zero counts for boxes and products. The body ends
    // before the count of preview texts, without which the message is refused.
    EXPECT_TRUE(isRejected<MsgMoneyBoxCfgRes>("z:16"));
    EXPECT_EQ(decodeLoosely<MsgMoneyBoxCfgRes>("z:16 i32:2 s:1_2_3").previewTexts.size(), 2u)
        << "a text past the end is empty";
    EXPECT_TRUE(isRejected<MsgPVPSummaryRes>("z:39"));
    EXPECT_TRUE(isRejected<MsgArtifactExchangeRes>("i32:5001"));
    EXPECT_TRUE(isRejected<MsgRichmanRoundRollRes>(""));
    // A seven-day action taken as done without its result would spend score or mark a claim the server never made.
    EXPECT_TRUE(isRejected<MsgHappyTakeTaskAwardRes>(""));
    EXPECT_TRUE(isRejected<MsgHappyTakeFreeCashRes>(""));
    EXPECT_TRUE(isRejected<MsgHappyHuntRes>(""));
    EXPECT_TRUE(isRejected<MsgHappyExchangeRes>(""));
    EXPECT_TRUE(isRejected<MsgHappyPiceSellRes>(""));
    EXPECT_FALSE(isRejected<MsgHappyHuntRes>("i32:0")) << "the rest of the body may be left out";
}

TEST(LateEventsLayout, AnEventWhoseFightOverrunsTheBodyEndsTheTurnsEvents) {
    const std::string fight = "z:6 i32:61 z:12 s:abc";
    // Both endings replace the length that follows the 22 bytes at the head of an event (6 + 4 +
    // 12): one length is negative, the other promises 50 bytes where 4 are left.
    for (const std::string broken : {"z:22 i32:-1", "z:22 i32:50 t4:abcd"}) {
        const auto turn = decodeLoosely<MsgRichmanRoundRollRes>("z:28 i32:3 " + fight + " " + broken);
        // Three events are announced, the second breaks, and the third is not attempted. The
        // broken one is dropped too, so the list holds the first alone.
        ASSERT_EQ(turn.events.size(), 1u) << broken;
        EXPECT_EQ(turn.events[0].fightData, "abc");
    }
}

TEST(LateEventsLayout, APlayerListKeepsItsCountWhenANameOverrunsTheBody) {
    const std::string player = "i64:7 i32:10 i32:150 s:Ann i32:301 i32:40 i32:900 ";
    const std::string overrun = "i64:8 i32:10 i32:150 i32:50 t4:abcd";
    // The bodies end after a whole player, inside the second name, inside the first name, and at a
    // negative name length. In contrast to a turn's events, the list keeps its announced size of
    // three in these cases.
    for (const std::string& body :
         {"i32:3 " + player, "i32:3 " + player + overrun, "i32:3 " + overrun, "i32:3 " + player + "i64:8 i32:-1"}) {
        const auto list = decodeLoosely<MsgWQXAllPlayOffPlayer>(body);
        ASSERT_EQ(list.players.size(), 3u) << body;
        EXPECT_EQ(list.players[2].playerId, -1) << "past the end, the player's defaults";
    }
}

TEST(LateEventsLayout, ATextOverItsBoundIsRefusedAndPassedOver) {
    const std::string player = "i32:1 i64:7 i32:10 i32:150 ";
    // The length 2045 is over the bound. The name becomes empty, but its 2,045 bytes are stepped
    // over, so 301 is still read as the hero.
    const auto refused = decodeLoosely<MsgWQXAllPlayOffPlayer>(player + "i32:2045 z:2045 i32:301 i32:40 i32:900 i32:5");
    ASSERT_EQ(refused.players.size(), 1u);
    EXPECT_EQ(refused.players[0].name, "");
    EXPECT_EQ(refused.players[0].heroId, 301) << "not read from the bytes of the name";
    EXPECT_EQ(refused.championBetWinnings, 5);

    // Its sender writes milestone texts of any length: the next milestone still follows a refused one.
    const auto boxes = decodeLoosely<MsgMoneyBoxCfgRes>("i64:0 i32:1 i32:0 z:16 i32:2 i32:5 i32:0 i32:2045 z:2045 "
                                                        "i32:55 i32:0 i32:0 i32:0 i32:0");
    ASSERT_EQ(boxes.boxes.at(0).milestones.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].milestones[0].text, "");
    EXPECT_EQ(boxes.boxes[0].milestones[1].ratio, 55);

    // A text exactly as long as the bound is accepted whole, so the limit is inclusive.
    const std::string longest(wire::kBoundedStringCap, 'a');
    EXPECT_EQ(decodeExactly<MsgWQXAllPlayOffPlayer>(player + "s:" + longest + " i32:301 i32:40 i32:900 i32:5")
                  .players.at(0)
                  .name,
              longest);
}

// A tournament name, a trader's order text or a box's preview whose count runs past the body's end is that many zero
// bytes; the fields after it keep their defaults.
TEST(LateEventsLayout, ATournamentNameCutShortIsAsManyZeroBytesAsItsCount) {
    // Announces 50 bytes and supplies two. The expected result has no trace of "ab": the partial
    // text is discarded, not padded.
    const std::string cutName = "i32:50 t2:ab";
    // Built from a count and a character, because a literal would end at its first zero byte.
    const std::string zeros(50, '\0');
    const auto players = decodeLoosely<MsgWQXAllPlayOffPlayer>("i32:1 i64:7 i32:10 i32:150 " + cutName);
    ASSERT_EQ(players.players.size(), 1u);
    EXPECT_EQ(players.players[0].name, zeros);
    // The two leftover bytes are not offered to the next field either, so the hero keeps its
    // default of -1.
    EXPECT_EQ(players.players[0].heroId, -1);

    const auto audition = decodeLoosely<MsgWQXAuditionInfo>("i32:1 i64:7 " + cutName);
    ASSERT_EQ(audition.reports.size(), 1u);
    EXPECT_EQ(audition.reports[0].opponentName, zeros);
    EXPECT_EQ(audition.reports[0].heroId, -1);

    const auto orders = decodeLoosely<MsgMysteryInfoRes>("z:16 i32:1 i32:7 i32:0 " + cutName);
    ASSERT_EQ(orders.orders.size(), 1u);
    EXPECT_EQ(orders.orders[0].orderId, 7);
    EXPECT_EQ(orders.orders[0].bonusText, zeros);
    // Two previews are announced: the first is cut and becomes zeros, the second begins past the
    // end and is empty.
    EXPECT_EQ(decodeLoosely<MsgMoneyBoxCfgRes>("z:16 i32:2 " + cutName).previewTexts,
              (std::vector<std::string>{zeros, ""}));
}

// A tier that announces more items than the 1,000 kept is read to its end: the next tier comes from its own bytes.
TEST(LateEventsLayout, ATierOverItsItemCapIsReadToItsEnd) {
    // 1,200 items of 12 bytes are 14,400 bytes, of which the first 1,000 items are kept. The 7 and
    // 8 directly behind them are the next tier's ranks.
    const auto tiers = decodeLoosely<MsgWQXRewardCfg>("i32:4 01 u8:2 i32:1 i32:3 i32:1200 z:14400 i32:7 i32:8 i32:0");
    ASSERT_EQ(tiers.tiers.size(), 2u);
    EXPECT_EQ(tiers.tiers[0].rewards.size(), wire::kShortListCap);
    EXPECT_EQ(tiers.tiers[1].rankFrom, 7);
    EXPECT_EQ(tiers.tiers[1].rankTo, 8);
}

TEST(LateEventsLayout, WhatABodyLeavesOutKeepsItsOwnDefault) {
    EXPECT_EQ(decodeLoosely<MsgBombRoomInfoRes>("z:12 i32:0 i32:0 i32:1").state, MsgBombRoomInfoRes::kNoState);

    // The boss's line-up travels as one block: cut short, none of it is read.
    const auto boss = decodeLoosely<MsgRichmanBossInfoRes>("z:8 z:728 i32:0 i32:77 z:90");
    EXPECT_EQ(boss.lineup.bossHeroId, 0);
    EXPECT_EQ(boss.lineup.cardDefIds.size(), boss.lineup.cardDefIds.max_size());

    const auto status = decodeLoosely<MsgMoneyBoxStatusRes>("i64:0 i32:0 i32:2 i32:5 i32:6");
    ASSERT_EQ(status.unused.size(), 2u);
    // The 5 and 6 go to the first entry. The second lies past the end, yet it exists because the
    // count says 2, and it holds the default -1.
    EXPECT_EQ(status.unused[1].unused1, -1);
}

TEST(LateEventsLayout, RankPagesAndTiersHaveByteCounts) {
    const auto page = decodeExactly<MsgPHRankInfoRes>(
        "i32:1 i32:2 i32:3 01 03 u8:1 i32:1 i64:7 u16:3 t34:Ann i32:4 i32:5 i32:6 u8:2 i32:60");
    EXPECT_EQ(page.listMode, RankPageBody::Mode::Unchanged);
    EXPECT_EQ(page.rows.at(0).score, 6);
    EXPECT_EQ(page.secondsLeft, 60);

    // The same tier block serves two messages: one puts an i32 reward type before it, the other a
    // rank type byte after it.
    const std::string tiers = " 01 u8:1 i32:1 i32:3 i32:1 i32:4 i32:5 i32:6 ";
    EXPECT_EQ(decodeExactly<MsgWQXRewardCfg>("i32:4" + tiers).rewardType, 4);
    EXPECT_EQ(decodeExactly<MsgGWRankRewardCfgRes>(tiers + "u8:2").rankType, 2);
}

TEST(LateEventsLayout, ARankPageHoldsAsManyRowsAndTiersAsItsCountByteSays) {
    // One row is supplied for a count of three, so the other two can come from nothing but
    // defaults.
    const std::string row = " i32:1 i64:7 u16:3 t34:Ann i32:4 i32:5 i32:6 ";
    const auto page = decodeLoosely<MsgBombRankInfoRes>("i32:1 i32:2 i32:3 00 00 u8:3" + row);
    ASSERT_EQ(page.rows.size(), 3u) << "the rows that the body leaves out are empty ones";
    EXPECT_EQ(page.rows[0].score, 6);
    EXPECT_EQ(page.rows[2].rank, 0);
    EXPECT_EQ(page.rows[2].name.str(), "");

    const auto tiers = decodeLoosely<MsgPHRankRewardCfgRes>("00 u8:2 i32:1 i32:3 i32:1 i32:4 i32:5 i32:6");
    ASSERT_EQ(tiers.tiers.size(), 2u);
    EXPECT_EQ(tiers.tiers[1].rankTo, 0);
    EXPECT_TRUE(tiers.tiers[1].rewards.empty());
    EXPECT_EQ(tiers.board, 0) << "read past the end, after the tiers";
}

TEST(LateEventsLayout, BoardGameShopsCarryTheirSlotsInTwoForms) {
    // A slot is 21 bytes: five numbers and a flag byte. The list form packs slots back to back
    // behind an i32 count.
    const std::string slot = " i32:1 i32:2 i32:3 i32:4 i32:50 01 ";
    EXPECT_EQ(decodeExactly<MsgRichmanCellShopListRes>("z:8 i32:2" + slot + slot).slots.at(1).price, 50);

    // This form has a fixed block of 20 slots behind a u16 count and two filler bytes. Each slot
    // is padded by 3 bytes to 24, and the unused 18 take 18 * 24 = 432.
    const auto shop = decodeExactly<MsgRichmanShopInfo>("i32:0 i64:9 u16:2 z:2" + slot + "z:3" + slot + "z:3 z:432");
    EXPECT_EQ(shop.slots.size(), 2u);
    EXPECT_EQ(shop.slots[1].price, 50);
    // The 400 bytes would cover both counted slots, but the filler and block need 2 + 20 * 24 =
    // 482, and a cut block yields no slots.
    EXPECT_TRUE(decodeLoosely<MsgRichmanShopInfo>("i32:0 i64:9 u16:2 z:400").slots.empty());
}

// A fight's opening text cut short is as many zero bytes as its length; a length that no frame could carry is no
// text. A turn's part cut short adds nothing to the joined answer, which would otherwise open with a success.
TEST(LateEventsLayout, ABoardGameTextCutShortIsZerosUnlessItIsAPartOfATurn) {
    EXPECT_EQ(decodeLoosely<MsgRichmanCombatInitInfo>("i32:10 t4:abcd").combatText, std::string(10, '\0'));
    // One step over what a frame can carry gives an empty text instead of 65,536 zeros; the check
    // below shows that the largest permitted length is read whole.
    EXPECT_EQ(decodeLoosely<MsgRichmanCombatInitInfo>("i32:65536 t4:abcd").combatText, "");
    const std::string longest(kBoardGameFrameText, 'a');
    EXPECT_EQ(decodeExactly<MsgRichmanCombatInitInfo>("s:" + longest).combatText, longest);

    EXPECT_EQ(decodeLoosely<MsgRichmanStringRes>("i32:0 i32:0 i32:40 t4:abcd").part, "");
    EXPECT_TRUE(isRejected<MsgRichmanRoundRollRes>("")) << "what the joined answer then holds ends the turn as failed";
}

// The board's sender writes 10,000 cells and users at most: a count above that is followed by the next field.
TEST(LateEventsLayout, ABoardThatAnnouncesMoreCellsThanItsSenderWritesReadsTheUsersNext) {
    // 10,000 cells of 8 bytes fill the 80,000. The user behind them takes 60 bytes, with its index
    // in the first two and headHeroId in the last four.
    const auto board =
        decodeLoosely<MsgRichmanMapInfoRes>("z:28 i32:0 i32:10001 z:80000 i32:1 i16:3 z:46 i32:0 i32:7 i32:9");
    EXPECT_EQ(board.cells.size(), wire::kStreamListCap);
    ASSERT_EQ(board.users.size(), 1u);
    EXPECT_EQ(board.users[0].userIndex, 3);
    EXPECT_EQ(board.users[0].headHeroId, 9);
}

// The found ruins' growth end, like the player's own, is -1 where the body leaves it out.
TEST(LateEventsLayout, FoundRuinsCutBeforeTheirGrowthEndKeepItsDefault) {
    const auto found = decodeLoosely<MsgGodRuinsSearchRes>("i32:0 i64:7 z:40");
    EXPECT_EQ(found.opponentId, 7);
    EXPECT_EQ(found.growEndTime, -1);
}

// A fight past the body's end would be a row of the log, with a replay button, that the server never named.
TEST(LateEventsLayout, AFightLogListsOnlyTheFightsItsBodyHolds) {
    const std::string fight = "i32:1 i64:50 i32:1 i32:900 i32:12 i64:3 i32:0 s:Ann i32:77 i32:1 i64:9 i32:1 i32:1 ";
    // Three fights are announced, one is whole and the second stops after 12 bytes. Neither it nor
    // the third becomes an entry, unlike the rows of a rank page.
    const auto log = decodeLoosely<MsgGodRuinsGetVideoListRes>("i32:3 " + fight + "i32:0 i64:60");
    ASSERT_EQ(log.fights.size(), 1u);
    EXPECT_EQ(log.fights[0].opponentName, "Ann");
    ASSERT_EQ(log.fights[0].videos.size(), 1u);
    EXPECT_EQ(log.fights[0].videos[0].videoId, 9);
}

TEST(LateEventsLayout, ABoardNameThatTheClientFillsInIsCutTo32Bytes) {
    MsgRichmanMapInfoRes map;
    map.users.resize(1);
    // A 36-byte block is a two-byte length and 34 bytes of text. The written length is 32, so the
    // last two text bytes stay zero although the given name has 40 characters.
    map.users[0].name = NameBlock<36>(std::string(40, 'a'));
    const std::string layout = "z:28 i32:0 i32:0 i32:1 i16:0 i64:0 u16:32 t34:" + std::string(32, 'a') + " z:14";
    EXPECT_EQ(encode(map), bytesOf(layout));
}

TEST(LateEventsLayout, AnEquipmentAloneInItsMessageStopsAtMoreAttributesThanItHolds) {
    // Four attributes of 8 bytes fill the z:32, so the final 1 is where the lock would be. It is
    // left alone because reading ends at the refused count, whereas a bag goes on with its next
    // item.
    const auto refresh = decodeLoosely<MsgEquipmentRefresh>("i64:5 z:16 i32:4 z:32 i32:1");
    EXPECT_EQ(refresh.equip.equipId, 5);
    EXPECT_TRUE(refresh.equip.attrs.empty());
    EXPECT_EQ(refresh.equip.locked, 0) << "the lock is not read";
    const auto forged = decodeLoosely<MsgEquipmentForgingRes>("i32:0 i64:6 z:16 i32:4 z:32 i32:1");
    EXPECT_EQ(forged.equip.equipId, 6);
    EXPECT_EQ(forged.equip.locked, 0);

    // The 24 zero bytes are the item's id and the 16 bytes after it. Two attributes fit, and the
    // lock is read directly behind them.
    const auto two = decodeExactly<MsgEquipmentRefresh>("z:24 i32:2 i32:7 i32:70 i32:8 i32:80 i32:1");
    ASSERT_EQ(two.equip.attrs.size(), 2u);
    EXPECT_EQ(two.equip.attrs.ItemAt(1).value, 80);
    EXPECT_EQ(two.equip.locked, 1);
    // A negative count does not end the reading as one that is too large does: it means no
    // attributes.
    EXPECT_EQ(decodeLoosely<MsgEquipmentRefresh>("z:24 i32:-2 i32:1").equip.locked, 1) << "no pair, then the lock";
}

// An answer without its result is dropped where reading it as success would report what never happened; where
// success only asks for a list again, or changes nothing, it is read with its defaults.
TEST(LateEventsLayout, AnAnswerWithoutItsResultIsDroppedOnlyWhereSuccessWouldBeReported) {
    EXPECT_TRUE(isRejected<MsgRichmanEnterMapRes>("")) << "a ticket would be used";
    EXPECT_TRUE(isRejected<MsgRichmanRoundActionRes>("")) << "the token would stand on cell 0";
    EXPECT_TRUE(isRejected<MsgGodRuinsGetUserInfoRes>("")) << "the ruins would empty";
    EXPECT_TRUE(isRejected<MsgGodRuinsGetResourceRes>("")) << "a crop would be collected";
    EXPECT_TRUE(isRejected<MsgGodRuinsSearchRes>("")) << "a challenge would begin against nobody";
    EXPECT_TRUE(isRejected<MsgGodRuinsSetDefendRes>("")) << "the slots would empty";
    EXPECT_TRUE(isRejected<MsgGodRuinsGetRewardRes>("")) << "a booty card would be granted";
    EXPECT_TRUE(isRejected<MsgGodRuinsSetProtectTimeRes>("")) << "a protection would be bought";
    EXPECT_TRUE(isRejected<MsgGodRuinsBuyChallengeRes>("")) << "a challenge would be bought";
    // Accepted, unlike the answers around it, because the default result is Failed and so cannot
    // pass for a success.
    EXPECT_EQ(decodeLoosely<MsgGodRuinsBeginGrowUpRes>("").result, PlainResult::Failed) << "no growth begins";
    EXPECT_TRUE(isRejected<MsgRichmanShopInfo>("")) << "the shop would empty";
    EXPECT_TRUE(isRejected<MsgRichmanShopRefreshRes>("")) << "a refresh would be announced";
    EXPECT_TRUE(isRejected<MsgRichmanCellShopBuyRes>("")) << "a reward would be announced";
    EXPECT_TRUE(isRejected<MsgRichmanGameShopRefreshRes>("")) << "a refresh would be announced";
    EXPECT_TRUE(isRejected<MsgMoneyBoxOpenRes>("i32:1")) << "a box would be marked opened";
    EXPECT_TRUE(isRejected<MsgEquipmentForgingRes>("")) << "a forge would succeed";
    EXPECT_TRUE(isRejected<MsgEquipmentUpdateRes>("")) << "an upgrade would succeed";
    EXPECT_TRUE(isRejected<MsgEquipmentMaterialSmeltBuyRes>("")) << "a new smelt slot would be announced";
    EXPECT_TRUE(isRejected<MsgPHUseItemRes>("")) << "an item would be reported used";
    // The 3 stands before the result, so a body that has it can still lack its result; the next
    // line adds one and is accepted.
    EXPECT_TRUE(isRejected<MsgZTRewardRes>("i32:3")) << "a task would be rewarded";
    EXPECT_FALSE(isRejected<MsgZTRewardRes>("i32:3 i32:2"));

    EXPECT_FALSE(isRejected<MsgRichmanShopBuyRes>(""));
    EXPECT_FALSE(isRejected<MsgRichmanGameShopBuyRes>(""));
    EXPECT_FALSE(isRejected<MsgEquipmentMaterialRBuyRes>(""));
    EXPECT_FALSE(isRejected<MsgRichmanGetAwardReq>(""));
    EXPECT_EQ(decodeLoosely<MsgEquipmentMaterialRBuyRes>("").status, 0) << "no buy state: nothing changes";
    // The second body goes on past its leading zero to a 7, and the id must still be 0, so the 7
    // is not taken for an instance.
    for (const char* cut : {"", "i32:0 u8:1 i32:7"}) {
        EXPECT_EQ(decodeLoosely<MsgGuildWarCardsReliveRes>(cut).instanceId, 0) << "no card or hero is revived: " << cut;
        EXPECT_EQ(decodeLoosely<MsgGuildWarCardsCureRes>(cut).instanceId, 0) << "no card or hero is cured: " << cut;
    }

    EXPECT_TRUE(isRejected<MsgPVPPreFightInfo>("")) << "a battle would start between empty sides";
    EXPECT_TRUE(isRejected<MsgBombOpenBoxRes>("i32:1")) << "the box would open and its score count";
    EXPECT_TRUE(isRejected<MsgBombGetRewardRes>("")) << "the reward would be marked collected";
    EXPECT_EQ(decodeLoosely<MsgPVPFightRes>("").result, E_PVP_RES::Ok) << "the match is awaited";
    EXPECT_EQ(decodeLoosely<MsgPVPSurrenderRes>("").result, E_PVP_RES::Ok) << "nothing is shown";
    for (const char* body : {"", "i32:0"})
        EXPECT_EQ(decodeLoosely<MsgBombBidRes>(body).result, E_BOMB_RES::Ok) << "the room is redrawn";
    // The default here is Failed, opposite to the Ok of the three answers above. Swapping it would
    // mark a reward as collected on an empty body.
    EXPECT_EQ(decodeLoosely<MsgPHGetRewardRes>("").result, PlainResult::Failed)
        << "the claim is still answered, but no reward is marked as collected";
    EXPECT_EQ(decodeExactly<MsgPHGetRewardRes>("i32:0").result, PlainResult::Ok);
}

TEST(LateEventsLayout, ReplaysOverTheCapStayUnread) {
    // Has to stay above kMaxVideos for the test to mean anything, and within the 255 that the
    // one-byte count can hold.
    constexpr size_t kAnnounced = 60;
    const std::string layout =
        "i64:0 u8:" + std::to_string(kAnnounced) + " z:" + std::to_string(kAnnounced * PVPFightVideo::kWireSize);
    MsgPVPVideoListRes list;
    // The bytes used are the i64, the count byte and the kept replays. The remaining replays are
    // left in the body, not passed over.
    EXPECT_EQ(decode(list, bytesOf(layout)),
              sizeof(int64_t) + sizeof(uint8_t) + MsgPVPVideoListRes::kMaxVideos * PVPFightVideo::kWireSize);
    EXPECT_EQ(list.videos.size(), MsgPVPVideoListRes::kMaxVideos);
}

TEST(LateEventsLayout, AReplaysSegmentIsShownForAnyFlagAndItsCarriedWordsGoBack) {
    const std::string head = "i64:1 i64:2 i32:3 i32:0 z:36 u8:4 u8:0 u8:1 u8:0 ";
    const std::string tail = " i32:7 i32:8 i32:9 i64:6";
    // 0x10000 has its low 16 bits clear, so a flag narrowed to a byte or a short would turn into 0
    // and fail here.
    for (const int32_t flag : {1, 0x10000, 0}) {
        SCOPED_TRACE(flag);
        const auto list =
            decodeExactly<MsgPVPVideoListRes>("i64:0 u8:1 " + head + "i32:" + std::to_string(flag) + " i32:500" + tail);
        const PVPFightSegment& segment = list.videos.at(0).segment;
        EXPECT_EQ(segment.flag, flag);
        EXPECT_EQ(segment.points, 500);
        EXPECT_EQ(list.videos.at(0).fightId, 6);
    }
    // The body ends right before the flag, and the field then holds its own marker instead of a
    // value from the body.
    EXPECT_EQ(decodeLoosely<MsgPVPVideoListRes>("i64:0 u8:1 " + head).videos.at(0).segment.flag,
              PVPFightSegment::kUnreadFlag);
}

TEST(LateEventsLayout, SmeltFieldsAreReadFromWhereTheLastWholeSlotEnds) {
    // The fourth pair is cut short: the slot list ends at the third, and the first field after it is still there.
    const auto info = decodeLoosely<MsgEquipmentMaterialSmeltInfoRes>("i32:5 i32:2 i32:7 i32:3 i32:8 i32:77");
    EXPECT_EQ(info.slots, (std::vector<KEY_VAL>{{2, 7}, {3, 8}}));
    EXPECT_EQ(info.smeltSecondsLeft, 77);
    EXPECT_EQ(info.clearCdCost, 0);
    // The count -1 is not taken as an empty list, or the 2 would be the seconds. The pair 2 and 7
    // is consumed first, and 600 is what remains.
    EXPECT_EQ(decodeLoosely<MsgEquipmentMaterialSmeltInfoRes>("i32:-1 i32:2 i32:7 i32:600").smeltSecondsLeft, 600);
    EXPECT_EQ(decodeLoosely<MsgEquipmentMaterial>("i32:5 i32:1 i32:2 i32:3 i32:4 i32:5").materia.size(), 2u);
}

TEST(LateEventsLayout, SurrenderIsSentAndAnsweredUnderOneId) {
    const MsgRichmanSurrenderReq request;
    // The request has no fields, so its message id is the only thing that tells the server what is
    // asked.
    EXPECT_EQ(encode(request), Bytes{});
    // Looking the request's id up in the registry gives the answer's type, so a frame that arrives
    // under this id is decoded as the answer.
    EXPECT_TRUE(createProtocolMessage(request.getMsgId())->getRtti()->isType("MsgRichmanSurrenderRes"));
}

} // namespace
} // namespace qf
