/*
 * Plays whole battle scripts through CombatSequenceATL and checks the model they leave behind and
 * the calls they make on the view. Playback ties the parts together: text goes through the decoder
 * into CombatData, and run() advances the actions and the sequence frame by frame until the battle
 * ends or the frames run out. ICombatView::none() serves where only the model matters, while
 * SlowView and BlowWatch record or check what the sequence asks of them. Scripts come from
 * everyOperationScript, from a ToyBattle server or from steps written out in a test.
 */
#include "game/combat/model/CombatSequenceATL.h"
#include "gui/actions/Actions.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "sandbox/server/combat/ToyBattle.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <set>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CardContainer;

// Built from the content directory on the first call and then shared by the tests.
const Figures& figures() {
    static const Figures figures(QF_CONTENT_DIR);
    return figures;
}

/// Takes its time over casts, changes and deaths, and has the enemy's last two cards on a second page.
class SlowView : public ICombatView {
public:
    // Changes as soon as a scroll is asked for, not when its action ends, so whatever is created
    // after the scroll is checked against the new page.
    int32_t page = 0;
    // A multiset, because one card may have several numbers out at once: with a plain set, two
    // hits on one hero would count as one.
    std::multiset<int32_t> labelsOut;
    /// Each fallen card, and whether its graveyard shows it landing.
    std::map<int32_t, bool> deaths;

    int32_t getScreenIndex() const override { return page; }
    // Index 5 must fall on page 1 when divided by kCardsPerPage, or 35 and 36 would not be on the
    // second page.
    int32_t getBattleCardIndex(int32_t id) const override { return isHeroId(id) ? -1 : id == 35 || id == 36 ? 5 : 0; }
    ActionPtr createScrollScreenAct(int32_t newPage, ActionId) override {
        page = newPage;
        return moment();
    }
    ActionPtr createCardFromBattleToDeadAct(const CombatCard& card, CombatSide, bool showsDead, ActionId) override {
        expectInSight(card.id);
        deaths[card.id] = showsDead;
        return moment();
    }
    ActionPtr createSkillTargetAct(const Skill&, CombatSide, const CombatData&, std::vector<SkillTarget> targets,
                                   ActionId) override {
        for (const SkillTarget& target : targets)
            expectInSight(target.cardId);
        return moment();
    }
    ActionPtr createCardHpChangeAct(const CombatData&, const CombatChangeValue& value, ActionId) override {
        // The number counts as out from here until checkInHpLabel() gets a change for the same
        // card.
        labelsOut.insert(value.cardId);
        return moment();
    }
    void checkInHpLabel(const CombatChangeValue& value) override {
        const auto out = labelsOut.find(value.cardId);
        // The assertion also leaves the method, so erase() is never called with end().
        ASSERT_NE(out, labelsOut.end()) << "card " << value.cardId;
        labelsOut.erase(out);
    }

private:
    // Longer than one frame of 0.1 s, so an action is still under way when a frame ends and a skip
    // can fall in the middle of it.
    static ActionPtr moment() { return act::delay(0.15f); }
    // Heroes have no place on a page and pass whichever page is shown.
    void expectInSight(int32_t id) const {
        EXPECT_TRUE(isHeroId(id) || getBattleCardIndex(id) / kCardsPerPage == page) << "card " << id;
    }
};

struct Playback {
    // The script is added before begin(), so the sequence starts with steps to play. The view is
    // called throughout the battle and must outlive this object.
    Playback(const std::string& script, ICombatView& view) : sequence(data, view) {
        add(script);
        sequence.begin();
    }

    // May be called again while the battle is going on: the decoder keeps the opening, so later
    // texts hold only further steps. A failed assertion leaves just this method, and the test goes
    // on without the script.
    void add(const std::string& text) {
        std::string error;
        auto script = decoder.decode(text, error);
        ASSERT_TRUE(script) << error;
        data.addScript(std::move(*script));
    }

    /// Whether it has ended by then.
    bool run(int frames) {
        for (; frames > 0 && !sequence.isEnded(); --frames) {
            // Actions move first, so the sequence sees in the same frame which of them have
            // finished.
            ActionMgr::getInstance()->systemUpdate(0.1f);
            sequence.update(0.1f);
        }
        return sequence.isEnded();
    }

    CombatPlayer& own() { return data.getPlayer(CombatSide::Own); }
    CombatPlayer& enemy() { return data.getPlayer(CombatSide::Enemy); }

    // The order of these members matters: the sequence is built on data, so data must be declared
    // before it, which also makes it outlive the sequence.
    BattleScriptDecoder decoder;
    CombatData data;
    CombatSequenceATL sequence;
};

TEST(Playback, EveryOperationLeavesItsMarkOnTheModel) {
    Playback battle(everyOperationScript(figures()), ICombatView::none());
    // With no view to wait for, a single frame must carry the script to its end.
    ASSERT_TRUE(battle.run(1));

    EXPECT_THAT(battle.own().getCardIds(Bag), ElementsAre(19, 20, 21, 13, 28));
    EXPECT_THAT(battle.own().getCardIds(Hand), ElementsAre(12, 14, 11));
    EXPECT_THAT(battle.own().getCardIds(Field), ElementsAre(15, 10));
    EXPECT_THAT(battle.own().getCardIds(Dead), IsEmpty());
    EXPECT_THAT(battle.enemy().getCardIds(Field), ElementsAre(30, 32, 34));
    EXPECT_THAT(battle.enemy().getCardIds(Dead), ElementsAre(31, 33, 35, 36));

    const auto card = [&](int32_t id) { return *battle.data.getCardById(id); };
    // The terms are the script's separate changes to this card, 195 points lost in all, so one
    // that is missing or applied twice shows up here.
    EXPECT_EQ(card(30).hp, card(30).maxHp - 120 - 60 - 35 + 90 - 70);
    EXPECT_EQ(card(10).atk, card(10).maxAtk + 50);
    EXPECT_EQ(card(12).cd, card(12).maxCd - 1);
    EXPECT_EQ(battle.own().hp, battle.own().hpmax - 300);
    EXPECT_EQ(battle.enemy().hp, 0);
    EXPECT_EQ(battle.data.getRound(), 3);
    // The whole state is compared, so a flag left over, such as Busy, fails as well.
    EXPECT_EQ(battle.data.getCombatState(),
              CombatData::MaySkip | CombatData::Over | CombatData::EndReceived | CombatData::Won);
}

TEST(Playback, EndsAlikeWhetherWatchedOrSkippedAtAnyFrame) {
    const std::string script = everyOperationScript(figures());
    // Played in one frame without a view, this battle is the measure for the others.
    Playback unseen(script, ICombatView::none());
    unseen.run(1);

    bool wasWatched = false;
    // Round n watches n frames and then skips; n = 0 skips before anything has moved. The loop
    // ends with the first battle that finishes by itself within its frames.
    for (int frames = 0; !wasWatched; ++frames) {
        // Stops the test if the battle never ends when watched.
        ASSERT_LT(frames, 200);
        SlowView view;
        Playback battle(script, view);
        wasWatched = battle.run(frames);
        if (wasWatched)
            EXPECT_THAT(view.labelsOut, IsEmpty());
        else
            battle.sequence.skip();
        // After a skip, one frame must be enough to finish. A battle watched to its end has
        // nothing left to play, and run() returns true at once.
        ASSERT_TRUE(battle.run(1));
        ASSERT_TRUE(battle.own() == unseen.own() && battle.enemy() == unseen.enemy()) << "after " << frames;
        ASSERT_EQ(battle.data.getCombatState(), unseen.data.getCombatState());
    }
}

TEST(Playback, TheLastCardToFallOnEachPageIsShownLandingInTheGraveyard) {
    SlowView view;
    Playback battle(everyOperationScript(figures()), view);
    // The count is only a limit, worth 100 s of play, as run() stops when the battle ends.
    ASSERT_TRUE(battle.run(1000));
    // They fall together, 35 and 36 on the second page.
    EXPECT_THAT(std::vector<bool>({view.deaths.at(31), view.deaths.at(33), view.deaths.at(35), view.deaths.at(36)}),
                ElementsAre(false, true, false, true));
}

TEST(Playback, WaitsForChoicesAndLeavesAChosenCardWhereThePlayerPutIt) {
    const LineUp deck{.cardDefIds = {103, 203, 303, 403}};
    ToyBattle server(figures(), {.sides = {deck, deck}, .winner = 0});
    Playback battle(server.open(false), ICombatView::none());
    // The script so far has no ending, so the sequence plays it out and then waits. That Busy is
    // clear tells this from a battle still playing.
    ASSERT_FALSE(battle.run(5));
    EXPECT_FALSE(battle.data.checkCombatState(CombatData::Busy));

    const std::vector<int32_t> hand = battle.own().copyCardList(Hand);
    // The search result is used unchecked: the opening hand must hold a card whose cd is already
    // 0.
    const int32_t chosen = *std::ranges::find(hand, 0, [&](int32_t id) { return battle.data.getCardById(id)->cd; });
    // The card is moved in the model before the server answers. When the answer has played, the
    // field must hold it exactly once, neither sent back nor added again.
    battle.own().moveCard(chosen, Hand, Field);
    battle.add(server.resume({{chosen, -1}}, false));
    battle.run(5);
    EXPECT_THAT(battle.own().getCardIds(Field), ElementsAre(chosen));

    battle.add(server.resume({}, true));
    EXPECT_TRUE(battle.run(1));
    EXPECT_TRUE(battle.data.checkCombatState(CombatData::Won));
}

TEST(Playback, AWinFellsTheHeroOfASideWhoseCardsAreAllGone) {
    // One strong card against one weak one: it never faces the rival's hero until the weak card has fallen.
    const LineUp strong{.cardDefIds = {1510}};
    const LineUp weak{.cardDefIds = {101}};
    // The result has to be the same whether the server is left to find the winner or is told that
    // side 0 wins.
    for (const std::optional<int> winner : {std::optional<int>(), std::optional<int>(0)}) {
        SCOPED_TRACE(winner.has_value());
        ToyBattle server(figures(), {.sides = {strong, weak}, .winner = winner});
        Playback battle(server.open(true), ICombatView::none());
        ASSERT_TRUE(battle.run(1000));
        EXPECT_TRUE(battle.data.checkCombatState(CombatData::Won));
        EXPECT_THAT(battle.enemy().getCardIds(Dead), ElementsAre(200));
        // The rival had one card, 200, and with it gone the hero must be at 0 too.
        EXPECT_EQ(battle.enemy().hp, 0);
        EXPECT_GT(battle.own().hp, 0);
    }
}

/// Deals no blow while a fallen card still stands on a field.
class BlowWatch : public ICombatView {
public:
    int32_t numBlows = 0;

    ActionPtr createSkillTargetAct(const Skill&, CombatSide, const CombatData& data, std::vector<SkillTarget> targets,
                                   ActionId) override {
        ++numBlows;
        // The blow's own targets may have fallen to it.
        const auto isTarget = [&](int32_t id) {
            return std::ranges::find(targets, id, &SkillTarget::cardId) != targets.end();
        };
        for (const CombatSide side : kCombatSides) {
            // Read while the action is being created, so it shows the fields as they stand when
            // the blow is dealt.
            for (const int32_t id : data.getPlayer(side).getCardIds(Field)) {
                if (!isTarget(id))
                    EXPECT_GT(data.getCardById(id)->hp, 0) << "card " << id << " stands at blow " << numBlows;
            }
        }
        // No action to wait for, so the battle runs on without pauses.
        return nullptr;
    }
};

TEST(Playback, ACardThatFallsLeavesTheFieldBeforeTheNextBlow) {
    // Weak cards that come first against strong ones, each of whose blows fells a card, and spells aimed at cards.
    const LineUp weak{.cardDefIds = {101, 101, 101, 101}, .artifactDefIds = {20210}};
    const LineUp strong{.cardDefIds = {1510, 1510}, .artifactDefIds = {20210}};
    BlowWatch view;
    Playback battle(ToyBattle(figures(), {.sides = {weak, strong}}).open(true), view);
    ASSERT_TRUE(battle.run(1000));
    // These two checks prove that cards did fall and blows were dealt; otherwise the view could
    // have passed without watching anything.
    EXPECT_THAT(battle.own().getCardIds(Dead), testing::Not(IsEmpty()));
    EXPECT_GT(view.numBlows, 4);
}

TEST(Playback, ChecksInEachNumberThatACastFloats) {
    const LineUp deck{.cardDefIds = {103}};
    SlowView view;
    // open(false) gives no ending, so the steps added below can follow it and bring their own, o
    // 16.
    Playback battle(ToyBattle(figures(), {.sides = {deck, deck}}).open(false), view);
    // The enemy hero is hit twice by one cast: both numbers float, and both go back.
    battle.add(R"([{"o":13,"d":{"id":0,"action":1,"targets":[{"id":1,"steps":[)"
               R"({"o":14,"d":{"id":1,"change":-10,"flags":2}},{"o":14,"d":{"id":1,"change":-5,"flags":2}}]}]}},)"
               R"({"o":16,"d":0}])");
    EXPECT_TRUE(battle.run(100));
    EXPECT_THAT(view.labelsOut, IsEmpty());
}

TEST(Playback, PassesOverAStepWhoseCardIsElsewhere) {
    // Card 100 exists, or the decoder would refuse the script. The mismatch comes to light only
    // when the step is played: it is logged, the card stays where it was, and the next step still
    // ends the battle.
    const ExpectedError misplaced("card 100 is not in container 3");
    const LineUp deck{.cardDefIds = {103}};
    Playback battle(ToyBattle(figures(), {.sides = {deck, deck}}).open(false), ICombatView::none());
    battle.add(R"([{"o":8,"d":{"id":100}},{"o":16,"d":0}])");
    EXPECT_TRUE(battle.run(1));
    EXPECT_THAT(battle.own().getCardIds(Field), IsEmpty());
}

} // namespace
} // namespace qf
