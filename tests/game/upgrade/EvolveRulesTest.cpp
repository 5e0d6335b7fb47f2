/*
 * Checks two pure evolve rules: which one refusal a set of facts gives, and which card groups
 * would pass a cost limit once a card grows dearer. The refusal cases start from one ready set of
 * facts and spoil it, often in two places at once, so a row shows which of two reasons is looked
 * at first. The cost case reads its costs through a lookup passed in, so neither rule needs a game
 * state.
 */
#include "game/upgrade/model/EvolveRules.h"

#include <gtest/gtest.h>

#include <map>

namespace qf {
namespace {

/// Everything ready: a card of level 10 within the stars, with its materials and more gold than it costs.
constexpr EvolveFacts kReady{.hasCard = true,
                             .levelValid = true,
                             .starValid = true,
                             .evolved = false,
                             .materialsEnough = true,
                             .gold = 60'000,
                             .cost = 60'000,
                             .decksFit = true};

TEST(EvolveRules, TheFirstReasonInTheButtonsOrderWins) {
    struct Case {
        const char* what;
        EvolveFacts facts;
        std::optional<EvolveRefusal> refusal;
    };
    // Changes a copy, so kReady stays whole and a row differs from it in just what its lambda
    // sets.
    auto with = [](auto change) {
        EvolveFacts facts = kReady;
        change(facts);
        return facts;
    };
    const Case cases[] = {
        {"ready, with gold exactly enough", kReady, std::nullopt},
        {"no card, whatever else", with([](EvolveFacts& f) { f = {}; }), EvolveRefusal::NoCard},
        {"the level before the stars", with([](EvolveFacts& f) { f.levelValid = f.starValid = false; }),
         EvolveRefusal::Level},
        {"the stars before the evolved state", with([](EvolveFacts& f) { f.starValid = false, f.evolved = true; }),
         EvolveRefusal::Star},
        {"evolved before the materials", with([](EvolveFacts& f) { f.evolved = true, f.materialsEnough = false; }),
         EvolveRefusal::Evolved},
        {"materials before gold", with([](EvolveFacts& f) { f.materialsEnough = false, f.gold = 0; }),
         EvolveRefusal::MaterialsShort},
        {"one gold short, before the decks", with([](EvolveFacts& f) { f.gold = f.cost - 1, f.decksFit = false; }),
         EvolveRefusal::GoldShort},
        {"a deck past its limit", with([](EvolveFacts& f) { f.decksFit = false; }), EvolveRefusal::DeckCost},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkEvolve(c.facts), c.refusal) << c.what;
}

TEST(EvolveRules, EveryGroupPastTheLimitIsNamedAndTheCardCountsAsOftenAsItStands) {
    const std::map<int, int> costs{{1, 10}, {2, 12}, {3, 8}};
    // The lookup uses at(), which throws for a card outside the table, so a rule that asks for an
    // unknown card fails the test.
    const auto costOf = [&costs](int card) { return costs.at(card); };
    // Card 1 costs 2 more once evolved; the limit is 30.
    const std::vector<CostedGroup> groups{
        {"A", {1, 2, 3}}, // 30 -> 32
        {"B", {2, 3}},    // 20, without the card
        {"C", {1, 1, 3}}, // 28 -> 32: the card twice
        {"D", {}},
    };
    // The names come back in the order of the groups, each followed by a space. C adds the extra
    // cost once per copy: 10 + 10 + 8 = 28, plus 2 * 2, is 32.
    EXPECT_EQ(findGroupsOverCost(groups, 1, 2, 30, costOf), "A C ");
    EXPECT_EQ(findGroupsOverCost(groups, 1, 2, 32, costOf), "") << "the limit itself is allowed";
}

} // namespace
} // namespace qf
