#pragma once

#include "protocol/messages/GuildWarTroops.h"

#include <cstdint>
#include <vector>

namespace qf {

class Sandbox;

/// The stronghold war of the sandbox's world, placed on the clock: its stages follow one another from the moment it
/// was placed. The first account's guild holds two strongholds and is signed up, unless a test places it otherwise.
struct LegionWarWorld {
    enum class Stage { SignUp, Fight, Reward };

    static constexpr int64_t kStageSeconds = 2 * 60 * 60;
    /// Where the current stage stands when the war is placed: an hour into it.
    static constexpr int64_t kIntoStage = 60 * 60;

    /// The stage that the war stands in when the game first asks for it.
    Stage firstStage = Stage::Fight;
    bool isPlaced = false;
    int32_t warId = 7;
    int64_t signUpStart = 0;
    int64_t signUpEnd = 0;
    int64_t fightEnd = 0;
    int64_t warEnd = 0;
    bool signedUp = true;
    int32_t signedUpGuilds = 5;
    int32_t callsUsed = 0;
    int32_t guildPoints = 450;

    /// Puts the war's clock so that `now` lies an hour into that stage.
    void place(Stage stage, int64_t now);
    /// Placed in its first stage on first use, by the sandbox's clock.
    void placeOnce(int64_t now);
};

LegionWarWorld& legionWarOf(Sandbox& sandbox);

/// The answer to the request for the war's copies of the player's cards and heroes, cut into that many parts.
std::vector<MsgGetGuildWarCardsRes> warCopiesInParts(Sandbox& sandbox, size_t parts);

} // namespace qf
