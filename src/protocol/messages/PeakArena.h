/*
 * Describes the bodies of the arena's messages: the decks a player saves, the opponents offered,
 * the outcome of a challenge, the ranking, the fight log and the store. A struct takes its number
 * from its Message base and its layout from fields(), where the order of the io arguments is the
 * order on the wire. Requests without data declare no fields, and the store messages inherit
 * theirs. The three-round constant sizes the decks, combat data and results alike, and the same
 * deck groups serve for defence and for attack.
 */
#pragma once

// The peak arena, where a challenge is fought with three decks over up to three rounds, and its store.

#include "protocol/Message.h"
#include "protocol/records/Formation.h"
#include "protocol/records/Store.h"

namespace qf {

MessageTypes peakArenaMessages();

// Part of the wire layout, not only a limit: the deck groups, round wins, round videos, combat
// data and battle texts are all sized by it, so another value changes the body of each message
// that holds them.
inline constexpr size_t kPeakArenaRounds = 3;

// Shared by the answers to saving a defence, saving the attack groups and starting a challenge.
// Past Ok the values are numbered by position, up to 20 for NoDefence, so a value inserted in the
// middle would shift the meaning of all those after it.
enum class E_PeakArenaMsgRes : int32_t {
    Ok = 0,
    NotInitialized,
    ServerClosed,
    Other,
    BeingChallenged,
    DataChanged,
    OutOfCount,
    CoolingDown,
    OutOfCountAndCoolingDown,
    NoChallenger,
    RankTooFar,
    Locked,
    ChallengedSelf,
    Challenging,
    NoCard,
    WrongCardCount,
    RuneRepeated,
    NoRune,
    CardEquipped,
    HeroEquipped,
    NoDefence,
};

// The deck of one round. Its three lists vary in length, so it has no kWireSize, unlike the
// records below.
struct PEAKARENA_CARDGROUP_INFO {
    std::vector<int32_t> cards;
    std::vector<int32_t> heroes; ///< Only the first counts.
    std::vector<int64_t> artifacts;

    void fields(auto& io) { io(cards, heroes, artifacts); }
};

using PeakArenaGroups = FixedArray<PEAKARENA_CARDGROUP_INFO, kPeakArenaRounds>;

struct PeakArenaUserRankInfo {
    // The sum of what fields() names: 8 for the player, 4 for the rank, 36 for the name, 4 for the
    // hero, 1 for the level and 4 for the unused number. A changed field has to change this too.
    static constexpr size_t kWireSize = 57;

    int64_t playerId = 0; ///< 0 marks an empty place.
    int32_t rank = 0;
    NameBlock<36> name;
    int32_t heroId = 0;
    uint8_t level = 0;
    int32_t unused = 0;

    void fields(auto& io) { io(playerId, rank, name, heroId, level, unused); }
};

using PeakArenaChallengeUserRankInfo = PeakArenaUserRankInfo;

/// One fight of the player's log.
struct PeakArenaVideoInfo {
    // Must be kept in step with fields(), including its three arrays at the end.
    static constexpr size_t kWireSize = 122;

    using RankChanges = FixedArray<int32_t, 4>;
    using RoundWins = FixedArray<bool, kPeakArenaRounds>;
    using RoundVideos = FixedArray<int64_t, kPeakArenaRounds>;

    int64_t unused1 = 0;
    int64_t logId = 0;
    int32_t opponentHeroId = 0;
    int32_t unused2 = 0;
    NameBlock<36> opponentName;
    uint8_t opponentLevel = 0;
    uint8_t unused3 = 0;
    bool won = false;
    uint8_t unused4 = 0;
    RankChanges rankChanges = RankChanges::full(); ///< The first is the player's.
    RoundWins roundWins = RoundWins::full();
    RoundVideos roundVideos = RoundVideos::full(); ///< 0: the round has no video.

    void fields(auto& io) {
        // The second call goes on where this one stops, so the two together give one record, with
        // the arrays of the rounds last.
        io(unused1, logId, opponentHeroId, unused2, opponentName, opponentLevel, unused3, won, unused4, rankChanges);
        io(roundWins, roundVideos);
    }
};

struct MsgQueryPeakArenaShopReq : Message<MsgQueryPeakArenaShopReq, 4285> {};

// The whole body is StoreStockBody's; nothing is added to it here.
struct MsgPeakArenaShopUpdate : Message<MsgPeakArenaShopUpdate, 4286>, StoreStockBody {};

// The purchase and its answer below share StoreSlotBody, so a change to that record alters both
// directions at once.
struct MsgPeakArenaShopBuyReq : Message<MsgPeakArenaShopBuyReq, 4287>, StoreSlotBody {};

struct MsgPeakArenaShopBuyResult : Message<MsgPeakArenaShopBuyResult, 4288>, StoreSlotBody {};

struct MsgPeakArenaError : Message<MsgPeakArenaError, 4400> {
    // Numbered apart from E_PeakArenaMsgRes, even where the names agree: ServerClosed is 1 here
    // and 2 there, NoDefence 4 here and 20 there. A code must not be cast from one to the other.
    enum class Code : int32_t {
        None = 0,
        ServerClosed,
        FunctionLocked,
        DataNotInitialized,
        NoDefence,
        Fighting,
        NoData,
        MaxAwards,
    };

    Code errorCode = Code::None;

    void fields(auto& io) { io(errorCode); }
};

struct MsgPeakArenaSelftDetailReqeust : Message<MsgPeakArenaSelftDetailReqeust, 4401> {};

struct MsgPeakArenaSelfDetailResult : Message<MsgPeakArenaSelfDetailResult, 4402> {
    PeakArenaGroups defenceGroups;
    PeakArenaGroups attackGroups;

    // Defence comes before attack. Both have the same type, so swapping them would still compile
    // and would exchange the two sets of decks.
    void fields(auto& io) { io(wire::cutKeptSlots(defenceGroups), wire::cutKeptSlots(attackGroups)); }
};

struct MsgPeakArenaChallengUserInfoReq : Message<MsgPeakArenaChallengUserInfoReq, 4403> {
    int64_t playerId = 0; ///< The player's own.

    void fields(auto& io) { io(playerId); }
};

struct MsgPeakArenaChallengUserInfo : Message<MsgPeakArenaChallengUserInfo, 4404> {
    int64_t playerId = 0;
    int32_t rank = 0;        ///< Below 1: not ranked.
    int32_t storedAward = 0; ///< The score that the rank has gathered and the player has not taken.
    FixedArray<PeakArenaChallengeUserRankInfo, 3> opponents;

    void fields(auto& io) { io(playerId, rank, storedAward, wire::cutKeptSlots(opponents)); }
};

struct MsgPeakArenaPlayerDetailReqeust : Message<MsgPeakArenaPlayerDetailReqeust, 4405> {
    int64_t targetId = 0;

    void fields(auto& io) { io(targetId); }
};

struct MsgPeakArenaPlayerDetailResult : Message<MsgPeakArenaPlayerDetailResult, 4406> {
    int64_t playerId = 0;
    FixedArray<PlayerCombatDataEx4, kPeakArenaRounds> groups;

    void fields(auto& io) {
        // The groups travel in two passes, not one after another: first the leading fields of all
        // three, then their awaken levels. The order is thus player, group 0, group 1, group 2,
        // level 0, level 1, level 2.
        io(playerId, wire::slots(groups, [](auto& io, PlayerCombatDataEx4& group) { group.leadingFields(io); }));
        // Goes over the same groups again and touches awakenLevel alone. Moving that field into
        // the first pass would misplace all that follows the first group.
        io(wire::pass(groups, kPeakArenaRounds, wire::only(&PlayerCombatDataEx4::awakenLevel)));
    }
};

struct MsgPeakArenaSetDefendCardReq : Message<MsgPeakArenaSetDefendCardReq, 4407> {
    PeakArenaGroups defenceGroups;

    // Sends the decks of all three rounds together; there is no field that names a single round to
    // save.
    void fields(auto& io) { io(wire::slots(defenceGroups)); }
};

struct MsgPeakArenaSetDefendCardRes : Message<MsgPeakArenaSetDefendCardRes, 4408> {
    // Starts as Ok, which a missing result would otherwise leave standing; hence the required mark
    // below.
    E_PeakArenaMsgRes result = E_PeakArenaMsgRes::Ok;

    /// A save whose result was cut away is not taken for accepted.
    void fields(auto& io) { io(result, wire::required); }
};

/// Saves the attack groups and starts the challenge.
struct MsgPeakArenaSetFightCardReq : Message<MsgPeakArenaSetFightCardReq, 4409> {
    int64_t targetId = 0;
    int32_t unused = 0;
    PeakArenaGroups attackGroups;

    void fields(auto& io) { io(targetId, unused, wire::slots(attackGroups)); }
};

struct MsgPeakArenaSetFightCardRes : Message<MsgPeakArenaSetFightCardRes, 4410> {
    E_PeakArenaMsgRes result = E_PeakArenaMsgRes::Ok; ///< Only a refusal is shown.

    // Not marked as required, unlike the answer to a saved defence: the default Ok shows nothing.
    void fields(auto& io) { io(result); }
};

struct MsgPeakArenaChallengUserRes : Message<MsgPeakArenaChallengUserRes, 4412> {
    E_PeakArenaMsgRes result = E_PeakArenaMsgRes::Ok; ///< Only a refusal is shown.
    uint8_t unused = 0;

    void fields(auto& io) { io(result, unused); }
};

struct MsgPeakArenaChallengUserResult : Message<MsgPeakArenaChallengUserResult, 4413> {
    bool won = false; ///< The result panel then shows the rank as changed.
    int32_t rank = 0;
    // By round, in order.
    std::array<std::string, kPeakArenaRounds> rounds{}; ///< Each a battle, deflated and in base64.
    int32_t unused1 = 0;
    int32_t honorGained = 0;
    int32_t unused2 = 0;

    void fields(auto& io) {
        // A round whose length names more than the body holds came without its text: the next field follows it.
        io(won, rank);
        // Each text is read by itself, since each may turn out to lack its content without moving
        // the rounds after it out of place.
        for (std::string& round : rounds)
            io(wire::looseText(round));
        // Follows the last round directly, so these numbers are found only once all three texts
        // have been passed.
        io(unused1, honorGained, unused2);
    }
};

struct MsgPeakArenaRankListReq : Message<MsgPeakArenaRankListReq, 4414> {};

struct MsgPeakArenaRankListRes : Message<MsgPeakArenaRankListRes, 4415> {
    int64_t unused = 0;
    std::vector<PeakArenaUserRankInfo> entries;

    // The count is 32 bits wide here, while the fight log below uses a single byte. The entries
    // are the same 57-byte record that describes an opponent.
    void fields(auto& io) { io(unused, wire::cutList<int32_t>(entries)); }
};

struct MsgPeakArenaTakeRankAwardReq : Message<MsgPeakArenaTakeRankAwardReq, 4416> {};

struct MsgPeakArenaTakeRankAwardRes : Message<MsgPeakArenaTakeRankAwardRes, 4417> {
    int32_t unused = 0;
    int32_t amountTaken = 0;

    void fields(auto& io) { io(unused, amountTaken); }
};

struct MsgPeakArenaVideoListReq : Message<MsgPeakArenaVideoListReq, 4418> {};

struct MsgPeakArenaVideoListRes : Message<MsgPeakArenaVideoListRes, 4419> {
    // Tighter than the count itself, whose one byte could name up to 255 records.
    static constexpr size_t kMaxRecords = 50;

    int64_t unused = 0;
    std::vector<PeakArenaVideoInfo> records;

    void fields(auto& io) { io(unused, wire::list<uint8_t>(records, {.cap = kMaxRecords})); }
};

// Asks for one round of a logged fight: videoId is an entry of PeakArenaVideoInfo::roundVideos,
// where 0 means there is nothing to ask for, and logId is that record's own.
struct MsgPeakArenaSeeVideoReq : Message<MsgPeakArenaSeeVideoReq, 4420> {
    int64_t videoId = 0;
    int64_t logId = 0;

    void fields(auto& io) { io(videoId, logId); }
};

struct MsgPeakArenaBuyCDCostReq : Message<MsgPeakArenaBuyCDCostReq, 4421> {};

struct MsgPeakArenaBuyCDCostRes : Message<MsgPeakArenaBuyCDCostRes, 4422> {
    // Nothing in the body is used, so the answer tells the client no more than that it came.
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

} // namespace qf
