#pragma once

#include "game/combat/model/BattleScript.h"

#include <deque>

namespace qf {

/// A battle as far as it has been played, and the steps that have been received beyond that.
class CombatData {
public:
    using PLAYERS = CombatSide;
    using COMBAT_TYPE = CombatType;

    enum State : uint32_t {
        MaySkip = 1,
        Busy = 4, ///< Steps are playing or it is not the player's turn: no card may be chosen.
        Over = 8, ///< The end has been played.
        EndReceived = 16,
        Won = 32, ///< Known as soon as the end has been received.
        Playing = 64,
        ArenaAuto = 128,
        AwaitsShowOver = 512, ///< The arena has said that the round was shown. The next script clears it.
    };

    static constexpr std::string_view NEXT_COMBAT_SEQUEUE_INDEX = "NEXT_COMBAT_SEQUEUE_INDEX";

    /// The type counts only for a battle that is nothing but its end.
    explicit CombatData(CombatType type = {});

    void addScript(BattleScript script);
    bool hasSteps() const { return !m_steps.empty(); }
    BattleStep takeStep();

    /// False for a battle that is nothing but its end, and so has nothing to show.
    bool hasPlayers() const { return m_hasPlayers; }
    /// CombatSide::None gives the enemy.
    CombatPlayer& getPlayer(CombatSide side) { return m_setup.players[side == CombatSide::Own ? 0 : 1]; }
    const CombatPlayer& getPlayer(CombatSide side) const { return m_setup.players[side == CombatSide::Own ? 0 : 1]; }
    /// Of a card or a hero.
    CombatSide getPlayerIndexByCardId(int32_t id) const;
    CombatCard* getCardById(int32_t id) { return getPlayer(getPlayerIndexByCardId(id)).getCardById(id); }
    const CombatCard* getCardById(int32_t id) const { return getPlayer(getPlayerIndexByCardId(id)).getCardById(id); }

    CombatType getCombatType() const { return m_setup.type; }
    bool isArena() const { return m_setup.type == CombatType::Arena; }
    const std::vector<int32_t>& getParams() const { return m_setup.params; }
    /// Every side and hero id in the model and the steps allows for it already.
    bool isSwapped() const { return m_setup.isSwapped; }
    /// The side on which the server's seat is shown: the player's seat is the own side. A number that names no seat
    /// stays as it is.
    CombatSide sideOfSeat(int32_t seat) const {
        const auto side = static_cast<CombatSide>(seat);
        const bool isSeat = side == CombatSide::Own || side == CombatSide::Enemy;
        return isSwapped() && isSeat ? opposite(side) : side;
    }

    int32_t getRound() const { return m_round; }
    CombatSide getRoundSide() const { return m_roundSide; }
    void setRound(int32_t round, CombatSide side);

    /// Whether any of the bits is set.
    bool checkCombatState(uint32_t bits) const { return m_state & bits; }
    void setCombatState(uint32_t bits, bool on) { m_state = on ? m_state | bits : m_state & ~bits; }
    uint32_t getCombatState() const { return m_state; }

    /// Seconds at the nominal speed, for the steps that waited when the last script had come.
    float getEstimatedTime() const { return m_estimatedTime; }

    /// Shown as the battle begins; rich text.
    const std::string& getSplashText() const { return m_splashText; }
    void setSplashText(std::string text) { m_splashText = std::move(text); }

private:
    BattleSetup m_setup;
    bool m_hasPlayers = false;
    std::deque<BattleStep> m_steps;
    uint32_t m_state = Busy;
    int32_t m_round = 0;
    CombatSide m_roundSide = CombatSide::None;
    float m_estimatedTime = 0;
    std::string m_splashText;
};

} // namespace qf
