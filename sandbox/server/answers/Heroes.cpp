/*
 * Furnishes every new player with a roster of heroes and answers the requests for the library, for
 * recruiting one or five, and for splitting heroes into pieces. Every hero is built from a
 * definition id by the same function, so starting heroes, granted heroes and recruited ones agree.
 * A recruit pays first and then takes the next heroes from a fixed pool, whose position is kept
 * with the player. Splitting goes the other way: it removes the hero and grants pieces by the
 * stars of its type.
 */
#include "protocol/messages/Heroes.h"

#include "protocol/messages/Cards.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>

namespace qf {
namespace {

// A definition id holds the type in its hundreds: 501 / 100 gives type 5. Skill and talent ids are
// packed with the same factor.
constexpr int32_t kIdsAType = 100;
constexpr int32_t kTalentTypes = 12;
constexpr int32_t kFiveDraw = 5;
// The stars of types 1 to 8 in heroes.py; a hero splits into ten pieces a star.
constexpr int32_t kStars[] = {4, 5, 3, 3, 5, 5, 4, 4};
constexpr int32_t kPiecesAStar = 10;

/// The hero recruit offer.
constexpr MsgHeroAdvertiseInfoRes kHeroOffer = [] {
    MsgHeroAdvertiseInfoRes offer;
    offer.moneyType = static_cast<int32_t>(EShopMoney::Cash);
    offer.singlePrice = 280;
    offer.drawCounter = {3, 10};
    offer.fivePrice = 1'260;
    return offer;
}();

/// What the recruit page deals out, in turn: the first two are heroes that the veteran has already.
constexpr int32_t kHeroPool[] = {401, 301, 801, 101, 701, 201, 601, 501};

/// How far the pool has been dealt.
struct HeroDraws {
    // Grows with each hero dealt and is never wrapped here; the reader takes it modulo the size of
    // the pool.
    size_t dealt = 0;
};

/// Skills and talents as content/hero/configs/heroes.py gives them to the type.
SandboxPlayer::Hero makeHero(int32_t defId, int32_t skillLevel = 1, int32_t awakenLevel = 0) {
    // For makeHero(501, 8, 2) the type is 5 and the skill 508. The talents are 604, 904 and 1204:
    // types 6, 9 and 12, at level (8 + 1) / 2 = 4. Steps of 3 within 12 types keep the three
    // talents different.
    const int32_t type = defId / kIdsAType;
    SandboxPlayer::Hero hero{.record = {.heroDefId = defId}, .awakenLevel = awakenLevel};
    hero.record.skillIds[0] = type * kIdsAType + skillLevel;
    for (size_t slot = 0; slot < 3; ++slot) {
        const int32_t talent = (type + 3 * static_cast<int32_t>(slot)) % kTalentTypes + 1;
        hero.record.talentIds[slot] = talent * kIdsAType + (skillLevel + 1) / 2;
    }
    return hero;
}

/// The first leads the first deck, and so on.
std::vector<SandboxPlayer::Hero> heroesOf(SandboxPlayer::Kind kind) {
    switch (kind) {
    case SandboxPlayer::Kind::Veteran:
        return {makeHero(501, 8, 2), makeHero(201, 6, 1), makeHero(701, 5), makeHero(601, 4),
                makeHero(101, 3),    makeHero(301, 2),    makeHero(401),    makeHero(301)};
    case SandboxPlayer::Kind::Regular: return {makeHero(701, 2), makeHero(401)};
    case SandboxPlayer::Kind::Newcomer: break;
    }
    return {makeHero(401)};
}

// The price is for the whole draw, not for each hero. A refused charge returns no ids and leaves
// the pool where it was.
std::vector<int32_t> drawHeroes(Session& session, SandboxPlayer& player, int count, int32_t price,
                                HeroDrawResult& result) {
    std::vector<int32_t> heroIds;
    result = player.charge(session, money_type::Cash, price) ? HeroDrawResult::Ok : HeroDrawResult::NotEnoughMoney;
    if (result != HeroDrawResult::Ok)
        return heroIds;
    size_t& dealt = player.state<HeroDraws>().dealt;
    // A first draw of five deals 401, 301, 801, 101 and 701; the next gives 201, 601 and 501, then
    // starts over with 401 and 301.
    for (int i = 0; i < count; ++i)
        heroIds.push_back(player.addHero(session, makeHero(kHeroPool[dealt++ % std::size(kHeroPool)])).record.heroId);
    return heroIds;
}

MsgResolveMultHeroRs split(Session& session, SandboxPlayers& players, const std::vector<int32_t>& heroIds) {
    SandboxPlayer& player = players.current();
    MsgResolveMultHeroRs answer;
    for (const int32_t heroId : heroIds) {
        const auto hero = std::ranges::find(player.heroes, heroId, [](const auto& held) { return held.record.heroId; });
        if (hero == player.heroes.end())
            continue;
        // Copied before the removal, after which the iterator into the player's heroes must not be
        // used.
        const int32_t defId = hero->record.heroDefId;
        const int32_t type = defId / kIdsAType;
        player.removeHero(session, heroId);
        // The range check keeps the index inside kStars. Hero 201 has type 2 with 5 stars and
        // gives 50 pieces.
        if (type >= 1 && type <= static_cast<int32_t>(std::size(kStars)))
            players.grant(session, {ERewardItemType::HeroPiece, defId, kPiecesAStar * kStars[type - 1]});
        answer.heroDefIds.push_back(defId);
    }
    // One hero split is enough for Ok; ids that the player does not hold are passed over.
    answer.result = answer.heroDefIds.empty() ? PlainResult::Failed : PlainResult::Ok;
    return answer;
}

} // namespace

void furnishHeroes(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        player.heroes = heroesOf(player.kind);
        for (int32_t id = 0; SandboxPlayer::Hero & hero : player.heroes)
            hero.record.heroId = ++id;
        // Deck n is led by hero n, and decks beyond the roster by the last hero: with two heroes,
        // deck 3 gets hero 2. Each roster holds at least one hero, so the clamp's bounds stay in
        // order.
        for (auto& [groupId, deck] : player.decks)
            deck.heroIds = {std::clamp<int32_t>(groupId, 1, static_cast<int32_t>(player.heroes.size()))};
    });
    sandbox.messages().on([&sandbox](Session& session, const MsgQueryHeroLibraryReq&) {
        MsgQueryHeroLibraryResult library;
        for (const SandboxPlayer::Hero& hero : playerOf(sandbox).heroes)
            library.ownedTypeIds.insert(static_cast<uint16_t>(hero.record.heroDefId / kIdsAType));
        library.knownTypeIds = {1, 2, 3, 4, 5, 6, 7};
        session.send(library);
    });
    playersOf(sandbox).onGrant(ERewardItemType::Hero,
                               [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                                   for (int given = 0; given < reward.count; ++given)
                                       player.addHero(session, makeHero(reward.id));
                               });
    SandboxPlayers& players = playersOf(sandbox);
    sandbox.messages().on([](Session& session, const MsgHeroAdvertiseInfoReq&) { session.send(kHeroOffer); });
    sandbox.messages().on([&players](Session& session, const MsgHeroAdvertiseReq&) {
        MsgHeroAdvertiseRes answer;
        const auto heroIds = drawHeroes(session, players.current(), 1, kHeroOffer.singlePrice, answer.result);
        answer.heroId = heroIds.empty() ? 0 : heroIds.front();
        session.send(answer);
    });
    sandbox.messages().on([&players](Session& session, const MsgHeroAdvertise5Req&) {
        MsgHeroAdvertise5Res answer;
        answer.heroIds = drawHeroes(session, players.current(), kFiveDraw, kHeroOffer.fivePrice, answer.result);
        session.send(answer);
    });
    sandbox.messages().on([&players](Session& session, const MsgResolveMultHero& request) {
        session.send(split(session, players, request.heroIds));
    });
}

} // namespace qf
