#pragma once

#include "protocol/records/Common.h"
#include "sandbox/server/SandboxPlayer.h"
#include "sandbox/server/combat/LineUp.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qf {

class Figures;
class MessageServer;
class Sandbox;
class Session;

/// A battle that a module's answer starts.
struct Fight {
    int32_t type = 0; ///< A CombatType.
    /// In the campaign {0, map, area, level}.
    std::vector<int32_t> params;
    LineUp enemy;
    /// The player's present deck, unless the mode has one of its own.
    std::optional<LineUp> own;
    /// Sends the mode's result and rewards, right after the last script.
    std::function<void(Session&, bool isWon)> onEnd;
    /// For a mode whose cards keep their wounds: what the player's side has left, just before `onEnd`.
    std::function<void(const Remains& own)> onRemains;
    /// The rival's rounds wait for `moveRival`, as another player's would; the player's rounds wait for their choices.
    bool isTurnByTurn = false;
};

struct FightTurn {
    int32_t type = 0; ///< Of the battle.
    int32_t round = 0;
    int32_t side = 0; ///< 0 the player's, 1 the rival's.
};

/// Sends the opening script, and answers the player's choices from then on.
void startFight(Sandbox& sandbox, Session& session, Fight fight);
/// Sends the whole battle as a replay.
void showReplay(Sandbox& sandbox, Session& session, const Fight& fight);
/// Answers the player's choices in the battle that runs.
void continueFight(Sandbox& sandbox, Session& session, const std::vector<KEY_VAL>& choices, bool isAuto);
/// The player gives the running battle up, which ends it as a loss.
void concedeFight(Sandbox& sandbox, Session& session);
/// The running battle's mode, the round it has reached and whose it is; nothing without a battle.
std::optional<FightTurn> turnOfFight(Sandbox& sandbox);
/// In a battle of turns, the rival plays the round that waits for it; nothing happens in the player's round.
void moveRival(Sandbox& sandbox, Session& session);
/// The running battle's script from its opening, for a player who comes back to it; empty without one.
std::string wholeFight(Sandbox& sandbox);
/// Plays a battle through, unseen and by itself: its script, and whether the player won.
std::pair<std::string, bool> playThrough(Sandbox& sandbox, const Fight& fight);

/// For tests: every fight from now on is won, or lost, whatever is played. Nothing leaves it to the cards again.
void forceOutcome(Sandbox& sandbox, std::optional<bool> isWon);

struct ScriptFlags {
    bool isOpening = true;
    bool isOwnFight = true;
};

/// Compresses a script, and sends it in parts.
void sendScript(Session& session, std::string_view script, ScriptFlags flags = {});
/// The same, unasked.
void pushScript(MessageServer& server, std::string_view script, ScriptFlags flags = {});

const Figures& figuresOf(Sandbox& sandbox);
/// The side that the player fights with where a module names none: their current deck, led by its hero with its gems.
LineUp playedSideOf(Sandbox& sandbox, SandboxPlayer& player);
/// One of the player's heroes unhurt, as every module's copy of it begins: at the player's level, its awakening and
/// gems counted, as the client reckons it.
int32_t fullHpOf(Sandbox& sandbox, SandboxPlayer& player, const SandboxPlayer::Hero& hero);

/// One of the player's cards unhurt, as a mode's copy of it begins where the client counts the player's worn equipment
/// (the faction war's, the convoys'): its own hit points and what the worn pieces add to them.
int32_t fullCardHpOf(Sandbox& sandbox, SandboxPlayer& player, const SC_CARDINFO& card);

/// What a mode that keeps copies of the player's heroes sends of one as it begins. The client names the copy's
/// definition by its type and level, and shows it at that level: the owner's, as the player's own hero stands.
struct HeroCopy {
    int32_t type = 0;
    int32_t level = 0;
    int32_t hp = 0; ///< Whole, with the gems that it carries.
    std::vector<int32_t> gemDefIds;
};
HeroCopy heroCopyOf(Sandbox& sandbox, SandboxPlayer& player, const SandboxPlayer::Hero& hero);

// The ids of the custom fights that play the fixed scripts. Any other is a short fight.
inline constexpr int32_t kEveryOperationFight = 9001;
inline constexpr int32_t kFullFieldFight = 9002;

} // namespace qf
