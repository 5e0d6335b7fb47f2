/*
 * Checks deck groups in two ways: the verdict on one group, which names the first fault found, and
 * the operations on a whole set, such as swapping, listing and access beyond the count. Groups are
 * addressed by an index from 0, while their ids start at 1.
 */
#include "game/deck/model/DeckGroups.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using GameDefine::DECK_USAGE;
using testing::ElementsAre;

constexpr int kLimit = 50;

TEST(DeckGroups, ChecksTheHeroThenTheCardsAndTheirPlacesThenEachCostAlone) {
    struct Case {
        const char* what;
        int hero;
        DeckGroups::Ids cards;
        int cardCost;
        int artifactCost;
        GroupCheck expected;
    };
    // The first row lacks both hero and cards and must report the hero, which fixes the order of
    // the checks. The -1 at index 1 is reported as place 2, so places count from 1. Costs are not
    // added together: 50 and 50 pass a limit of 50.
    const Case cases[] = {
        {"no hero, no cards", DeckDraft::kNoHeroEither, {}, 0, 0, {GroupFault::NoHero}},
        {"hero 0 is none either", DeckDraft::kNoHero, {1}, 0, 0, {GroupFault::NoHero}},
        {"no cards", 7, {}, 0, 0, {GroupFault::NoCards}},
        {"an empty place", 7, {1, -1, 3}, 0, 0, {GroupFault::EmptyPlace, 2}},
        {"cards over the limit", 7, {1}, kLimit + 1, 0, {GroupFault::CostOver}},
        {"artifacts over it alone", 7, {1}, kLimit, kLimit + 1, {GroupFault::CostOver}},
        {"both at the limit", 7, {1, 2}, kLimit, kLimit, {}},
    };
    for (const Case& test : cases) {
        DeckDraft group;
        group.load(1, test.cards, {}, test.hero);
        const GroupCheck check = DeckGroups::check(group, test.cardCost, test.artifactCost, kLimit);
        EXPECT_EQ(check.fault, test.expected.fault) << test.what;
        EXPECT_EQ(check.place, test.expected.place) << test.what;
    }
}

TEST(DeckGroups, SwapsWholeGroupsAndReportsOnlyTheHeroesThereAre) {
    DeckGroups groups;
    groups.reset(3);
    groups.setHero(0, 4);
    groups.setList(0, DECK_USAGE::Card, {1, 2});
    groups.setList(0, DECK_USAGE::Artifact, {900});
    groups.setList(1, DECK_USAGE::Card, {3});
    groups.setHero(2, 6);

    groups.swap(0, 1);
    EXPECT_EQ(groups.getHero(0), DeckDraft::kNoHeroEither);
    EXPECT_THAT(groups.get(0).getCards(), ElementsAre(3));
    EXPECT_EQ(groups.getHero(1), 4);
    EXPECT_THAT(groups.get(1).getCards(), ElementsAre(1, 2));
    EXPECT_THAT(groups.get(1).getArtifacts(), ElementsAre(900));
    // The id belongs to the position and does not move with the swapped contents.
    EXPECT_EQ(groups.get(1).getGroupId(), 2);

    // Group 0 has no hero after the swap and is skipped, so a position in this list is not a group
    // index. The lists of cards below do keep an entry for a group without cards.
    EXPECT_THAT(groups.getHeroes(), ElementsAre(4, 6));
    EXPECT_THAT(groups.getLists(DECK_USAGE::Card), ElementsAre(ElementsAre(3), ElementsAre(1, 2), ElementsAre()));

    // A group beyond the count takes nothing and reads as empty.
    groups.setHero(3, 9);
    // Index 3 is one past the last group, so group 2 must keep its hero.
    groups.swap(2, 3);
    EXPECT_FALSE(groups.has(3));
    EXPECT_EQ(groups.getHero(3), DeckDraft::kNoHeroEither);
    EXPECT_EQ(groups.getHero(2), 6);
}

} // namespace
} // namespace qf
