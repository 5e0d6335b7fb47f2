// The real-time arena's matches: a ticket buys a match against a computer rival, whose battle is played a turn each
// through the arena's own messages, with a show-over after every turn; a match may be cancelled, or given up as a loss.
// The rival moves once the player has seen the round before its own, as another player would. A battle outlives the
// player's connection: a player who comes back asks for it, and is given it from its opening.

#include "base/StringUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/LiveArena.h"
#include "sandbox/server/MessageServer.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"
#include "sandbox/server/combat/Figures.h"

namespace qf {
namespace {

/// The player sits first and moves first; the rival is a computer player.
constexpr int32_t kOwnSeat = 0;
constexpr int32_t kRivalSeat = 1;
constexpr int32_t kRivalSegment = 2;
constexpr int32_t kRivalLevel = 28;
constexpr int32_t kOwnSegment = 3;
constexpr int32_t kPointsAWin = 30;
constexpr int32_t kPointsALoss = 5;

/// Until it ends, or another battle takes its place.
bool isFighting(Sandbox& sandbox) {
    const std::optional<FightTurn> turn = turnOfFight(sandbox);
    return turn && turn->type == static_cast<int32_t>(CombatType::Arena);
}

/// The first monster, with the one face that it wears wherever it is fought.
LineUp rival() {
    return monster(1).lineUp(kRivalLevel, {203, 303, 1503});
}

/// The two sides as the battle that follows fields them: the player's deck and its hero, and the rival.
MsgPVPPreFightInfo preFightOf(Sandbox& sandbox, SandboxPlayer& player) {
    const LineUp own = playedSideOf(sandbox, player);
    const LineUp other = rival();
    MsgPVPPreFightInfo info;
    info.side1 = {.playerId = player.profile.playerId,
                  .seat = kOwnSeat,
                  .segmentLevel = kOwnSegment,
                  .heroLevel = own.level,
                  .heroId = own.heroDefId,
                  .heroHp = figuresOf(sandbox).wholeHpOf(own),
                  .name = player.profile.name};
    info.side2 = {.playerId = 0,
                  .seat = kRivalSeat,
                  .segmentLevel = kRivalSegment,
                  .heroLevel = other.level,
                  .heroId = other.heroDefId,
                  .heroHp = figuresOf(sandbox).wholeHpOf(other),
                  .name = other.name};
    info.side1.heroAwaken = own.heroAwakening;
    info.currentPlayer = kOwnSeat;
    return info;
}

void match(Sandbox& sandbox, Session& session) {
    SandboxArena& arena = arenaOf(sandbox);
    MsgPVPFightRes answer;
    if (isFighting(sandbox))
        answer.result = E_PVP_RES::InRoom;
    else if (arena.tickets < 1)
        answer.result = E_PVP_RES::NoFreeFights;
    session.send(answer);
    if (answer.result != E_PVP_RES::Ok)
        return;

    --arena.tickets;
    session.send(preFightOf(sandbox, playerOf(sandbox)));
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::Arena),
                .enemy = rival(),
                .onEnd =
                    [&sandbox](Session&, bool isWon) {
                        SandboxArena& standing = arenaOf(sandbox);
                        standing.bpScore += isWon ? kPointsAWin : kPointsALoss;
                        standing.rpScore += isWon ? kPointsAWin : 0;
                    },
                .isTurnByTurn = true});
}

/// Names the turn that begins; in the rival's, the rival then plays it.
void showOver(Sandbox& sandbox, Session& session) {
    // One that comes after the battle has ended, given up say, has nothing left to name.
    const std::optional<FightTurn> turn = turnOfFight(sandbox);
    if (!turn || !isFighting(sandbox))
        return;
    MsgPVPShowOverRes answer;
    answer.currentPlayer = turn->side == 0 ? kOwnSeat : kRivalSeat;
    answer.round = turn->round;
    session.send(answer);
    moveRival(sandbox, session);
}

/// The battle that runs, from its opening; an empty script when none does, which the client passes over.
void resume(Sandbox& sandbox, Session& session) {
    MsgPVPCombatInitInfo answer;
    if (isFighting(sandbox))
        answer.combatScript =
            std::string(asText(StringUtil::compressData(asBytes(wholeFight(sandbox))).value_or(Bytes())));
    session.send(answer);
}

} // namespace

void answerArenaMatches(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgPVPFightReq&) { match(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgPVPContinueCombatReq& request) {
        continueFight(sandbox, session, request.moves, request.automatic);
    });
    server.on([&sandbox](Session& session, const MsgPVPShowOverReq&) { showOver(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgPVPCombatInitInfoReq&) { resume(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgPVPSeeVideoReq&) {
        showReplay(sandbox, session, {.type = static_cast<int32_t>(CombatType::Arena), .enemy = rival()});
    });
    server.on([](Session& session, const MsgPVPCancelFightReq&) { session.send(MsgPVPCancelFightRes{}); });
    server.on([&sandbox](Session& session, const MsgPVPSurrenderReq&) {
        session.send(MsgPVPSurrenderRes{});
        concedeFight(sandbox, session);
    });
}

} // namespace qf
