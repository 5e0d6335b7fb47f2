/*
 * Checks how the codec treats message bodies that are cut short, over a cap or at odds with their
 * counts. Small messages declare their wire order in fields(), which serves both decoding and
 * encoding, so a field starts where the one before it stopped. Bodies are spelled as layout
 * strings: typed values such as i32:7, zero bytes as z:24, length-prefixed text as s:abc, or bare
 * hex. What a later field holds therefore shows how many bytes the earlier ones took.
 */
#include "protocol/codec/Codec.h"

#include "protocol/messages/BoardGame.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/GuildWarTroops.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/Quests.h"
#include "protocol/records/Common.h"
#include "protocol/records/Formation.h"
#include "tests/protocol/WireCases.h"
#include "tests/support/Matchers.h"

#include <map>
#include <set>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The lists treat a surplus differently: capped passes over elements beyond its cap, while
// overstated takes them as never sent and reads on after the last kept one.
struct MsgLists : Message<MsgLists, 1> {
    std::vector<KEY_VAL> capped;
    std::vector<int16_t> overstated;
    std::string text = "default";
    int32_t last = 100;

    void fields(auto& io) {
        io(wire::list<uint8_t>(capped, {.cap = 2}),
           wire::list<int16_t>(overstated, {.cap = 1, .surplus = wire::Surplus::Absent}), wire::bounded(text, 3), last);
    }
};

// What the wait for an answer asks of each message: a part that more parts follow does not complete it.
TEST(Codec, AnAnswerInPartsIsCompleteAtItsLastPartOnly) {
    const auto expectPartsOf = [](auto part) {
        for (const BatchMarker marker : {BatchMarker::First, BatchMarker::Middle, BatchMarker::Last}) {
            part.marker = marker;
            EXPECT_EQ(static_cast<const IMsg&>(part).completesAnswer(), marker == BatchMarker::Last)
                << part.getMsgId() << " " << static_cast<int>(marker);
        }
    };
    expectPartsOf(MsgCombatSequenceAll());
    expectPartsOf(MsgMazeInfo());
    expectPartsOf(MsgQueryFriendlistResult());
    expectPartsOf(MsgQueryAchieveListResult());
    expectPartsOf(MsgRichmanStringRes());

    // Two flags mark these parts instead of a marker; a part with both set completes the answer
    // alone.
    MsgGetGuildWarCardsRes copies;
    copies.isFirstPart = 1;
    EXPECT_FALSE(static_cast<const IMsg&>(copies).completesAnswer());
    copies.isLastPart = 1;
    EXPECT_TRUE(static_cast<const IMsg&>(copies).completesAnswer());
    MsgBombReportRes reports;
    EXPECT_FALSE(static_cast<const IMsg&>(reports).completesAnswer());

    EXPECT_TRUE(static_cast<const IMsg&>(MsgLists()).completesAnswer()) << "a message of one piece";
    EXPECT_TRUE(MsgUnknown(1).completesAnswer());
}

TEST(Codec, AShortBodyFillsCappedListsAndKeepsLaterDefaults) {
    // The count of 200 is held to the cap of 2. The second pair gets its key, 3, but only two
    // bytes of its value, which stays 0.
    const auto message = decodeLoosely<MsgLists>("u8:200 i32:1 i32:2 i32:3 u16:0");
    EXPECT_THAT(message.capped, ElementsAre(KEY_VAL{1, 2}, KEY_VAL{3, 0}));
    EXPECT_EQ(message.text, "default");
    EXPECT_EQ(message.last, 100);

    EXPECT_EQ(decodeLoosely<MsgLists>("u8:0 i16:-1 i32:3 t2:ab").last, 100)
        << "a text within its cap that the body cuts short ends it";
}

TEST(Codec, WhatIsOverACapDoesNotSpillIntoTheNextFields) {
    // The third 8-byte pair in z:24 is skipped. The count of 9 has one element behind it, the 5.
    // Skipping all six letters brings last to the 7.
    const auto message = decodeLoosely<MsgLists>("u8:3 z:24 i16:9 i16:5 s:abcdef i32:7 ffff");
    EXPECT_EQ(message.capped.size(), 2u);
    EXPECT_THAT(message.overstated, ElementsAre(5));
    EXPECT_EQ(message.text, "default") << "a text over its cap is not taken, not even in part";
    EXPECT_EQ(message.last, 7);
}

TEST(Codec, ATextOverItsCapThatTheBodyCannotHoldLeavesWhatFollowsToTheNextFields) {
    // Length 9 exceeds both the cap and the 4 bytes left, so only the length is consumed.
    const auto message = decodeLoosely<MsgLists>("u8:0 i16:0 i32:9 i32:7");
    EXPECT_EQ(message.text, "default");
    EXPECT_EQ(message.last, 7);
}

TEST(Codec, ACountThatDoesNotFitFailsTheSend) {
    MsgLists message;
    // A uint8_t count reaches 255; the cap of 2 does not make the send fail.
    message.capped.resize(255);
    EXPECT_TRUE(encode(message));
    message.capped.resize(256);
    EXPECT_FALSE(encode(message));
}

struct MsgMarks : Message<MsgMarks, 2> {
    int32_t result = 0;
    std::vector<int32_t> values;

    // The body may end after result if fewer than a count's 4 bytes remain. Once a count is there,
    // values must be whole: 2 announced with one sent is rejected.
    void fields(auto& io) { io(result, wire::required, wire::mayEnd(sizeof(uint32_t)), values, wire::required); }
};

TEST(Codec, MarksDecideWhichShortBodiesAreRejected) {
    EXPECT_TRUE(isRejected<MsgMarks>("0000"));
    EXPECT_FALSE(isRejected<MsgMarks>("i32:0 01"));
    EXPECT_TRUE(isRejected<MsgMarks>("i32:0 i32:2 i32:1"));
}

struct MsgPasses : Message<MsgPasses, 3> {
    std::vector<KEY_VAL> pairs;
    bool flag = false;
    int64_t id = 0;

    void fields(auto& io) {
        // Both passes need the announced count: pairs keeps at most 2 elements, so its size cannot
        // tell the second pass how many values to step over.
        uint16_t count = 0;
        io(wire::countOf(count, pairs), wire::as<int32_t>(flag),
           wire::elements(pairs, count, {.cap = 2}, [](auto& io, KEY_VAL& pair) { io(pair.key); }),
           wire::pass(pairs, count, [](auto& io, KEY_VAL& pair) { io(pair.value); }), wire::decimal(id));
    }
};

TEST(Codec, LaterPassesFollowTheAnnouncedCount) {
    const auto exact = decodeExactly<MsgPasses>("u16:2 i32:1 i32:10 i32:20 i32:11 i32:21 s:-42");
    EXPECT_THAT(exact.pairs, ElementsAre(KEY_VAL{10, 11}, KEY_VAL{20, 21}));
    EXPECT_EQ(exact.id, -42);
    EXPECT_EQ(decodeLoosely<MsgPasses>("u16:3 i32:0 z:12 z:12 s:5").id, 5);
}

struct MsgKeyed : Message<MsgKeyed, 4> {
    std::set<uint8_t> set;
    std::map<uint8_t, uint8_t> first;
    std::map<uint8_t, uint8_t> last;

    // On a repeated key a map keeps the first value unless told otherwise: 0105 0106 leaves 5 in
    // first and 6 in last.
    void fields(auto& io) { io(set, first, wire::list(last, {.duplicates = wire::Duplicates::LastWins})); }
};

TEST(Codec, SetsAndMapsHoldEachKeyOnce) {
    const auto message = decodeLoosely<MsgKeyed>("i32:3 020102 i32:2 0105 0106 i32:2 0105 0106");
    EXPECT_THAT(message.first, ElementsAre(Pair(1, 5)));
    EXPECT_EQ(encode(message), bytesOf("i32:2 0102 i32:1 0105 i32:1 0106"));
}

struct MsgFixed : Message<MsgFixed, 5> {
    FixedArray<uint8_t, 3> flags;
    FixedArray<int64_t, 1> videos;
    FixedArray<int16_t, 2> counted;
    FixedArray<int16_t, 2> slots;
    FixedText<4> text;

    void fields(auto& io) { io(flags, videos, wire::list(counted), wire::slots(slots), text); }
};

TEST(Codec, FixedBuffersAreNeverOverrun) {
    // The 00 after the flags and the z:6 before the video are alignment padding. The third counted
    // value, 6, is passed over so that slots, which has no count, starts at 7.
    const auto message = decodeLoosely<MsgFixed>("u16:9 010203 00  u16:1 z:6 i64:8  i32:3 i16:4 i16:5 i16:6  "
                                                 "i16:7 i16:8  t4:full");
    EXPECT_THAT(message.flags, ElementsAre(1, 2, 3));
    EXPECT_EQ(message.videos.ItemAt(0), 8);
    EXPECT_EQ(message.videos.ItemAt(1), 0);
    EXPECT_THAT(message.counted, ElementsAre(4, 5));
    EXPECT_THAT(message.slots, ElementsAre(7, 8));
    EXPECT_EQ(message.text.str(), "full");

    // A fixed block cut short is not taken in part, so the one flag present is dropped.
    EXPECT_TRUE(decodeLoosely<MsgFixed>("u16:3 01").flags.empty());
    // In UTF-8 these five bytes are cut to three: the second é goes whole rather than being split.
    EXPECT_EQ(FixedText<5>("aéé").str(), "aé");
}

struct MsgFormation : Message<MsgFormation, 6> {
    PlayerCombatDataEx4 formation;

    void fields(auto& io) { io(formation); }
};

TEST(Formation, FieldsLieAtTheServersOffsets) {
    // The layout puts heroDefId at byte 8, level at 32, name at 64, power at 220 and awakenLevel
    // at 724, 728 bytes in all. Arrays keep their full size, whatever their counts.
    const auto formation =
        decodeExactly<MsgFormation>(
            "z:8 i32:501 z:20 i32:30 z:28 u16:3 t34:Ann  i32:1 i32:1001 i32:77 z:72  z:28 z:8 i32:9000 z:24 "
            "i32:1 i32:2 i32:61 i32:62 z:4 z:144  z:124  i32:1 z:4 f32:2.5 z:104  z:28  i32:1 i32:801 z:36  i32:4")
            .formation;
    EXPECT_EQ(formation.heroDefId, 501);
    EXPECT_EQ(formation.level, 30);
    EXPECT_EQ(formation.name.str(), "Ann");
    EXPECT_EQ(formation.cards.ItemAt(0).extraSkillId, 77);
    EXPECT_EQ(formation.power, 9000);
    EXPECT_THAT(formation.cardGemDefIds.ItemAt(0), ElementsAre(61, 62));
    EXPECT_EQ(formation.equipModifiers.ItemAt(0).second, 2.5f);
    EXPECT_THAT(formation.artifactDefIds, ElementsAre(801));
    EXPECT_EQ(formation.awakenLevel, 4);

    // One byte short of 728, the record is not read and keeps its default name.
    EXPECT_EQ(decodeLoosely<MsgFormation>("z:727").formation.name.str(), "Default Name");
}

} // namespace
} // namespace qf
