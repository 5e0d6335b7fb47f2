#pragma once

// The magic book ("Prophesy"): a daily boss whose gem pieces are exchanged for gems.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes magicBookMessages();

enum class E_PROPHESY_FIGHT_RES : int32_t {
    Ok = 0,
    Failed,
    InvalidHero,
    InvalidCard,
    InvalidBoss,
    NoFightsLeft,
    NoEnergy,
    CombatFailed,
};

struct MsgProphesyBossInfoReq : Message<MsgProphesyBossInfoReq, 4620> {};

struct MsgProphesyBossInfoRes : Message<MsgProphesyBossInfoRes, 4621> {
    int32_t bossId = 0;
    int32_t nextBossId = 0;
    int32_t fightsLeft = 0;

    void fields(auto& io) { io(bossId, nextBossId, fightsLeft); }
};

struct MsgProphesyFightReq : Message<MsgProphesyFightReq, 4622> {
    int32_t bossId = 0;
    int32_t starLevel = 0; ///< From 1.
    int32_t heroInstanceId = 0;
    std::vector<int32_t> cardInstanceIds;
    std::vector<int64_t> artifactInstanceIds;

    void fields(auto& io) { io(bossId, starLevel, heroInstanceId, cardInstanceIds, artifactInstanceIds); }
};

struct MsgProphesyFightRes : Message<MsgProphesyFightRes, 4623> {
    std::array<int32_t, 2> unused{};
    E_PROPHESY_FIGHT_RES result = E_PROPHESY_FIGHT_RES::Ok;

    void fields(auto& io) { io(unused, result, wire::required); }
};

struct MsgGemPieceInfoReq : Message<MsgGemPieceInfoReq, 4624> {};

struct MsgGemPieceInfoRes : Message<MsgGemPieceInfoRes, 4625> {
    std::vector<KEY_VAL> pieces; ///< Each an id and how many the player owns.

    void fields(auto& io) { io(pieces); }
};

struct MsgGemExchangeReq : Message<MsgGemExchangeReq, 4626> {
    int32_t gemPieceId = 0;

    void fields(auto& io) { io(gemPieceId); }
};

struct MsgGemExchangeRes : Message<MsgGemExchangeRes, 4627> {
    enum class Result : int32_t { Ok = 0, Failed, InvalidGem, NotEnoughPieces };

    int32_t unused = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(unused, result, wire::required); }
};

struct MsgProphesyBossCfgReq : Message<MsgProphesyBossCfgReq, 4628> {
    int32_t bossId = 0;
    int32_t starLevel = 0;

    void fields(auto& io) { io(bossId, starLevel); }
};

struct MsgProphesyBossCfgRes : Message<MsgProphesyBossCfgRes, 4629> {
    static constexpr size_t kMaxCards = 10;

    int32_t bossId = 0;
    int32_t starLevel = 0;
    int32_t bossHeroId = 0;
    std::array<int32_t, 2> unused{};
    std::vector<int32_t> cardDefIds;
    std::vector<int32_t> cardEvolveSkillIds; ///< By card; it may be shorter.
    std::vector<int32_t> heroGemIds;
    std::vector<std::vector<int32_t>> cardGems; ///< By card.
    int32_t searchCost = 0;

    void fields(auto& io) {
        io(bossId, starLevel, bossHeroId, unused, cardDefIds, cardEvolveSkillIds, heroGemIds);
        // A sender lets ten lists travel at most, whatever count it announces: the search cost follows the tenth.
        io(wire::list<int32_t>(cardGems, {.cap = kMaxCards, .writeCap = kMaxCards, .surplus = wire::Surplus::Absent}),
           searchCost);
    }
};

/// The outcome of a fight that is not replayed.
struct MsgProphesyFightResult : Message<MsgProphesyFightResult, 4630> {
    std::array<int32_t, 2> unused{};
    uint8_t outcome = 0;

    void fields(auto& io) { io(unused, outcome); }
};

struct MsgProphesyOpenBoxReq : Message<MsgProphesyOpenBoxReq, 5290> {};

struct MsgProphesyOpenBoxRes : Message<MsgProphesyOpenBoxRes, 5291> {
    enum class Result : int32_t { Ok = 0, Failed, BadConfig, NoSearchesLeft };

    Result result = Result::Ok; ///< A success shows nothing, so a body without it is taken as one.

    void fields(auto& io) { io(result); }
};

} // namespace qf
