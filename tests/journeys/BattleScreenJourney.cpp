// The battle screen, watched and played by touch.

#include "base/StringBuilder.h"
#include "base/events/Subscriptions.h"
#include "base/math/UiMath.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/PanelCombat.h"
#include "game/combat/view/PanelCombatHero.h"
#include "game/combat/view/PanelFinalSkill.h"
#include "game/common/model/Skill.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/List.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/LayoutOrigin.h"
#include "gui/core/UiSystem.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/LiveArena.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/combat/Figures.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "sandbox/server/combat/ScriptWriter.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <set>

namespace qf {
namespace {

using testing::ElementsAre;
using enum CardContainer;

// The label must exist in the window, as the result of find is used unchecked.
std::string figureOf(const IWindow& window, std::string_view label) {
    return window.find(label)->getShownText();
}

// Fixture for the battle screen. From the launch on it compares the screen with the model after
// each played step, so a test that merely lets a battle run checks it too. A test either lets the
// sandbox fight the battle or opens one with a script of its own through dealHand or openWith. It
// then taps cards as a player would, or calls the panel's builders directly to look at a single
// animation.
class BattleScreenJourney : public JourneyTest, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions events{*this};

    // The fight that is asked for also when a test brings its own script; the one-time answer then
    // pays no heed to the number.
    static constexpr int32_t kShortFight = 1;
    // The own hand of `dealHand`, and the enemy's one card
    static constexpr int32_t kReady = 10, kAlsoReady = 11, kCooling = 12, kCardCharm = 13, kHeroCurse = 14, kFoe = 30;

    void SetUp() override {
        ASSERT_TRUE(launch());
        events.listen(combat, HandlerCombatEvent::COMBAT_MOMENT, [this](const HandlerCombatEvent& event) {
            if (event.moment == CombatMoment::StepPlayed)
                expectScreenShowsModel();
        });
    }

    static PanelCombat& panel() { return *PanelCombat::getInstance(); }
    // Usable only while a battle exists: the handler's pointer is null once the battle has been
    // left, so waits that may run before or after it test getCombatData first.
    CombatData& battle() const { return *combat.getCombatData(); }
    CombatPlayer& own() const { return battle().getPlayer(CombatSide::Own); }

    // Compares both sides of the screen with the model: the hero's hit points, the bag, the
    // graveyard's top card, the countdowns in the hand and the figures on the field. It must run
    // when a step has ended, not in mid-animation, since it expects cards at rest.
    void expectScreenShowsModel() {
        SCOPED_TRACE(formatText("after step #0", ++numSteps));
        size_t numOnField = 0;
        for (const CombatSide side : kCombatSides) {
            const CombatPlayer& player = battle().getPlayer(side);
            const PanelCombatCandidate& row = panel().getRowView(side);
            EXPECT_EQ(figureOf(*panel().getHeroView(side).getButton(), "m_LblHp"),
                      formatText("#0/#1", player.hp, player.hpmax));
            EXPECT_EQ(row.getBagTop()->isVisible(), player.getNumCards(Bag) > 0);
            // A hidden graveyard button counts as no card. An empty graveyard must therefore hide
            // the button, while a shown one must carry the id of the card that died last.
            EXPECT_EQ(row.getDeadButton()->isVisible() ? row.getDeadButton()->getCardData().m_llInsId : kNoCard,
                      player.getLastDeadCard() ? player.getLastDeadCard()->id : kNoCard);
            for (const int32_t id : player.getCardIds(Hand)) {
                // A failed ASSERT leaves this function alone, before the null head would be used;
                // the test that called it goes on.
                ASSERT_NE(row.findCardHead(id), nullptr) << id;
                EXPECT_EQ(figureOf(row.findCardHead(id)->getButton(), "m_LblCd"),
                          std::to_string(player.getCardById(id)->cd));
            }
            for (const int32_t id : player.getCardIds(Field)) {
                const ButtonCard* button = panel().getField().findButton(id);
                ASSERT_NE(button, nullptr) << id;
                EXPECT_EQ(figureOf(*button, "m_LblHp"), std::to_string(player.getCardById(id)->hp));
                EXPECT_EQ(figureOf(*button, "m_LblAtk"), std::to_string(player.getCardById(id)->atk));
                // An animation that lifts a card towards the viewer must have laid it back to
                // depth 0 by the end of its step.
                EXPECT_NEAR(button->getPosition().z, 0, 0.01f);
                ++numOnField;
            }
        }
        // Catches a card that the field still shows though the model has moved it away, which the
        // loops over the model's cards would miss.
        EXPECT_EQ(panel().getField().getCards().size(), numOnField);
    }

    bool awaitTurn() { return driver().awaitThat("the player's turn", CombatChoices::mayChoose); }

    /// Both sides as the battle left them.
    std::array<CombatPlayer, 2> awaitEnd() {
        std::array<CombatPlayer, 2> sides;
        // A registration of its own, because the callback refers to locals of this function and
        // must end with them.
        Subscriptions watch{*this};
        bool hasEnded = false;
        watch.listen(combat, HandlerCombatEvent::COMBAT_MOMENT, [&](const HandlerCombatEvent& event) {
            // The sides are copied inside the callback, while the battle's data still exists. By
            // the time the wait returns, the battle may already be on its way out.
            if (event.moment == CombatMoment::SequencePlayed && battle().checkCombatState(CombatData::Over)) {
                expectScreenShowsModel();
                sides = {own(), battle().getPlayer(CombatSide::Enemy)};
                hasEnded = true;
            }
        });
        // An upper limit in seconds; a shorter battle returns as soon as it ends. If the wait
        // gives up, the sides come back as they were default-built.
        constexpr float kLongestBattle = 300;
        driver().awaitThat("the battle's end", [&] { return hasEnded; }, kLongestBattle);
        return sides;
    }

    // Works with or without a result box: the back key is pressed only when one is shown, and the
    // battle's panel must then go.
    void leave() {
        wait(1);
        if (isShown("MsgBoxCombatResult"))
            back();
        awaitGone("PanelCombat");
    }

    /// Opens a fight at the player's turn. The server then keeps silent. `deal` may add cards to the own side's hand
    /// and field.
    void dealHand(CombatType type, const std::function<void(const Figures&, Json::Value&)>& deal = {}) {
        const Figures& figures = figuresOf(sandbox());
        // Two cards that can be played at once, one that still has to wait, and two artifacts.
        // Target kind 1 takes a card of the own field and kind 4 the enemy's hero, as the tests
        // below use them.
        std::vector<Figures::Card> cards = {figures.makeCard(kReady, 110), figures.makeCard(kAlsoReady, 210),
                                            figures.makeCard(kCooling, 310),
                                            figures.makeCard(kCardCharm, artifactAimedAt(1), true),
                                            figures.makeCard(kHeroCurse, artifactAimedAt(4), true)};
        Json::Value first = figures.describe({.name = "Maribel", .level = 30, .heroDefId = 101}, cards);
        for (Json::Value& card : first["cards"]) {
            // A countdown of 2 keeps this card from being played in the first round, while the
            // others stand at 0. All five are put into the hand; a card listed in no container
            // would stay in the bag.
            card["cd"] = card["id"] == kCooling ? 2 : 0;
            first["hcards"].append(card["id"]);
        }
        // Comes after the five cards have been dealt, so that `deal` finds the finished hand and
        // may add to it or put it in another order.
        if (deal)
            deal(figures, first);
        Json::Value second =
            figures.describe({.name = "monster_1", .level = 30, .heroDefId = 401}, {figures.makeCard(kFoe, 410)});
        second["bcards"].append(kFoe);

        ScriptWriter script;
        script.add(ScriptWriter::Begin,
                   {{"type", static_cast<int>(type)}, {"players", ScriptWriter::list<Json::Value>({first, second})}});
        // The script stops after the opening of the first round and has no end, so the battle
        // halts at the player's turn.
        script.add(ScriptWriter::Round, {{"side", 0}, {"round", 1}});
        sandbox().messages().once(
            [text = script.take()](Session& session, const MsgRequestCustomCombat&) { sendScript(session, text); });
        // Answers the choices with nothing, so that what was chosen stays on the screen. Arena
        // battles send MsgPVPContinueCombatReq instead, which this does not catch; their tests
        // tolerate the sandbox's complaint or answer that message themselves.
        sandbox().messages().once([](Session&, const MsgContinueCombatReq&) {});
        // Must come before the request: with auto play chosen, the turn would not be left to the
        // player.
        combat.setCombatState(HandlerCombat::AutoChosen, false);
        combat.requestCustomCombat(kShortFight);
        ASSERT_TRUE(awaitTurn());
    }

    /// Opens a fight of two own cards, which `deal` takes out of the bag, and a foe, whose first round plays `steps` up
    /// to the player's turn.
    void openWith(const std::function<void(Json::Value&)>& deal, const std::function<void(ScriptWriter&)>& steps) {
        const Figures& figures = figuresOf(sandbox());
        Json::Value first = figures.describe({.name = "Maribel", .level = 30, .heroDefId = 101},
                                             {figures.makeCard(kReady, 110), figures.makeCard(kAlsoReady, 210)});
        deal(first);
        Json::Value second =
            figures.describe({.name = "monster_1", .level = 30, .heroDefId = 401}, {figures.makeCard(kFoe, 410)});
        second["bcards"].append(kFoe);
        ScriptWriter script;
        script.add(ScriptWriter::Begin, {{"type", static_cast<int>(CombatType::Campaign)},
                                         {"players", ScriptWriter::list<Json::Value>({first, second})}});
        script.add(ScriptWriter::Round, {{"side", 0}, {"round", 1}});
        steps(script);
        sandbox().messages().once(
            [text = script.take()](Session& session, const MsgRequestCustomCombat&) { sendScript(session, text); });
        sandbox().messages().once([](Session&, const MsgContinueCombatReq&) {});
        combat.setCombatState(HandlerCombat::AutoChosen, false);
        // Returns without waiting for the turn, unlike dealHand, so that a test can watch the
        // steps while they play. A test that wants their outcome awaits the turn itself.
        combat.requestCustomCombat(kShortFight);
    }

    /// The head of a card drawn from the bag, once the draw has dropped it into the hand.
    PanelCardCandidateItem* drawOne() {
        // kAlsoReady is left out of the hand on purpose: it stays in the bag, where the scripted
        // draw finds it.
        openWith([](Json::Value& first) { first["hcards"].append(kReady); },
                 [](ScriptWriter& script) { script.addCards(ScriptWriter::Draw, {kAlsoReady}); });
        // An EXPECT, because gtest's ASSERT cannot be used in a function that returns a value.
        // Callers check the returned head for null themselves.
        EXPECT_TRUE(awaitTurn());
        PanelCardCandidateItem* head = panel().getRowView(CombatSide::Own).findCardHead(kAlsoReady);
        EXPECT_NE(head, nullptr);
        return head;
    }

    // Looks through the sample definitions 20101, 20201 and so on up to 20601 for the first
    // artifact with the wanted target kind, so that the tests depend on the kind and not on one
    // particular card. If there is none, the failure is recorded and 0 is returned.
    static int32_t artifactAimedAt(int targetKind) {
        for (int32_t defId = 20101; defId < 20700; defId += 100) {
            if (CombatCard{.defId = defId, .isArtifact = true}.getCardData().m_iTarget == targetKind)
                return defId;
        }
        ADD_FAILURE() << "no sample artifact has the target " << targetKind;
        return 0;
    }

    // Taps the middle of a window that is known by pointer rather than by its path. The window
    // must not be null. The short wait lets the screen react before the caller looks at it.
    void tapOn(IWindow* window) {
        driver().tapAt(window->toScreen(window->getSize() / 2));
        wait(0.1f);
    }
    // A card's head stays in the row while the card stands on the field, so this also takes a
    // played card back.
    void tapHand(int32_t cardId) { tapOn(panel().getRowView(CombatSide::Own).findCardHead(cardId)); }
    /// Its button when it stands on the field, else its head in the hand.
    void tapCard(int32_t cardId) {
        ButtonCard* button = panel().getField().findButton(cardId);
        button ? tapOn(button) : tapHand(cardId);
    }

    /// The choice mark that a field card shows: 0, or CHOICE_MARK_SHOWN with the marks that are seen.
    static int32_t markOn(int32_t cardId) {
        // The card must have a button on the field.
        const IWindow* flag = panel().getField().findButton(cardId)->find("m_PanelFlag");
        if (!flag->isVisible())
            return 0;
        int32_t marks = CHOICE_MARK_SHOWN;
        for (const IWindow* child : flag->getChildren()) {
            // The class of the child tells the marks apart: a Sprite is the offer, anything else
            // the mark of a chosen target. Both can be seen at once, and then both are reported.
            if (child->isVisible())
                marks |= dynamic_cast<const Sprite*>(child) ? CHOICE_MARK_OFFERED : CHOICE_MARK_CHOSEN;
        }
        return marks;
    }

    /// Draws that each take the place they are made for, from the first on, leave the choice to the order alone.
    /// Lets the arena's auto mode play the round, every roll taking its target, and gives the choices it sent.
    std::vector<KEY_VAL> autoPlayedMoves() {
        // Seeded right before the auto mode starts, since other draws in between would use up part
        // of the favourable run.
        rollToTakeEachTarget();
        panel().startSimulatorCombat();
        driver().awaitThat("the arena's choices",
                           [this] { return !sandbox().messages().received<MsgPVPContinueCombatReq>().empty(); });
        const auto answers = sandbox().messages().received<MsgPVPContinueCombatReq>();
        return answers.empty() ? std::vector<KEY_VAL>{} : answers.back().moves;
    }

    // Seeds rand so that its next 64 draws, taken modulo 100, are all 90 or lower. One draw fits
    // with a chance of 91 in 100, so 64 in a row fit for about one seed in 400. The seed is
    // searched for and not written down because the sequence behind a seed differs between C
    // libraries.
    static void rollToTakeEachTarget() {
        const auto takesEach = [](unsigned seed) {
            static constexpr int kDraws = 64, kRolls = 100, kHighestTakingRoll = 90;
            std::srand(seed);
            return std::ranges::all_of(std::views::iota(0, kDraws),
                                       [](int) { return std::rand() % kRolls <= kHighestTakingRoll; });
        };
        // Called for its side effect alone, as its value is dropped. It has to come before the
        // search, since the srand at the end must be the last to touch the generator.
        UiMath::random();
        unsigned seed = 1;
        while (!takesEach(seed))
            ++seed;
        // The successful trial has used up the seed's first 64 draws; seeding again starts the
        // same sequence from its beginning.
        std::srand(seed);
    }

    // Gives the latest choices of an ordinary battle, or an empty list when none were sent in
    // time. The arena's choices travel in another message and are read by autoPlayedMoves.
    std::vector<KEY_VAL> awaitSentChoices() {
        driver().awaitThat("the choices",
                           [this] { return !sandbox().messages().received<MsgContinueCombatReq>().empty(); });
        const auto sent = sandbox().messages().received<MsgContinueCombatReq>();
        return sent.empty() ? std::vector<KEY_VAL>{} : sent.back().choices;
    }

    HandlerCombat& combat = *HandlerCombat::getInstance();
    // Counts the comparisons made. The number names the step in a failure's trace, and lets a test
    // show that steps were played at all.
    int numSteps = 0;
};

// The comparison after each step is the real check here, and is done by the fixture's listener.
// The test adds that the enemy's hero ends at 0 and that more than 50 comparisons took place, so
// that a battle that played nothing cannot pass.
TEST_F(BattleScreenJourney, ShowsTheModelsNumbersAfterEveryOperation) {
    MsgRequestCustomCombat request;
    request.combatId = kEveryOperationFight;
    combat.requestFight(request, "Win within 20 rounds");
    await("PanelCombat");
    // Runs only where pictures are wanted. Counting from 100 keeps the names at three digits, so
    // that they sort in the order of the battle.
    for (int frame = 100; needsPixels && combat.getCombatData() && battle().hasSteps(); ++frame) {
        wait(0.45f);
        shot(std::to_string(frame));
    }
    EXPECT_EQ(awaitEnd()[1].hp, 0);
    EXPECT_GT(numSteps, 50);
}

// A card brought back from the graveyard into the hand lands on its place and stays a child of the row after its
// flight, touchable, rather than being pinned into the scrolling hand as a drawn card is.
TEST_F(BattleScreenJourney, ACardFromTheGraveyardStaysInTheRowAfterItsFlight) {
    constexpr int32_t kRisen = kAlsoReady;
    openWith(
        [](Json::Value& first) {
            first["hcards"].append(kReady);
            first["tcards"].append(kRisen);
        },
        [](ScriptWriter& script) { script.addCard(ScriptWriter::DeadToHand, kRisen); });
    ASSERT_TRUE(awaitTurn());

    const PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    PanelCardCandidateItem* risen = row.findCardHead(kRisen);
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->getParent(), &row);
    EXPECT_NE(row.findCardHead(kReady)->getParent(), &row) << "the hand's own card is at rest in the hand";
    EXPECT_FALSE(risen->hasWindowState(WINDOW_STATE_NO_TOUCH));
    EXPECT_NEAR(risen->getRotation().y, 0, 0.01f);
    // Places count from 0. kReady holds the first, so the card that came back belongs on place 1.
    const Vector3 place = CoordinateUtil::getScreenPositionCenter(row.getPicAdore(1));
    EXPECT_NEAR(CoordinateUtil::getScreenPositionCenter(risen).x, place.x, 1);
    shot("risen");
}

// A drawn card leaves the bag face-down, and its animation alone turns it: the sample's turns it face up, and one that
// does not turn it leaves the card face-down in the hand.
TEST_F(BattleScreenJourney, ADrawnCardIsTurnedByItsAnimationAlone) {
    PanelCardCandidateItem* head = drawOne();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getParent(), panel().getRowView(CombatSide::Own).find("m_PanelContainer"));
    // The cosine accepts any whole turn: a rotation of 0 and one of two pi both give 1, while a
    // face-down card at pi gives -1.
    EXPECT_GT(std::cos(head->getRotation().y), 0.99f) << "the sample's animation turns it over";
}

TEST_F(BattleScreenJourney, ADrawnCardWhoseAnimationDoesNotTurnItStaysFaceDown) {
    // Takes the place of the draw animation for as long as `still` lives, so it has to exist
    // before the battle draws. Its frames give sx and sy but nothing that turns the card, which
    // must therefore keep the half turn with which it left the bag.
    const MemoryFiles still{{"actions/animation_chuka.xml", R"(<animation loop="1">
        <frame i="0" sx="0" sy="0"/><frame i="16" sx="0.15" sy="0.15"/><frame i="24" sx="0" sy="0"/></animation>)"}};
    PanelCardCandidateItem* head = drawOne();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getParent(), panel().getRowView(CombatSide::Own).find("m_PanelContainer"));
    EXPECT_NEAR(head->getRotation().y, UiMath::PI, 0.01f);
    EXPECT_TRUE(head->bind("m_PicBack")->isVisible());
    shot("drawn face-down");
}

// A card sent from the hand to the graveyard is seen all the way: the hand's list cuts off what leaves it, and the
// graveyard lies beside the list.
TEST_F(BattleScreenJourney, ACardSentFromTheHandToTheGraveyardIsSeenAllTheWay) {
    openWith([](Json::Value& first) { first["hcards"].append(kReady); },
             [](ScriptWriter& script) { script.addCard(ScriptWriter::HandToDead, kReady); });
    const PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    // Looks among the head's ancestors for a clipping list whose rectangle on the screen does not
    // hold the head's centre. Lists that do not clip are passed over, and null means that no list
    // hides the head.
    const auto cutOffBy = [](const IWindow& head) -> const IWindow* {
        const Vector3 centre = CoordinateUtil::getScreenPositionCenter(&head);
        for (const IWindow* above = head.getParent(); above; above = above->getParent()) {
            const auto* list = dynamic_cast<const ScrollContainer*>(above);
            if (!list || list->hasScrollState(SCROLL_STATE_NO_CLIP))
                continue;
            const Vector3 from = CoordinateUtil::getScreenPosition(list);
            const Vector3 to = from + list->getSize();
            if (centre.x < from.x || centre.x > to.x || centre.y < from.y || centre.y > to.y)
                return list;
        }
        return nullptr;
    };
    std::optional<float> nearest; // How near the flying head came to the graveyard, along x
    const IWindow* cutter = nullptr;
    // The condition does the measuring while it is polled. It holds once the head has been seen
    // and is then gone or hidden; a head that has not been seen yet leaves `nearest` empty and
    // keeps the wait going.
    driver().awaitThat("the flight's end", [&] {
        const PanelCardCandidateItem* head = row.findCardHead(kReady);
        if (!head || !head->isVisible())
            return nearest.has_value();
        const float toGrave = std::abs(CoordinateUtil::getScreenPositionCenter(head).x -
                                       CoordinateUtil::getScreenPositionCenter(row.getDeadButton()).x);
        // The first distance is compared with itself and so becomes the first minimum; later ones
        // can only lower it.
        nearest = std::min(nearest.value_or(toGrave), toGrave);
        if (!cutter)
            cutter = cutOffBy(*head);
        return false;
    });
    EXPECT_LT(nearest.value_or(-1), 1) << "the head reached the graveyard";
    // Had the head not been seen at all, the value -1 would pass the check above, so this one has
    // to fail.
    EXPECT_GE(nearest.value_or(-1), 0);
    // The text after the check is evaluated only when the check fails, and then `cutter` is not
    // null.
    EXPECT_EQ(cutter, nullptr) << "the flying head was cut off by " << cutter->getId();
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(row.getDeadButton()->getCardData().m_llInsId, kReady);
}

// The hand's list is as long as the heads it holds, wherever they stand until the hand closes up.
TEST_F(BattleScreenJourney, TheHandsListIsAsLongAsItsHeads) {
    dealHand(CombatType::Custom);
    PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    const IWindow& list = *row.find("m_ListCardCandidate/m_PanelCandidateCard");
    constexpr float kHeadPitch = 90;
    const auto heads = static_cast<float>(own().getCardIds(Hand).size());
    // Five heads at 90 each make a list 450 wide.
    EXPECT_FLOAT_EQ(list.getWidth(), kHeadPitch * heads);

    constexpr int32_t kLastPlace = PanelCombatCandidate::kHandSize - 1;
    CardData stray = own().getCardById(kReady)->getCardData();
    constexpr int32_t kStray = kFoe + 1;
    // An id that no dealt card has, so that the row takes the stray for a new card. The model does
    // not know it; this test is about the row alone.
    stray.m_llInsId = kStray;
    // The stray goes to the last place and leaves empty ones before it. The width follows the
    // number of heads and not the furthest place, so six heads make 540.
    ASSERT_TRUE(row.addCardCandidate(stray, kLastPlace));
    EXPECT_FLOAT_EQ(list.getWidth(), kHeadPitch * (heads + 1)) << "one head more, at the far end";
    // A card that has a head keeps it: a second would stand in the hand with no record to move or free it.
    const IWindow& container = *row.find("m_ListCardCandidate/m_PanelCandidateCard/m_PanelContainer");
    const size_t shownHeads = container.getChildren().size();
    const PanelCardCandidateItem* strayHead = row.findCardHead(kStray);
    ASSERT_TRUE(row.addCardCandidate(stray, 0));
    EXPECT_EQ(container.getChildren().size(), shownHeads);
    EXPECT_EQ(row.findCardHead(kStray), strayHead);
    ASSERT_TRUE(row.removeCardCandidate(kReady));
    EXPECT_FLOAT_EQ(list.getWidth(), kHeadPitch * heads) << "one head less, before the hand closes up";
}

// A draw scrolls the hand on to its last place only once that place lies more than 450 into the list. The sample's
// list shows six places, so that the hand runs past it only when its last place lies that far in: a narrower list
// runs past it sooner.
TEST_F(BattleScreenJourney, ADrawScrollsTheHandOnOnlyOnceItsLastPlaceLiesFarIntoTheList) {
    dealHand(CombatType::Custom);
    PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    auto& list = *row.find<List>("m_ListCardCandidate");
    constexpr float kNarrowList = 300;
    // At its own width the list would show six cards whole, and a list that stayed where it was
    // would prove nothing about the limit of 450.
    list.setSize(kNarrowList, list.getHeight(), 0);
    list.setScrollPosition({});
    // Builds the action of one draw without running it; the scrolling is expected from the
    // building alone. The model is not told of the card, so the size of the hand is passed in.
    const auto draw = [&](int32_t id, int32_t handCount) {
        CombatCard card = *own().getCardById(kReady);
        card.id = id;
        return row.createCardFromBagToCandidateAct(card, CombatSide::Own, handCount - 1, 0, 1, ActionMgr::genId(),
                                                   handCount);
    };
    ASSERT_EQ(own().getNumCards(Hand), 5);
    const ActionPtr sixth = draw(kFoe + 1, 6);
    ASSERT_NE(sixth, nullptr);
    // The sixth place begins at 5 times 90, which is 450 and not more than 450, so the list stays.
    // The seventh begins at 540 and makes it move.
    ASSERT_FLOAT_EQ(row.getPicAdore(5)->getPosition().x, 450);
    EXPECT_FLOAT_EQ(list.getScrollPosition().x, 0) << "a hand longer than its list, whose last place lies at 450";
    const ActionPtr seventh = draw(kFoe + 2, 7);
    ASSERT_NE(seventh, nullptr);
    EXPECT_GT(list.getScrollPosition().x, 0) << "the last place lies at 540";
}

// A card banished from the bag shows as a card of the hand does, over the top of the pile, whatever the graveyard's
// head looks like.
TEST_F(BattleScreenJourney, ACardBanishedFromTheBagTakesTheLookOfTheHandsCards) {
    dealHand(CombatType::Custom);
    PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    // Halved on purpose: a card that took its scale from the graveyard's head would be seen at 0.5
    // and fail the comparison with the hand's cards.
    row.getDeadButton()->setScale({0.5f, 0.5f, 1});
    CombatCard card = *own().getCardById(kReady);
    card.id = kFoe + 1;
    // The action is kept but not run, because the leaving card must stand over the pile as soon as
    // the action has been built.
    const ActionPtr banish = row.createRemoveBagCardAct(card, ActionMgr::genId());
    ASSERT_NE(banish, nullptr);
    // Finds the leaving card among the row's children by its id. The graveyard's button is of the
    // same kind and has to be ruled out.
    const auto shown = std::ranges::find_if(row.getChildren(), [&](const IWindow* child) {
        const auto* head = dynamic_cast<const ButtonCardHead*>(child);
        return head && head != row.getDeadButton() && head->getCardData().m_llInsId == card.id;
    });
    ASSERT_NE(shown, row.getChildren().end());
    const IWindow& leaving = **shown;
    EXPECT_TRUE(leaving.isVisible());
    EXPECT_FLOAT_EQ(leaving.getScale().x, row.findCardHead(kAlsoReady)->getScale().x);
    EXPECT_FLOAT_EQ(leaving.getScale().y, row.findCardHead(kAlsoReady)->getScale().y);
    const Vector3 centre = CoordinateUtil::getScreenPositionCenter(&leaving);
    const Vector3 pile = CoordinateUtil::getScreenPositionCenter(row.getBagTop());
    EXPECT_NEAR(centre.x, pile.x, 1);
    EXPECT_NEAR(centre.y, pile.y, 1);
}

// The artifact raised over the hand rides on its head while the hand closes up, and comes off it when the hand is
// still; a tap on it shows its card, with the battle paused meanwhile.
TEST_F(BattleScreenJourney, TheRaisedArtifactRidesItsHeadWhileTheHandClosesUpAndATapShowsItsCard) {
    dealHand(CombatType::Custom);
    PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    // Gives the charm a card to aim at, so that it is raised and waits. It also takes a card out
    // of the hand before the charm, and the gap is what makes the charm's head move when the hand
    // closes up.
    tapHand(kAlsoReady);
    tapHand(kCardCharm);
    PanelCardCandidateItem* charm = row.findCardHead(kCardCharm);
    ASSERT_NE(charm, nullptr);
    // The raised copy hangs on the row's parent and bears the same card id as the head in the
    // hand, so the head itself is excluded from the search.
    const auto raisedOne = std::ranges::find_if(row.getParent()->getChildren(), [&](const IWindow* child) {
        const auto* item = dynamic_cast<const PanelCardCandidateItem*>(child);
        return item && item != charm && item->getCard().m_llInsId == kCardCharm;
    });
    ASSERT_NE(raisedOne, row.getParent()->getChildren().end()) << "the charm stands raised";
    auto* raised = dynamic_cast<PanelCardCandidateItem*>(*raisedOne);
    shot("raised");

    // Building the action is enough to hang the raised copy on its head. It does not run until
    // act::run below, so the next checks see the copy before anything has moved.
    ActionPtr closing = row.createLeftPaddingAct(own(), ActionMgr::genId());
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(raised->getParent(), charm);
    EXPECT_FLOAT_EQ(raised->getPosition().x, 0);
    // Measured from the head, one height above its top edge.
    EXPECT_FLOAT_EQ(raised->getPosition().y, -raised->getHeight());
    // The place before the hand moves, kept to show afterwards that the head really travelled and
    // the copy with it.
    const Vector3 riding = CoordinateUtil::getScreenPosition(raised);
    act::run(std::move(closing));
    wait(0.5f);
    EXPECT_EQ(raised->getParent(), row.getParent()) << "off its head once the hand is still";
    // It went where its head went, and stays there.
    const Vector3 head = CoordinateUtil::getScreenPosition(charm);
    EXPECT_NEAR(CoordinateUtil::getScreenPosition(raised).x, head.x, 1);
    EXPECT_NEAR(CoordinateUtil::getScreenPosition(raised).y, head.y - raised->getHeight(), 1);
    EXPECT_NE(head.x, riding.x) << "the charm's head moved as the hand closed up";

    tapOn(raised);
    ASSERT_TRUE(await("MsgBoxCardView"));
    EXPECT_EQ(MsgBoxCardView::getInstance()->getCardData().m_llInsId, kCardCharm);
    EXPECT_EQ(MsgBoxCardView::getInstance()->getCardData().m_iDefID, charm->getCard().m_iDefID);
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused));
    back();
    awaitGone("MsgBoxCardView");
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::Paused));
}

// The graveyard's lock is held while its animation plays: once that has ended, a lock plays it again.
TEST_F(BattleScreenJourney, TheGraveyardsLockLastsAsLongAsItsAnimation) {
    dealHand(CombatType::Custom);
    PanelCombatCandidate& row = panel().getRowView(CombatSide::Own);
    auto& seal = *row.find<Sprite>("m_SpriteLock");
    // The sample's seal turns for ever; this one plays once.
    ASSERT_TRUE(seal.setSpriteData("sprites/10008.xml"));
    row.lockDead(true);
    wait(0.1f);
    EXPECT_TRUE(seal.isVisible());
    EXPECT_TRUE(seal.isPlaying());
    constexpr float kPastItsEnd = 1.5f;
    wait(kPastItsEnd);
    ASSERT_FALSE(seal.isPlaying());

    // No unlocking comes in between: a lock whose animation has run out must not count as one that
    // is still held.
    row.lockDead(true);
    wait(0.1f);
    EXPECT_TRUE(seal.isVisible() && seal.isPlaying()) << "a lock whose animation has ended is taken again";
    row.lockDead(false);
    EXPECT_FALSE(seal.isVisible());
}

TEST_F(BattleScreenJourney, ShowsTheNumbersAlsoWhenEffectsDoNotLoad) {
    // Both files are broken XML, so the effects that use them cannot load. The numbers must change
    // nevertheless, which the fixture's listener checks after each step.
    const MemoryFiles broken{{"sprites/skill_fire.xml", "<"}, {"actions/animation_HP.act", "<ActionCombine"}};
    const ToleratedError loadErrors("");
    combat.requestCustomCombat(kFullFieldFight);
    driver().awaitThat("a round", [this] { return combat.getCombatData() && battle().getRound() == 2; });
    // The battle must really have hurt someone by then, or unchanged numbers on the screen would
    // pass as correct ones.
    const CombatCard& hurt = *battle().getPlayer(CombatSide::Enemy).getCardByIndex(Field, 0);
    EXPECT_LT(hurt.hp, hurt.maxHp);
    // Shows that the broken animation was in fact asked for; otherwise the test could pass without
    // having met it.
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("animation_HP")));
}

TEST_F(BattleScreenJourney, SendsTheCardsAndTargetsThatThePlayerChose) {
    dealHand(CombatType::Custom);
    expect("m_BtnSkip", "End Turn");
    shot("turn");

    // With no card on the field the charm has nothing to aim at.
    tapHand(kCardCharm);
    await("m_PanelArtifactTip");
    shot("hint");
    // A second tap on the selected artifact lays it back and takes the hint away.
    tapHand(kCardCharm);
    EXPECT_FALSE(isShown("m_PanelArtifactTip"));

    // Both cards are played and the first is taken back, which moves the other up from place 1 to
    // place 0. When both have returned, the hand must have its old order, not the order in which
    // they came back.
    const std::vector<int32_t> hand = own().copyCardList(Hand);
    tapHand(kReady);
    tapHand(kAlsoReady);
    tapHand(kReady);
    EXPECT_EQ(panel().getBattleCardIndex(kAlsoReady), 0);
    tapHand(kAlsoReady);
    EXPECT_EQ(own().getCardIds(Hand), hand);

    // A card whose countdown still runs cannot be played. The tap shows its card instead, and the
    // battle is paused for as long as that box is open.
    tapHand(kCooling);
    await("MsgBoxCardView");
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused));
    back();
    awaitGone("MsgBoxCardView");
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::Paused));

    tapHand(kAlsoReady);
    tapHand(kCardCharm);
    // The charm aims at the own side, so the enemy's card must bear no mark while it is selected.
    EXPECT_FALSE(panel().getField().findButton(kFoe)->find("m_PanelFlag")->isVisible());
    tapOn(panel().getField().findButton(kAlsoReady));
    tapHand(kHeroCurse);
    await("m_PanelTargetHero/m_SpriteOffered");
    shot("aiming");
    tap("m_PanelTargetHero/m_BtnHero");
    // The same button reads End Turn while nothing is chosen, and Fight once there are choices to
    // send.
    expect("m_BtnSkip", "Fight");
    tap("m_BtnSkip");
    // One pair for each choice, in the order in which they were made. A card that simply takes the
    // field is sent with kNoCard, the charm with the card it aims at, and the curse with the id
    // that heroIdOf gives for the enemy's hero.
    EXPECT_THAT(awaitSentChoices(), ElementsAre(KEY_VAL{kAlsoReady, kNoCard}, KEY_VAL{kCardCharm, kAlsoReady},
                                                KEY_VAL{kHeroCurse, heroIdOf(CombatSide::Enemy)}));
    EXPECT_THAT(own().getCardIds(Field), ElementsAre(kAlsoReady));
    // Choosing moves the cards in the model and on the screen before the server has answered, so
    // the two must agree here as well.
    expectScreenShowsModel();
    // No steps play while the choices wait for their answer, so the cards that may be played still glow.
    EXPECT_TRUE(panel().getRowView(CombatSide::Own).findCardHead(kReady)->find("m_PanelActive")->isVisible());
    EXPECT_FALSE(panel().getRowView(CombatSide::Own).findCardHead(kCooling)->find("m_PanelActive")->isVisible());
    shot("awaiting_answer");

    // What was sent stands until the answer comes.
}

TEST_F(BattleScreenJourney, MarksEveryCardOnTheSideThatTheSelectedArtifactNames) {
    // These ids follow the ones that dealHand gives to its own cards, and must not repeat any of
    // them.
    constexpr int32_t kFieldCharm = 15, kFoeCurse = 16, kOtherFoeCurse = 17;
    dealHand(CombatType::Custom, [](const Figures& figures, Json::Value& own) {
        const auto deal = [&](int32_t id, int targetKind, const char* container) {
            // describe makes a whole side, of which only the one card is wanted; that card is then
            // added to the side that is being dealt.
            Json::Value card =
                figures.describe({}, {figures.makeCard(id, artifactAimedAt(targetKind), true)})["cards"][0];
            card["cd"] = 0;
            own["cards"].append(card);
            if (container)
                own[container].append(id);
        };
        deal(kFieldCharm, 1, "bcards");
        // First in the hand, where a tap reaches them.
        Json::Value hand = ScriptWriter::list<int32_t>({kFoeCurse, kOtherFoeCurse});
        for (const Json::Value& id : own["hcards"])
            hand.append(id);
        own["hcards"] = hand;
        // No container here, since the hand's list built above already names both curses; a second
        // entry would put them there twice.
        deal(kFoeCurse, 2, nullptr);
        deal(kOtherFoeCurse, 2, nullptr);
    });
    ASSERT_NE(panel().getField().findButton(kFieldCharm), nullptr);

    // The own field holds only an artifact, which the charm cannot take; yet it is a card on the charm's side.
    tapHand(kCardCharm);
    EXPECT_FALSE(isShown("m_PanelArtifactTip"));
    shot("aiming_at_an_artifact");
    // The charm cannot take an artifact, so this tap shows the card and chooses nothing. The charm
    // stays selected, which the first row of the table below relies on.
    tapCard(kFieldCharm);
    ASSERT_TRUE(await("MsgBoxCardView"));
    back();
    awaitGone("MsgBoxCardView");

    constexpr int32_t kOffered = CHOICE_MARK_SHOWN | CHOICE_MARK_OFFERED;
    constexpr int32_t kChosen = CHOICE_MARK_SHOWN | CHOICE_MARK_CHOSEN;
    constexpr int32_t kBoth = kOffered | kChosen;
    struct Tap {
        int32_t cardId;
        int32_t onFieldCharm, onFoe;
    };
    // Each row is a tap and the marks expected after it. The first lays back the charm, still
    // selected from above. The first curse then offers the enemy's card and takes it. The second
    // curse, picked and laid back, adds no offer to a card already chosen. Last, the charm marks
    // the own artifact as offered, and the enemy's card shows both marks.
    for (const Tap& step :
         {Tap{kCardCharm, 0, 0}, Tap{kFoeCurse, 0, kOffered}, Tap{kFoe, 0, kChosen}, Tap{kOtherFoeCurse, 0, kChosen},
          Tap{kOtherFoeCurse, 0, kChosen}, Tap{kCardCharm, kOffered, kBoth}}) {
        SCOPED_TRACE(formatText("after a tap on #0", step.cardId));
        tapCard(step.cardId);
        EXPECT_EQ(markOn(kFieldCharm), step.onFieldCharm);
        EXPECT_EQ(markOn(kFoe), step.onFoe);
    }
}

TEST_F(BattleScreenJourney, TakingEveryChoiceBackLeavesTheHandAsTheCardsCameBackAndTheFieldOnItsFirstPage) {
    dealHand(CombatType::Custom);
    const std::vector<int32_t> hand = own().copyCardList(Hand);
    ScrollContainer& field = panel().getField().getLayer();
    // Moves the field off its first page, so that the return to 0 can be seen.
    field.setScrollPosition(200, 0, 0);
    panel().cleanTargetList();
    EXPECT_FLOAT_EQ(field.getScrollPosition().x, 0) << "also when nothing was chosen";

    tapHand(kAlsoReady);
    tapHand(kReady);
    panel().cleanTargetList();
    // Taken back together, the cards go to the end of the hand in the order in which they were
    // chosen. One taken back by a tap returns to its old place, as the end of this test shows.
    EXPECT_THAT(own().getCardIds(Hand), ElementsAre(kCooling, kCardCharm, kHeroCurse, kAlsoReady, kReady));
    EXPECT_TRUE(own().getCardIds(Field).empty());
    expectScreenShowsModel();

    // The order from before the round's first choice is still the one that a card taken back restores.
    tapHand(kReady);
    tapHand(kReady);
    EXPECT_EQ(own().getCardIds(Hand), hand);
}

TEST_F(BattleScreenJourney, TakingACardBackFreesTheArtifactAimedAtIt) {
    dealHand(CombatType::Custom);
    tapHand(kAlsoReady);
    tapHand(kCardCharm);
    tapCard(kAlsoReady);
    tapHand(kReady);
    // This tap on the head in the hand takes back the card that the charm was aimed at. The charm
    // loses its choice along with its target, so kReady is all that is left to send.
    tapHand(kAlsoReady);
    tap("m_BtnSkip");
    EXPECT_THAT(awaitSentChoices(), ElementsAre(KEY_VAL{kReady, kNoCard}));
}

TEST_F(BattleScreenJourney, PlaysAFightByHandAndThenByItself) {
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    forceOutcome(sandbox(), true);
    combat.requestCustomCombat(kShortFight);
    // At most four turns are played by hand, until a turn begins with a card on the own field. A
    // turn in which all cards still wait is ended without a choice.
    for (int turn = 0; turn < 4 && awaitTurn() && own().getNumCards(Field) == 0; ++turn) {
        // Goes through a copy of the list, because each tap moves a card out of the hand.
        for (const int32_t id : own().copyCardList(Hand)) {
            if (own().getCardById(id)->cd == 0 && !own().getCardById(id)->isArtifact)
                tapHand(id);
        }
        tap("m_BtnSkip");
        // Gives the tap time to end this turn before awaitTurn looks for the next one.
        wait(0.1f);
    }
    ASSERT_TRUE(awaitTurn());
    back();
    tap("m_BtnSpeedUp");
    tap("m_BtnAuto");
    awaitEnd();
    EXPECT_TRUE(combat.isWon());
    leave();
}

TEST_F(BattleScreenJourney, EndsAlikeAtEachSpeedAndWhenSkipped) {
    // A damaged setting counts as the first speed.
    const std::string speedKey = formatText(CombatSpeed::SPEED_UP_KEY, HandlerRole::getInstance()->getPlayerId());
    Cache::setInt(speedKey, -3);
    const auto play = [this](std::string_view button, float timeScale) {
        combat.requestCustomCombat(kEveryOperationFight);
        driver().awaitThat("a round", [this] { return combat.getCombatData() && battle().getRound() == 1; });
        wait(1);
        if (button == "m_BtnSpeedUp")
            tap(button);
        EXPECT_EQ(ActionMgr::getInstance()->m_fTimeScale, timeScale);
        if (button == "m_BtnSkip")
            tap(button);
        // The tap on the skip button has already carried the battle to its end, so the sides are
        // read directly. awaitEnd would start to listen too late for the last moment.
        const auto sides =
            button == "m_BtnSkip" ? std::array{own(), battle().getPlayer(CombatSide::Enemy)} : awaitEnd();
        // The speed is the whole game's: the result and what follows it keep the battle's until the next one sets it.
        await("MsgBoxCombatResult");
        EXPECT_EQ(ActionMgr::getInstance()->m_fTimeScale, timeScale);
        leave();
        EXPECT_EQ(ActionMgr::getInstance()->m_fTimeScale, timeScale);
        EXPECT_EQ(SpriteMgr::getInstance()->getTimeScale(), timeScale);
        return sides;
    };
    // The three runs build on each other. The damaged setting gives 1.4, the tap on the speed
    // button moves on to 2.5 and stores 1, and the skipped battle starts at 2.5 from that setting
    // without a tap. Both later runs must leave the two sides exactly as the first did.
    const auto calm = play("", 1.4f);
    EXPECT_EQ(play("m_BtnSpeedUp", 2.5f), calm);
    EXPECT_EQ(Cache::getInt(speedKey), 1);
    EXPECT_EQ(play("m_BtnSkip", 2.5f), calm);
}

TEST_F(BattleScreenJourney, TheGodRuinsTimeIsNotWrittenOnceTheBattlesEndIsKnown) {
    const Figures& figures = figuresOf(sandbox());
    Json::Value first = figures.describe({.name = "Maribel", .level = 30, .heroDefId = 101}, {});
    Json::Value second = figures.describe({.name = "monster_1", .level = 30, .heroDefId = 401}, {});
    ScriptWriter script;
    script.add(ScriptWriter::Begin, {{"type", static_cast<int>(CombatType::PvpGods)},
                                     {"players", ScriptWriter::list<Json::Value>({first, second})}});
    script.add(ScriptWriter::Round, {{"side", 0}, {"round", 1}});
    // The script holds its end from the start, so the end is known before the time would be
    // written. The panel is then shown with an empty text.
    script.addEnd(true);
    sandbox().messages().once(
        [text = script.take()](Session& session, const MsgRequestCustomCombat&) { sendScript(session, text); });
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    combat.requestCustomCombat(kShortFight);
    await("PanelCombat/m_PanelTime");
    awaitGone("MsgBoxCombatLoading");
    EXPECT_EQ(driver().find("m_PanelTime/m_RLTime")->getShownText(), "");
    shot("god_ruins_time");
}

TEST_F(BattleScreenJourney, ShowsAReplayWithoutAskingAnything) {
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    combat.requestVideoFightLog(1, 2);
    // Auto play is off, yet the third round comes without a tap: a replay does not stop for the
    // player's turn.
    driver().awaitThat("the third round", [this] { return combat.getCombatData() && battle().getRound() == 3; });
    EXPECT_FALSE(driver().find("m_BtnAuto")->isEnabled());
    expect("m_BtnSkip", "Skip");
    tap("m_BtnSpeedUp");
    awaitEnd();
    EXPECT_TRUE(sandbox().messages().received<MsgContinueCombatReq>().empty());
    leave();
}

TEST_F(BattleScreenJourney, LeavesWhenTheConnectionIsLostInMidAnimation) {
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    combat.requestCustomCombat(kShortFight);
    ASSERT_TRUE(awaitTurn());
    tap("m_BtnSkip");
    await("PanelCombat/m_PicBack");
    sandbox().messages().cut();
    awaitGone("PanelCombat");
    EXPECT_EQ(combat.getCombatData(), nullptr);
    // Lets time pass with the battle gone, so that an animation still holding on to it would show
    // itself before the test ends.
    wait(2);
}

TEST_F(BattleScreenJourney, PlaysTheArenasRoundInThePlayersStead) {
    // The seat that the pre-fight box would have given: the turns the arena announces are the player's. The hand is
    // dealt here, not matched, so the sandbox has no battle to play the choices in.
    HandlerPvp::getInstance()->setSelfSeat(static_cast<int32_t>(CombatSide::Own));
    const ToleratedError unmatched{"choices without a battle"};
    dealHand(CombatType::Arena);
    battle().setCombatState(CombatData::ArenaAuto, true);
    panel().startSimulatorCombat();
    // The arena sends its turn as a message of its own.
    driver().awaitThat("the arena's choices",
                       [this] { return !sandbox().messages().received<MsgPVPContinueCombatReq>().empty(); });
    const auto answers = sandbox().messages().received<MsgPVPContinueCombatReq>();
    ASSERT_FALSE(answers.empty());
    const std::vector<KEY_VAL> sent = answers.back().moves;
    ASSERT_GE(sent.size(), 2);
    // The first two moves are compared: the fighters that are ready, in the order of the hand.
    // What the artifacts do after them depends on random rolls, which this test does not steer.
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2),
                ElementsAre(KEY_VAL{kReady, kNoCard}, KEY_VAL{kAlsoReady, kNoCard}));
    // Choices that the auto mode made are taken back in the same way as those made by hand.
    panel().cleanTargetList();
    EXPECT_EQ(own().getNumCards(Field), 0);
}

// Once sent, the choices stand as they were sent until the answer comes.
TEST_F(BattleScreenJourney, NothingMoreIsChosenInTheArenaOnceTheChoicesAreSent) {
    HandlerPvp::getInstance()->setSelfSeat(static_cast<int32_t>(CombatSide::Own));
    const ToleratedError unmatched{"choices without a battle"};
    dealHand(CombatType::Arena);
    tapHand(kReady);
    tap("m_BtnSkip");
    driver().awaitThat("the arena's choices",
                       [this] { return !sandbox().messages().received<MsgPVPContinueCombatReq>().empty(); });
    // The card is ready and could have been played a moment ago; now the tap must change neither
    // the model nor the field.
    tapHand(kAlsoReady);
    EXPECT_THAT(own().getCardIds(Field), ElementsAre(kReady));
    EXPECT_FALSE(panel().getField().findButton(kAlsoReady));
}

TEST_F(BattleScreenJourney, ACasterIsShownInTheLayerWhereItRests) {
    dealHand(CombatType::Custom);
    tapHand(kReady);
    tapHand(kAlsoReady);
    // The layer's children are compared as pointers and in order. Building the cast must neither
    // lift the caster out of the layer nor change which card covers which.
    const std::vector<IWindow*> field = panel().getField().getLayer().getChildren();
    ActionPtr cast = panel().createSkillCasterAct(Skill{}, CombatSide::Own, kReady, false, nullptr, ActionMgr::genId());
    EXPECT_NE(cast, nullptr);
    EXPECT_EQ(panel().getField().getLayer().getChildren(), field);
}

// A target is sought where the model holds it: on the field by its button, in the hand by its head.
TEST_F(BattleScreenJourney, ATargetThatIsNotWhereTheModelHoldsItIsLoggedAndLeftOut) {
    dealHand(CombatType::Custom);
    tapHand(kReady);
    // The model has moved them on; their button and head are still there.
    own().moveCard(kReady, Field, Bag);
    own().moveCard(kAlsoReady, Hand, Dead);
    const ExpectedError unseen("can not found target");

    std::set<int32_t> hit;
    std::vector<SkillTarget> targets;
    for (const int32_t id : {kReady, kAlsoReady, kFoe, heroIdOf(CombatSide::Enemy)})
        targets.push_back({.cardId = id, .changes = act::call(this, [&hit, id] { hit.insert(id); })});
    // Each target's changes note its id when they run, so `hit` tells which targets were reached.
    act::run(panel().createSkillTargetAct(Skill{}, CombatSide::Own, battle(), std::move(targets), ActionMgr::genId()));
    wait(0.2f);
    // The set is sorted by id, which puts the hero before the enemy's card. The two cards that the
    // model had moved on are missing, although their button and head could still have been found.
    EXPECT_THAT(hit, ElementsAre(heroIdOf(CombatSide::Enemy), kFoe));
}

TEST_F(BattleScreenJourney, AHitFromACasterOutOfSightStillShowsOnItsTarget) {
    openWith(
        [](Json::Value& first) {
            first["hcards"].append(kReady);
            // The caster lies in the graveyard, so there is no button on the field for it to
            // strike from. The hit of 50 must reach its target all the same.
            first["tcards"].append(kAlsoReady);
        },
        [](ScriptWriter& script) {
            script.addCast(kAlsoReady, ScriptWriter::kPlainAttack, {ScriptWriter::hit(kFoe, -50)});
        });
    ASSERT_TRUE(awaitTurn());
    const CombatCard& foe = *battle().getCardById(kFoe);
    EXPECT_EQ(foe.hp, foe.maxHp - 50);
    EXPECT_EQ(figureOf(*panel().getField().findButton(kFoe), "m_LblHp"), std::to_string(foe.hp));
}

TEST_F(BattleScreenJourney, AGraveyardLockedByACasterOutOfSightIsShownLocked) {
    // The card that casts the lock is in the hand and has no button on the field; the seal must be
    // shown nevertheless.
    openWith([](Json::Value& first) { first["hcards"] = ScriptWriter::list<int32_t>({kReady, kAlsoReady}); },
             [](ScriptWriter& script) { script.add(ScriptWriter::LockDead, {{"id", kAlsoReady}, {"side", 0}}); });
    ASSERT_TRUE(awaitTurn());
    EXPECT_TRUE(panel().getRowView(CombatSide::Own).find("m_SpriteLock")->isVisible());
}

TEST_F(BattleScreenJourney, AReorderPlacesTheCardsOfTheModelsFieldAndLeavesTheOthersWhereTheyWere) {
    dealHand(CombatType::Custom);
    tapHand(kReady);
    tapHand(kAlsoReady);
    own().moveCard(kReady, Field, Bag);
    panel().updateBattleCardsIndex(own(), CombatSide::Own);
    EXPECT_EQ(panel().getBattleCardIndex(kAlsoReady), 0);
    // kAlsoReady is now the only card of the model's field and moves up to place 0. kReady is not
    // on that field, so the reorder passes over it and it keeps the 0 it had: both report the same
    // place.
    EXPECT_EQ(panel().getBattleCardIndex(kReady), 0);
}

// A card keeps the button it has, so that no button is left on the screen without a card.
TEST_F(BattleScreenJourney, ACardCheckedOutAgainKeepsItsOneButton) {
    dealHand(CombatType::Custom);
    tapHand(kReady);
    // Counts on the panel and on the field's layer, since a surplus button could hang on either of
    // them.
    const auto numShown = [] {
        size_t count = 0;
        for (const IWindow* layer : std::initializer_list<const IWindow*>{&panel(), &panel().getField().getLayer()}) {
            count += std::ranges::count_if(layer->getChildren(), [](const IWindow* child) {
                return dynamic_cast<const ButtonCard*>(child) && child->isVisible();
            });
        }
        return count;
    };
    const size_t shown = numShown();
    ButtonCard* button = panel().getField().findButton(kReady);
    // Another place than the card has, to show that checking it out again neither makes a second
    // button nor moves the first: it stays on place 0.
    constexpr int32_t kOtherPlace = 3;
    EXPECT_EQ(panel().getField().checkOutCard(*own().getCardById(kReady), CombatSide::Own,
                                              panel().getField().getSlot(CombatSide::Own, kOtherPlace), kOtherPlace),
              button);
    EXPECT_EQ(numShown(), shown);
    EXPECT_EQ(panel().getBattleCardIndex(kReady), 0);
}

TEST_F(BattleScreenJourney, TheArenasAutoModeAimsAtTheFieldInTheOrderItsCardsCame) {
    HandlerPvp::getInstance()->setSelfSeat(static_cast<int32_t>(CombatSide::Own));
    const ToleratedError unmatched{"choices without a battle"};
    dealHand(CombatType::Arena);
    // The later card by id comes first onto the field.
    tapHand(kAlsoReady);
    tapHand(kReady);
    wait(1);
    battle().setCombatState(CombatData::ArenaAuto, true);

    // The order of arrival decides, not the id: kAlsoReady is 11 and kReady 10, yet the charm goes
    // to kAlsoReady, which was played first.
    EXPECT_THAT(autoPlayedMoves(), testing::Contains(KEY_VAL{kCardCharm, kAlsoReady}));
}

// The artifact is known by the own side's cards, also when its head is not in the hand's row.
TEST_F(BattleScreenJourney, TheArenasAutoModeAimsAnArtifactThatHasNoHeadInTheRow) {
    HandlerPvp::getInstance()->setSelfSeat(static_cast<int32_t>(CombatSide::Own));
    const ToleratedError unmatched{"choices without a battle"};
    dealHand(CombatType::Arena);
    tapHand(kReady);
    wait(1);
    // Takes away the head alone. The model still holds the charm in the hand, and the auto mode
    // has to find it there.
    ASSERT_TRUE(panel().getRowView(CombatSide::Own).removeCardCandidate(kCardCharm));
    battle().setCombatState(CombatData::ArenaAuto, true);
    EXPECT_THAT(autoPlayedMoves(), testing::Contains(KEY_VAL{kCardCharm, kReady}));
}

TEST_F(BattleScreenJourney, TheArenasNextRoundTakesBackIntoItsOwnHandOrder) {
    HandlerPvp::getInstance()->setSelfSeat(static_cast<int32_t>(CombatSide::Own));
    dealHand(CombatType::Arena);
    // Answers the arena's choices in the sandbox's stead with nothing but a second round. The
    // script is not marked as an opening, because it continues the battle that is already shown.
    sandbox().messages().once([](Session& session, const MsgPVPContinueCombatReq&) {
        ScriptWriter next;
        next.add(ScriptWriter::Round, {{"side", 0}, {"round", 2}});
        sendScript(session, next.take(), {.isOpening = false});
    });
    // A card played and taken back leaves nothing to send: the round is over with an empty list.
    tapHand(kReady);
    tapHand(kReady);
    tap("m_BtnSkip");
    // Awaiting a turn is not enough by itself, as the first round's turn may still be open; the
    // round has to be looked at too.
    driver().awaitThat("the second round", [this] { return awaitTurn() && battle().getRound() == 2; });

    // The hand now lies in another order, and a card taken back goes back to its place in that one.
    std::vector<int32_t> hand = own().copyCardList(Hand);
    std::ranges::reverse(hand);
    // Reversed, so that the order remembered from the first round would put the card back in a
    // different place and be noticed.
    own().sortCards(Hand, hand);
    tapHand(kAlsoReady);
    tapHand(kAlsoReady);
    EXPECT_EQ(own().getCardIds(Hand), hand);
}

TEST_F(BattleScreenJourney, FloatsEveryNumberOfAHeroThatIsHitTwiceAtOnce) {
    dealHand(CombatType::Custom);
    const auto hero = heroIdOf(CombatSide::Enemy);
    const auto labelsOver = [](const IWindow& heroView) {
        std::vector<std::string> shown;
        for (const IWindow* child : heroView.getChildren()) {
            if (dynamic_cast<const RichLabelFloating*>(child) && child->isVisible())
                shown.push_back(child->getShownText());
        }
        return shown;
    };
    const IWindow& heroView = panel().getHeroView(CombatSide::Enemy);
    const CombatChangeValue first{.cardId = hero, .from = 100, .change = -30, .to = 70, .max = 100, .flags = 2};
    // With these flags the change is shown as an increase: a plus is put before the number
    // whatever its own sign, hence +-5.
    const CombatChangeValue second{.cardId = hero, .from = 70, .change = -5, .to = 65, .max = 100, .flags = 3};
    // Both run at the same time, so the second needs a label of its own and must not overwrite the
    // first.
    act::run(act::combine(panel().createCardHpChangeAct(battle(), first, 0),
                          panel().createCardHpChangeAct(battle(), second, 0)));
    wait(0.1f);
    shot("two_numbers");
    EXPECT_THAT(labelsOver(heroView), ElementsAre("-30", "+-5"));
    // Both changes name the same hero, and the label given out first is the first to be handed
    // back.
    panel().checkInHpLabel(first);
    EXPECT_THAT(labelsOver(heroView), ElementsAre("+-5"));
    panel().checkInHpLabel(second);
    EXPECT_THAT(labelsOver(heroView), testing::IsEmpty());
}

TEST_F(BattleScreenJourney, AChangeOfACardOrHeroThatLacksItsNumberOrIconAnimatesNothing) {
    dealHand(CombatType::Custom);
    const int32_t hero = heroIdOf(CombatSide::Enemy);
    const struct {
        int32_t cardId;
        std::string_view control;
        bool isAttack;
    } cases[] = {{hero, "m_LblHp", false},
                 {hero, "m_PicHp", false},
                 {kFoe, "m_PicHp", false},
                 {kFoe, "m_LblAtk", true},
                 {kFoe, "m_PicAtk", true}};
    const auto numFloating = [] {
        size_t count = 0;
        // Numbers over a hero hang on the hero's view and those over a card on the field's layer,
        // so both are searched.
        for (const IWindow* layer : {static_cast<const IWindow*>(&panel().getHeroView(CombatSide::Enemy)),
                                     static_cast<const IWindow*>(&panel().getField().getLayer())}) {
            for (const IWindow* child : layer->getChildren())
                count += dynamic_cast<const RichLabelFloating*>(child) != nullptr;
        }
        return count;
    };
    for (const auto& [cardId, control, isAttack] : cases) {
        SCOPED_TRACE(formatText("#0 #1", cardId, control));
        IWindow* bearer = cardId == hero ? static_cast<IWindow*>(panel().getHeroView(CombatSide::Enemy).getButton())
                                         : panel().getField().findButton(cardId);
        ASSERT_NE(bearer, nullptr);
        IWindow* missing = bearer->find(control);
        ASSERT_NE(missing, nullptr);
        IWindow* parent = missing->getParent();
        // The control is taken out of the tree but kept alive, and is put back at the end of the
        // pass so that the next case finds the screen whole.
        std::unique_ptr<IWindow> kept = parent->takeChild(missing);
        const CombatChangeValue value{.cardId = cardId, .from = 50, .change = -30, .to = 20, .max = 100, .flags = 2};
        EXPECT_EQ(isAttack ? panel().createCardAtkChangeAct(value, 0)
                           : panel().createCardHpChangeAct(battle(), value, 0),
                  nullptr);
        // No label may have been taken out by the time the builder gives up, since without an
        // action nothing would hand it back.
        EXPECT_EQ(numFloating(), 0);
        parent->addChild(std::move(kept));
    }
}

TEST_F(BattleScreenJourney, TheRageGaugeScrollsByItsRageAlsoBeyondFullOrEmpty) {
    dealHand(CombatType::Custom);
    PanelCombatHero& hero = panel().getHeroView(CombatSide::Own);
    const Mesh* front = hero.find<Mesh>("m_MeshFg");
    const Mesh* back = hero.find<Mesh>("m_MeshBg");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    // The offset is the rage divided by -200: a full gauge of 100 gives -0.5, 150 gives -0.75 and
    // -20 gives 0.1. The rage is not held between 0 and 100.
    const struct {
        int32_t rage;
        float offset;
    } cases[] = {{0, 0}, {50, -0.25f}, {100, -0.5f}, {150, -0.75f}, {-20, 0.1f}};
    for (const auto& [rage, offset] : cases) {
        hero.setRage(rage, false);
        EXPECT_NEAR(front->getTexOffset().x, offset, 1e-4f) << rage;
        EXPECT_NEAR(back->getTexOffset().x, offset, 1e-4f) << rage;
    }
    // Rising by half a full gauge, the front layer takes 8 s a width: 2 s after the first tenth.
    hero.setRage(100, false);
    hero.setRage(150, true);
    EXPECT_NEAR(back->getTexOffset().x, -0.75f, 1e-4f);
    // After 1.1 s the front layer has moved for 1 s and covered an eighth of a width, from -0.5 to
    // about -0.625, between the two limits. After 1.2 s more it has arrived at -0.75, where the
    // back layer stood from the start.
    wait(1.1f);
    EXPECT_GT(front->getTexOffset().x, -0.7f);
    EXPECT_LT(front->getTexOffset().x, -0.55f);
    wait(1.2f);
    EXPECT_NEAR(front->getTexOffset().x, -0.75f, 1e-3f);
    shot("rage_over_full");
}

TEST_F(BattleScreenJourney, ATalentsIconShowsItsSlotAndAnAwakeningSoundsOnlyWithItsFlash) {
    dealHand(CombatType::Custom);
    PanelCombatHero& hero = panel().getHeroView(CombatSide::Enemy);
    const int32_t innateId = battle().getPlayer(CombatSide::Enemy).innate[0];
    IWindow* slot = hero.getButton()->find("m_PicPower0");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->isVisible()) << innateId;
    // Two separate calls have to bring the icon back, so it is hidden again before each of them.
    for (const auto& mark : std::vector<std::function<void()>>{[&] { hero.restoreInnateSkillIcon(innateId); },
                                                               [&] { hero.playInnateSkillRemain(innateId); }}) {
        slot->setVisible(false);
        mark();
        EXPECT_TRUE(slot->isVisible());
    }

    // Playing a sound leaves its file name in the log. Counting from `start` leaves out what was
    // logged before the call under test.
    const auto numHeard = [](size_t start) {
        const auto lines = LogGuard::lines();
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(), [](const auto& line) {
            return line.find("sound/effect/ingame_final_skill.mp3") != std::string::npos;
        });
    };
    IWindow* flash = hero.getButton()->find("m_SpriteFrame1");
    ASSERT_NE(flash, nullptr);
    size_t start = LogGuard::lines().size();
    act::run(panel().createHeroCastAwakeSkillAct(CombatSide::Enemy, 0));
    wait(0.1f);
    EXPECT_EQ(numHeard(start), 1);
    EXPECT_TRUE(flash->isVisible());
    // Lets the first flash run out before its sprite is taken from the tree for the second part.
    wait(1.5f);

    IWindow* parent = flash->getParent();
    std::unique_ptr<IWindow> kept = parent->takeChild(flash);
    start = LogGuard::lines().size();
    act::run(panel().createHeroCastAwakeSkillAct(CombatSide::Enemy, 0));
    wait(1.5f);
    EXPECT_EQ(numHeard(start), 0);
    parent->addChild(std::move(kept));
}

TEST_F(BattleScreenJourney, ABuffWhoseSpriteIsGoneIsLoggedByTheSpritesId) {
    dealHand(CombatType::Custom);
    PanelCombatHero& hero = panel().getHeroView(CombatSide::Own);
    const int32_t heroId = heroIdOf(CombatSide::Own);
    const Buff burning{.id = 7, .sprite = "buff_burning"};
    ASSERT_TRUE(hero.addBuff(heroId, burning));
    Sprite* icon = nullptr;
    // Keeps the last Sprite among the children, which is the icon that addBuff has just put there.
    for (IWindow* child : hero.getButton()->getChildren())
        icon = dynamic_cast<Sprite*>(child) ? static_cast<Sprite*>(child) : icon;
    ASSERT_NE(icon, nullptr);
    const DispatcherId spriteId = icon->getDispatcherId();
    // The two ids must differ, or the logged text could not tell which of them it names.
    ASSERT_NE(spriteId, burning.id);
    // Removes the icon behind the hero's back, so that the record of the buff is left without its
    // sprite. The sprite's id was read beforehand, since the icon is not to be touched after this.
    hero.getButton()->removeChild(icon);
    {
        const ExpectedError gone(formatText("find buff sprite error #0", spriteId));
        // The buff still has its record, so removing it succeeds and merely logs the lost sprite.
        // The second removal finds no record and returns false.
        EXPECT_TRUE(hero.removeBuff(heroId, burning.id));
    }
    EXPECT_FALSE(hero.removeBuff(heroId, burning.id));
}

TEST_F(BattleScreenJourney, FloatingNumbersAreCopiedWithoutReadingTheLayoutAgain) {
    dealHand(CombatType::Custom);
    // Replaces no file; it is here for its count of how often the layout is read.
    const MemoryFiles files;
    // Forgets the layouts kept from earlier reads, so that a label built from the layout would
    // have to read the file and be counted.
    LayoutOrigin::forgetRecent();
    const int32_t hero = heroIdOf(CombatSide::Enemy);
    auto numbers = act::combine();
    for (int32_t change : {-30, -5, 7})
        numbers->addAction(panel().createCardHpChangeAct(
            battle(), {.cardId = hero, .from = 50, .change = change, .to = 50 + change, .max = 100, .flags = 2}, 0));
    act::run(std::move(numbers));
    wait(0.1f);
    EXPECT_EQ(files.readCount(PanelCombat::kLayout), 0);
    std::vector<std::string> shown;
    for (const IWindow* child : panel().getHeroView(CombatSide::Enemy).getChildren()) {
        if (dynamic_cast<const RichLabelFloating*>(child))
            shown.push_back(child->getShownText());
    }
    EXPECT_THAT(shown, ElementsAre("-30", "-5", "+7"));
    // One call for each label that was given out; all three changes were for the same hero.
    for (int i = 0; i < 3; ++i)
        panel().checkInHpLabel({.cardId = hero});
}

TEST_F(BattleScreenJourney, TheArenasAutoButtonTellsTheModeChosenInItsBoxWithinASecond) {
    // The opponent's turn: choosing auto play there starts nothing that would refresh the screen.
    HandlerPvp::getInstance()->setSelfSeat(static_cast<int32_t>(CombatSide::Enemy));
    dealHand(CombatType::Arena);
    expect("m_BtnAuto", "Menu");
    tap("m_BtnAuto");
    await("MsgBoxPvpSetting");
    tap("MsgBoxPvpSetting/m_TabAT");
    tap("MsgBoxPvpSetting/m_BtnModel");
    awaitGone("MsgBoxPvpSetting");
    ASSERT_TRUE(battle().checkCombatState(CombatData::ArenaAuto));
    // The mode is set at once, but the caption may follow up to a second later, hence a wait of
    // slightly more than that.
    wait(1.1f);
    expect("m_BtnAuto", "Auto");
    shot("auto_caption");
}

class TallBattleScreenJourney : public BattleScreenJourney {
protected:
    static constexpr PixelSize kTallPhone{2340, 1080};
    // Set before SetUp launches the client, as the size of the device has to be known by then.
    TallBattleScreenJourney() { deviceSize = kTallPhone; }
};

TEST_F(TallBattleScreenJourney, TheCutInBandSpansTheWholeScreenEachTime) {
    dealHand(CombatType::Arena);
    auto* cutIn = panel().find<PanelFinalSkill>("m_PanelFinalSkillSelf");
    ASSERT_NE(cutIn, nullptr);
    IWindow* band = cutIn->bind("m_PicHeroBg");
    const Vector3 screen = CoordinateUtil::getDeviceSizeInDesignSpace();
    // A screen wider than the design area reaches past it equally on both sides, so its left edge
    // is negative. With a design width of 1000 and a screen of 1200 it would lie at -100.
    const float left = (UiSystem::getInstance()->getDesignSize().x - screen.x) / 2;
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        // Building the action already puts the band in its place. It is not run, so the checks see
        // the band as it stands at the start.
        ASSERT_NE(cutIn->createFinalSkillAct(own(), PanelFinalSkill::kOwnSkill), nullptr);
        // It reaches past both sides of the screen, by its own place and width.
        EXPECT_LE(band->toScreen({}).x, left);
        // The band's right edge, taken from its own width, must reach the screen's right edge,
        // which lies one screen width from the left one.
        EXPECT_GE(band->toScreen({band->getSize().x, 0, 0}).x, left + screen.x);
        shot("cut_in");
        band->setPosition(band->getPosition() + Vector3{40, 0, 0}); // as a sweep might leave it
    }
    cutIn->reset();
}

// Calls plain functions on given numbers, so it needs no fixture and launches no client.
TEST(BattleScreenRules, FitTheArenasTimeAndSignTheNumbersAsTheirFlagsSay) {
    EXPECT_EQ(CombatSpeed::getArenaTimeScale(100, 30), 4.8f);
    EXPECT_EQ(CombatSpeed::getArenaTimeScale(60, 30), 3);
    // The same scale that the second speed has in an ordinary battle.
    EXPECT_EQ(CombatSpeed::getArenaTimeScale(40, 30), 2.5f);
    constexpr uint32_t kLoss = CombatChangeValue::kShowFloating;
    constexpr uint32_t kGain = CombatChangeValue::kShowFloating | CombatChangeValue::kShowAsIncrease;
    // Without the increase flag the number's own sign counts, and 0 is written with a minus. With
    // it a plus comes first in any case, so 0 becomes +0 and -5 becomes +-5.
    const struct {
        int32_t change;
        uint32_t flags;
        std::string_view text;
    } cases[] = {{-30, kLoss, "-30"}, {5, kLoss, "+5"}, {0, kLoss, "-0"}, {0, kGain, "+0"}, {-5, kGain, "+-5"}};
    for (const auto& [change, flags, text] : cases)
        EXPECT_EQ(FloatingLabels::formatChange({.change = change, .flags = flags}), text) << change << " " << flags;
}

} // namespace
} // namespace qf
