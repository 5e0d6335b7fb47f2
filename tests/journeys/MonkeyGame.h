#pragma once

#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/LegionWar.h"

#include <cstdint>
#include <string>

namespace qf {

class Sandbox;

/// Who plays a game of random play and in what world, by the words of `QUILLFEN_MONKEY` and the seed.
namespace monkey {

/// Enough to pass through most screens and boxes of the lobby, in well under a minute.
constexpr uint32_t kShortSeed = 1;
constexpr int kShortSteps = 300;

struct Game {
    uint32_t seed = kShortSeed;
    int steps = kShortSteps;
    /// The network stays good.
    bool isCalm = false;
    /// Each round begins in the activity hub's welfare tab rather than in the lobby.
    bool startsInHub = false;
    /// Each round begins by one of the ways in (`waysIn`, `wayOfRound`) rather than in the lobby.
    bool startsDeep = false;
    /// Who plays: the veteran, with everything open, or a player of another kind.
    SandboxPlayer::Kind player = SandboxPlayer::Kind::Veteran;
    /// Only the ways in whose names hold these words, to play one module's running states over and over.
    std::string waysNamed;
    /// The edition that speaks the language the player chooses, whose settings offer the choice.
    bool isMultiLanguage = false;
};

/// QUILLFEN_MONKEY="SEED STEPS [calm] [hub|deep] [veteran|regular|newcomer] [multilanguage]" plays a longer game, such
/// as "7 5000" or "7 5000 calm deep". With "regular", a player of level 15 without a guild plays instead of the
/// veteran; with "newcomer", a new player, who accepts the terms, chooses a gender and is then led by the tutorial, in
/// rounds as deep as the deep game's but begun wherever the round before went home. With "multilanguage", the edition
/// that speaks the player's choice of language plays, and its settings offer the choice. A deep game that names no
/// player plays the one its seed chooses (`kSeedsPerKind`); "veteran" keeps the veteran.
Game chosenGame();

/// What plays one round of a game: its random play and its bad network. Every round of every seed has its own: with
/// the seed and the round simply added, round 1 of seed 24 played round 0 of seed 25 again, and neighbouring seeds
/// played the same game but for one round.
uint32_t roundSeed(uint32_t seed, uint32_t round);

/// The world that a deep game plays in, by its seed, so that the seeds between them find the running modules in each
/// of their stages: the guild war signing up, fighting or handing out its rewards, the guild's convoys under way or
/// not yet joined, and the player with a place in the faction war's battle or without a force.
void placeWorld(Sandbox& sandbox, uint32_t seed);

/// The stage that `placeWorld` places the guild war in for the seed.
LegionWarWorld::Stage guildWarStageOf(uint32_t seed);

/// The rarer events that a deep game's seed makes come: the player stands a point of experience before the next
/// level, and the fund's bought product has one instalment left, so that the next claim brings the level or the
/// payout; the peak arena has the player's defence, and so a log of fights; the tower hands out its season's awards for
/// the seeds of one half (`kTowerAwardSeeds`); as the game first starts, the assistant announces a running random event
/// for one half of the seeds (`kLoudEventSeeds`), and the server asks the player to share a card for the other.
void placeRareEvents(Sandbox& sandbox, uint32_t seed);

/// Whether the server list of the seed's world offers a newer client as the game first starts: the seeds of one in
/// four. The player puts it off, and the game goes on to sign in.
bool offersAnUpdate(uint32_t seed);

void offerAnUpdate(Sandbox& sandbox);

/// The offer is put off, and a later launch of the same seed finds none.
void withdrawTheUpdate(Sandbox& sandbox);

} // namespace monkey
} // namespace qf
