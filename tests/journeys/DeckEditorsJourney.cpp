/*
 * Drives the two deck editors, one for three groups and one for a single deck, through the running
 * game, checking both what the screen shows and what the editor's caller hears. A test launches
 * the game, opens an editor with a setup, presses controls by their path and answers the message
 * boxes that follow. The fixture listens as the caller and keeps each event it hears in a vector
 * for that editor. Fallen or hurt copies come from a WarCopySource, and a revival or healing that
 * must go through needs the sandbox server to hold them too. Changes to the server's player are
 * made before launch().
 */
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/PortraitButton.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelCommonThreeDeckView.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/role/model/HandlerRole.h"
#include "gui/animation/Sprite.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/FactionWar.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Decks.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/WarCopySource.h"

namespace qf {
namespace {

using testing::ElementsAre;

/// The veteran's first cards and heroes.
constexpr int64_t kDragon = 1;
constexpr int64_t kPhoenix = 2;
constexpr int64_t kLich = 3;
// Heroes are numbered apart from cards, so hero 3 and card 3 share an id. The fallen and hurt
// tables therefore key a copy by a bool beside its id: {true, 3} is the card kLich, {false, 3} the
// hero kThirdHero.
constexpr int kFirstHero = 1;
constexpr int kSecondHero = 2;
constexpr int kThirdHero = 3;

// The fixture is itself an IEventDispatcher because onClosed pairs the callback with the object
// that listens, here the test.
class DeckEditorsJourney : public JourneyTest, public IEventDispatcher {
protected:
    // Both accessors dereference the instance unchecked, so the helpers below reach for it only
    // after open() has succeeded.
    PanelCommonThreeDeckEditor& threeDecks() const { return *PanelCommonThreeDeckEditor::getInstance(); }
    PanelCommonDeckEditor& oneDeck() const { return *PanelCommonDeckEditor::getInstance(); }

    // Takes the setup by value because it puts its own listener into onClosed, replacing whatever
    // a test had set there. A failed ASSERT returns from this helper alone, not from the test that
    // called it.
    void openThreeDecks(ThreeDeckSetup setup) {
        ASSERT_TRUE(open(ScreenId::CommonThreeDeckEditor));
        // The listener has to be in the setup before setupUi receives it; a setup passed to
        // setupUi directly, as editFor does further down, carries none.
        setup.onClosed = {this,
                          [this](const PanelCommonThreeDeckEditorEvent& event) { m_groupsHeard.push_back(event); }};
        threeDecks().setupUi(setup);
        wait(0.2f);
    }

    void openOneDeck(CommonDeckSetup setup) {
        ASSERT_TRUE(open(ScreenId::CommonDeckEditor));
        setup.onClosed = {this, [this](const PanelCommonDeckEditorEvent& event) { m_decksHeard.push_back(event); }};
        oneDeck().setupUi(setup);
        wait(0.2f);
    }

    // The id is that of the card, not its place in the list. The result is a path to which a test
    // appends the control it wants, as in cardItem(kLich) + "/m_SelectAll".
    std::string cardItem(int64_t id) { return itemOf("m_ScrollCards", "ButtonCardHead", "m_Btn_CardRight", id); }
    std::string heroItem(int id) { return itemOf("m_ScrollHeros", "ButtonHeroHead", "m_Btn_HeroRight", id); }

    // Successive questions all come in a box of the same name, so this waits until the answered
    // one is gone; otherwise the next call could read the old text or tap the old button.
    void answerBox(std::string_view text, std::string_view button) {
        ASSERT_TRUE(await("MsgBoxCommon"));
        expect("MsgBoxCommon", text);
        tap("MsgBoxCommon/" + std::string(button));
        awaitGone("MsgBoxCommon");
        wait(0.1f);
    }

    /// Taps, and lets the events that it raised arrive.
    void press(std::string_view path) {
        tap(path);
        wait(0.1f);
    }

    /// The editor's screen is left, and its caller has heard.
    void awaitLeft(ScreenId editor) {
        driver().awaitThat("the editor to be left",
                           [editor] { return ScreenMgr::getInstance()->getCurScreenId() != editor; });
        // The current screen changes while the editor is still fading out, and the caller hears
        // only after that, so the events are not yet to be checked when the wait above ends.
        wait(1);
    }

    // This is the client's own count of diamonds, so a difference between two readings shows that
    // a purchase has reached the client.
    int64_t cash() const { return HandlerRole::getInstance()->getCash(); }

    // Events are kept in the order heard and not just the last one, so a test can tell by the size
    // that an event came exactly once, or not at all.
    std::vector<PanelCommonThreeDeckEditorEvent> m_groupsHeard;
    std::vector<PanelCommonDeckEditorEvent> m_decksHeard;
};

TEST_F(DeckEditorsJourney, TheThreeDeckEditorRefusesAGroupWithoutAHeroThenSaves) {
    ASSERT_TRUE(launch());
    // The mode asks for a group beyond those it has: the editor stays on the last.
    openThreeDecks({.heroes = {kFirstHero, kSecondHero},
                    .cards = {{kDragon}, {kPhoenix}, {kLich}},
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Defence,
                    .firstGroup = 5});
    // Groups count from 0 in code and from 1 on screen: asked for 5, the editor lands on index 2,
    // whose tab reads "Defence 3".
    EXPECT_EQ(threeDecks().getCurrentGroup(), 2);
    expect("m_TbnGroup2", "Defence 3");
    shot("third");

    // The setup gave two heroes for three groups, so index 2 has the card kLich but nobody to lead
    // it, and confirming is refused before the question about defending is asked.
    press("m_BtnConfirm");
    answerBox("Defence group 3 has no hero.", "m_BtnOk");
    EXPECT_TRUE(m_groupsHeard.empty());

    // The heroes of the other groups are grayed, and the third takes one of its own.
    press("m_TabHeroes");
    wait(0.2f);
    // kFirstHero already leads group 0, and a hero can lead one group only, so its item cannot be
    // pressed while group 2 is edited.
    EXPECT_FALSE(driver().find(heroItem(kFirstHero))->isEnabled());
    press(heroItem(kThirdHero) + "/m_SelectAll");
    EXPECT_EQ(threeDecks().getHeroByGroup(2), kThirdHero);

    // A screen over the editor keeps its caller for when it closes.
    ScreenMgr::getInstance()->pushScreen(ScreenId::Deck);
    ASSERT_TRUE(awaitScreen(ScreenId::Deck));
    ScreenMgr::getInstance()->popScreen();
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    // Being covered by another screen must not count as closing; the listener stays in place and
    // hears the Saved event later on.
    EXPECT_TRUE(m_groupsHeard.empty());

    press("m_BtnConfirm");
    answerBox("Defend with these groups?", "m_BtnYes");
    awaitLeft(ScreenId::CommonThreeDeckEditor);
    ASSERT_EQ(m_groupsHeard.size(), 1U);
    const PanelCommonThreeDeckEditorEvent& saved = m_groupsHeard[0];
    EXPECT_EQ(saved.button, PanelCommonThreeDeckEditorEvent::Saved);
    EXPECT_EQ(saved.model, ThreeDeckSetup::DISPLAY_MODEL::Defence);
    // Heroes and cards come back by group index: the first two heroes are those of the setup, the
    // third is the one chosen above.
    EXPECT_THAT(saved.heroes, ElementsAre(kFirstHero, kSecondHero, kThirdHero));
    EXPECT_THAT(saved.cards, ElementsAre(ElementsAre(kDragon), ElementsAre(kPhoenix), ElementsAre(kLich)));
}

TEST_F(DeckEditorsJourney, TheThreeDeckEditorSwapsGroupsAndMovesOnOnlyFromAValidOne) {
    ASSERT_TRUE(launch());
    openThreeDecks({.heroes = {kFirstHero, kSecondHero, kThirdHero},
                    .cards = {{kDragon}, {}, {kLich}},
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Attack});
    expect("m_TbnGroup0", "Attack 1");
    // Group 0 has a hero and a card, so Next moves on to index 1. That group has a hero but no
    // cards, so the second press is refused and the index stays at 1.
    press("m_BtnNext");
    EXPECT_EQ(threeDecks().getCurrentGroup(), 1);
    press("m_BtnNext");
    answerBox("Attack group 2 has no cards.", "m_BtnOk");
    EXPECT_EQ(threeDecks().getCurrentGroup(), 1);

    // This button exchanges groups 0 and 1 while the current index stays at 1: group 1 now holds
    // kFirstHero with kDragon, and group 0 holds the pair without cards.
    press("m_BtnSwap1");
    EXPECT_EQ(threeDecks().getHeroByGroup(1), kFirstHero);
    EXPECT_THAT(threeDecks().getCardGroup(1, GameDefine::DECK_USAGE::Card), ElementsAre(kDragon));
    // The groups' data has changed by now, but the view follows with a sprite, so its heads are
    // looked at only once that has had time to finish.
    wait(1);
    expect("m_PanelView/m_GridCards/m_PanelHead0/m_BtnHead/m_LblLevel", "");
    EXPECT_TRUE(isShown("m_PanelView/m_GridCards/m_PanelHead0/m_BtnHead"));

    // The player leaves, and the mode hears that nothing was saved.
    back();
    // "No" keeps the editor open, and leaving again asks again; only the "Yes" below raises an
    // event.
    answerBox("Leave without saving the groups?", "m_BtnNo");
    back();
    answerBox("Leave without saving the groups?", "m_BtnYes");
    awaitLeft(ScreenId::CommonThreeDeckEditor);
    ASSERT_EQ(m_groupsHeard.size(), 1U);
    EXPECT_EQ(m_groupsHeard[0].button, PanelCommonThreeDeckEditorEvent::Closed);
    // A Closed event brings no cards along, so the caller cannot mistake abandoned edits for a
    // saved group.
    EXPECT_TRUE(m_groupsHeard[0].cards.empty());
}

// A second press comes after the first exchange has shown, while its sprite still plays: the screen follows it.
TEST_F(DeckEditorsJourney, ASwapPressedAgainWhileItsSpritePlaysShowsTheGroupsAsTheyStand) {
    ASSERT_TRUE(launch());
    openThreeDecks({.heroes = {kFirstHero, kSecondHero, kThirdHero},
                    .cards = {{kDragon}, {kPhoenix}, {kLich}},
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Attack});
    // Reads the card from the button on screen and not from the editor's groups, so the test
    // notices a view that lags behind the data. The cast to a reference throws if the button is of
    // another type.
    const auto shownCard = [this] {
        return dynamic_cast<IButtonCard&>(*driver().find("m_PanelView/m_GridCards/m_PanelHead0/m_BtnHead"))
            .getCardData()
            .m_llInsId;
    };
    const auto shownHero = [this] {
        return dynamic_cast<ButtonHero&>(*driver().find("m_PanelView/m_BtnHero")).getHeroData().m_nInstId;
    };

    press("m_BtnSwap1");
    wait(0.15f);
    // About 0.25 seconds have passed since the tap, 0.1 of them in press(). The two assertions
    // make sure that this falls in the right window: the first exchange is shown and its sprite
    // still plays. Without them the second press might test nothing.
    ASSERT_EQ(shownCard(), kPhoenix);
    ASSERT_TRUE(threeDecks().find<Sprite>("m_BtnSwap1/m_SpriteSwap")->isPlaying());
    press("m_BtnSwap1");
    wait(1);
    // Two exchanges of the same pair cancel out, so group 0 is back to kDragon and kFirstHero, in
    // the data and on screen alike.
    EXPECT_THAT(threeDecks().getCardGroup(0, GameDefine::DECK_USAGE::Card), ElementsAre(kDragon));
    EXPECT_EQ(shownCard(), kDragon);
    EXPECT_EQ(shownHero(), kFirstHero);
}

// The mode names the group to start on; one beyond the count is shown on its disabled tab, and edits nothing.
TEST_F(DeckEditorsJourney, TheThreeDeckEditorStartsOnTheGroupItIsGivenEvenBeyondTheCount) {
    ASSERT_TRUE(launch());
    openThreeDecks({.heroes = {kFirstHero, kSecondHero},
                    .cards = {{kDragon}, {kPhoenix}},
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Attack,
                    .groupCount = 2,
                    .firstGroup = 2});
    // With two groups the valid indices are 0 and 1, yet 2 is kept because a third tab exists for
    // it. A request for 5, as in the first test, falls back to the last tab instead.
    EXPECT_EQ(threeDecks().getCurrentGroup(), 2);
    EXPECT_FALSE(driver().find("m_TbnGroup2")->isEnabled());
    shot("beyond the count");
    // The current index is 2, so a card chosen now has no group to go to; the two real groups must
    // stay as they were given.
    press(cardItem(kLich) + "/m_SelectAll");
    EXPECT_THAT(threeDecks().getCardGroup(0, GameDefine::DECK_USAGE::Card), ElementsAre(kDragon));
    EXPECT_THAT(threeDecks().getCardGroup(1, GameDefine::DECK_USAGE::Card), ElementsAre(kPhoenix));
}

// A card checked into a group whose open slots are all taken is left out without a word.
TEST_F(DeckEditorsJourney, TheThreeDeckEditorLeavesACardOutOfAFullGroupSilently) {
    ASSERT_TRUE(launch());
    // The number of open slots belongs to the player's profile, so the group is filled to that
    // number and not to a fixed one.
    const int slots = HandlerRole::getInstance()->getProfile().deckCardSlots;
    // The parentheses around Ids make a list of that many copies of kDragon; braces would make a
    // list of two ids.
    openThreeDecks({.heroes = {kFirstHero, kSecondHero, kThirdHero},
                    .cards = {ThreeDeckSetup::Ids(static_cast<size_t>(slots), kDragon), {}, {}},
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Attack});
    press(cardItem(kLich) + "/m_SelectAll");
    // The same refusal is tried twice, by a press on the list and by a direct call, which reports
    // it through its return value.
    EXPECT_FALSE(threeDecks().addCard(kPhoenix));
    // A box needs time to appear, so its absence means something only after this wait.
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_EQ(threeDecks().getCardGroup(0, GameDefine::DECK_USAGE::Card).size(), static_cast<size_t>(slots));
}

// The player's own cards and heroes are offered, ordered by how the mode's copies of them stand: the fallen weakest.
TEST_F(DeckEditorsJourney, TheThreeDeckEditorOrdersItsCandidatesAsTheModesCopiesStand) {
    // The sort tabs stand in the order of the enum, so its value serves as the tab's index in the
    // path below.
    constexpr int kByHpAscending = static_cast<int>(GameDefine::CARD_ORDER::HpAscending);
    ASSERT_TRUE(launch());
    // Named so that it lives until the test ends, although nothing below reads it; the editor
    // finds its copies by the source in the setup. One card and one hero have fallen, so each page
    // has a weakest entry to bring to the front.
    const WarCopySource war({.fallen = {{{true, kLich}, 0}, {{false, kThirdHero}, 0}}, .isPriced = false});
    openThreeDecks({.heroes = {kFirstHero, kSecondHero, kThirdHero},
                    .cards = {{kDragon}, {}, {}},
                    .source = WarCopySource::kSource,
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Attack});
    // Each page keeps its own order, so the filter is opened and set once for the cards and again
    // for the heroes.
    for (const std::string_view page : {"cards", "heroes"}) {
        SCOPED_TRACE(page);
        if (page == "heroes")
            press("m_TbrEdit/TabButton[1]");
        press("m_BtnFilter");
        ASSERT_TRUE(await("MsgBoxFilterMenu"));
        wait(0.5f);
        tap("MsgBoxFilterMenu/m_TabBarSort/TabButton[" + std::to_string(kByHpAscending) + "]");
        tap("MsgBoxFilterMenu/m_BtnOK");
        awaitGone("MsgBoxFilterMenu");
        wait(0.1f);
        if (page == "cards") {
            const auto* card = dynamic_cast<IButtonCard*>(driver().find("m_ScrollCards/ButtonCardHead[0]"));
            ASSERT_TRUE(card);
            // A fallen copy has no hit points left, so in ascending order it precedes every copy
            // still standing.
            EXPECT_EQ(card->getCardData().m_llInsId, kLich);
        } else {
            const auto* hero = dynamic_cast<IButtonHero*>(driver().find("m_ScrollHeros/ButtonHeroHead[0]"));
            ASSERT_TRUE(hero);
            EXPECT_EQ(hero->getHeroData().m_nInstId, kThirdHero);
            shot("heroes by hit points");
        }
    }
}

TEST_F(DeckEditorsJourney, TheEnemyIsShownOverTheEditorWhichIsNotDrawnMeanwhile) {
    ASSERT_TRUE(launch());
    openThreeDecks({.heroes = {kFirstHero, kSecondHero, kThirdHero},
                    .cards = {{kDragon}, {kPhoenix}, {kLich}},
                    .model = ThreeDeckSetup::DISPLAY_MODEL::Attack});
    press("m_BtnEnemyView");
    // Asking for the enemy is reported through the same listener but leaves the editor open, so
    // this event does not mean that editing has ended.
    ASSERT_EQ(m_groupsHeard.size(), 1U);
    EXPECT_EQ(m_groupsHeard[0].button, PanelCommonThreeDeckEditorEvent::EnemyView);

    // As the mode does once the enemy's groups arrive: two of them, one card each.
    ThreeDeckViewSetup enemy{.playerName = "Morwen", .groupCount = 2, .mode = ThreeDeckViewSetup::Defence};
    for (const int64_t card : {kDragon, kPhoenix}) {
        enemy.heroes.emplace_back().initWithHeroInstId(kFirstHero, HandlerRole::getInstance()->getLevel());
        // The first emplace_back adds a group, the second a card to that group, which gives
        // {kDragon} and {kPhoenix}.
        enemy.cards.emplace_back().emplace_back().initWithCardInsId(card);
    }
    PanelCommonThreeDeckView& box = *PanelCommonThreeDeckView::getInstance();
    box.setupUi(std::move(enemy));
    box.showModal();
    ASSERT_TRUE(await("PanelCommonThreeDeckView"));
    expect("PanelCommonThreeDeckView/m_TbrGroup/TabButton[2]", "???");
    EXPECT_FALSE(driver().find("PanelCommonThreeDeckView/m_TbrGroup/TabButton[2]")->isEnabled());
    // The editor stays the current screen beneath the view and is merely kept from drawing; the
    // state has to be lifted again when the view closes, as checked below.
    EXPECT_TRUE(threeDecks().hasWindowState(WINDOW_STATE_NOT_DRAWN));
    press("PanelCommonThreeDeckView/m_TbrGroup/TabButton[1]");
    // Tab 1 is the second group, so its first slot holds kPhoenix; kDragon here would mean that
    // the view had not followed the tab.
    EXPECT_EQ(dynamic_cast<IButtonCard*>(driver().find("PanelCommonThreeDeckView/m_PanelSlot0/m_BtnCard"))
                  ->getCardData()
                  .m_llInsId,
              kPhoenix);

    press("PanelCommonThreeDeckView/m_BtnReturn");
    awaitGone("PanelCommonThreeDeckView");
    EXPECT_FALSE(threeDecks().hasWindowState(WINDOW_STATE_NOT_DRAWN));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CommonThreeDeckEditor);
    EXPECT_EQ(m_groupsHeard.size(), 1U);
}

// Each mode's copies are priced by that mode, also after an editor of another, and a mode without prices still asks.
TEST_F(DeckEditorsJourney, TheThreeDeckEditorCaresForTheCopiesOfTheModeThatItEdits) {
    constexpr int64_t kWarPrice = 40;
    constexpr int64_t kNewWarPrice = 30;
    constexpr int64_t kCardsKept = 8; // Few enough that the fallen, listed last, show on the first page.
    SandboxPlayer& player = playerOf(sandbox());
    std::erase_if(player.cards, [](const SC_CARDINFO& card) { return card.cardId > kCardsKept; });
    // Decks are trimmed along with the cards, so that none names a card the player no longer has.
    for (auto& [groupId, deck] : player.decks)
        std::erase_if(deck.cardIds, [](int32_t id) { return id > kCardsKept; });
    ASSERT_TRUE(launch());
    const ThreeDeckSetup groups{.heroes = {kFirstHero, kSecondHero, kThirdHero}, .cards = {{kDragon}, {kLich}, {}}};
    // Sets up the editor that is already open anew, without leaving its screen. This is what could
    // let prices of the mode edited before linger.
    const auto editFor = [&](GameDefine::INSTANCE_SRC source) {
        ThreeDeckSetup setup = groups;
        setup.source = source;
        threeDecks().setupUi(setup);
        wait(0.2f);
    };
    // All three sources exist at once and name the same fallen card, at 40, at 30 and without a
    // price, so the amount asked tells which mode the editor consulted.
    const WarCopySource war({.fallen = {{{true, kPhoenix}, kWarPrice}}});
    const WarCopySource newWar({.fallen = {{{true, kPhoenix}, kNewWarPrice}}}, GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
    const WarCopySource guildBattle({.fallen = {{{true, kPhoenix}, 0}}, .isPriced = false},
                                    GameDefine::INSTANCE_SRC_LEGION_BATTLE);
    openThreeDecks(groups);
    editFor(GameDefine::INSTANCE_SRC_WAR);

    // The war was edited just before, at 40; the question below must name 30.
    editFor(GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
    press(cardItem(kPhoenix) + "/m_BtnReborn");
    shot("new war revive");
    answerBox("Raise it again for 30 diamonds?", "m_BtnNo");

    // The guild battle prices neither: a press asks at 0, and a yes sends nothing.
    editFor(GameDefine::INSTANCE_SRC_LEGION_BATTLE);
    auto* fallen = dynamic_cast<IButtonCard*>(driver().find(cardItem(kPhoenix)));
    ASSERT_NE(fallen, nullptr);
    // The event is raised on the item itself, which tests the editor's answer to it whether or not
    // the item shows a button to press.
    fallen->dispatchEvent(ICardEvent::BTN_REBORN_CLICKED);
    answerBox("Raise it again for 0 diamonds?", "m_BtnYes");
    fallen->dispatchEvent(ICardEvent::BTN_RECOVER_CLICKED);
    answerBox("Heal it fully for 0 diamonds?", "m_BtnYes");
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    // Neither kind of request has been sent in the whole test: the question at 30 was declined,
    // and the two at 0 were accepted for a mode without prices.
    EXPECT_TRUE(sandbox().messages().received<MsgBattleReliveReq>().empty());
    EXPECT_TRUE(sandbox().messages().received<MsgBattleCureReq>().empty());
}

TEST_F(DeckEditorsJourney, TheCommonEditorSavesADeckForItsCaller) {
    ASSERT_TRUE(launch());
    // The deck starts with cards but without a hero, which is what the first press on save is
    // refused for.
    openOneDeck({.hero = DeckDraft::kNoHeroEither, .cards = {kDragon, kPhoenix}});
    for (const char* figure :
         {"m_PanelPower/m_LblPower", "m_PanelAtk/m_LblAtk", "m_PanelHp/m_LblHp", "m_PanelCost/m_LblCost"})
        EXPECT_EQ(driver().find("m_PanelTitleCommon/" + std::string(figure))->getTip(), "") << figure;
    press("m_BtnSave");
    answerBox("Choose a hero to lead the deck.", "m_BtnOk");
    EXPECT_TRUE(m_decksHeard.empty());

    press(cardItem(kLich) + "/m_SelectAll");
    // A card chosen from the list goes to the end, and the caller later receives the cards in this
    // same order.
    EXPECT_THAT(oneDeck().getDeck().getCards(), ElementsAre(kDragon, kPhoenix, kLich));
    press("m_TabHeroes");
    wait(0.2f);
    press(heroItem(kSecondHero) + "/m_SelectAll");
    back();
    // Declining to leave must keep the edits too; the save that follows hands over the hero and
    // the card chosen before this question.
    answerBox("Leave without taking this deck?", "m_BtnNo");
    shot("chosen");

    press("m_BtnSave");
    awaitLeft(ScreenId::CommonDeckEditor);
    ASSERT_EQ(m_decksHeard.size(), 1U);
    EXPECT_EQ(m_decksHeard[0].button, PanelCommonDeckEditorEvent::Taken);
    EXPECT_EQ(m_decksHeard[0].hero, kSecondHero);
    EXPECT_THAT(m_decksHeard[0].cards, ElementsAre(kDragon, kPhoenix, kLich));
    EXPECT_GT(m_decksHeard[0].totalPower, 0);
}

// A screen that comes on while the editor is still fading out cuts its way out short; the caller hears the deck all the
// same, for the editor has left.
TEST_F(DeckEditorsJourney, TheCommonEditorHandsItsDeckBackThoughItsWayOutIsCutShort) {
    ASSERT_TRUE(launch());
    openOneDeck({.hero = kFirstHero, .cards = {kDragon}});
    // A bare tap, since the pause in press() would use up part of the fade that the following
    // lines have to catch.
    tap("m_BtnSave");
    ASSERT_TRUE(driver().awaitThat("the editor to be popped", [] {
        return ScreenMgr::getInstance()->getCurScreenId() != ScreenId::CommonDeckEditor;
    }));
    // Confirms that the fade is still running; had it finished, opening the next screen would cut
    // nothing short.
    ASSERT_TRUE(UiSystem::getInstance()->isScreenChanging()) << "the editor is still on its way out";
    EXPECT_TRUE(m_decksHeard.empty());
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    wait(1);
    ASSERT_EQ(m_decksHeard.size(), 1U);
    EXPECT_EQ(m_decksHeard[0].button, PanelCommonDeckEditorEvent::Taken);
    EXPECT_EQ(m_decksHeard[0].hero, kFirstHero);
    EXPECT_THAT(m_decksHeard[0].cards, ElementsAre(kDragon));
}

// While the tower's bonus is announced, the card filter of either deck editor offers the cards that it favours.
TEST_F(DeckEditorsJourney, TheCommonEditorsCardFilterOffersTheTowersBonus) {
    ASSERT_TRUE(launch());
    // The announcement arrives some time after launch, and the filter can offer the bonus only
    // once it is there, so this wait comes before the editor opens.
    ASSERT_TRUE(driver().awaitThat("the tower's bonus", [] { return PortraitButton::towerHooks.isAnnounced(); }));
    openOneDeck({.hero = kFirstHero, .cards = {kDragon}});
    press("m_BtnFilter");
    ASSERT_TRUE(await("MsgBoxFilterMenu"));
    EXPECT_TRUE(isShown("MsgBoxFilterMenu/m_TabBarRace/TabButton[5]"));
}

TEST_F(DeckEditorsJourney, AFallenCopyIsRevivedAtItsPrice) {
    constexpr int64_t kRevivePrice = 30;
    constexpr int64_t kHealPrice = 12;
    constexpr int64_t kBeyondMeans = 100'000;
    constexpr int kHurtHp = 50;
    constexpr int64_t kGriffin = 4;
    constexpr int64_t kRisenAlready = 5;
    // Few enough cards that the fallen, listed last, show on the first page.
    constexpr int64_t kCardsKept = 8;
    SandboxPlayer& player = playerOf(sandbox());
    std::erase_if(player.cards, [](const SC_CARDINFO& card) { return card.cardId > kCardsKept; });
    for (auto& [groupId, deck] : player.decks)
        std::erase_if(deck.cardIds, [](int32_t id) { return id > kCardsKept; });
    // The server gets the same prices as the client's source below, since it is the server that
    // carries out a revival or a healing. kRisenAlready is left out here, which makes the client's
    // view of it outdated.
    WarCopiesState& server = player.state<WarCopiesState>();
    server.fallen = {{{true, kPhoenix}, kRevivePrice}, {{true, kGriffin}, kBeyondMeans}};
    server.hurt = {{{true, kLich}, kHealPrice}};
    ASSERT_TRUE(launch());
    // The mode still thinks that one has fallen, which has risen since.
    WarCopySource war(
        {.fallen = {{{true, kPhoenix}, kRevivePrice}, {{true, kGriffin}, kBeyondMeans}, {{true, kRisenAlready}, 0}},
         .hurt = {{{true, kLich}, {kHurtHp, kHealPrice}}}});
    openOneDeck({.source = WarCopySource::kSource, .hero = kFirstHero, .cards = {kDragon, kPhoenix}});
    // The fallen are left out of the deck.
    EXPECT_THAT(oneDeck().getDeck().getCards(), ElementsAre(kDragon));
    shot("fallen");

    // Both purchases are measured from this reading: 30 for the revival, then 12 for the healing,
    // 42 in all.
    const int64_t before = cash();
    press(cardItem(kPhoenix) + "/m_BtnReborn");
    answerBox("Raise it again for 30 diamonds?", "m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(sandbox().messages().received<MsgBattleReliveReq>().size(), 1U);
    EXPECT_EQ(cash(), before - kRevivePrice);
    // The revival has to reach the mode's own copies as well, or the card would still count as
    // fallen the next time they are read.
    EXPECT_FALSE(war.getCopies().fallen.contains({true, kPhoenix}));
    EXPECT_TRUE(awaitGone(cardItem(kPhoenix) + "/m_BtnReborn")) << "once the rising has played";

    // Nothing to pay for is asked at 0, and a yes hears that it has risen, and sends nothing.
    press(cardItem(kRisenAlready) + "/m_BtnReborn");
    answerBox("Raise it again for 0 diamonds?", "m_BtnYes");
    answerBox("It has risen already.", "m_BtnOk");
    EXPECT_EQ(sandbox().messages().received<MsgBattleReliveReq>().size(), 1U);

    // Too dear: the player hears why, and the editor goes on.
    press(cardItem(kGriffin) + "/m_BtnReborn");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "You do not have enough diamonds");
    back();
    awaitGone("MsgBoxCommon");
    // The count is still that of kPhoenix alone: a price of 100,000 is turned down on the client,
    // before anything is sent.
    EXPECT_EQ(sandbox().messages().received<MsgBattleReliveReq>().size(), 1U);

    press(cardItem(kLich) + "/m_BtnRecover");
    answerBox("Heal it fully for 12 diamonds?", "m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(sandbox().messages().received<MsgBattleCureReq>().size(), 1U);
    EXPECT_EQ(cash(), before - kRevivePrice - kHealPrice);

    // A fight beyond the day's that the player cannot pay for keeps the deck as edited.
    press(cardItem(kPhoenix) + "/m_SelectAll");
    // The hook is static and outlives this test, so it is set back to nullptr once the last save
    // has been answered.
    PanelCommonDeckEditor::hooks.getExtraFight = [] {
        return ExtraFightPrice{.points = 1, .needed = 5, .cash = kBeyondMeans};
    };
    press("m_BtnSave");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "You do not have enough diamonds");
    back();
    awaitGone("MsgBoxCommon");
    EXPECT_TRUE(m_decksHeard.empty());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CommonDeckEditor);

    // The same fight at a price within the player's means: 1 point of 5 is there, and 8 diamonds
    // buy the missing 4. Saving again asks the new hook.
    PanelCommonDeckEditor::hooks.getExtraFight = [] { return ExtraFightPrice{.points = 1, .needed = 5, .cash = 8}; };
    press("m_BtnSave");
    answerBox("You have 1 of the 5 points this fight takes. Buy the rest for 8 diamonds?", "m_BtnYes");
    PanelCommonDeckEditor::hooks.getExtraFight = nullptr;
    awaitLeft(ScreenId::CommonDeckEditor);
    ASSERT_EQ(m_decksHeard.size(), 1U);
    // The deck survived the refused save unchanged, with the revived kPhoenix behind kDragon.
    EXPECT_THAT(m_decksHeard[0].cards, ElementsAre(kDragon, kPhoenix));
}

} // namespace
} // namespace qf
