/*
 * Checks the rules for editing one deck and preparing it for saving. A DeckDraft accepts or
 * refuses cards and artifacts and records changes in state flags; for artifacts it asks a lookup
 * function for the type, whose maximum limits how many may be held. DeckRules then totals the cost
 * and strength, names the first fault, and turns the draft into the record. The last test covers
 * which cards are grayed because another group holds them.
 */
#include "game/deck/model/DeckRules.h"

#include "game/deck/model/DeckSelection.h"
#include "protocol/records/Collection.h"
#include "tests/support/Matchers.h"

#include <map>

namespace qf {
namespace {

using GameDefine::DECK_USAGE;
using testing::ElementsAre;
using AddResult = DeckDraft::AddResult;

constexpr int kSlots = 3;

TEST(DeckDraft, RefusesAFullListAndDuplicatesAndMarksEveryChange) {
    DeckDraft deck;
    // The arguments are the group id, the cards, the artifacts and the hero.
    deck.load(2, {11, 12}, {}, 7);
    EXPECT_EQ(deck.getState(), 0U);

    // Two of three places are taken, so the duplicate is the reason for the refusal, not the
    // space. A refused add must leave the state as it was.
    EXPECT_EQ(deck.add(DECK_USAGE::Card, 11, kSlots).result, AddResult::Duplicate);
    EXPECT_EQ(deck.getState(), 0U);
    EXPECT_TRUE(deck.add(DECK_USAGE::Card, 13, kSlots).added());
    EXPECT_TRUE(deck.hasState(DeckDraft::Changed));
    EXPECT_EQ(deck.add(DECK_USAGE::Card, 14, kSlots).result, AddResult::Full);
    EXPECT_THAT(deck.getCards(), ElementsAre(11, 12, 13));

    // Changed covers more than one flag: clearing it brings the state to 0, whereas a later load
    // takes away Unsaved and leaves ChangedSinceShown.
    deck.setState(DeckDraft::Changed, false);
    EXPECT_FALSE(deck.remove(DECK_USAGE::Card, 99));
    EXPECT_EQ(deck.getState(), 0U);
    EXPECT_TRUE(deck.remove(DECK_USAGE::Card, 12));
    EXPECT_TRUE(deck.hasState(DeckDraft::Changed));
    EXPECT_TRUE(deck.add(DECK_USAGE::Card, 14, kSlots).added());
    // Removing 12 closes the gap, and the new card goes to the end instead of into the freed
    // place.
    EXPECT_THAT(deck.getCards(), ElementsAre(11, 13, 14));

    // A load forgets the unsaved changes, but not that the editor was changed since it was shown.
    deck.load(2, {11}, {}, 7);
    EXPECT_EQ(deck.getState(), static_cast<uint32_t>(DeckDraft::ChangedSinceShown));

    deck.removeAll(DECK_USAGE::Card);
    EXPECT_TRUE(deck.getCards().empty());
    EXPECT_TRUE(deck.hasState(DeckDraft::Unsaved));
}

// Provides two artifact types, one that allows a single piece and one that allows two, with a
// lookup from artifact id to type.
class ArtifactGroups : public testing::Test {
protected:
    ArtifactGroups() {
        m_types[1].m_iID = 1;
        m_types[1].m_iGroupMax = 1;
        m_types[1].m_sDisplayName = "Orb";
        m_types[2].m_iID = 2;
        m_types[2].m_iGroupMax = 2;
    }

    /// Artifact ids name their type in the hundreds; the hundreds above 2 are unknown.
    ArtifactTypeOf typeOf() const {
        // The function captures the fixture, so it must not outlive it, and it sees a maximum that
        // a test changes later. Id 102 gives 102 / 100 = 1, while 901 gives 9, which is not in the
        // map, and so null.
        return [this](int64_t insId) -> const CardConfig::CARD_TYPE_tag* {
            const auto type = m_types.find(static_cast<int>(insId / 100));
            return type != m_types.end() ? &type->second : nullptr;
        };
    }

    // A map keeps its elements in place, so pointers from the lookup stay valid when other types
    // are added.
    std::map<int, CardConfig::CARD_TYPE_tag> m_types;
};

TEST_F(ArtifactGroups, HoldEachTypeToItsMaximum) {
    DeckDraft deck;
    deck.load(1, {}, {101}, 1);
    // 101 and 102 are both of type 1, whose maximum is 1. The list still has room, so the refusal
    // comes from the type, which is handed back with the result.
    const auto refused = deck.add(DECK_USAGE::Artifact, 102, kSlots, typeOf());
    EXPECT_EQ(refused.result, AddResult::GroupFull);
    ASSERT_NE(refused.fullType, nullptr);
    EXPECT_EQ(refused.fullType->m_sDisplayName, "Orb");

    EXPECT_TRUE(deck.add(DECK_USAGE::Artifact, 201, kSlots, typeOf()).added());
    EXPECT_TRUE(deck.add(DECK_USAGE::Artifact, 202, kSlots, typeOf()).added());
    // One place more than before, because the list already holds three and being full would be a
    // reason of its own to refuse.
    EXPECT_EQ(deck.add(DECK_USAGE::Artifact, 301, kSlots + 1, typeOf()).result, AddResult::UnknownArtifact);
    EXPECT_THAT(deck.getArtifacts(), ElementsAre(101, 201, 202));
    // Cards have no groups.
    EXPECT_TRUE(deck.add(DECK_USAGE::Card, 101, kSlots, typeOf()).added());
}

TEST_F(ArtifactGroups, CountOnlyWhatCanBeLookedUpAndAlwaysAdmitTheFirst) {
    // With a maximum of 0, the first artifact still enters an empty list. Once the list holds
    // anything, even the unknown 901, the maximum applies.
    m_types[1].m_iGroupMax = 0;
    EXPECT_TRUE(checkArtifactMax(101, {}, typeOf()).accepted);
    EXPECT_FALSE(checkArtifactMax(101, {901}, typeOf()).accepted);
    m_types[1].m_iGroupMax = 1;
    // Neither 901, which is unknown, nor 201, which is of type 2, counts toward type 1. In the
    // next check 102 does, and it uses up the maximum of 1.
    EXPECT_TRUE(checkArtifactMax(101, {901, 201}, typeOf()).accepted);
    EXPECT_FALSE(checkArtifactMax(101, {201, 102}, typeOf()).accepted);
}

TEST(DeckRules, SaveChecksComeInTheirOrderAndCostsMayReachTheLimit) {
    constexpr int kLimit = 10;
    struct Case {
        std::vector<int64_t> cards;
        int hero;
        int cardCost;
        int artifactCost;
        DeckFault fault;
    };
    // The costs of 99 beside an earlier fault show that just the first one is reported. Here the
    // cards are checked before the hero, the reverse of DeckGroups::check. A cost of 10 meets the
    // limit of 10 and passes; 11 does not.
    const Case cases[] = {
        {{}, 0, 99, 99, DeckFault::NoCards},
        {{1}, -1, 99, 99, DeckFault::NoHero},
        {{1}, 0, 0, 0, DeckFault::NoHero},
        {{1}, 5, 11, 99, DeckFault::CardCostOver},
        {{1}, 5, 10, 11, DeckFault::ArtifactCostOver},
        {{1}, 5, 10, 10, DeckFault::None},
    };
    for (const Case& c : cases) {
        DeckDraft deck;
        deck.load(1, c.cards, {}, c.hero);
        const DeckTotals totals{.cardCost = c.cardCost, .artifactCost = c.artifactCost};
        EXPECT_EQ(DeckRules::checkForSave(deck, totals, kLimit), c.fault) << c.cardCost << " " << c.artifactCost;
    }
}

TEST(DeckRules, TotalsCountCardsArtifactsAndTheHero) {
    std::vector<CardData> cards(2);
    cards[0].m_iAtk = 30;
    cards[0].m_iHp = 200;
    cards[0].m_iCost = 1;
    cards[1].m_iAtk = 12;
    cards[1].m_iHp = 100;
    cards[1].m_iCost = 1;
    std::vector<CardData> artifacts(1);
    artifacts[0].m_eDeckUsage = DECK_USAGE::Artifact;
    artifacts[0].m_iAtkPower = 70;
    artifacts[0].m_iCost = 4;
    HeroData hero;
    hero.m_nHp = 1000;

    // Attack is 30 + 12 = 42, and hp is 200 + 100 plus the hero's 1000. Card and artifact costs
    // stay apart, since each is held to the limit alone.
    const DeckTotals totals = DeckRules::sum(cards, artifacts, &hero);
    EXPECT_EQ(totals.attack, 42);
    EXPECT_EQ(totals.hp, 1300);
    EXPECT_EQ(totals.cardCost, 2);
    EXPECT_EQ(totals.artifactCost, 4);
    // A one-star card of cost 1 weighs 10; a hero without a definition weighs nothing.
    EXPECT_EQ(totals.power, 10 + 10 + 70);
    EXPECT_EQ(DeckRules::sum({}, {}, nullptr), DeckTotals{});
}

TEST(DeckRules, CostTurnsRedOnlyAboveTheLimit) {
    EXPECT_EQ(DeckRules::getCostString(10, 10), "10/10");
    EXPECT_EQ(DeckRules::getCostString(11, 10), "<font color=\"cs_Redtxt\">11</font><font>/10</font>");
}

TEST(DeckRules, TheRecordLeadsWithItsHeroAndNarrowsCardIds) {
    DeckDraft deck;
    // The first card id is 2^32 + 5 and keeps its low 32 bits in the record, which gives 5. The
    // artifact id is also too large for 32 bits but must come through whole.
    deck.load(3, {0x1'0000'0005, 6}, {900'000'000'001}, 42);
    const CARDGROUP_INFO record = DeckRules::toRecord(deck, 7, 1);
    EXPECT_EQ(record.groupId, 3);
    EXPECT_EQ(record.cardSlots, 7);
    EXPECT_EQ(record.heroSlots, 1);
    EXPECT_THAT(record.cardIds, ElementsAre(5, 6));
    EXPECT_THAT(record.heroIds, ElementsAre(42));
    EXPECT_THAT(record.artifactIds, ElementsAre(900'000'000'001));
}

TEST(DeckSelection, GraysOnlyCandidatesThatOtherGroupsHold) {
    const std::vector<std::vector<int64_t>> groups{{1, 2}, {3, -1}, {4, 9}};
    // Index 1 is the group being edited, so its own 3 and -1 stay free. 1 and 2 are held by group
    // 0 and 4 by group 2; 9 is held too, but it is no candidate and does not appear.
    EXPECT_THAT(DeckSelection::takenElsewhere({1, 2, 3, 4, -1}, groups, 1), ElementsAre(1, 2, 4));
    EXPECT_THAT(DeckSelection::takenElsewhere({3}, groups, 1), ElementsAre());
}

} // namespace
} // namespace qf
