/*
 * Feeds battle scripts written as JSON to BattleScriptDecoder and checks which it refuses and with
 * what reason, which steps it drops, and how CombatData looks once a decoded script is added. The
 * scripts share one opening step, o 0, which introduces both players and their cards, so that a
 * case varies little beyond the step it is about. Where a second text carries on the battle, the
 * same decoder must decode both.
 */
#include "game/combat/model/BattleScript.h"

#include "game/combat/model/CombatData.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Own side gets cards 2 and 3, of which 3 starts in the hand, and the other side gets card 7. The
// text in more lands between two members, so it must end with a comma, as "swap":1, does. The
// userID is too large for 32 bits, so a narrower field would not bring it back whole.
std::string opening(std::string_view more = "") {
    return R"({"o":0,"d":{"type":5,)" + std::string(more) + R"("players":[
        {"name":"first","type":1,"def":101,"hp":50,"userID":5000000000,"hcards":[3],
         "cards":[{"id":2,"def":101,"hp":9,"atk":4,"cd":2},{"id":3,"def":101,"hp":9,"atk":4,"cd":2}]},
        {"name":"second","type":2,"def":201,"hp":60,"cards":[{"id":7,"def":101,"hp":9,"atk":4,"cd":2}]}]}})";
}

TEST(BattleScript, RefusesWhatCouldNotBePlayed) {
    const auto after = [](std::string_view steps) { return "[" + opening() + "," + std::string(steps) + "]"; };
    // Each reason is a part of the error text, so a script refused for some other cause fails its
    // row. Cards 2, 3 and 7 exist, which makes 4 unknown and [2,7] a list across both sides. Id 0
    // is unknown under o 15, yet under o 14 it gets as far as the check of its change.
    const std::pair<std::string, std::string> cases[] = {
        {"[{\"o\":0", "not a JSON array"},
        {"{}", "not a JSON array"},
        {"[]", "does not begin"},
        {R"([{"o":2}])", "does not begin"},
        {R"([{"o":0,"d":{"type":0,"players":[]}}])", "two players"},
        {R"([{"o":0,"d":{"type":0,"players":[1,2]}}])", "not an object"},
        {after(opening()), "begins twice"},
        {after("7"), "step 1: not an object"},
        {after(R"({"o":"7"})"), "o is not a number"},
        {after(R"({"o":7,"d":{"id":"3"}})"), "id is not a number"},
        {after(R"({"o":7,"d":{"id":4}})"), "unknown card 4"},
        {after(R"({"o":15,"d":{"id":0,"change":1}})"), "unknown card 0"},
        {after(R"({"o":14,"d":{"id":0,"change":-2147483648}})"), "out of range"},
        {after(R"({"o":3,"d":{"side":2}})"), "out of range"},
        {after(R"({"o":5,"d":{"ids":[2,7]}})"), "both sides"},
        {after(R"({"o":5,"d":{"ids":2}})"), "not a list"},
        {after(R"({"o":13,"d":{"id":2,"targets":[{"id":7,"steps":[{"o":13,"d":{"id":7}}]}]}})"), "only changes"},
        {after(R"({"o":26,"d":{"id":2,"card":{"id":7,"def":1,"hp":1,"atk":1,"cd":1}}})"), "cannot have the id 7"},
        {after(R"({"o":16,"d":1},{"o":2})"), "follows the end"},
    };
    for (const auto& [text, reason] : cases) {
        BattleScriptDecoder decoder;
        std::string error;
        EXPECT_FALSE(decoder.decode(text, error)) << text;
        EXPECT_THAT(error, HasSubstr(reason)) << text;
        // The refused text must leave nothing in the decoder: had its opening been remembered,
        // this one would count as a second beginning.
        EXPECT_TRUE(decoder.decode("[" + opening() + "]", error)) << "spoilt by " << text;
    }
}

TEST(BattleScript, SkipsAnUnknownOperation) {
    const ExpectedError unknown("unknown battle operation 4");
    std::string error;
    const auto script = BattleScriptDecoder().decode("[" + opening() + R"(,{"o":4,"d":"?"},{"o":16,"d":1}])", error);
    ASSERT_TRUE(script) << error;
    // Opening and ending remain; o 4 yields no step, and its d, a string, is no reason to refuse
    // the script.
    EXPECT_EQ(script->steps.size(), 2);
}

TEST(BattleScript, StartsTheCardsThatItCanAndPassesOverTheRest) {
    // 9 is no card of the side, and 3 has left the bag for the hand before the field asks for it.
    std::string text = opening();
    // The literal must match the one in opening() to the letter: if it is not found, replace()
    // throws.
    text.replace(text.find(R"("hcards":[3])"), std::string_view(R"("hcards":[3])").size(),
                 R"("hcards":[9,3],"bcards":[3,2],"tcards":[9])");
    std::string error;
    const auto script = BattleScriptDecoder().decode("[" + text + "]", error);
    ASSERT_TRUE(script) << error;
    CombatData data;
    data.addScript(*script);
    const CombatPlayer& first = data.getPlayer(CombatSide::Own);
    EXPECT_THAT(first.getCardIds(CardContainer::Hand), ElementsAre(3));
    EXPECT_THAT(first.getCardIds(CardContainer::Field), ElementsAre(2));
    EXPECT_THAT(first.getCardIds(CardContainer::Dead), testing::IsEmpty());
    EXPECT_THAT(first.getCardIds(CardContainer::Bag), testing::IsEmpty());
}

TEST(BattleScript, ShowsASwappedBattleFromTheSecondSeat) {
    // One decoder for both texts, since the second has no opening of its own and a fresh decoder
    // would refuse it.
    BattleScriptDecoder decoder;
    CombatData data;
    std::string error;
    data.addScript(decoder.decode("[" + opening(R"("swap":1,)") + "]", error).value());
    data.addScript(
        decoder.decode(R"([{"o":1,"d":{"side":0,"round":1}},{"o":14,"d":{"id":1,"change":-5}},{"o":16,"d":1}])", error)
            .value());

    EXPECT_EQ(data.getPlayer(CombatSide::Own).name, "second");
    EXPECT_EQ(data.getPlayer(CombatSide::Enemy).userID, 5'000'000'000);
    EXPECT_THAT(data.getPlayer(CombatSide::Enemy).getCardIds(CardContainer::Hand), ElementsAre(3));
    EXPECT_FALSE(data.checkCombatState(CombatData::Won));
    // This first step is the opening. The next two show that the swap also reaches later steps:
    // side 0 comes out as Enemy, and id 1 as the own hero.
    data.takeStep();
    EXPECT_EQ(data.takeStep().side, CombatSide::Enemy);
    EXPECT_EQ(data.takeStep().cardId, heroIdOf(CombatSide::Own));
}

} // namespace
} // namespace qf
