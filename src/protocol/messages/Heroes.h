/*
 * Fixes the wire layout of the hero messages. Each struct passes its id to the Message base and
 * hands its members to io in one fields template, whose argument order is the order on the wire,
 * so moving an argument changes the format even if the members stay put. Requests without members
 * declare no fields. Most exchanges are a request and its answer, but a talent takes three steps:
 * the request, an offer, and a confirmation that accepts or declines it.
 */
#pragma once

// The player's heroes, which the oldest messages call runes: their list, draws, growth, sale and splitting.

#include "protocol/Message.h"
#include "protocol/records/Collection.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedArray.h"

namespace qf {

MessageTypes heroesMessages();

struct MsgPlayerRunes : Message<MsgPlayerRunes, 2007> {
    // Bounds the hero list and sizes both companion arrays, so that every place in the list has
    // its flags. It is part of the format as well: flags alone takes 12 times 4, or 48 bytes.
    static constexpr size_t kMaxHeroes = 12;

    BatchMarker marker = BatchMarker::First;
    std::vector<SC_HEROINFO> heroes;
    // The lock has to be tested as a decimal digit, not as a bit: 21 is locked, while 13 is not,
    // although its lowest bit is set.
    std::array<int32_t, kMaxHeroes> flags{}; ///< By place in `heroes`; the last decimal digit is 1 for a locked one.
    FixedArray<int32_t, kMaxHeroes> awakenLevels; ///< By place in `heroes`; it may be shorter.

    void fields(auto& io) {
        // All 12 flags travel however few heroes precede them: after 3 heroes, places 3 to 11
        // belong to nobody. Code that walks the flags must therefore stop at the size of the hero
        // list.
        io(wire::as<uint8_t>(marker), wire::list<int16_t>(heroes, {.cap = kMaxHeroes}), flags, awakenLevels);
    }
};

/// A hero was added or has changed.
struct MsgRefreshRune : Message<MsgRefreshRune, 2012> {
    SC_HEROINFO hero;
    int32_t flags = 0;
    int32_t awakenLevel = 0;

    void fields(auto& io) { io(hero, flags, awakenLevel); }
};

struct MsgDeleteRune : Message<MsgDeleteRune, 2013> {
    int32_t heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct MsgHeroParamUpdate : Message<MsgHeroParamUpdate, 2016> {
    int32_t heroId = 0;
    int32_t flags = 0;

    void fields(auto& io) { io(heroId, flags); }
};

struct MsgHeroParamUpdateRes : Message<MsgHeroParamUpdateRes, 2017> {
    int32_t heroId = 0;
    int32_t flags = 0;
    PlainResult result = PlainResult::Ok;

    // The marker closes the list because result starts as Ok: a body that broke off before it
    // would otherwise pass for a success.
    void fields(auto& io) { io(heroId, flags, result, wire::required); }
};

struct MsgHeroAwakeReq : Message<MsgHeroAwakeReq, 2018> {
    int32_t heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct MsgHeroAwakeRes : Message<MsgHeroAwakeRes, 2019> {
    // These codes are this message's own and must not be mixed with those of other answers: 1 is
    // Failed here, but NoSuchHero in MsgHeroEvolutRes.
    enum class Result : int32_t {
        Ok = 0,
        Failed = 1,
        NoSuchHero = 2,
        NotEnoughPieces = 3,
        NotConfigured = 4,
        NotEnoughCash = 5,
        AtMaximum = 6
    };

    int32_t heroId = 0;
    int32_t awakenLevel = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(heroId, awakenLevel, result, wire::required); }
};

// Shared by the answers to the single draw and the draw of five.
enum class HeroDrawResult : int32_t { Ok = 0, CoolingDown = 1, NotEnoughMoney = 2 };

struct MsgHeroAdvertiseInfoReq : Message<MsgHeroAdvertiseInfoReq, 2270> {};

struct MsgHeroAdvertiseInfoRes : Message<MsgHeroAdvertiseInfoRes, 2271> {
    int32_t moneyType = 0;
    int32_t singlePrice = 0;
    std::array<int32_t, 2> drawCounter{}; ///< The two numbers in the text about the reward for drawing.
    int32_t fivePrice = 0;

    void fields(auto& io) { io(moneyType, singlePrice, drawCounter, fivePrice); }
};

struct MsgHeroAdvertiseReq : Message<MsgHeroAdvertiseReq, 2272> {};

struct MsgHeroAdvertiseRes : Message<MsgHeroAdvertiseRes, 2273> {
    HeroDrawResult result = HeroDrawResult::Ok;
    int32_t unused = 0;
    int32_t heroId = 0;

    // Only the result has to be present. A body that ends behind it leaves heroId at 0.
    void fields(auto& io) { io(result, wire::required, unused, heroId); }
};

struct MsgHeroAdvertise5Req : Message<MsgHeroAdvertise5Req, 2274> {};

struct MsgHeroAdvertise5Res : Message<MsgHeroAdvertise5Res, 2275> {
    HeroDrawResult result = HeroDrawResult::Ok;
    std::vector<int32_t> unused;
    std::vector<int32_t> heroIds;

    // Unlike in the single draw, the marker comes last, so both lists must be present as well as
    // the result.
    void fields(auto& io) { io(result, unused, heroIds, wire::required); }
};

/// Rolls one talent anew.
struct MsgHeroEvolutReq : Message<MsgHeroEvolutReq, 2280> {
    enum class Payment : int32_t { Honor = 0, Cash = 1 };

    int32_t heroId = 0;
    int32_t talentSlot = 0;
    Payment payment = Payment::Honor;

    void fields(auto& io) { io(heroId, talentSlot, payment); }
};

struct MsgHeroEvolutRes : Message<MsgHeroEvolutRes, 2281> {
    enum class Result : int32_t { Ok = 0, NoSuchHero = 1, NotEnoughMoney = 2, NotEnoughHeroes = 3 };

    Result result = Result::Ok;
    int32_t heroId = 0;
    int32_t talentId = 0; ///< On offer until it is confirmed.

    void fields(auto& io) { io(result, wire::required, heroId, talentId); }
};

// Closes the exchange with the talentId offered in MsgHeroEvolutRes. The slot is not repeated
// here; only the first request names it.
struct MsgHeroEvolutConfirm : Message<MsgHeroEvolutConfirm, 2282> {
    int32_t heroId = 0;
    int32_t talentId = 0; ///< 0 keeps the old talent.

    void fields(auto& io) { io(heroId, talentId); }
};

struct MsgHeroSkillStrengthReq : Message<MsgHeroSkillStrengthReq, 2283> {
    int32_t heroId = 0;
    int32_t skillSlot = 0;
    std::vector<int32_t> unused;
    BatchMarker marker = BatchMarker::Last;

    void fields(auto& io) { io(heroId, skillSlot, wire::cutList<int32_t>(unused), marker); }
};

struct MsgHeroSkillStrengthRes : Message<MsgHeroSkillStrengthRes, 2284> {
    std::array<int32_t, 3> unused{};
    uint8_t eventValue = 0; ///< Passed on to the views.

    void fields(auto& io) { io(unused, eventValue); }
};

struct MsgHeroEvolutInfoReq : Message<MsgHeroEvolutInfoReq, 2285> {};

struct MsgHeroEvolutInfo : Message<MsgHeroEvolutInfo, 2286> {
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(unused); }
};

struct MsgHeroSell : Message<MsgHeroSell, 2287> {
    std::vector<int32_t> heroIds;
    // Starts as Last, where MsgPlayerRunes starts as First, so a sale sent without touching it
    // ends its batch.
    BatchMarker marker = BatchMarker::Last;

    // The count type is spelled out, while MsgResolveMultHero relies on the default of
    // wire::cutList. A change to that default would alter that message and not this one.
    void fields(auto& io) { io(wire::cutList<int32_t>(heroIds), marker); }
};

/// The client reads none of it: its values are only carried.
struct MsgHeroSellRes : Message<MsgHeroSellRes, 2288> {
    std::vector<int32_t> unused1;
    int32_t unused2 = 0;
    int32_t unused3 = 0;

    void fields(auto& io) { io(wire::cutList<int32_t>(unused1), unused2, unused3); }
};

/// Splits heroes into pieces.
struct MsgResolveMultHero : Message<MsgResolveMultHero, 3154> {
    std::vector<int32_t> heroIds;

    void fields(auto& io) { io(wire::cutList(heroIds), wire::required); }
};

struct MsgResolveMultHeroRs : Message<MsgResolveMultHeroRs, 3155> {
    PlainResult result = PlainResult::Ok;
    std::vector<int32_t> heroDefIds;

    // The result travels as one byte, in contrast to MsgHeroParamUpdateRes, which passes it as it
    // is. The answer holds definition ids, so it cannot be matched to the request by comparing
    // them with heroIds.
    void fields(auto& io) { io(wire::as<uint8_t>(result), wire::cutList(heroDefIds), wire::required); }
};

struct MsgResolveHero : Message<MsgResolveHero, 3178> {
    int32_t heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct MsgResolveHeroRs : Message<MsgResolveHeroRs, 3179> {
    PlainResult result = PlainResult::Ok;
    int32_t heroDefId = 0;

    void fields(auto& io) { io(wire::as<uint8_t>(result), wire::required, heroDefId); }
};

} // namespace qf
