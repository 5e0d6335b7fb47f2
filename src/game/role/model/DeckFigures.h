#pragma once

namespace qf {

class HandlerRole;

/// What the player's decks add up to: a part of HandlerRole. An unknown deck gives 0.
class DeckFigures {
public:
    /// In hundredths of a percent.
    static constexpr int kMaxGraceRate = 10'000;

    explicit DeckFigures(const HandlerRole* role) : m_role(*role) {}

    int getGroupCost(int groupId) const;

    // The rest are of the current deck.

    /// By the cards' definitions alone, like the next.
    int getCardsHp() const;
    int getAtk() const;
    /// Of its cards, its artifacts and its leading hero.
    int getCurrGroupPower() const;
    /// The tower's bonuses of its cards and its leading hero, like the next.
    int getCurrGroupAddition() const;
    int getCurrGroupGraceRate() const;
    /// Whether to point out that a card outside all decks has more stars than one within.
    bool isWithoutBetterWithinCard() const;

private:
    const HandlerRole& m_role;
};

} // namespace qf
