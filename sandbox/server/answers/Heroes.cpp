#include "protocol/messages/Cards.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kIdsAType = 100;
constexpr int32_t kTalentTypes = 12;

/// Skills and talents as content/hero/configs/heroes.py gives them to the type.
SandboxPlayer::Hero makeHero(int32_t defId, int32_t skillLevel = 1, int32_t awakenLevel = 0) {
    const int32_t type = defId / kIdsAType;
    SandboxPlayer::Hero hero{.record = {.heroDefId = defId}, .awakenLevel = awakenLevel};
    hero.record.skillIds[0] = type * kIdsAType + skillLevel;
    for (size_t slot = 0; slot < 3; ++slot) {
        const int32_t talent = (type - 1 + 3 * static_cast<int32_t>(slot)) % kTalentTypes + 1;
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

} // namespace

void furnishHeroes(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        player.heroes = heroesOf(player.kind);
        for (int32_t id = 0; SandboxPlayer::Hero & hero : player.heroes)
            hero.record.heroId = ++id;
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
}

} // namespace qf
