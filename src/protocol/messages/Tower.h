#pragma once

// The timed tower: a battle phase that earns score, then a phase for claiming the rank award.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/ExtraAwards.h"
#include "protocol/records/Ranking.h"

namespace qf {

MessageTypes towerMessages();

struct DropItem {
    static constexpr size_t kWireSize = 12;

    std::array<int32_t, 3> unused{};

    void fields(auto& io) { io(unused); }
};

/// A list of tiers or of their items. Its count must be there; its elements may be cut short.
void towerAwardList(auto& io, auto& items) {
    uint32_t count = 0;
    io(wire::countOf(count, items), wire::required, wire::elements(items, count, {.cap = wire::kShortListCap}));
}

/// Bit 0 of the mask of claimed awards is the rank award's.
inline constexpr int32_t kTowerRankAwardBit = 0;
inline constexpr int32_t kTowerAwardBits = 32;

/// A claimed award's bit in the mask, as a mask.
constexpr int32_t towerAwardMask(int32_t bit) {
    return static_cast<int32_t>(1U << static_cast<uint32_t>(bit));
}

/// A score award's bit in the mask of claimed awards, as a mask: the bit of its number modulo 32, as the server sets
/// it. A multiple of 32 shares the rank award's bit.
constexpr int32_t towerScoreAwardMask(int32_t awardId) {
    return towerAwardMask((awardId % kTowerAwardBits + kTowerAwardBits) % kTowerAwardBits);
}

template <class Item>
struct TowerScoreTier {
    int32_t awardId = 0; ///< Its bit in the mask of claimed awards is towerScoreAwardMask(awardId).
    int32_t score = 0;
    std::vector<Item> rewards;

    void fields(auto& io) {
        io(awardId, score);
        towerAwardList(io, rewards);
    }
};

template <class Item>
struct TowerRankTier {
    int32_t rankFrom = 0;
    int32_t rankTo = 0;
    std::vector<Item> rewards;

    void fields(auto& io) {
        io(rankFrom, rankTo);
        towerAwardList(io, rewards);
    }
};

using TowerScoreAward = TowerScoreTier<DropItem>;
using TowerRankAward = TowerRankTier<DropItem>;
using TowerScoreAwardEx = TowerScoreTier<RewardItem>;
using TowerRankAwardEx = TowerRankTier<RewardItem>;

enum class TowerAwardResult : int32_t { Ok = 0, NotReady, WrongTime, NoAward, AlreadyClaimed };

struct MsgTowerSummaryReq : Message<MsgTowerSummaryReq, 4500> {};

struct MsgTowerSummaryRes : Message<MsgTowerSummaryRes, 4501> {
    static constexpr int32_t kNotRanked = 999'999;

    int64_t openTime = 0;
    int64_t battleEndTime = 0;
    int64_t closeTime = 0;
    int32_t score = 0;
    int32_t rank = 0;
    int32_t claimedMask = 0;  ///< Bit 0 is the rank award; see towerScoreAwardBit.
    int32_t feverSeconds = 0; ///< The fever time that closes the battle phase.

    void fields(auto& io) {
        io(openTime, battleEndTime, closeTime, score, rank, claimedMask, feverSeconds, wire::required);
    }
};

struct MsgTowerRankListReq : Message<MsgTowerRankListReq, 4502> {
    int32_t rankType = 0; ///< 1 the first tab, 0 the second.

    void fields(auto& io) { io(rankType, wire::required); }
};

struct MsgTowerRankListRes : Message<MsgTowerRankListRes, 4503> {
    int32_t rankType = 0;
    int32_t rank = 0; ///< Like the score, the player's own; valid for type 1.
    int32_t score = 0;
    std::vector<TowerUserRankInfo> entries;

    void fields(auto& io) {
        io(rankType, rank, score, wire::required);
        io(wire::list<int32_t>(entries, {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap}));
    }
};

struct MsgTowerAwardCfgReq : Message<MsgTowerAwardCfgReq, 4504> {};

/// The client shows only the last two lists.
struct MsgTowerAwardCfgRes : Message<MsgTowerAwardCfgRes, 4505> {
    std::vector<TowerScoreAward> scoreAwards;
    std::vector<TowerRankAward> rankAwards;
    std::vector<TowerScoreAwardEx> scoreAwardsEx;
    std::vector<TowerRankAwardEx> rankAwardsEx;

    void fields(auto& io) {
        io(wire::shortList(scoreAwards), wire::shortList(rankAwards), wire::shortList(scoreAwardsEx));
        towerAwardList(io, rankAwardsEx);
    }
};

struct MsgTowerGetRankAwardReq : Message<MsgTowerGetRankAwardReq, 4506> {};

struct MsgTowerGetRankAwardRes : Message<MsgTowerGetRankAwardRes, 4507> {
    TowerAwardResult result = TowerAwardResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgTowerGetScoreAwardReq : Message<MsgTowerGetScoreAwardReq, 4508> {
    int32_t awardId = 0;

    void fields(auto& io) { io(awardId, wire::required); }
};

struct MsgTowerGetScoreAwardRes : Message<MsgTowerGetScoreAwardRes, 4509> {
    TowerAwardResult result = TowerAwardResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgTowerInfoReq : Message<MsgTowerInfoReq, 4510> {};

struct MsgTowerInfoRes : Message<MsgTowerInfoRes, 4511> {
    int64_t nextFreeScrollTime = 0;
    int32_t scrolls = 0;
    int64_t feverEndTime = 0; ///< 0 or less: no extra fever time.

    void fields(auto& io) { io(nextFreeScrollTime, scrolls, feverEndTime); }
};

struct MsgTowerFightReq : Message<MsgTowerFightReq, 4512> {
    int32_t roomType = 0; ///< The door, 0, 1 or 2.

    void fields(auto& io) { io(roomType); }
};

struct MsgTowerFightRes : Message<MsgTowerFightRes, 4513> {
    enum class Result : int32_t { Ok = 0, TimeOver, ServerClosed, NoScrolls = 101, FightInitFailed, NoPlayer };

    int32_t unused = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(unused, result, wire::required); }
};

/// Lists pair an id with a count. An amount of 0 or less was not won.
struct MsgTowerFightResult : Message<MsgTowerFightResult, 4514> {
    int32_t gold = 0;
    int32_t exp = 0;
    int32_t horous = 0;
    int32_t scrolls = 0;
    int32_t cash = 0;
    int32_t unused1 = 0;
    std::vector<KEY_VAL> cards;
    std::vector<KEY_VAL> heroes;
    std::vector<KEY_VAL> cardPieces;
    std::vector<KEY_VAL> heroPieces;
    bool goldDoubled = false;
    bool horousDoubled = false;
    uint8_t unused2 = 0;
    bool cashDoubled = false;
    int32_t energy = 0;
    int32_t crusadeScore = 0;
    std::vector<KEY_VAL> materials;
    int32_t dropAdjustType = 0;
    int32_t dropAdjustPercent = 100;
    int32_t reward17Amount = 0;
    int32_t expExtra = 0;
    std::vector<KEY_VAL> gems;
    int32_t reward19Amount = 0;
    std::vector<KEY_VAL> gems2;
    int32_t oreScore = 0;
    std::vector<KEY_VAL> universalPieces;
    bool oreScoreDoubled = false;
    int32_t towerScore = 0;
    int32_t scoreBonus = 0; ///< In hundredths of a percent.
    bool fever = false;

    void fields(auto& io) {
        io(gold, exp, horous, scrolls, cash, unused1, cards, heroes, cardPieces, heroPieces, goldDoubled);
        io(horousDoubled, unused2, cashDoubled, energy, crusadeScore, materials, dropAdjustType, dropAdjustPercent);
        io(reward17Amount, expExtra, gems, reward19Amount, gems2, oreScore, universalPieces, oreScoreDoubled);
        io(towerScore, scoreBonus, fever);
    }
};

struct MsgTowerAdditionCards : Message<MsgTowerAdditionCards, 4515> {
    int32_t valid = 0;                ///< Only 1 applies the lists.
    std::vector<KEY_VAL> cardBonuses; ///< By card type.
    std::vector<KEY_VAL> heroBonuses;

    void fields(auto& io) { io(valid, cardBonuses, heroBonuses); }
};

struct MsgTowerGraceAward : Message<MsgTowerGraceAward, 4516>, ExtraAwards {};

} // namespace qf
