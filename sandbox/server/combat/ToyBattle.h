#pragma once

#include "protocol/records/Common.h"
#include "sandbox/server/combat/Figures.h"
#include "sandbox/server/combat/ScriptWriter.h"

#include <array>
#include <optional>

namespace qf {

/// Just enough rules to have something to watch. Cards are drawn in the order of the deck, and each strikes the card
/// that faces it or else the hero. A side whose cards have all fallen is beaten: with none left to shield it, its hero
/// falls to the next blow. Nothing is random.
class ToyBattle {
public:
    struct Terms {
        int32_t type = 0;
        std::vector<int32_t> params;
        std::array<LineUp, 2> sides;
        /// The side that wins whatever is played.
        std::optional<int> winner;
        /// Each round waits for its side's move, the second side's too, which `moveSecond` plays.
        bool isTurnByTurn = false;
    };

    ToyBattle(const Figures& figures, const Terms& terms);

    /// The script up to the first player's first choice, or to the end.
    std::string open(bool isAuto);
    /// The script that answers their choices. What may not be played is passed over.
    std::string resume(const std::vector<KEY_VAL>& choices, bool isAuto);
    /// The side gives the battle up: the other has won, and the script ends there.
    std::string concede(int side);
    /// In a battle of turns, the second side plays the round that waits for it: the script to the next move.
    std::string moveSecond();
    /// Every step so far, from the opening.
    std::string whole() const { return m_script.whole(); }

    bool isOver() const { return m_winner.has_value(); }
    int getRound() const { return m_round; }
    /// The side whose round it is.
    int getMover() const { return turn(); }
    bool awaitsSecond() const { return m_isTurnByTurn && !isOver() && m_round > 0 && turn() == 1; }
    bool hasFirstWon() const { return m_winner == 0; }
    Remains remainsOf(int side) const;

private:
    using Card = Figures::Card;

    struct Side {
        int hp = 0;
        int rage = 0;
        int skillId = 0;
        std::vector<Card> bag;
        std::vector<Card> hand;
        std::vector<Card> field;
    };

    int turn() const { return (m_round - 1) % 2; }
    Side& mover() { return m_sides[turn()]; }
    Side& other() { return m_sides[1 - turn()]; }

    std::string run(bool isAuto);
    void beginRound();
    void finishRound(const std::vector<KEY_VAL>& choices, bool playsAll);
    void play(int cardId, int targetId);
    int pickTarget(const Card& artifact);
    void strike();
    void unleash();
    /// Changes the hit points of a card on a field or of a hero, and returns the target for the script.
    Json::Value affect(int targetId, int amount);
    void buryTheFallen();
    /// The first card on the mover's field fells the rival's hero, whatever it has left.
    void finishOff();
    void judge();

    std::array<Side, 2> m_sides;
    std::array<size_t, 2> m_numCards{};
    const std::optional<int> m_destinedWinner;
    const bool m_isTurnByTurn;
    std::optional<int> m_winner;
    int m_round = 0;
    ScriptWriter m_script;
};

} // namespace qf
