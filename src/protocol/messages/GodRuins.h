/*
 * Declares the packets for planting card pieces, guarding them, and raiding other players' slots.
 * GodRuinsState is the common core: the player's own info and a search result both end with it,
 * and change notices later touch single values of it. A raid runs from the search through
 * Beginchallenge, which brings the defenders of all three slots, to one challenge per slot and a
 * closing notice. Past fights list their replays, which are then fetched one by one. Slot numbers
 * marked as counted from 1 are one higher than the matching array index.
 */
#pragma once

// God Ruins: card pieces grow in three guarded slots, which other players raid.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/Formation.h"

namespace qf {

MessageTypes godRuinsMessages();

// Sets the length of the fixed arrays for defence groups, defenders and slot states. These travel
// without a count, so another value would change the layout of their packets.
inline constexpr size_t kGodRuinsSlots = 3;

/// The form of this feature's lists of records, which hold 999 at most. Their sender writes every entry it announces,
/// so a longer one is passed over and left empty: the fields after it are still found.
template <class Container>
auto godRuinsList(Container& records) {
    // A list of 999 is read in full, while one of 1,000 ends up empty and not with its first 999.
    // This is the reverse of a list with Surplus::Absent, where the extra entries are not in the
    // bytes and nothing must be skipped.
    constexpr size_t kCap = 999;
    return wire::list<int32_t>(records, {.cap = kCap, .surplus = wire::Surplus::Dropped});
}

struct GodRuinsResourceInfo {
    // Two int32_t of 4 bytes.
    static constexpr size_t kWireSize = 8;

    int32_t type = -1; ///< A resource type, or the definition of a card.
    int32_t count = 0;

    void fields(auto& io) { io(type, count); }
};

struct GRDefendInfo {
    // Three int64_t (24), ten card ids (80), ten unused values (80) and ten pairs of int64_t (160)
    // make 344. All ten places are sent even when most are empty, so cardCount does not shorten
    // the record.
    static constexpr size_t kWireSize = 344;
    static constexpr size_t kPlaces = 10;

    // A group left at its defaults counts as no group, because heroId starts at 0.
    int64_t heroId = 0; ///< 0 or -1: no group.
    int64_t unused1 = 0;
    int64_t cardCount = 0;
    std::array<int64_t, kPlaces> cardIds{}; ///< 0 or -1: an empty place.
    std::array<int64_t, kPlaces> unused2{};
    std::array<KEY_I64_BY_I64, kPlaces> artifacts{}; ///< Instance and definition; -1 for none.

    void fields(auto& io) { io(heroId, unused1, cardCount, cardIds, unused2, artifacts); }
};

struct GodRuinsSlotInfo {
    // Five int32_t and the defence: 20 + 344 = 364. In memory the int64_t members of the defence
    // need alignment, so sizeof is no substitute.
    static constexpr size_t kWireSize = 364;

    int32_t unused1 = 0;
    // The definition of the planted card. Test for values below 1 and not just for -1, as 0 also
    // means an empty slot.
    int32_t cardDefId = -1; ///< Below 1: nothing is planted.
    int32_t unused2 = 0;
    int32_t pieceCount = 0;
    int32_t bootyLeft = 0;
    GRDefendInfo defence;

    void fields(auto& io) { io(unused1, cardDefId, unused2, pieceCount, bootyLeft, defence); }
};

struct GRSlotFightVideoMeta {
    static constexpr size_t kWireSize = 16;

    int64_t videoId = 0;
    int32_t slotIndex = 0;
    int32_t won = 0;

    void fields(auto& io) { io(videoId, slotIndex, won); }
};

// One past raid, made or suffered, with a replay for the slots fought over. The name and the
// nested list make its length vary, so it has no kWireSize.
struct GodRuinFightMeta {
    int32_t isAttacker = 0; ///< 0: the player's own ruins were attacked.
    int64_t fightTime = -1;
    int32_t success = 0;
    int32_t power = 0;
    int32_t level = 0;
    int64_t opponentId = -1;
    int32_t heroId = 0;
    std::string opponentName;
    int32_t bootyCardDefId = -1; ///< 0 or -1: none.
    std::vector<GRSlotFightVideoMeta> videos;

    void fields(auto& io) {
        io(isAttacker, fightTime, success, power, level, opponentId, heroId, opponentName, bootyCardDefId);
        io(godRuinsList(videos));
    }
};

// The ruins of one player, as they stand in the info and search replies. With 2 resources, 1
// plunder count and 3 slots it takes 4 + 16, 4 + 8 and 4 + 1092 bytes for the lists and 32 for the
// eight counters, 1160 in all. The lists come first, so the counters are found only if the lists
// were read or skipped correctly.
struct GodRuinsState {
    std::vector<GodRuinsResourceInfo> resources;
    std::vector<GodRuinsResourceInfo> plunderCounts; ///< How often each card was taken today.
    std::vector<GodRuinsSlotInfo> slots;
    int32_t usedChallenges = 0;
    int32_t boughtChallenges = 0;
    // Has to stay in its place, as MsgGodRuinsChangeNtf numbers the counters by their order here.
    int32_t dailyCounter = 0; ///< Only kept.
    int32_t speedUpCount = 0; ///< Bought today; it sets the price of the next.
    int32_t growState = 0;    ///< 1 while growing.
    int32_t unused = 0;
    int32_t freeSpeedUps = 0;
    int32_t boughtSpeedUps = 0;

    void fields(auto& io) {
        io(godRuinsList(resources), godRuinsList(plunderCounts), godRuinsList(slots), usedChallenges, boughtChallenges);
        io(dailyCounter, speedUpCount, growState, unused, freeSpeedUps, boughtSpeedUps);
    }
};

struct MsgGodRuinsGetUserInfoReq : Message<MsgGodRuinsGetUserInfoReq, 5100> {
    int64_t playerId = -1;

    void fields(auto& io) { io(playerId); }
};

struct MsgGodRuinsGetUserInfoRes : Message<MsgGodRuinsGetUserInfoRes, 5101> {
    PlainResult result = PlainResult::Ok;
    int64_t playerId = -1;
    int64_t growEndTime = -1;
    int64_t protectEndTime = -1;
    GodRuinsState ruins;

    // Only the result must arrive; without the rest, the times and playerId say nothing about the
    // ruins.
    void fields(auto& io) { io(result, wire::required, playerId, growEndTime, protectEndTime, ruins); }
};

struct MsgGodRuinsSetResourceReq : Message<MsgGodRuinsSetResourceReq, 5102> {
    int32_t slotIndex = -1; ///< From 1.
    int32_t cardDefId = -1;

    void fields(auto& io) { io(slotIndex, cardDefId); }
};

struct MsgGodRuinsSetResourceRes : Message<MsgGodRuinsSetResourceRes, 5103> {
    // Starts as Failed and has no wire::required behind it, unlike the answers that start as Ok,
    // so an object whose result was never filled in does not pass for a success.
    PlainResult result = PlainResult::Failed;
    int32_t unused = 0;
    int32_t cardDefId = 0;

    void fields(auto& io) { io(result, unused, cardDefId); }
};

struct MsgGodRuinsBeginGrowUpReq : Message<MsgGodRuinsBeginGrowUpReq, 5104> {};

struct MsgGodRuinsBeginGrowUpRes : Message<MsgGodRuinsBeginGrowUpRes, 5105> {
    PlainResult result = PlainResult::Failed;

    void fields(auto& io) { io(result); }
};

struct MsgGodRuinsGetResourceReq : Message<MsgGodRuinsGetResourceReq, 5106> {};

struct MsgGodRuinsGetResourceRes : Message<MsgGodRuinsGetResourceRes, 5107> {
    PlainResult result = PlainResult::Ok;
    std::vector<GodRuinsResourceInfo> resources;

    void fields(auto& io) { io(result, wire::required, godRuinsList(resources)); }
};

struct MsgGodRuinsSearchReq : Message<MsgGodRuinsSearchReq, 5108> {};

struct MsgGodRuinsSearchRes : Message<MsgGodRuinsSearchRes, 5109> {
    PlainResult result = PlainResult::Ok;
    int64_t opponentId = -1;
    // Takes exactly 40 bytes in front of growEndTime, and must be read even though its content is
    // not looked into.
    std::array<uint8_t, 40> opponentSummary{}; ///< Only kept.
    int64_t growEndTime = -1;
    int64_t unused = 0;
    GodRuinsState ruins;

    void fields(auto& io) { io(result, wire::required, opponentId, opponentSummary, growEndTime, unused, ruins); }
};

// Sends the groups of all three slots together, 3 * 344 = 1032 bytes. To change one slot, fill in
// the other two as well, since a group left at its defaults is sent as no group.
struct MsgGodRuinsSetDefendReq : Message<MsgGodRuinsSetDefendReq, 5110> {
    std::array<GRDefendInfo, kGodRuinsSlots> groups{};

    void fields(auto& io) { io(groups); }
};

struct MsgGodRuinsSetDefendRes : Message<MsgGodRuinsSetDefendRes, 5111> {
    PlainResult result = PlainResult::Ok;
    std::vector<GodRuinsSlotInfo> slots;

    // The slots come back as a counted list, not as the fixed array of the request, so their
    // number has to be checked before indexing.
    void fields(auto& io) { io(result, wire::required, godRuinsList(slots)); }
};

struct MsgGodRuinsBeginchallengeReq : Message<MsgGodRuinsBeginchallengeReq, 5112> {
    int64_t opponentId = 0;

    void fields(auto& io) { io(opponentId); }
};

// Opens a raid. It has no result field of its own; defenders and slotStates share one index, so
// slotStates[1] == 1 means that defenders[1] has been beaten.
struct MsgGodRuinsBeginchallengeRes : Message<MsgGodRuinsBeginchallengeRes, 5113> {
    int32_t unused1 = 0;
    int64_t unused2 = 0;
    int64_t challengeEndTime = 0;
    // Its length varies, so it has to be decoded for the start of defenders to be known.
    std::vector<int32_t> unused3;
    std::array<PlayerCombatDataEx4, kGodRuinsSlots> defenders{};
    std::array<int32_t, kGodRuinsSlots> slotStates{}; ///< 1: already beaten.

    void fields(auto& io) { io(unused1, unused2, challengeEndTime, unused3, defenders, slotStates); }
};

struct MsgGodRuinsEndchallenge : Message<MsgGodRuinsEndchallenge, 5114> {};

struct MsgGodRuinsEndchallengeNtf : Message<MsgGodRuinsEndchallengeNtf, 5115> {
    int64_t resultValue = 0; ///< Only kept.
    // Read together with won: ended 1 and won 0 is a defeat, ended 1 and won 1 a victory.
    int32_t ended = 0;       ///< 1 without a win: lost.
    int32_t won = 0;
    std::vector<int32_t> bootyCardDefIds;

    void fields(auto& io) { io(resultValue, ended, won, bootyCardDefIds); }
};

struct MsgGodRuinschallengeReq : Message<MsgGodRuinschallengeReq, 5116> {
    int64_t opponentId = 0;
    int32_t slotIndex = 0;
    // Hero and cards are 32 bits wide here but 64 bits in GRDefendInfo, so ids taken from there
    // have to be narrowed; artifactIds keeps the full width.
    int32_t heroId = 0;
    std::vector<int32_t> cardIds;
    std::vector<int64_t> artifactIds;

    void fields(auto& io) { io(opponentId, slotIndex, heroId, cardIds, artifactIds); }
};

struct MsgGodRuinschallengeRes : Message<MsgGodRuinschallengeRes, 5117> {
    int32_t unused1 = 0;
    int64_t unused2 = -1;
    int32_t slotIndex = -1; ///< From 1.
    int32_t slotResult = 0;
    // The attackers are found by key, while defenderHps goes by position alone, so its order must
    // not be changed.
    std::vector<KEY_VAL> cardHps; ///< Each attacking card and its hit points left.
    int32_t heroHp = 0;
    int32_t heroId = 0;
    std::vector<int32_t> defenderHps; ///< By place.
    int32_t defenderHeroHp = 0;
    int32_t unused3 = 0;

    void fields(auto& io) {
        io(unused1, unused2, slotIndex, slotResult, godRuinsList(cardHps), heroHp, heroId, defenderHps, defenderHeroHp);
        io(unused3);
    }
};

struct MsgGodRuinsGetRewardReq : Message<MsgGodRuinsGetRewardReq, 5118> {
    int32_t slot = 0; ///< The slot, from 1, whose pieces are chosen.

    void fields(auto& io) { io(slot); }
};

struct MsgGodRuinsGetRewardRes : Message<MsgGodRuinsGetRewardRes, 5119> {
    PlainResult result = PlainResult::Ok;
    int32_t cardDefId = -1;
    int32_t unused = -1;

    void fields(auto& io) { io(result, wire::required, cardDefId, unused); }
};

struct MsgGodRuinsGetVideoListReq : Message<MsgGodRuinsGetVideoListReq, 5120> {};

struct MsgGodRuinsGetVideoListRes : Message<MsgGodRuinsGetVideoListRes, 5121> {
    std::vector<GodRuinFightMeta> fights;

    // Uses wire::list directly and not godRuinsList, so the limit of 999 does not apply here; the
    // videos inside each fight do have it.
    void fields(auto& io) { io(wire::list<int32_t>(fights)); }
};

// Needs values from two levels of the video list: videoId from a GRSlotFightVideoMeta and
// fightTime from the GodRuinFightMeta that holds it.
struct MsgGodRuinsGetVideo : Message<MsgGodRuinsGetVideo, 5122> {
    int64_t videoId = 0;
    int64_t fightTime = 0; ///< Of the challenge to which the replay belongs.

    void fields(auto& io) { io(videoId, fightTime); }
};

struct MsgGodRuinsGetVideoFail : Message<MsgGodRuinsGetVideoFail, 5123> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgGodRuinsSetProtectTimeReq : Message<MsgGodRuinsSetProtectTimeReq, 5124> {};

struct MsgGodRuinsSetProtectTimeRes : Message<MsgGodRuinsSetProtectTimeRes, 5125> {
    PlainResult result = PlainResult::Ok;
    // With a base of 1000 and 600 seconds the protection ends at 1600. The base is 64 bits wide,
    // so the sum should be kept in 64 bits too.
    int64_t protectBase = 0; ///< The protection ends at the sum of these two.
    int32_t protectSeconds = 0;

    void fields(auto& io) { io(result, wire::required, protectBase, protectSeconds); }
};

struct MsgGodRuinsBuyChallengeReq : Message<MsgGodRuinsBuyChallengeReq, 5126> {};

struct MsgGodRuinsBuyChallengeRes : Message<MsgGodRuinsBuyChallengeRes, 5127> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgGodRuinsSpeedUpReq : Message<MsgGodRuinsSpeedUpReq, 5128> {};

struct MsgGodRuinsSpeedUpRes : Message<MsgGodRuinsSpeedUpRes, 5129> {
    PlainResult result = PlainResult::Ok;
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(result, unused); }
};

struct MsgGodRuinsGetRecommandReq : Message<MsgGodRuinsGetRecommandReq, 5130> {
    // Starts at 0, so a request that does not set it asks for no paid refresh.
    int32_t refresh = 0; ///< 1 pays for a new recommendation.

    void fields(auto& io) { io(refresh); }
};

struct MsgGodRuinsGetRecommandRes : Message<MsgGodRuinsGetRecommandRes, 5131> {
    PlainResult result = PlainResult::Ok;
    std::vector<int32_t> cardDefIds;

    void fields(auto& io) { io(result, cardDefIds); }
};

struct MsgGodRuinsChallengeTimeOutNtf : Message<MsgGodRuinsChallengeTimeOutNtf, 5132> {
    int64_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgGodRuinsGetConfigReq : Message<MsgGodRuinsGetConfigReq, 5133> {};

struct MsgGodRuinsGetConfigRes : Message<MsgGodRuinsGetConfigRes, 5134> {
    std::array<int32_t, 5> unused{};

    void fields(auto& io) { io(unused); }
};

struct MsgGodRuinsCfgNtf : Message<MsgGodRuinsCfgNtf, 5135> {
    // Takes 14 * 4 = 56 bytes, none of which has a named meaning here.
    std::array<int32_t, 14> unused{};

    void fields(auto& io) { io(unused); }
};

struct MsgGodRuinsChangeNtf : Message<MsgGodRuinsChangeNtf, 5136> {
    // For example, 1 stands for boughtChallenges, 3 for speedUpCount and 6 for the pieces of the
    // second slot. The value 4 lies between the two ranges and belongs to neither.
    int32_t changeType = 0; ///< 0 to 3: the first four counters of GodRuinsState; 5 to 7: a slot's pieces.
    int32_t value = 0;

    void fields(auto& io) { io(changeType, value); }
};

struct MsgGodRuinsGetUserSlotCombatData : Message<MsgGodRuinsGetUserSlotCombatData, 5137> {
    int64_t opponentId = 0;
    int32_t slotIndex = 0;

    void fields(auto& io) { io(opponentId, slotIndex); }
};

struct MsgGodRuinsGetRecommandAllReq : Message<MsgGodRuinsGetRecommandAllReq, 5138> {};

// Has no result field, unlike MsgGodRuinsGetRecommandRes, so an empty list is the only sign that
// there is nothing to recommend.
struct MsgGodRuinsGetRecommandAllRes : Message<MsgGodRuinsGetRecommandAllRes, 5139> {
    std::vector<int32_t> cardDefIds;

    void fields(auto& io) { io(cardDefIds); }
};

} // namespace qf
