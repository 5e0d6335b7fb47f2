#pragma once

#include "game/cards/model/CardData.h"
#include "game/deck/model/DeckDraft.h"
#include "game/hero/model/HeroData.h"

#include <optional>
#include <string>

namespace qf {

struct CARDGROUP_INFO;

/// What the cards, artifacts and hero of a deck add up to.
struct DeckTotals {
    int power = 0;  ///< Of everything in the deck.
    int attack = 0; ///< Of the cards.
    int hp = 0;     ///< Of the cards and the hero.
    int cardCost = 0;
    int artifactCost = 0;

    bool operator==(const DeckTotals&) const = default;
};

/// The first reason why a deck cannot be saved.
enum class DeckFault { None, NoCards, NoHero, CardCostOver, ArtifactCostOver };

/// The rules that every deck editor and view shares. Cards, artifacts and heroes that cannot be looked up count for
/// nothing.
struct DeckRules {
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using Ids = std::vector<int64_t>;

    /// The most places that a deck shows, whatever its slot count.
    static constexpr int kMaxSlots = 10;

    /// Those that can be looked up, in their order.
    static std::vector<CardData> loadCards(const Ids& ids, INSTANCE_SRC source, DECK_USAGE usage = DECK_USAGE::Card);
    static std::optional<HeroData> loadHero(int heroId, int level, INSTANCE_SRC source);
    /// The hero of a deck that the deck screen shows, as it is drawn and counted: one of the player's own at their
    /// level, whichever source holds the deck. The plunder's defence keeps no copies of heroes.
    static std::optional<HeroData> loadOwnHero(int heroId, int level) {
        return loadHero(heroId, level, GameDefine::INSTANCE_SRC_ROLE);
    }
    /// Where the cards of a deck that the deck screen shows are found: the plunder's defence group keeps no records
    /// of its own, its cards are the player's.
    static INSTANCE_SRC cardSourceOf(INSTANCE_SRC deckSource) {
        return deckSource == GameDefine::INSTANCE_SRC_LOOT_PIECE ? GameDefine::INSTANCE_SRC_ROLE : deckSource;
    }

    static DeckTotals sum(const std::vector<CardData>& cards, const std::vector<CardData>& artifacts,
                          const HeroData* hero);

    /// Card cost and artifact cost are each held to the same limit, which each may reach.
    static DeckFault checkCosts(const DeckTotals& totals, int costLimit);
    /// Cards first, then the hero, then the costs.
    static DeckFault checkForSave(const DeckDraft& deck, const DeckTotals& totals, int costLimit);

    /// "value/limit", the value in red once it is over the limit.
    static std::string getCostString(int value, int limit);

    /// What the server stores. Ids are narrowed to the record's width; the deck leads with its one hero.
    static CARDGROUP_INFO toRecord(const DeckDraft& deck, int cardSlots, int heroSlots);
};

} // namespace qf
