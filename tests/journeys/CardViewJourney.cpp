/*
 * Plays the card library, the card view box, its sources page and the reward box in a running
 * game, and checks both what shows and what the sandbox server receives. Most tests build a card
 * with owned, open MsgBoxCardView on it and compare the labels, the server's messages or the
 * player's data after a short wait. The boxes, handlers and managers are single instances, so what
 * one opening leaves behind can reach the next, and several tests check just that. The
 * PanelCardFromItem and PanelCardFrom tests call static functions and launch no game.
 */
#include "base/Translate.h"
#include "base/events/Subscriptions.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/model/Libraries.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/PanelCardFrom.h"
#include "game/role/model/HandlerRole.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/Pieces.h"
#include "protocol/messages/Player.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/RowLines.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qf {
namespace {

using GameDefine::DECK_USAGE;
using testing::ElementsAre;

// The launch happens in SetUp: if it fails there, the fatal failure keeps the test's body from
// running against a game that is not up.
class CardViewJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    // Fills the card from the player's own instance with this id. The usage chooses the kind, so
    // id 1 as a Card and id 1 as an Artifact are different things. ASSERT cannot stand in a
    // function that returns a value, so after a failed init the card still goes back to the test,
    // which is then marked as failed.
    static CardData owned(int id, DECK_USAGE usage = DECK_USAGE::Card) {
        CardData card;
        EXPECT_TRUE(card.initWithCardInsId(id, true, GameDefine::INSTANCE_SRC_ROLE, usage));
        return card;
    }
    // Waits first, so that a lock change just sent can reach the sandbox, then reads the flags
    // that the server keeps, not the client's copy. The found card is dereferenced at once, so the
    // id must be one that the player holds.
    bool isLockedOnServer(int id) {
        wait(0.2f);
        return isLockedByFlags(playerOf(sandbox()).findCard(id)->flags);
    }
};

TEST_F(CardViewJourney, BrowsesTheLibraryOpensACardAndLocksOne) {
    ASSERT_TRUE(open(ScreenId::CardsInfo));
    await("m_CardGridList/ButtonCardHeadEx");
    expect("m_CardGridList/ButtonCardHeadEx[1]", "Royal Griffin"); // The second human
    tap("m_CardGridList/ButtonCardHeadEx[1]");
    await("MsgBoxCardView");
    expect("m_LblRace", "Human");
    expect("PanelCardSkillItem[1]", "(from level 5)");
    // The library offers no lock here; the openings with CardViewMode::OwnCard further down are
    // the ones that do.
    EXPECT_FALSE(isShown("m_BtnLock"));
    driver().drag("PanelCardSkillItem[1]/m_LblName", 0, -54);
    // The list is drawn at 0.54; its offset moves by the finger's way all the same.
    EXPECT_NEAR(driver().find("m_PanelCardSkill/m_List")->getScrollPosition().y, 54, 1);
    tap("m_TabSources");
    await("m_PanelFromDesc");
    tap("MsgBoxCardView/m_BtnCard");
    await("MsgBoxCardHd");
    tap("MsgBoxCardHd");
    // The large card lies over the view and closes at a tap on itself. Waiting until it is gone
    // keeps the next tap for the view's own close button.
    awaitGone("MsgBoxCardHd");
    tap("MsgBoxCardView/m_BtnClose");
    awaitGone("MsgBoxCardView");

    tap("m_TabArtifacts");
    wait(0.1f);
    expect("m_CardGridList/ButtonCardHeadEx", "Siege Hammer");
    // A card library that comes while the artifacts show draws the artifacts again.
    HandlerCardsInfo::getInstance()->requestCardsInfo(true);
    wait(0.2f);
    expect("m_CardGridList/ButtonCardHeadEx", "Siege Hammer");
    tap("m_TabCards");
    wait(0.1f);
    expect("m_CardGridList/ButtonCardHeadEx[1]", "Royal Griffin");
    back();

    MsgBoxCardView::open(owned(2), {.mode = CardViewMode::OwnCard});
    tap("m_BtnLock");
    // The tap only turns the toggle in the box: the server still has the card unlocked. Leaving by
    // the back key is what sends the change, after which the server's flags and the client's
    // HandlerRole must agree.
    EXPECT_FALSE(isLockedOnServer(2));
    back();
    EXPECT_TRUE(isLockedOnServer(2));
    EXPECT_TRUE(HandlerRole::getInstance()->getCardIsLock(2));

    // Artifact 1 shares its number with card 1 but not its data: its lock is read from
    // HandlerCardsInfo, and the box hides the gem button and the sources tab for it.
    MsgBoxCardView::open(owned(1, DECK_USAGE::Artifact), {.mode = CardViewMode::OwnCard});
    EXPECT_FALSE(isShown("m_BtnEquipGem"));
    EXPECT_FALSE(isShown("MsgBoxCardView/m_TabSources"));
    tap("m_BtnLock");
    back();
    wait(0.2f);
    EXPECT_TRUE(HandlerCardsInfo::getInstance()->isArtifactLocked(1));
}

// The screen is built before the player is known: the artifact tab follows the player who enters it.
using LibraryTabsJourney = JourneyTest;

TEST_F(LibraryTabsJourney, TheArtifactTabShowsOnlyToAPlayerWhoHasTheArtifacts) {
    for (const SandboxPlayer::Kind kind : {SandboxPlayer::Kind::Regular, SandboxPlayer::Kind::Veteran}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The kind of player must be set before the launch, which is why this test launches by
        // itself and does not use CardViewJourney, whose SetUp would have started the game
        // already.
        playersOf(sandbox()).startAs(kind);
        ASSERT_TRUE(launch());
        // The lock's own answer is checked against the kind first. A change in the levels then
        // fails there, and the tab is compared with what the lock really says.
        const bool hasArtifacts = FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::Artifacts);
        EXPECT_EQ(hasArtifacts, kind == SandboxPlayer::Kind::Veteran) << "the regular's level opens no artifacts";
        ASSERT_TRUE(open(ScreenId::CardsInfo));
        EXPECT_EQ(isShown("m_TabArtifacts"), hasArtifacts);
        shot("tabs");
        // Each kind needs a launch of its own, so the game is ended within the round.
        quit();
    }
}

// The screen is pushed directly because the choice of tab travels as an attribute. With
// GEMS_INFO_UPDATE set, the gem grid shows without a tap on any tab and the card grid stays
// hidden.
TEST_F(CardViewJourney, AnArgumentChoosesTheLibrarysTab) {
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardsInfo, true,
                                         DynamicAttribute().setBool("GEMS_INFO_UPDATE", true));
    await("m_GemGridList/ButtonGemHeadEx");
    EXPECT_FALSE(isShown("m_CardGridList"));
}

TEST_F(CardViewJourney, ACopyLeavesTheOwnCardsLockAloneAndAnEmptyCardShowsNothing) {
    CardData copy = owned(1);
    // The source is what makes this a mode's copy. Its lock is set to false while the player's
    // card 1 is locked on the server, so if closing the box wrote the copy's lock back, the check
    // after back() would find card 1 unlocked.
    copy.m_eSrc = GameDefine::INSTANCE_SRC_CRUSADE;
    copy.m_bLocked = false;
    MsgBoxCardView::open(copy);
    EXPECT_FALSE(driver().find("m_TabInherit")->isEnabled());
    back();
    EXPECT_TRUE(isLockedOnServer(1));

    // The empty card is set up by hand so that the answer of showModal can be checked: it refuses
    // with false, and the player gets a notice in place of an empty box.
    MsgBoxCardView::getInstance()->setupUi({});
    EXPECT_FALSE(MsgBoxCardView::getInstance()->showModal());
    expect("MsgBoxCommon", "Nothing is known");
}

// Outside a battle and a mode's copy the server is asked about every card's inheritance, evolved or not.
TEST_F(CardViewJourney, TheInheritanceIsAskedAboutOutsideABattle) {
    struct Case {
        int card;
        bool skip;
        size_t asked;
    };
    for (const Case& c : {Case{1, false, 1}, Case{2, false, 1}, Case{2, true, 0}}) {
        // Puts both inputs into one number: card 2 with the skip reads 21, card 1 without it reads
        // 10.
        SCOPED_TRACE(c.card * 10 + (c.skip ? 1 : 0));
        // The received messages pile up over the whole test, so the count from before the opening
        // is taken off. If two requests came in earlier rounds and the skipped opening adds none,
        // 2 - 2 gives the expected 0.
        const size_t before = sandbox().messages().received<MsgQueryCardInheritInfoReq>().size();
        const CardData card = owned(c.card);
        EXPECT_EQ(card.isEvolved(), c.card == 1);
        MsgBoxCardView::open(card, {.skipInheritance = c.skip});
        wait(0.3f);
        EXPECT_EQ(sandbox().messages().received<MsgQueryCardInheritInfoReq>().size() - before, c.asked);
        back();
        awaitGone("MsgBoxCardView");
    }
}

// An artifact's lock is the last digit of its flags: closing writes that digit as the toggle has it, and any other
// digit there is taken for unlocked.
TEST_F(CardViewJourney, AnArtifactsLockDigitIsWrittenOnClosing) {
    struct Case {
        int flags;
        bool tap;
        std::vector<int32_t> sent;
    };
    // 31 ends in 1 and so is locked: a tap sends 30, and no tap sends nothing. 32 counts as
    // unlocked though its digit is not 0, so even an untouched closing sends 30 to set it right.
    // 30 is already as the toggle has it and sends nothing until a tap turns it into 31.
    for (const Case& c : {Case{31, true, {30}}, Case{31, false, {}}, Case{32, false, {30}}, Case{30, false, {}},
                          Case{30, true, {31}}}) {
        SCOPED_TRACE(c.flags * 10 + (c.tap ? 1 : 0));
        const size_t before = sandbox().messages().received<MsgArtifactParamUpdate>().size();
        CardData artifact = owned(1, DECK_USAGE::Artifact);
        artifact.m_iFlags = c.flags;
        // Both fields are set together, so that the toggle starts from the case's flags and not
        // from the state that owned read from the player's artifact.
        artifact.m_bLocked = isLockedByFlags(c.flags);
        MsgBoxCardView::open(artifact, {.mode = CardViewMode::Lock});
        if (c.tap)
            tap("m_BtnLock");
        back();
        awaitGone("MsgBoxCardView");
        wait(0.2f);
        std::vector<int32_t> sent;
        for (const MsgArtifactParamUpdate& update : sandbox().messages().received<MsgArtifactParamUpdate>())
            sent.push_back(update.param);
        // Drops the updates of the earlier rounds. An empty rest means that this closing sent
        // nothing, which a check of the last message alone could not show.
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(sent, c.sent);
    }
}

// The description shows after its tap and goes at the next touch in the box, and only then: leaving by the back key
// leaves it open for the next card.
TEST_F(CardViewJourney, TheDescriptionGoesOnlyAtATouchInTheBox) {
    MsgBoxCardView::open(owned(1));
    tap("m_BtnDesc");
    wait(0.1f);
    ASSERT_TRUE(isShown("m_PanelDesc"));
    back();
    awaitGone("MsgBoxCardView");
    // This is the same box as before, filled with another card, so the panel left open by the back
    // key is still open in it.
    MsgBoxCardView::open(owned(2));
    wait(0.1f);
    EXPECT_TRUE(isShown("m_PanelDesc"));
    // The touch lands on a tab, inside the box: it takes the description away but must not close
    // the box.
    tap("m_TabSources");
    wait(0.1f);
    EXPECT_TRUE(isShown("MsgBoxCardView"));
    EXPECT_FALSE(isShown("m_PanelDesc"));
}

// A card whose type the game does not know has no description: not that of the card shown before.
TEST_F(CardViewJourney, AnUnknownTypeShowsNoDescription) {
    MsgBoxCardView& view = *MsgBoxCardView::getInstance();
    MsgBoxCardView::open(owned(1));
    // The known card has to fill the label first. Only then does the empty text at the end prove
    // that the old description was cleared, and not that there never was one.
    ASSERT_FALSE(view.bind<RichLabel>("m_PanelDesc/m_LblInfoDesc")->getShownText().empty());
    CardData unknown = owned(1);
    unknown.m_iTypeID = 999999;
    // Refills the open box in place, without closing it, so nothing but setupUi itself can clear
    // the label.
    view.setupUi(unknown);
    EXPECT_EQ(view.bind<RichLabel>("m_PanelDesc/m_LblInfoDesc")->getShownText(), "");
}

// A gem the game does not know keeps its line, blank and deaf to taps, and the page does not call the card gemless.
TEST_F(CardViewJourney, AnUnknownGemKeepsItsLineAndHidesTheNoGemTip) {
    CardData card = owned(1);
    // Card 1 must hold a gem: its name is drawn in the first opening, so that a line which kept
    // its old text would be caught in the second.
    ASSERT_FALSE(card.m_vGem.empty());
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard, .page = E_CARD_CONFIG::Gems});
    ASSERT_TRUE(await("PanelCardGemItem/m_BtnGem/m_LblName"));
    EXPECT_FALSE(driver().text("PanelCardGemItem/m_BtnGem/m_LblName").empty());
    MsgBoxCardView::getInstance()->close();
    awaitGone("MsgBoxCardView");

    // The list holds one gem, though its id is unknown. It is therefore not empty, and the tip for
    // a card without gems has to stay hidden.
    card.m_vGem = {Gem{.defId = 999999}};
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard, .page = E_CARD_CONFIG::Gems});
    ASSERT_TRUE(await("PanelCardGemItem/m_BtnGem"));
    EXPECT_FALSE(isShown("m_PanelNoGemTip"));
    EXPECT_EQ(driver().text("PanelCardGemItem/m_BtnGem/m_LblName"), "") << "not the gem shown before";
    shot("unknown-gem");
    tap("PanelCardGemItem/m_BtnGem");
    // A box that opened late would slip past a check made at once, so the tap gets half a second
    // to show any effect.
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxGemInfo"));
}

TEST_F(CardViewJourney, TellsItsOpenerAndShowsWhatAnEvolvedCardHas) {
    // Takes the place of the sandbox's own handler, so that the numbers on the page are known: a
    // proficiency of 0.5 is shown as "50/100%". The answer must carry the id of the card that was
    // asked about.
    sandbox().messages().replace([](Session& session, const MsgQueryCardInheritInfoReq& request) {
        MsgQueryCardInheritInfoResult answer;
        answer.cardInstanceId = request.cardInstanceId;
        answer.proficiencies = {{105, 0.5f}};
        session.send(answer);
    });
    MsgBoxCardView& view = *MsgBoxCardView::getInstance();
    // Holds views and not copies: the names are compared after the box has gone, so their text
    // must outlive the events that gave them.
    std::vector<std::string_view> heard;
    CardData card = owned(1);
    // A gem with nothing set goes in front of the card's own. The list must then count 2 lines; if
    // the unknown gem were skipped, it would count 1.
    card.m_vGem.insert(card.m_vGem.begin(), Gem{});
    MsgBoxCardView::open(card, {.mode = CardViewMode::Unload, .onEvent = {&view, [&](const PanelCardViewEvent& event) {
                                                                              EXPECT_EQ(event.card.m_llInsId, 1);
                                                                              heard.push_back(event.getName());
                                                                          }}});
    EXPECT_EQ(view.bind("m_PanelCardSkill/m_List")->getChildCount(), 4);
    EXPECT_EQ(view.bind("m_PanelGem/m_List")->getChildCount(), 2) << "the unknown gem keeps its line";
    // The inheritance is asked for as the box opens, so the answer is given time to arrive before
    // its tab is tapped.
    wait(0.2f);
    tap("m_TabInherit");
    await("m_LblPercent");
    expect("m_LblPercent", "50/100%");
    shot("inherit");
    tap("m_BtnUnload");
    awaitGone("MsgBoxCardView");
    // One tap brings both events, and their order counts: the opener hears of the unloading first
    // and of the closing after it.
    EXPECT_THAT(heard, ElementsAre("CARD_UNINSTALL", "CARD_VIEW_CLOSED"));

    CardData finished;
    // Built from a type and a level, so no card of the player stands behind it. At level 10 its
    // experience reads "Max", and with one star it falls short of the 3 to 5 stars that the
    // disabled button's tip names.
    finished.initWithCardType(2, 10); // One star
    MsgBoxCardView::open(finished, {.mode = CardViewMode::Strengthen});
    EXPECT_FALSE(view.bind("m_BtnStrengthen")->isEnabled());
    EXPECT_THAT(view.bind("m_BtnStrengthen")->getTip(), testing::HasSubstr("3 to 5 stars"));
    expect("MsgBoxCardView/m_LblExp", "Max");
}

// A skill line shows its definition's description as the table has it.
TEST_F(CardViewJourney, ASkillLineShowsItsDefinitionsOwnDescription) {
    const CardData card = owned(1);
    // The definition is changed in the shared table itself, so this must come before the box opens
    // and reads it. The new text has a bar in it: a line that split or cut the description there
    // would not give back all of "Alpha|Beta".
    auto* skill = const_cast<SkillConfig::SKILL_DEF_tag*>(SkillConfig::getInstance()->getSkillDef(card.getSkillId(0)));
    ASSERT_NE(skill, nullptr);
    skill->desc = "Alpha|Beta";
    MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard});
    IWindow& line = *MsgBoxCardView::getInstance()->bind("m_PanelCardSkill/m_List")->getChildByIndex(0);
    EXPECT_EQ(line.bind<RichLabel>("m_LblDesc")->getShownText(), "Alpha|Beta");
    EXPECT_EQ(line.bind<RichLabel>("m_LblDesc")->getTip(), "Alpha|Beta");
}

TEST_F(CardViewJourney, AnEssenceListsTheCardsThatItSuits) {
    CardData essence;
    essence.initWithCardType(35, 0);
    essence.m_iStar = 2;
    essence.m_vSkillSlot = {{.skillId = 7}};
    // With two stars and skill 7 the essence suits cards 12 and 28. ElementsAre checks their order
    // too, so a change in the sorting fails here as well.
    EXPECT_THAT(listEssenceTargets(essence), ElementsAre(12, 28));
    // The same essence, now with one star and another usage, suits a different set: the screen
    // opened by the use button lists 2, 3, 12 and 13.
    essence.m_iStar = 1;
    essence.m_eUsage = GameDefine::CARD_USAGE::SpecialSkill;

    MsgBoxCardView::open(essence, {.mode = CardViewMode::UseSkill});
    expect("PanelCardSkillItem", "Skill Essence");
    tap("m_BtnUseSkill");
    awaitScreen(ScreenId::CardViewSmall);
    // The cast is not checked at run time, so the window of this name must really be a
    // CardFastList. Its child list is the ids of the cards, which is why it can be compared with
    // plain numbers.
    EXPECT_THAT(static_cast<CardFastList*>(driver().find("m_CardGridList"))->getChildList(), ElementsAre(2, 3, 12, 13));
}

TEST_F(CardViewJourney, TheSkillScrollListsTheCardsThatHoldItsTypeOfSkill) {
    // As the library defines it: the three cards of three stars or fewer with a skill of the scroll's type.
    constexpr int32_t kSkillScroll = 35;
    // The type is that of the essence above, but here the stars, usage and skills stay as
    // initWithCardType leaves them, so the result rests on the definition alone.
    CardData scroll;
    scroll.initWithCardType(kSkillScroll, 0);
    ASSERT_TRUE(scroll.isSkillEssence());
    EXPECT_THAT(listEssenceTargets(scroll), ElementsAre(1, 6, 9));
}

TEST_F(CardViewJourney, TheSourcesPageFollowsExploresAndPiecesAndLeadsToTheMap) {
    constexpr int kKnight = 5; // Its first area, 1-1, has three explores left.
    const CardData knight = owned(kKnight);
    // Pieces are counted for the type's card of level 0, whatever level the knight has. The push
    // further down must therefore carry this card's definition id for the label to change.
    CardData firstLevel;
    firstLevel.initWithCardType(knight.m_iTypeID, 0);
    MsgBoxCardView& view = *MsgBoxCardView::getInstance();
    int ledToMap = 0;
    IEventDispatcher boxBelow; // As a box that opened the view hears it.
    // Declared after the dispatcher it was made with, so it is destroyed first and ends its
    // listening while that dispatcher still exists.
    Subscriptions boxBelowEvents{boxBelow};
    boxBelowEvents.listen(view, PanelCardViewEvent::CARD_VIEW_GOTO_MAP, [&] { ++ledToMap; });
    // A box under the view that does not hear of the map: it is left to the player.
    MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::GodRuinsRules);
    ASSERT_TRUE(await("MsgBoxHelp"));
    MsgBoxCardView::open(knight, {.mode = CardViewMode::OwnCard, .page = E_CARD_CONFIG::DropSources});
    expect("PanelCardFromItem[0]/m_LblExplore", "3/3");

    // A full bag refuses the explore, and the page stays as it was.
    const auto setCardBag = [this](int64_t limit) {
        // The limit comes as a push from the server, the way the client learns of its properties,
        // and the wait lets it be taken up before the next tap.
        MsgPlayerProp change;
        change.kind = PlayerProperty::CardSoftLimit;
        change.value = limit;
        server().push(change);
        wait(0.1f);
    };
    // A limit equal to the number of cards held leaves no room for one more. The client refuses by
    // itself: the sandbox must not have received a single MsgSearchMapArea.
    setCardBag(std::ssize(playerOf(sandbox()).cards));
    tap("PanelCardFromItem[0]/m_BtnSearch");
    dismissNotice("card bag is full");
    EXPECT_TRUE(view.isShowing());
    EXPECT_TRUE(sandbox().messages().received<MsgSearchMapArea>().empty());
    setCardBag(INT32_MAX);

    tap("PanelCardFromItem[0]/m_BtnSearch");
    wait(0.5f);
    // Notices that an explore brings would lie over the page and take the next tap, so they are
    // cleared before it goes on.
    dismissNotices();
    // One explore takes the first area from 3/3 to 2/3. The second area keeps its own count and
    // stays at 3/3.
    expect("PanelCardFromItem[0]/m_LblExplore", "2/3");
    expect("PanelCardFromItem[1]/m_LblExplore", "3/3");

    MsgChangeCardPieces pieces;
    pieces.defId = firstLevel.m_iDefID;
    pieces.owned = 7;
    pieces.needed = 30;
    sandbox().messages().push(pieces);
    wait(0.2f);
    expect("m_LblFragment", "7/30");

    // Uses up the two explores that are left. At 0/3 the first line offers the way to the map, and
    // only then is there a m_BtnGo to tap.
    for (int left = 2; left > 0; --left) {
        tap("PanelCardFromItem[0]/m_BtnSearch");
        wait(0.5f);
        dismissNotices();
    }
    tap("PanelCardFromItem[0]/m_BtnGo");
    EXPECT_TRUE(awaitScreen(ScreenId::Map));
    EXPECT_FALSE(view.isShowing());
    EXPECT_EQ(ledToMap, 1);
    EXPECT_TRUE(isShown("MsgBoxHelp")) << "only the boxes that hear of the map close";
    shot("led to the map");
}

TEST(PanelCardFromItem, OffersWhatTheAreaAllows) {
    using Line = PanelCardFromItem;
    // An empty first argument gives NotYet. From a first number of 3 on, the last number is set
    // against the middle one: 4 of 5 still leaves an explore, while 5 of 5 leads to Go. True as
    // the second argument gives Nothing, even with all five explores left.
    EXPECT_EQ(Line::chooseMode({}, false), Line::NotYet);
    EXPECT_EQ(Line::chooseMode({{1, 5, 0}}, false), Line::NotYet);
    EXPECT_EQ(Line::chooseMode({{2, 5, 0}}, false), Line::NotYet); // One star is not yet enough.
    EXPECT_EQ(Line::chooseMode({{3, 5, 4}}, false), Line::Explore);
    EXPECT_EQ(Line::chooseMode({{4, 5, 2}}, false), Line::Explore);
    EXPECT_EQ(Line::chooseMode({{3, 5, 5}}, false), Line::Go);
    EXPECT_EQ(Line::chooseMode({{3, 5, 0}}, true), Line::Nothing);
}

// Every source found is named, each after a ", ", whatever its display text; only a card with none has none.
TEST(PanelCardFrom, NamesEverySourceFound) {
    // The expected texts go through tr as well, so the test checks how the names are joined and
    // does not depend on the wording of a language.
    const std::string found = tr("MSGBOX_CARD_VIEW_DROP_LOC") + "\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Arena", "Temple"}, found + "Arena, Temple"},
        {{"", "Temple"}, found + ", Temple"},
        {{"", ""}, found + ", "},
        {{}, tr("MSGBOX_CARD_VIEW_DROP_NOT_FOUND")},
    };
    for (const auto& [names, text] : cases)
        EXPECT_EQ(PanelCardFrom::describeOtherSources(names), text) << testing::PrintToString(names);
}

// A step that waits for the card it revealed is ended by that card's last showing alone: not by another's card shown
// before it, nor by the first showing of a card queued twice, as a high-star card of count two is.
TEST_F(CardViewJourney, AWaitForTheLastCardRevealedIsEndedByThatCardAlone) {
    // The count is the number of pieces on the card, the times are how often that one card is to
    // be shown.
    struct Queued {
        int32_t count;
        int32_t times;
    };
    struct Case {
        const char* name;
        std::vector<Queued> queued; // Of the same kind, so that each takes its turn after the one before.
    };
    const Case cases[] = {
        {"after another's card", {{5, 1}, {2, 1}}},
        {"shown twice", {{2, 2}}},
    };
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Subscriptions waits{box};
        int ended = 0;
        int showings = 0;
        {
            // While the guard lives, nothing shows, so all cards are queued and the wait is set
            // before the first one appears. The inner braces end the hold; without them the loop
            // below would wait for a box that cannot open.
            const Guard closed = MsgboxMgr::getInstance()->holdClosed();
            for (const Queued& queued : each.queued) {
                box.setupCardPiece(700, queued.count);
                box.showModal(MODAL_DIM_BACKGROUND, "", queued.times);
                showings += queued.times;
            }
            // Called after the last showModal, because the wait belongs to the card queued last at
            // that moment.
            box.awaitLastNotice(waits, [&] { ++ended; });
        }
        for (int showing = 0; showing < showings; ++showing) {
            ASSERT_TRUE(await("MsgBoxCardReward")) << "showing " << showing;
            // Checked while each card is still on show, the last one included: with two showings
            // the count must read 0 twice and become 1 only after the second has been dismissed.
            EXPECT_EQ(ended, 0) << "showing " << showing;
            wait(1);
            back();
            wait(0.5f);
        }
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(CardViewJourney, RewardsTakeTurnsAndWaitForTheirEntrance) {
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    int awards = 0;
    box.registerEvent(MsgBoxCardRewardEvent::MSG_BOX_PVP_GODS_AWARD, &box, [&] { ++awards; });
    MsgBoxCardReward::godRuins = {.isAward = true, .isNewCard = true};
    {
        // Queued as pieces, hero, card but shown as card, hero, pieces. The hold lets all three
        // stand in the queue before the first is chosen; without it the pieces would show at once
        // and the order could not be seen.
        const Guard closed = MsgboxMgr::getInstance()->holdClosed();
        box.setupCardPiece(700, 5);
        box.showModal(MODAL_DIM_BACKGROUND, "Spoils");
        box.setupHero(201);
        box.showModal(MODAL_DIM_BACKGROUND, "");
        box.setupCard(2200);
        box.showModal(MODAL_DIM_BACKGROUND, "");
    }
    await("m_LblCardTitle");
    expect("m_LblCardTitle", "Gods");
    // This tap falls into the entrance and is ignored, so the card must still be there after it.
    tap("MsgBoxCardReward");
    EXPECT_TRUE(isShown("m_LblCardTitle"));
    const Screen& screen = *UiSystem::getInstance()->getCurrentScreen();
    // The entrance enlarges the whole screen, but not from a fixed frame on. The loop looks up to
    // 60 times, 0.02 seconds apart, and stops at the first change of scale.
    for (int frame = 0; frame < 60 && screen.getScale().x == 1; ++frame)
        wait(0.02f);
    EXPECT_GT(screen.getScale().x, 1);
    // Unlike the tap, the back key works during the entrance. The screen's scale must return to 1
    // at once, or all that is shown later would stay enlarged.
    back();
    EXPECT_EQ(screen.getScale().x, 1);

    expect("m_LblHeroTitle", "New Hero");
    // Lets the hero's entrance pass, so that the tap further down is taken and not ignored.
    wait(2);
    EXPECT_TRUE(isShown("MsgBoxCardReward/m_BtnHero"));
    // The hero's glows loop without end until the box stops them as it closes, or the next hero would wear them early.
    const std::array glows{box.bind<Sprite>("m_PanelHero/m_SpriteLight"), box.bind<Sprite>("m_PanelHero/m_SpriteGlow")};
    EXPECT_TRUE(std::ranges::all_of(glows, &Sprite::isPlaying));
    tap("MsgBoxCardReward");
    expect("m_LblCardPieceTitle", "Spoils");
    EXPECT_TRUE(std::ranges::none_of(glows, &Sprite::isPlaying));

    // A copy for a timeline comes and goes without moving the queue.
    const Handle<TimeLine> step = RootTimeLine::getInstance()->addSubTimeLine(
        std::make_unique<MsgBoxCardRewardATL>(MsgBoxCardRewardATL::Info{301, 12, true, true}));
    wait(1);
    expect("MsgBoxCardRewardSimple/m_BtnHeroPiece", "12");
    tap("MsgBoxCardRewardSimple");
    wait(0.2f);
    // The handle turns false once its step has ended, which the tap on the simple box brought
    // about. The pieces still wait in the queue, so the manager is not yet empty.
    EXPECT_FALSE(step);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
    tap("MsgBoxCardReward");
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
    // Three rewards have gone by, yet the gift is told of only once.
    EXPECT_EQ(awards, 1);
}

TEST_F(CardViewJourney, OnlyATouchHandsTheGodsGiftOver) {
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    int awards = 0;
    box.registerEvent(MsgBoxCardRewardEvent::MSG_BOX_PVP_GODS_AWARD, &box, [&] { ++awards; });
    MsgBoxCardReward::godRuins = {.isAward = true, .isNewCard = true};
    // Shows the same card anew for each part of the test. The two seconds outlast the entrance, in
    // which a touch would be ignored and the count of awards would prove nothing.
    const auto showCard = [&] {
        box.setupCard(2200);
        box.showModal(MODAL_DIM_BACKGROUND, "");
        ASSERT_TRUE(await("m_LblCardTitle"));
        wait(2);
    };

    // The back key dismisses the gift but leaves it to be handed over.
    showCard();
    expect("m_LblCardTitle", "Gods");
    back();
    wait(0.2f);
    EXPECT_EQ(awards, 0);
    EXPECT_TRUE(MsgBoxCardReward::godRuins.isAward && MsgBoxCardReward::godRuins.isNewCard);

    showCard();
    expect("m_LblCardTitle", "Gods");
    // The touch hands the gift over: the event comes once and both flags are cleared.
    tap("MsgBoxCardReward");
    wait(0.2f);
    EXPECT_EQ(awards, 1);
    EXPECT_FALSE(MsgBoxCardReward::godRuins.isAward || MsgBoxCardReward::godRuins.isNewCard);

    // With the flags cleared the same card carries its ordinary title, and a touch on it adds no
    // award to the one already counted.
    showCard();
    expect("m_LblCardTitle", "A New Card!");
    tap("MsgBoxCardReward");
    wait(0.2f);
    EXPECT_EQ(awards, 1);
}

TEST_F(CardViewJourney, ARestartDuringAnEntranceLeavesNoRewardBehind) {
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    MsgBoxCardReward::godRuins = {.isAward = true, .isNewCard = true};
    {
        const Guard closed = MsgboxMgr::getInstance()->holdClosed();
        // The hero is queued so that the restart finds both a box on show and another one waiting;
        // either could come back if only the other were cleared.
        box.setupHero(201);
        box.showModal(MODAL_DIM_BACKGROUND, "");
        box.setupCard(2200);
        box.showModal(MODAL_DIM_BACKGROUND, "");
    }
    ASSERT_TRUE(await("m_LblCardTitle")); // Cards come before heroes; the hero waits.
    // Short enough to be still within the entrance, so that the restart meets a screen whose scale
    // is being changed.
    wait(0.3f);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    wait(1);
    // The restart keeps the process, so the box, the manager and the static godRuins are the same
    // objects as before. Each has to be put back by the game, as nothing creates them anew.
    EXPECT_FALSE(box.isShowing());
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
    EXPECT_EQ(UiSystem::getInstance()->getCurrentScreen()->getScale().x, 1);
    EXPECT_FALSE(MsgBoxCardReward::godRuins.isAward);

    // The box must also work again after the restart. The title shows that no gift is left over,
    // and the tap after two seconds that the broken entrance does not block touches for good.
    box.setupCard(2200);
    box.showModal(MODAL_DIM_BACKGROUND, "");
    ASSERT_TRUE(await("m_LblCardTitle"));
    expect("m_LblCardTitle", "A New Card!");
    tap("MsgBoxCardReward");
    EXPECT_TRUE(box.isShowing()) << "a touch during the entrance is ignored";
    wait(2);
    tap("MsgBoxCardReward");
    EXPECT_FALSE(box.isShowing());
}

// Only the buttons that the opener offers show, side by side and centred under the card, with no hole where another
// would stand.
TEST_F(CardViewJourney, TheOfferedButtonsStandTogetherUnderTheCard) {
    constexpr float kSpacing = 12;
    // A braced list in a loop needs one type throughout. The joined modes are uint32_t already, so
    // the one that stands alone is converted by hand.
    for (const uint32_t mode : {uint32_t{CardViewMode::Navigate}, CardViewMode::Share | CardViewMode::Unload,
                                CardViewMode::OwnCard | CardViewMode::Unload}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(MsgBoxCardView::open(owned(1), {.mode = mode}));
        // Both rows are checked in each mode, so buttons that one mode hides must leave no gap in
        // either of them.
        for (const char* row : {"MsgBoxCardView/m_PanelMarks", "MsgBoxCardView/m_PanelActions"})
            EXPECT_TRUE(standsInLine(driver().find(row), {.spacing = kSpacing})) << row;
        // There is one box for all rounds: it has to be gone before the next mode opens it, so
        // that the layout checked is that of a new opening.
        MsgBoxCardView::getInstance()->close();
        ASSERT_TRUE(awaitGone("MsgBoxCardView"));
    }
}

} // namespace
} // namespace qf
