#pragma once

#include "game/deck/model/DeckDraft.h"

namespace qf {

/// The first reason why a group of several cannot be fought with.
enum class GroupFault { None, NoHero, NoCards, EmptyPlace, CostOver };

struct GroupCheck {
    GroupFault fault = GroupFault::None;
    /// For EmptyPlace: the 1-based place of the first empty one.
    int place = 0;

    bool passed() const { return fault == GroupFault::None; }
};

/// The decks of a mode that fights with several at once, as a rule three: a hero, cards and artifacts each, by the
/// rules of one deck. A group beyond the count reads as empty and takes nothing.
class DeckGroups {
public:
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using Ids = DeckDraft::Ids;

    /// Every group empty, without a hero.
    void reset(int count);
    int getCount() const { return static_cast<int>(m_groups.size()); }
    bool has(int group) const { return group >= 0 && group < getCount(); }

    const DeckDraft& get(int group) const;
    DeckDraft* find(int group) { return has(group) ? &m_groups[group] : nullptr; }
    /// The group's hero, or DeckDraft::kNoHeroEither.
    int getHero(int group) const;
    void setHero(int group, int hero);
    void setList(int group, DECK_USAGE part, Ids ids);
    void swap(int first, int second);

    /// Every group's list, in group order.
    std::vector<Ids> getLists(DECK_USAGE part) const;
    /// The heroes of the groups that have one, in group order.
    std::vector<int> getHeroes() const;

    /// The hero first, then the cards and their places, then the costs, which each may reach the limit. Artifacts
    /// are not required.
    static GroupCheck check(const DeckDraft& group, int cardCost, int artifactCost, int costLimit);

private:
    std::vector<DeckDraft> m_groups;
};

} // namespace qf
