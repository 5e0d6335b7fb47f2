/*
 * Connects the shared combat handler to the real-time arena. While connected, the combat handler's
 * arena hooks set the player's seat, restart the thinking time and raise events on HandlerPvp, and
 * the arena mode sends the player's moves and supplies the round's deadline. The hooks hold a
 * reference to the HandlerPvp they were given, so disconnect has to run before that object may go
 * away.
 */
#include "game/pvp/model/ArenaFights.h"

#include "base/Log.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/role/model/HandlerRole.h"
#include "net/IMsgMgr.h"

namespace qf {

// One set for the whole program, built on first use. It is separate from the combat handler's
// hooks, and disconnect leaves it alone.
ArenaFights::Hooks& ArenaFights::hooks() {
    static Hooks hooks;
    return hooks;
}

// An empty result, rather than a number, means no match, because a seat may be any integer.
std::optional<int32_t> ArenaFights::ownSeat(const MsgPVPPreFightInfo& info, int64_t ownId) {
    for (const MsgPVPPreFightInfo::PVPPreFightInfo* side : {&info.side1, &info.side2}) {
        if (side->playerId == ownId)
            return side->seat;
    }
    return std::nullopt;
}

void ArenaFights::connect(HandlerPvp& pvp) {
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.arena.matched = [&pvp](const MsgPVPPreFightInfo& info) {
        // A match that names neither side as the player's leaves the seat the player had.
        if (const std::optional<int32_t> seat = ownSeat(info, HandlerRole::getInstance()->getPlayerId()))
            pvp.setSelfSeat(*seat);
        else
            logError("MsgPVPPreFightInfo error ");
        constexpr int32_t kOpeningRound = 0;
        logInfo("MsgPVPPreFightInfo Round:%d currPlayer:%d selfPlayer:%d", kOpeningRound, info.currentPlayer,
                pvp.getSelfSeat());
        // Seat, battle flag and deadline are all set before the box and the listeners are told, so
        // both find the new match's values.
        pvp.noteBattleInPlay();
        pvp.updatePvPRoundThinkTime();
        hooks().showPreFight(info);
        pvp.dispatchEvent(HandlerPvpEvent::PVP_FIGHT_INFO);
    };
    // The event is raised even when no text is shown, so that listeners learn of the refusal
    // either way.
    combat.arena.refused = [&pvp](int32_t result, bool isShown) {
        if (isShown)
            HandlerPvp::notifyPvP(static_cast<E_PVP_RES>(result));
        pvp.dispatchEvent(HandlerPvpEvent::PVP_FIGHT_INFO);
    };
    combat.arena.mayResume = [&pvp] { return pvp.isFightingTime(); };
    combat.arena.resumed = [&pvp, &combat] {
        // A resumed battle shows the player on the first side; its script names the sides by their seats, and says
        // whether the player's is the second.
        const CombatData* battle = combat.getCombatData();
        // Without a battle the test is false, and the player gets the first side's seat.
        const bool isSecond = battle && battle->isSwapped();
        pvp.setSelfSeat(static_cast<int32_t>(isSecond ? opposite(CombatSide::Own) : CombatSide::Own));
        pvp.noteBattleInPlay();
        pvp.updatePvPRoundThinkTime();
    };
    // Asks for the next turn once a round has been shown; the answer arrives in
    // HandlerPvp::onMsgPvPShowOverRes.
    combat.arena.roundShown = [&pvp] { pvp.requestPvPShowOver(); };
    combat.setMode(CombatType::Arena, {.sendChoices =
                                           [](const std::vector<KEY_VAL>& choices, bool isAuto) {
                                               MsgPVPContinueCombatReq request;
                                               request.automatic = isAuto;
                                               request.moves = choices;
                                               return IMsgMgr::getInstance()->sendMessage(request);
                                           },
                                       .getEndTime = [&pvp] { return pvp.getRoundDeadline(); }});
}

// Clears each hook that connect fills, then replaces the arena mode with an empty one, because its
// deadline callback refers to the HandlerPvp too. A hook added to connect needs its line here.
void ArenaFights::disconnect() {
    HandlerCombat::ArenaHooks& arena = HandlerCombat::getInstance()->arena;
    arena.matched = nullptr;
    arena.refused = nullptr;
    arena.mayResume = nullptr;
    arena.resumed = nullptr;
    arena.roundShown = nullptr;
    HandlerCombat::getInstance()->setMode(CombatType::Arena, {});
}

} // namespace qf
