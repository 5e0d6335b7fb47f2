#pragma once

#include "game/cards/model/CardConfig.h"

#include <functional>
#include <vector>

namespace qf {

/// The type of an artifact instance, or null for one that cannot be looked up.
using ArtifactTypeOf = std::function<const CardConfig::CARD_TYPE_tag*(int64_t insId)>;

/// Why an artifact may not join a deck, or that it may.
struct ArtifactGroupCheck {
    bool accepted = false;
    /// The type whose maximum is reached; null when the new artifact is unknown or accepted.
    const CardConfig::CARD_TYPE_tag* fullType = nullptr;
};

/// One type of artifact may stand in a deck only up to its group maximum. An artifact of unknown type is refused.
ArtifactGroupCheck checkArtifactMax(int64_t insId, const std::vector<int64_t>& deck, const ArtifactTypeOf& typeOf);

/// A deck under edit, as every deck editor keeps it: cards and artifacts in the order they were added, and one hero.
/// Its lists never hold an id twice, nor more entries than the deck has slots.
class DeckDraft {
public:
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using Ids = std::vector<int64_t>;

    static constexpr int kNoHero = 0;
    static constexpr int kNoHeroEither = -1;

    /// What the editor must still do about its draft.
    enum State : uint32_t {
        Unsaved = 0x1,           ///< The lists differ from the saved deck.
        ChangedSinceShown = 0x2, ///< Leaving the editor asks whether to save.
        Changed = Unsaved | ChangedSinceShown,
    };

    enum class AddResult { Added, Full, Duplicate, UnknownArtifact, GroupFull };

    struct AddOutcome {
        AddResult result = AddResult::Added;
        /// For GroupFull: the type whose maximum is reached.
        const CardConfig::CARD_TYPE_tag* fullType = nullptr;

        bool added() const { return result == AddResult::Added; }
    };

    /// Replaces the whole deck, and marks it as saved.
    void load(int groupId, Ids cards, Ids artifacts, int hero);

    int getGroupId() const { return m_groupId; }
    const Ids& getCards() const { return m_cards; }
    const Ids& getArtifacts() const { return m_artifacts; }
    const Ids& getList(DECK_USAGE part) const { return part == DECK_USAGE::Card ? m_cards : m_artifacts; }
    bool contains(DECK_USAGE part, int64_t id) const;
    int getHero() const { return m_hero; }
    bool hasHero() const { return m_hero != kNoHero && m_hero != kNoHeroEither; }

    /// Refused when the list already fills `slots`, holds the id, or (for artifacts) has the type's maximum. Cost is
    /// not weighed here: it counts when the deck is saved.
    AddOutcome add(DECK_USAGE part, int64_t id, int slots, const ArtifactTypeOf& typeOf = {});
    bool remove(DECK_USAGE part, int64_t id);
    void removeAll(DECK_USAGE part);
    void setHero(int hero);

    uint32_t getState() const { return m_state; }
    bool hasState(uint32_t bits) const { return (m_state & bits) == bits; }
    /// Whether the word changed.
    bool setState(uint32_t bits, bool on);

private:
    Ids& edit(DECK_USAGE part) { return part == DECK_USAGE::Card ? m_cards : m_artifacts; }

    int m_groupId = 1;
    Ids m_cards;
    Ids m_artifacts;
    int m_hero = kNoHero;
    uint32_t m_state = 0;
};

} // namespace qf
