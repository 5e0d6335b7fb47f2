#pragma once

#include "protocol/messages/BoardGame.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Sandbox;
class Session;

/// What the chest cell holds at the next visit, of those a test lines up.
enum class MonoPolyChest {
    Gold,        ///< A box of board gold.
    SentBack,    ///< Three cells back.
    Moved,       ///< Onwards to the start.
    AllGoldLost, ///< The purse emptied.
    PlotLost,    ///< The own house of the lowest cell gone.
    Prison,
};

/// What the board game knows of one player: the event's standing, the deck and bag, the props, and the board being
/// played with its owned cells and the three rivals. The board is the one of RichmanCfg.xml in the sandbox's content.
/// The throws come from fixed lists, in turn, unless a test lines up its own, so a test knows where each roll lands.
struct MonoPolyVault {
    struct Cell {
        int16_t owner = 0;
        int32_t level = 1;
    };
    struct Rival {
        int16_t seat = 0;
        std::string_view name; ///< Who of the sandbox's rivals sits there, with their face and level.
        int16_t cell = 1;
        int32_t gold = 0;
    };

    int64_t origin = 0; ///< The event's times stand around it.
    int32_t score = 0;
    int32_t rank = 0;
    int32_t floor = 0;
    int32_t tickets = 0;
    int64_t nextTicketTime = 0;
    int64_t claimTime = 0;
    int32_t deckHero = 0;
    std::vector<int16_t> deckCards;
    std::map<int32_t, int32_t> bagCards;  ///< Instance to definition.
    std::map<int32_t, int32_t> bagHeroes; ///< Instance to definition.
    std::map<int32_t, int32_t> props;     ///< Type to count.
    int32_t nextInstance = 0;

    int32_t mapId = 0; ///< 0: no game is running.
    int32_t planId = 0;
    int32_t gold = 0;
    int16_t cell = 1;
    int32_t round = 0;
    int32_t userStatus = 0; ///< 1 while the board waits for the player's decision on the cell.
    int32_t actionStatus = 0;
    std::map<int32_t, Cell> owned;
    std::vector<Rival> rivals;
    size_t ownThrows = 0;
    size_t rivalThrows = 0;
    int32_t bossMaxHp = 0;
    int32_t bossHp = 0;
    int64_t merchantTime = 0; ///< When the merchant's goods were last renewed; 0 before the first showing.
    /// The player's next throws, before the fixed list goes on: the faces as decimal digits.
    std::deque<int32_t> throws;
    /// What the chest cell gives, in turn; a box of gold once they run out.
    std::deque<MonoPolyChest> chests;
    bool isJailed = false;
    /// The game ends once this round is over; 0 never.
    int32_t lastRound = 0;
    /// A raised house is told before its payment, as a server may send them, in place of after it.
    bool isRaisePaidAfter = false;

    bool isPlaying() const { return mapId > 0; }
};

/// A decision on the cell that another answer file settles: it appends the events of what happened and returns the
/// result. The player's turn ends with it, and the rivals move, unless it leaves `userStatus` at 1.
using MonoPolyDecision =
    std::function<E_Richman_RES(Session&, MonoPolyVault&, const RichmanMoveBody&, std::vector<RICHMAN_ACTION_EVENT>&)>;

MonoPolyVault& monoPolyOf(Sandbox& sandbox);
/// What a decision sends once the turn's answer has gone, as the server does with the temple's gifts.
using MonoPolyFollowUp = std::function<void(Session&)>;

/// Teaches the board what the action does; the board's own know occupying, raising a house and passing.
void teachMonoPolyDecision(Sandbox& sandbox, int32_t action, MonoPolyDecision decision);
void followMonoPolyTurn(Sandbox& sandbox, MonoPolyFollowUp followUp);
/// Sends a turn's answer as the server does: whole, to a throw or a decision, or in parts when it is long.
void sendMonoPolyTurn(Session& session, const RichmanRoundBody& answer, bool decision);

} // namespace qf
