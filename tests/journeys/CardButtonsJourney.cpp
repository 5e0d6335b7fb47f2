/*
 * Drives card buttons, card heads, portraits and portrait downloads in the launched game against
 * the sandbox server. The fixture puts one ButtonCard on a panel over the screen; the tests give
 * it CardData and read labels, windows and piece ids back. Tests that need a layout with windows
 * left out attach a button from XML text instead, and that button stands outside the screen. The
 * portrait tests change file names in the shared card table so that a picture is missing from the
 * device, then serve it through the sandbox's web. Much of the work is done in later UI updates,
 * so a wait() stands between such a request and the check of its result.
 */
#include "base/StringBuilder.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/GameResMgr.h"
#include "gui/animation/Mesh.h"
#include "gui/style/StyleMgr.h"
#include "loader/FileLoaderMgr.h"
#include "net/HandlerHeartbeat.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

// Writes through the const_cast into the table row that the whole game reads, so the new name
// holds for every later lookup of that type until it is renamed again. The type must be in the
// table, as the row is used unchecked. A name that the device lacks is what makes a portrait need
// a download.
void renameFile(int typeId, std::string_view name) {
    const_cast<CardConfig::CARD_TYPE_tag*>(CardConfig::getInstance()->getCardType(typeId))->m_sCardFile = name;
}

/// A button of that kind, attached to the layout text given.
template <class Button>
std::unique_ptr<Button> attachCardButton(const std::string& layout) {
    // The caller owns the button, and no screen holds it. A layout that fails to attach is
    // recorded as a test failure, but the button is still returned, so the caller's next steps run
    // on it as it is.
    auto button = std::make_unique<Button>();
    EXPECT_TRUE(UiParser::getInstance()->attachFromXml(layout, button.get()));
    return button;
}

class CardButtonsJourney : public JourneyTest {
protected:
    // A failed ASSERT returns from here and GoogleTest then skips the test body, so the bodies may
    // use m_button without a null check.
    void SetUp() override {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(open(ScreenId::CardViewSmall));
        m_button = &addCardButton<ButtonCard>(coverScreen(), "card", 200, 100);
    }

    // The result of bind is dereferenced unchecked: the id must name a RichLabel in the button's
    // layout.
    RichLabel& label(std::string_view id) { return *m_button->bind<RichLabel>(id); }

    // Borrowed: the button is a child of the cover panel, which is destroyed once the screen is
    // left. A test must not use it after leaving the screen.
    ButtonCard* m_button = nullptr;
};

// With 900 as the maximum, the samples stand on both sides of each limit. 901 is above the
// maximum, 601 is just over two thirds, 600 and 301 bound the middle band, and 300 is exactly one
// third. A value on a limit belongs to the lower band.
TEST_F(CardButtonsJourney, FiguresFollowTheFlags) {
    CardData card = sampleCard(4, 0);
    card.m_iMaxHp = 900;
    for (const auto& [hp, color] : {std::pair{901, "cs_BlueTxt02"},
                                    {601, "cs_White"},
                                    {600, "cs_yellowTxt03"},
                                    {301, "cs_yellowTxt03"},
                                    {300, "cs_redTxt01"}}) {
        card.m_iHp = hp;
        m_button->setCardData(card, CARD_SIZE::Small, CardDisplay::ColoredHp);
        EXPECT_EQ(label("m_LblHp").getTextColorStyle(), StyleMgr::getInstance()->findColorStyle(color)) << hp;
    }

    // Each pair is a kind of bonus and its amount: kind 6 adds attack, kind 7 hit points. From
    // here on the maximum shown is 778 + 77 = 855, no longer the 900 set above.
    card.loadEquips({{6, 26}, {7, 77}}, {}); // 264 + 26 attack, and 778 + 77 hit points
    // With 800 hit points the bonus shown is what exceeds the base, 800 - 778 = 22, not the full
    // 77 of the equipment. The attack is the plain sum 264 + 26 = 290 under PlainAttack, and also
    // at the Small size without that flag. MaxHp shows 855 whatever the current hit points are.
    const struct {
        int hp;
        CARD_SIZE size;
        uint32_t flags;
        std::string_view attackText, hpText;
    } cases[] = {
        {855, CARD_SIZE::Full, 0, "264 (+26)", "778 (+77)"},
        {800, CARD_SIZE::Combat, CardDisplay::PlainAttack, "290", "778 (+22)"},
        {700, CARD_SIZE::Full, CardDisplay::HpOverMax, "264 (+26)", "700/855"},
        {700, CARD_SIZE::Small, CardDisplay::MaxHp, "290", "855"},
        {12345, CARD_SIZE::Small, CardDisplay::HpInThousands, "290", "12k"},
    };
    // One button takes all the cases in turn, so a text left over from the case before would show
    // up here as a mismatch.
    for (const auto& expected : cases) {
        card.m_iHp = expected.hp;
        m_button->setCardData(card, expected.size, expected.flags);
        EXPECT_EQ(label("m_LblAtk").getShownText(), expected.attackText);
        EXPECT_EQ(label("m_LblHp").getShownText(), expected.hpText);
    }

    m_button->setCardData(sampleCard(7, 11));
    // Bits 0, 1 and 4 are set: at level 11 these pieces of the border are drawn, and pieces 2 and
    // 3 are left out.
    EXPECT_EQ(m_button->bind<Mesh>("m_MeshBorder")->getPieceMask(), 0b10011U);
    // 201 is the first type that sampleCard makes an artifact, and an artifact shows no hit
    // points.
    m_button->setCardData(sampleCard(201, 1));
    EXPECT_FALSE(label("m_LblHp").isVisible());
}

TEST_F(CardButtonsJourney, AFallenCardOffersToRiseAndThenRisesByItself) {
    // Answers for the card's source: it sets the share of hit points that a risen card gets, and
    // notes the id of the instance that rose.
    struct War : InstanceProvider {
        int64_t risen = 0;
        int getReliveHpPercent(InstanceKind) const override { return 50; }
        void onRelived(InstanceKind, int64_t insId) override { risen = insId; }
    } war;
    // The source refers to this local object, as the check of war.risen relies on. It must be
    // withdrawn before the test returns, or it would outlive the provider.
    InstanceSources::supply(GameDefine::INSTANCE_SRC_WAR, war);

    CardData card = sampleCard(4, 0);
    card.m_eSrc = GameDefine::INSTANCE_SRC_WAR;
    card.m_llInsId = 7;
    card.m_iHp = 0;
    // The card rises at its death time plus its revive time: 1 + (now + 2) is three seconds from
    // now, hence the 00:03 below.
    card.m_llDeadTime = 1;
    card.m_iReliveTime = int(HandlerHeartbeat::getInstance()->getServerTime()) + 2;
    m_button->setCardData(card, CARD_SIZE::Full, CardDisplay::RebornButton | CardDisplay::RebornCountdown);
    EXPECT_EQ(label("m_LblRebornCD").getShownText(), "Rises in 00:03");

    int offersTaken = 0;
    m_button->registerEvent(ICardEvent::BTN_REBORN_CLICKED, m_button, [&] { ++offersTaken; });
    tap("m_BtnReborn");
    // Lets the countdown run out. The count must still be 1 afterwards, so the end of the
    // countdown does not pass for a second click.
    wait(3);
    EXPECT_EQ(offersTaken, 1);

    // The revive time is over, so by this update at the latest the provider must have heard of
    // instance 7.
    m_button->updateReborn();
    EXPECT_EQ(war.risen, 7);
    wait(2);
    // Half of the 778 base hit points, by the provider's 50 percent.
    expect("ButtonCard/m_LblHp", "389");
    EXPECT_FALSE(isShown("m_BtnReborn"));
    InstanceSources::withdraw(GameDefine::INSTANCE_SRC_WAR);
}

// When the revive time is over, the plate tells that no time is left until the card has risen.
TEST_F(CardButtonsJourney, TheCountdownPlateStandsUntilTheFallenCardHasRisen) {
    CardData card = sampleCard(4, 0);
    card.m_iHp = 0;
    // Dead for 60 seconds with a revive time of 60: the moment to rise is now, so the countdown
    // starts at zero and the plate can be seen before the card has risen.
    card.m_llDeadTime = HandlerHeartbeat::getInstance()->getServerTime() - 60;
    card.m_iReliveTime = 60;
    m_button->setCardData(card, CARD_SIZE::Full, CardDisplay::RebornCountdown);
    EXPECT_TRUE(m_button->find("m_SpriteReborn")->isVisible()) << "rising";
    EXPECT_TRUE(m_button->find("m_PicReborn")->isVisible());
    EXPECT_EQ(label("m_LblRebornCD").getShownText(), "Rises in 00:00");
    wait(2);
    EXPECT_FALSE(m_button->find("m_PicReborn")->isVisible());

    // A plate without its countdown shows while the card lies dead, as its hit points have it.
    auto plain = attachCardButton<ButtonCard>(R"(
        <Button implement_class="ButtonCard" width="100" height="100">
            <Panel id="m_PanelContent" width="100" height="100"/>
            <Picture id="m_PicReborn" width="10" height="10"/>
        </Button>)");
    // A fresh death time leaves the full 60 seconds to run. With the old one the revive time would
    // be over already, and the card would not count as lying dead for long.
    card.m_llDeadTime = HandlerHeartbeat::getInstance()->getServerTime();
    plain->setCardData(card, CARD_SIZE::Full, CardDisplay::RebornButton);
    EXPECT_TRUE(plain->find("m_PicReborn")->isVisible());
}

// Nothing of a button whose layout lacks the window that holds its controls is bound: its layout shows as it is.
TEST_F(CardButtonsJourney, AButtonWithoutTheWindowOfItsControlsBindsNone) {
    // Takes the base class, so that one check serves both kinds of button. Five hit points make a
    // living card; a death button that is still visible after setCardData was therefore left
    // alone. The temporary button passed in lives until the call has ended.
    const auto deathStaysAsLaidOut = [](IButtonCard& button) {
        EXPECT_TRUE(button.find("m_BtnDeath")->isVisible());
        CardData card = sampleCard(4, 0);
        card.m_iHp = 5;
        button.setCardData(card, CARD_SIZE::Full, CardDisplay::Usual);
        EXPECT_TRUE(button.find("m_BtnDeath")->isVisible());
    };
    {
        // The block ends this guard before the next one begins. Both cases log the same error
        // text, so the id of the missing window is looked for in the log lines as well.
        const ExpectedError missing("SAFE_CAST Failed, ");
        deathStaysAsLaidOut(*attachCardButton<ButtonCard>(R"(
            <Button implement_class="ButtonCard" width="100" height="100">
                <Button id="m_BtnDeath" width="10" height="10"/>
            </Button>)"));
        EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("\"m_PanelContent\"")));
    }
    const ExpectedError missing("SAFE_CAST Failed, ");
    // A head looks for its controls in another window than a full card does: m_BtnCardHead in
    // place of m_PanelContent.
    deathStaysAsLaidOut(*attachCardButton<ButtonCardHeadInfo>(R"(
        <Button implement_class="ButtonCardHeadInfo" width="100" height="100">
            <Button id="m_BtnDeath" width="10" height="10"/>
        </Button>)"));
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("\"m_BtnCardHead\"")));
}

TEST_F(CardButtonsJourney, OnlyTheKindsOfCardButtonThatLayoutsNameAreCopied) {
    auto plain = attachCardButton<IButtonCard>(R"(
        <Button implement_class="IButtonCard" width="100" height="100"><Panel id="m_PanelContent"/></Button>)");
    // The base kind has no copy of its own and gives null, so a caller of clone() must check the
    // result.
    EXPECT_EQ(plain->clone(), nullptr);

    // Set before the copy is made: the flag is not part of the layout, so finding it on the copy
    // shows that the button's state is carried over too. The caller owns the copy.
    m_button->setSkillExpCheck(true);
    const std::unique_ptr<IButtonCard> copy = m_button->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->getSkillExpCheck());
}

// The library's head binds its own few controls only: the marks of the other heads mean nothing to it.
TEST_F(CardButtonsJourney, TheLibraryHeadBindsOnlyItsOwnControls) {
    auto head = attachCardButton<ButtonCardHeadEx>(R"(
        <Button implement_class="ButtonCardHeadEx" width="100" height="100">
            <Picture id="m_PicRace" width="10" height="10"/>
            <PictureMask id="m_PicCard" implement_class="PictureCard" width="10" height="10"/>
            <Picture id="m_Picture1" width="10" height="10"><RichLabel id="m_LblHeadName"/></Picture>
            <Picture id="m_PicLock" width="10" height="10"/>
            <Picture id="m_PicChecked" width="10" height="10"/>
        </Button>)");
    // Checked before a card is set, so it is attaching alone that must leave both marks as laid
    // out.
    EXPECT_TRUE(head->find("m_PicLock")->isVisible());
    EXPECT_TRUE(head->find("m_PicChecked")->isVisible());
    head->setCardData(sampleCard(4, 0), CARD_SIZE::Small, CardDisplay::Usual);
    head->setLock(true);
    // With no lock mark bound, setLock(true) has no effect, and the head goes on reporting that it
    // is not locked.
    EXPECT_FALSE(head->islock());
}

// A piece head's star panel holds only the lit stars, to line them up; without that panel the head has no stars.
TEST_F(CardButtonsJourney, APieceHeadLinesUpOnlyItsLitStarsInItsStarPanel) {
    CardData card = sampleCard(4, 0);
    card.m_iStar = 2;
    auto lined = attachCardButton<ButtonCardHeadPiece>(R"(
        <Button implement_class="ButtonCardHeadPiece" width="100" height="100">
            <Panel id="m_Panel" width="100" height="20">
                <Picture id="m_PicStar0" width="10" height="10"/><Picture id="m_PicStar1" width="10" height="10"/>
                <Picture id="m_PicStar2" width="10" height="10"/><Picture id="m_PicGlow" width="10" height="10"/>
            </Panel>
        </Button>)");
    lined->setCardData(card, CARD_SIZE::Full, CardDisplay::Usual);
    const IWindow& panel = *lined->find("m_Panel");
    // Four children were laid out. Two stars are lit, so m_PicStar2 and m_PicGlow are taken out
    // and the lit ones keep their order. The ASSERT guards the access by index below.
    ASSERT_EQ(panel.getChildCount(), 2);
    EXPECT_EQ(panel.getChildByIndex(0)->getId(), "m_PicStar0");
    EXPECT_EQ(panel.getChildByIndex(1)->getId(), "m_PicStar1");

    auto loose = attachCardButton<ButtonCardHeadPiece>(R"(
        <Button implement_class="ButtonCardHeadPiece" width="100" height="100">
            <Picture id="m_PicStar0" width="10" height="10"/><Picture id="m_PicStar1" width="10" height="10"/>
            <Picture id="m_PicStar2" width="10" height="10"/>
        </Button>)");
    loose->setCardData(card, CARD_SIZE::Full, CardDisplay::Usual);
    // The card has two stars, yet the third picture stays visible: without m_Panel the head does
    // not touch the star pictures at all.
    EXPECT_TRUE(loose->find("m_PicStar2")->isVisible()) << "as laid out";
}

// Card names come from the game's own tables and may carry rich text.
TEST_F(CardButtonsJourney, ACardsNameIsShownAsRichText) {
    CardData card = sampleCard(4, 0);
    card.m_sDisplayName = R"(Fire <font color="#ff0000">Ice</font>)";
    m_button->setCardData(card, CARD_SIZE::Full, CardDisplay::Usual);
    // Were the name set as plain text, the font tags would be part of what is shown.
    EXPECT_EQ(label("m_LblName").getShownText(), "Fire Ice");
}

TEST_F(CardButtonsJourney, APortraitChangesSizeAndIsDownloadedWhenMissing) {
    auto& picture = *m_button->bind<PictureCard>("m_PicCard");
    // The piece is resolved when the picture is drawn, not inside setCardInfo, so the id is read
    // after a few frames.
    const auto shownAfterAWhile = [&] {
        wait(0.2F);
        return picture.getPieceInfo()->getId();
    };
    picture.setCardInfo(5, CARD_SIZE::Full);
    EXPECT_EQ(shownAfterAWhile(), "card_005");
    // False means that nothing changed: the picture already shows this card.
    EXPECT_FALSE(picture.setCardInfo(5, CARD_SIZE::Full));
    // The card that shows stays at its size; once given back, it is asked for at another.
    EXPECT_FALSE(picture.setCardInfo(5, CARD_SIZE::Small));
    EXPECT_EQ(shownAfterAWhile(), "card_005");
    picture.reset();
    EXPECT_TRUE(picture.setCardInfo(5, CARD_SIZE::Small));
    EXPECT_EQ(shownAfterAWhile(), "card_small_portrait_005");

    // The device has no such file, so the picture comes from the route below. The piece id is made
    // from the type, not from the file name, and so is card_006.
    renameFile(6, "late.png");
    sandbox().web().on("/android/en/cards/late.png", [](const WebRequest&) { return WebResponse{"pixels"}; });
    picture.setCardInfo(6, CARD_SIZE::Full);
    EXPECT_EQ(shownAfterAWhile(), "card_006");

    // A name that leads out of the cards folder yields no portrait: the failure is logged for type
    // 7 and the picture's piece id is empty.
    renameFile(7, "../../secret.png");
    const ExpectedError refusal("check out card piece failed 7 1");
    picture.setCardInfo(7, CARD_SIZE::Full);
    EXPECT_EQ(shownAfterAWhile(), "");
}

// One head of a list shows card after card as the list scrolls: nothing of a hidden card stays on the next one.
TEST_F(CardButtonsJourney, ALibraryHeadHidesOnlyTheCardsThatThePlayerHasNeverSeen) {
    HandlerCardsInfo& library = *HandlerCardsInfo::getInstance();
    // The answer comes from the server, hence the wait. The ASSERTs below then make sure that the
    // sandbox's player is the one that the cases assume.
    library.requestCardsInfo(true);
    wait(0.5F);
    // The sandbox's player holds the first card, and knows 23 only.
    constexpr int kCollected = 1, kKnown = 23;
    ASSERT_TRUE(library.findCardByTypeId(kCollected));
    ASSERT_TRUE(!library.findCardByTypeId(kKnown) && library.findKnowedCardByTypeId(kKnown));
    const auto& types = CardConfig::getInstance()->getCardTypeMap(CardData::DECK_USAGE::Card);
    const auto unknown =
        std::ranges::find_if(types, [&](const auto& type) { return !library.findKnowedCardByTypeId(type.first); });
    ASSERT_NE(unknown, types.end());
    const int kUnknown = unknown->first;

    // Stands on a second cover, laid over the one that holds the fixture's button.
    auto& head = addCardButton<ButtonCardHeadEx>(coverScreen(), "head_library", 40, 420);
    const auto shown = [&](std::string_view id) { return head.bind<IWindow>(id)->isVisible(); };
    const struct {
        int typeId;
        bool isEnabled, isGrayed, showsCard;
    } cases[] = {
        {kUnknown, false, false, false}, {kCollected, true, false, true}, {kKnown, true, true, true},
        {kUnknown, false, true, false},  {kKnown, true, true, true},
    };
    // The order of the cases matters. An unseen card disables the head but leaves its greying as
    // it was: not grey on the fresh head, grey after the known card 23. The collected card in
    // between takes neither state from the unseen one.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.typeId);
        const CardData card = sampleCard(expected.typeId, 0);
        head.setCardData(card, CARD_SIZE::Combat, CardDisplay::LibraryState);
        EXPECT_EQ(head.isEnabled(), expected.isEnabled);
        EXPECT_EQ(head.isGrayed(), expected.isGrayed);
        EXPECT_EQ(shown("m_PicCard"), expected.showsCard);
        EXPECT_EQ(shown("m_PicRace"), !expected.showsCard);
        EXPECT_EQ(shown("m_PicStar0"), expected.showsCard);
        EXPECT_EQ(head.bind<RichLabel>("m_Picture1/m_LblHeadName")->getShownText(),
                  expected.showsCard ? card.m_sDisplayName : "Unknown");
        // An unseen card still tells its race, whose picture stands in place of the portrait.
        if (!expected.showsCard)
            EXPECT_EQ(head.bind<Picture>("m_PicRace")->getPieceInfo()->getId(),
                      GameDefine::getRacePieceId(card.m_eRace));
    }
}

// Records name a player's portrait by the hero's type or by one of its definitions (a type times 100 plus a level).
TEST_F(CardButtonsJourney, AHeroPortraitIsThatOfItsTypeWhetherTheTypeOrADefinitionIsGiven) {
    auto& picture = *m_button->bind<PictureCard>("m_PicCard");
    const auto shownFor = [&](int id) {
        picture.setHeroInfo(id, CARD_SIZE::Small);
        wait(0.2F);
        return picture.getPieceInfo()->getId();
    };
    EXPECT_EQ(shownFor(3), "hero_small_portrait_003");
    // 307 / 100 is 3, so this is hero type 3 at level 7, and the portrait stays the same.
    EXPECT_EQ(shownFor(307), "hero_small_portrait_003");
    EXPECT_FALSE(picture.setHeroInfo(3, CARD_SIZE::Small)) << "the same portrait";
    EXPECT_EQ(shownFor(PictureCard::kGuideBoy), "guide_boy");
    EXPECT_EQ(shownFor(0), "guide_girl");
}

TEST_F(CardButtonsJourney, PortraitsComeLatestWishFirstAndACancelledOneStaysMissing) {
    constexpr auto kCard = CardResMgr::CARD_TYPE::Card;
    CardResMgr& portraits = *CardResMgr::getInstance();
    for (const int typeId : {11, 12, 13, 14}) {
        renameFile(typeId, formatText("late#0.png", typeId));
        sandbox().web().on(formatText("/android/en/cards/late#0.png", typeId),
                           [](const WebRequest&) { return WebResponse{"pixels"}; });
    }

    std::string endings;
    // 11 starts at once and the others queue up behind it. The second wish for 12 moves it ahead
    // of 14 and 13, so the queue runs 12, 14, 13. Both wishes for 12 are served by one download,
    // and each waiter is told.
    for (const int typeId : {11, 12, 13, 14, 12}) {
        // The handlers run later, inside wait(1): typeId is copied for each of them, while endings
        // is shared by reference and must outlive them.
        const auto onLoaded = [&endings, typeId](const CardResMgrEvent& event) {
            endings += formatText("#0 #1;", typeId,
                                  event.succeeded   ? "came"
                                  : event.cancelled ? "cancelled"
                                                    : "failed");
        };
        EXPECT_TRUE(portraits.loadCardPiece(typeId, kCard, {m_button, onLoaded}));
    }
    const ExpectedError cancellation("download card failed");
    // Cancels the download under way by its remote address, which must match the file name given
    // to type 11 above. Its waiter hears of it as cancelled, not as failed, and the queue goes on.
    FileLoaderMgr::getInstance()->removeLoadingByRemoteFile(
        GameResMgr::getInstance()->getRemoteUrlForLocalFile("cards/late11.png"));
    wait(1);

    EXPECT_EQ(endings, "11 cancelled;12 came;12 came;14 came;13 came;"); // 12 has two waiters.
    EXPECT_EQ(portraits.checkOutCardPiece(11, kCard), nullptr);
    EXPECT_NE(portraits.checkOutCardPiece(13, kCard), nullptr);
}

// A download cancelled once its portrait is on the device after all leaves the picture resolved, holding it once: a
// reset gives back all that it took.
TEST_F(CardButtonsJourney, ACancelledDownloadWhosePortraitCameAnywayIsHeldOnce) {
    constexpr int kTypeId = 8;
    constexpr auto kCard = CardResMgr::CARD_TYPE::Card;
    CardResMgr& portraits = *CardResMgr::getInstance();
    const std::string onDevice = CardConfig::getInstance()->getCardType(kTypeId)->m_sCardFile;
    renameFile(kTypeId, "late8.png");
    const std::string route = "/android/en/cards/late8.png";
    sandbox().web().on(route, [](const WebRequest&) { return WebResponse{"pixels"}; });
    // Holds the answer back, so that the download is still under way when it is cancelled below.
    sandbox().web().stallOnce(route, 0);
    auto& picture = *m_button->bind<PictureCard>("m_PicCard");
    picture.setCardInfo(kTypeId, CARD_SIZE::Full);
    wait(0.2F); // Drawn: the download is asked for, and hangs.

    // The old name must be back before the cancellation: when the picture is told that its
    // download ended, it looks the portrait up again and now finds it on the device. The download
    // itself is still known by the late8.png address.
    renameFile(kTypeId, onDevice);
    const ExpectedError cancellation("download card failed");
    FileLoaderMgr::getInstance()->removeLoadingByRemoteFile(
        GameResMgr::getInstance()->getRemoteUrlForLocalFile("cards/late8.png"));
    wait(0.5F);
    sandbox().web().resume();

    const auto* held = portraits.checkOutCardPiece(kTypeId, kCard);
    ASSERT_NE(held, nullptr);
    // Checking out adds one reference, so a picture that holds its portrait once makes two. Had it
    // taken the portrait both on the cancellation and on drawing, there would be three here, and
    // one left after the reset.
    EXPECT_EQ(held->references, 2) << "the picture's and this one";
    portraits.checkInCardPiece(kTypeId, kCard);
    picture.reset();
    EXPECT_EQ(held->references, 0);
}

// The waiters hear of a download in the next UI update, after the next download has started: a picture that a
// waiter then asks for comes after it.
TEST_F(CardButtonsJourney, WaitersHearOfADownloadOnlyOnceTheNextOneHasStarted) {
    constexpr auto kCard = CardResMgr::CARD_TYPE::Card;
    CardResMgr& portraits = *CardResMgr::getInstance();
    for (const int typeId : {11, 12, 13}) {
        renameFile(typeId, formatText("late#0.png", typeId));
        sandbox().web().on(formatText("/android/en/cards/late#0.png", typeId),
                           [](const WebRequest&) { return WebResponse{"pixels"}; });
    }
    std::string endings;
    const auto note = [&](int typeId) {
        return CardResMgr::LoadingHandler(
            m_button, [&endings, typeId](const CardResMgrEvent&) { endings += formatText("#0;", typeId); });
    };
    // Run from the wait below, while the locals that it captures by reference still live. It asks
    // for another portrait from inside a waiter's call.
    const CardResMgr::LoadingHandler asksFor13(m_button, [&](const CardResMgrEvent&) {
        endings += "11;";
        portraits.loadCardPiece(13, kCard, note(13));
    });
    EXPECT_TRUE(portraits.loadCardPiece(11, kCard, asksFor13));
    EXPECT_TRUE(portraits.loadCardPiece(12, kCard, note(12)));
    wait(1);
    // By the time the waiter of 11 asks for 13, the download of 12 is under way. Were waiters told
    // before the next start, 13 would be the latest wish and go first, giving 11;13;12;.
    EXPECT_EQ(endings, "11;12;13;");
}

// A full high-definition card is large: every check-in hands its texture back, even while another view still holds
// the picture, and the texture is read again when next drawn.
TEST_F(CardButtonsJourney, EveryCheckInOfAHighDefinitionCardHandsItsFullTextureBack) {
    constexpr int kLich = 4;
    CardResMgr& portraits = *CardResMgr::getInstance();
    for (const auto kind : {CardResMgr::CARD_TYPE::CardHd, CardResMgr::CARD_TYPE::Card}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto* picture = portraits.checkOutCardPiece(kLich, kind);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(portraits.checkOutCardPiece(kLich, kind), picture) << "two views, one record";
        ITexture* texture = picture->getPiece(CARD_SIZE::Full)->getTexture();
        ASSERT_NE(texture, nullptr);
        // The texture is read in the background, so the test waits and then makes sure that it
        // exists; otherwise its absence after the check-in would prove nothing.
        texture->makeAvaiable();
        wait(0.5F);
        ASSERT_TRUE(texture->hasTexState(TextureState::Created)) << texture->getName();

        EXPECT_TRUE(portraits.checkInCardPiece(kLich, kind));
        EXPECT_EQ(picture->references, 1);
        // After the first of two check-ins one reference is left. The CardHd texture is gone all
        // the same, while the Card texture stays.
        EXPECT_EQ(texture->hasTexState(TextureState::Created), kind == CardResMgr::CARD_TYPE::Card);
        EXPECT_TRUE(portraits.checkInCardPiece(kLich, kind));
        EXPECT_EQ(picture->references, 0) << "the record stays";
        // At zero references the record is kept, and a new check-out returns the same one.
        EXPECT_EQ(portraits.checkOutCardPiece(kLich, kind), picture);
    }
}

} // namespace
} // namespace qf
