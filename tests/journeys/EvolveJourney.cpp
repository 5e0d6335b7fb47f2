#include "base/StringBuilder.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/SkillItem.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelInheritCard.h"
#include "game/upgrade/view/PanelInheritItem.h"
#include "game/upgrade/view/ScreenArtifactUpgrade.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "game/upgrade/view/ScreenUpgradeMenu.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabButton.h"
#include "net/Frame.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/CardPicking.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/journeys/NoticeOptionsSpy.h"
#include "tests/journeys/PlayingEffects.h"

namespace qf {

// The sandbox's veteran holds these.
constexpr int kEvolvable = 18; ///< An Ice Bear of level 10, three stars, in no deck.
constexpr int kFiveStars = 2;  ///< A Phoenix of level 10, whose evolution takes race-dungeon materials.
constexpr int kEvolveGold = 60'000;
constexpr int kApprentice = 4;  ///< An evolved Royal Griffin.
constexpr int kMaterial = 32;   ///< Another Royal Griffin, the only one in no deck.
constexpr int kInstructor = 34; ///< A Dawn Knight, whose first skill may be inherited.
constexpr int kTaughtSkill = 503;
constexpr int64_t kHammer = 1; ///< An artifact of level 4, with 14 of the 20 pieces that its next level takes.
constexpr int kHammerPieces = 20101;
constexpr int kDefsPerKind = 100; ///< An artifact's definition id is its kind times this, plus its level.
constexpr int kTopLevel = 10;
constexpr float kFrameSeconds = 1.0f / 30;
constexpr int kEvolvingShotFrame = 30; ///< A second into the show.
constexpr int kEvolveShowFrames = 180;

class EvolveJourney : public JourneyTest {
protected:
    void openEvolve(std::string_view tab, int card) {
        if (ScreenMgr::getInstance()->getCurScreenId() == ScreenId::CardEvolve) {
            back();
            wait(0.5f);
        }
        ScreenMgr::getInstance()->pushScreen(ScreenId::CardEvolve, true,
                                             DynamicAttribute()
                                                 .setString(ScreenCardEvolve::INTENT_KEY_SETUP, tab)
                                                 .setInt(ScreenCardEvolve::INTENT_KEY_CARDID, card));
        ASSERT_TRUE(awaitScreen(ScreenId::CardEvolve));
    }

    /// Beside its card, which would open the card's details.
    void closeDisplay() {
        driver().tapAt({40, 600, 0});
        awaitGone("MsgBoxEvolveDisplay");
    }

    /// Two presses in one frame, before any answer: each sends its own request.
    void pressTwice(std::string_view button) {
        IWindow* pressed = driver().find(button);
        ASSERT_TRUE(pressed);
        pressed->invokeEvent(ButtonEvent::BUTTON_CLICKED);
        pressed->invokeEvent(ButtonEvent::BUTTON_CLICKED);
    }

    static bool isEvolved(int card) {
        const SC_CARDINFO* record = HandlerRole::getInstance()->getCardInfoByInsId(card);
        return record && record->evolveSkillId > 0;
    }

    PanelInheritCard& inheritance() {
        return ScreenMgr::getInstance()->getScreen<ScreenCardEvolve>()->panel().inheritTab();
    }

    /// The Griffin learns from the Knight, with the other Griffin as material.
    void chooseInstructor() {
        openEvolve(ScreenCardEvolve::FIELD_INHERIT, kApprentice);
        EXPECT_EQ(inheritance().getMaterialId(), kMaterial);
        tap("m_PanelInstructor/m_BtnSelectCard");
        ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
        checkInPicker(*this, kInstructor);
        tap("m_BtnOk");
        ASSERT_TRUE(awaitScreen(ScreenId::CardEvolve));
        EXPECT_EQ(inheritance().getInstructorId(), kInstructor);
    }

    static bool owns(int card) { return HandlerRole::getInstance()->getCardInfoByInsId(card) != nullptr; }

    int evolveRequests() { return static_cast<int>(sandbox().messages().received<MsgCardEvoluteReq>().size()); }
};

TEST_F(EvolveJourney, EvolvesACardWithItsShowAndResult) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, -1);
    tap("m_BtnSelectCardEvolve");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    checkInPicker(*this, kEvolvable);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardEvolve));
    expect("m_BtnEvolve", "60,000");
    const int64_t gold = HandlerRole::getInstance()->getGold();
    pressTwice("m_BtnEvolve");
    await("MsgBoxEvolveDisplay");
    // The burst follows the absorb flash.
    const auto* boom = MsgBoxEvolveDisplay::getInstance()->find<Sprite>(
        "m_PanelEvolveResult/m_PanelActDisplay/m_PanelEvolveBoom/m_SpriteEvolveBoom");
    ASSERT_TRUE(boom);
    bool burst = false;
    for (int frame = 1; frame <= kEvolveShowFrames; ++frame) {
        wait(kFrameSeconds);
        burst = burst || boom->isPlaying();
        if (frame == kEvolvingShotFrame)
            shot("evolving");
    }
    EXPECT_TRUE(burst) << "the burst never played";
    expect("MsgBoxEvolveDisplay/m_LblEvolveSuccessTip", "The card has evolved!");
    shot("evolved");
    // The result dims the screen below it.
    EXPECT_FLOAT_EQ(driver().find("MsgBoxEvolveDisplay/m_PanelBlackMask")->getAlpha(),
                    MsgBoxEvolveDisplay::ALPHA_BLACK_MASK_EVOLVE);
    EXPECT_TRUE(isEvolved(kEvolvable));
    EXPECT_EQ(HandlerRole::getInstance()->getGold(), gold - kEvolveGold);

    // The card's sparkles play without end, until the box stops them as it closes.
    EXPECT_THAT(particlesPlaying(*MsgBoxEvolveDisplay::getInstance()), testing::Contains("m_ParticleCard"));
    closeDisplay();
    EXPECT_THAT(particlesPlaying(*MsgBoxEvolveDisplay::getInstance()), testing::IsEmpty());
    // The tab is empty again, and asks for the next card.
    await("m_PanelEvolveCard/m_PanelUnSelect/m_BtnSelectCardEvolve");
    EXPECT_EQ(evolveRequests(), 2);
}

// Nothing waits on the answer: the player may choose another card while it is on its way.
TEST_F(EvolveJourney, ThePickerOpensWhileAnEvolutionIsOnItsWay) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    IWindow* evolve = driver().find("m_BtnEvolve");
    IWindow* reselect = driver().find("m_BtnReSelect");
    ASSERT_TRUE(evolve && reselect);
    evolve->invokeEvent(ButtonEvent::BUTTON_CLICKED);
    reselect->invokeEvent(ButtonEvent::BUTTON_CLICKED);
    EXPECT_TRUE(awaitScreen(ScreenId::CardSelect));
}

TEST_F(EvolveJourney, RefusalsLeaveTheCardToTryAgain) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    // A plain failure says nothing, and the button answers again.
    sandbox().messages().refuseOnce<MsgCardEvoluteReq, MsgCardEvoluteResult>(MsgCardEvoluteResult::Result::Failed);
    tap("m_BtnEvolve");
    ASSERT_TRUE(driver().awaitThat("the failure", [this] { return evolveRequests() == 1; }));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_FALSE(isEvolved(kEvolvable));

    sandbox().messages().refuseOnce<MsgCardEvoluteReq, MsgCardEvoluteResult>(
        MsgCardEvoluteResult::Result::NotEnoughGold);
    tap("m_BtnEvolve");
    await("MsgBoxReward");
    shot("refused");
    dismissNotice("You don't have enough gold.");
    EXPECT_FALSE(isEvolved(kEvolvable));

    tap("m_BtnEvolve");
    await("MsgBoxEvolveDisplay");
    EXPECT_EQ(evolveRequests(), 3);
    // Cut short while its particles play: nothing of the show goes on emitting.
    const MsgBoxEvolveDisplay& show = *MsgBoxEvolveDisplay::getInstance();
    ASSERT_TRUE(driver().awaitThat("the show's particles", [&] { return !particlesPlaying(show).empty(); }, 6));
    closeDisplay();
    EXPECT_THAT(particlesPlaying(show), testing::IsEmpty());
    EXPECT_TRUE(isEvolved(kEvolvable));
}

// An answer cut before its result is dropped: the spinner stands over the held button until the game has started
// again, and then the card can be evolved.
TEST_F(EvolveJourney, AnAnswerCutBeforeItsResultHoldsTheButtonOnlyUntilTheGameRecovers) {
    const ExpectedError rejected("parse message failed, type=MsgCardEvoluteResult");
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    MessageServer& server = sandbox().messages();
    server.once([](Session& session, const MsgCardEvoluteReq&) {
        Bytes frame = *encodeFrame(MsgCardEvoluteResult());
        frame.resize(Frame::kHeaderSize);
        frame[0] = static_cast<uint8_t>(Frame::kHeaderSize);
        session.sendFrame(MsgCardEvoluteResult::ID, frame);
    });
    tap("m_BtnEvolve");
    const float limit = static_cast<float>(AwaitedRequest::find(MsgCardEvoluteReq::ID)->timeLimitSeconds);
    ASSERT_TRUE(driver().awaitThat(
        "a new login", [&server] { return server.received<MsgClientLoginToG>().size() == 2; }, 3 * limit));
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(isEvolved(kEvolvable));

    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    tap("m_BtnEvolve");
    ASSERT_TRUE(await("MsgBoxEvolveDisplay"));
    EXPECT_EQ(evolveRequests(), 2);
    closeDisplay();
    EXPECT_TRUE(isEvolved(kEvolvable));
}

TEST_F(EvolveJourney, ARestartDuringTheShowLeavesNothingOfItEmitting) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    tap("m_BtnEvolve");
    await("MsgBoxEvolveDisplay");
    const MsgBoxEvolveDisplay& show = *MsgBoxEvolveDisplay::getInstance();
    ASSERT_TRUE(driver().awaitThat("the show's particles", [&] { return !particlesPlaying(show).empty(); }, 6));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_THAT(particlesPlaying(show), testing::IsEmpty());
}

TEST_F(EvolveJourney, ChecksWhatItCanBeforeAsking) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, -1);
    tap("m_BtnEvolve");
    dismissNotice("Choose a card to evolve first.");

    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kFiveStars);
    shot("materials");
    tap("m_BtnEvolve");
    dismissNotice("You do not have the materials that this evolution takes.");
    EXPECT_EQ(evolveRequests(), 0);
}

TEST_F(EvolveJourney, AFailedInheritanceKeepsTheInstructor) {
    ASSERT_TRUE(launch());
    chooseInstructor();
    shot("chosen");
    sandbox().messages().refuseOnce<MsgInheritSkillReq, MsgInheritSkillResult>(
        MsgInheritSkillResult::Result::NotEnoughGold);
    tap("m_BtnInheritJunior");
    dismissNotice("You don't have enough gold.");
    EXPECT_TRUE(owns(kMaterial));

    pressTwice("m_BtnInheritJunior");
    // The first attempt used the material up, so the second is refused while the first one's show plays.
    dismissNotice("This card cannot be the material.");
    wait(1);
    shot("failing");
    wait(3);
    dismissNotice("The inheritance failed");
    EXPECT_TRUE(owns(kInstructor));
    EXPECT_EQ(inheritance().getInstructorId(), kInstructor);
    EXPECT_FALSE(owns(kMaterial));
    EXPECT_EQ(inheritance().getMaterialId(), PanelInheritCard::kNoCard) << "no other Griffin is left";
    expect("m_LblProgress", "50/100%");
    shot("failed");
    EXPECT_EQ(sandbox().messages().received<MsgInheritSkillReq>().size(), 3U);
}

TEST_F(EvolveJourney, AFailedInheritanceKeepsTheSkillChosenForTheNextAttempt) {
    ASSERT_TRUE(launch());
    chooseInstructor();
    // The Knight's second skill may be inherited as well as its first.
    tap("m_PanelInstructor/m_PanelSkill1/m_TabButton");
    expect("m_LblProgress", "0/100%");
    tap("m_BtnInheritJunior");
    wait(4);
    dismissNotice("The inheritance failed");
    const auto* instructor = dynamic_cast<const PanelInheritItem*>(driver().find("m_PanelInstructor"));
    ASSERT_TRUE(instructor);
    EXPECT_EQ(instructor->getSelSkillIndex(), 1);
    expect("m_LblProgress", "50/100%");
}

// A greyed tab looks the same checked or not: tapping one leaves the tap as it is and the choice where it was.
TEST_F(EvolveJourney, TappingASkillThatCannotBeTaughtKeepsTheChoice) {
    ASSERT_TRUE(launch());
    chooseInstructor();
    auto* instructor = dynamic_cast<PanelInheritItem*>(driver().find("m_PanelInstructor"));
    ASSERT_TRUE(instructor);
    const int selected = instructor->getSelSkillIndex();
    int blocked = 0;
    while (blocked < instructor->getSkillMaxNum() && instructor->isCanHerit(blocked))
        ++blocked;
    ASSERT_LT(blocked, instructor->getSkillMaxNum()) << "every skill of the Knight may be taught";
    const auto tabOf = [&](int index) {
        return dynamic_cast<TabButton*>(instructor->getSkillItemByIndex(index)->find("m_TabButton"));
    };

    tap("m_PanelInstructor/m_PanelSkill" + std::to_string(blocked) + "/m_TabButton");
    wait(0.2F);
    EXPECT_EQ(instructor->getSelSkillIndex(), selected);
    EXPECT_TRUE(tabOf(blocked)->isChecked()) << "nothing undoes the tap";
    EXPECT_TRUE(tabOf(selected)->isChecked());
    shot("tapped");
}

TEST_F(EvolveJourney, ASuccessfulInheritanceSpendsTheInstructor) {
    ASSERT_TRUE(launch());
    chooseInstructor();
    tap("m_BtnInheritSenior");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxEvolveDisplay");
    wait(1.5f);
    shot("inherited");
    expect("MsgBoxEvolveDisplay/m_LblNewSkillTitle", "New skill");
    closeDisplay();
    EXPECT_EQ(HandlerRole::getInstance()->getCardInfoByInsId(kApprentice)->evolveSkillId, kTaughtSkill);
    EXPECT_FALSE(owns(kInstructor));
    EXPECT_FALSE(owns(kMaterial));
    EXPECT_EQ(inheritance().getInstructorId(), PanelInheritCard::kNoCard);
    shot("after");
}

// The level-up's bursts are drawn only while the screen is, and leaving only stops the panel hearing the player's
// model: the effect stands where it stood, and ends at the return.
TEST_F(EvolveJourney, AnArtifactLeftDuringItsBurstEndsItsEffectAtTheReturn) {
    ASSERT_TRUE(launch());
    PanelArtifactUpgrade& panel = ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel();
    panel.setupUi(kHammer);
    ASSERT_TRUE(open(ScreenId::ArtifactUpgrade));
    tap("m_BtnCheckBox");
    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the burst", [&] { return !particlesPlaying(panel).empty(); }));
    const auto* flash = panel.find<Sprite>("m_Panel2/m_SpriteCard");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_THAT(particlesPlaying(panel), testing::Contains("m_Particle1")) << "the burst was cut short";
    ASSERT_TRUE(open(ScreenId::ArtifactUpgrade));
    ASSERT_TRUE(driver().awaitThat("the flash", [&] { return flash->isPlaying(); }, 6));
    ASSERT_TRUE(driver().awaitThat("the flash's end", [&] { return !flash->isPlaying(); }, 6));
    wait(kFrameSeconds); // Its end is told at the next frame.
    EXPECT_FALSE(panel.find<IWindow>("m_Panel2/m_Particle1")->isVisible());
    // Level 5 of 25 pieces, and the universal ones are not ticked again on a new visit.
    expect("m_LblProgress", "0/25");
}

// A level-up heard while the flash of the one before still plays ends with that flash.
TEST_F(EvolveJourney, ALevelUpDuringTheFlashOfTheOneBeforeEndsWithIt) {
    ASSERT_TRUE(launch());
    PanelArtifactUpgrade& panel = ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel();
    panel.setupUi(kHammer);
    ASSERT_TRUE(open(ScreenId::ArtifactUpgrade));
    tap("m_BtnCheckBox");
    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    const auto* flash = panel.find<Sprite>("m_Panel2/m_SpriteCard");
    ASSERT_TRUE(driver().awaitThat("the flash", [&] { return flash->isPlaying(); }, 6));
    HandlerCardsInfo::getInstance()->hooks.announceArtifactLevelUp();
    wait(kFrameSeconds); // The level-up is told at the next frame, and so is the flash's end.
    ASSERT_TRUE(panel.find<IWindow>("m_Panel2/m_Particle1")->isVisible());
    ASSERT_TRUE(driver().awaitThat("the flash's end", [&] { return !flash->isPlaying(); }, 6));
    wait(kFrameSeconds);
    EXPECT_FALSE(panel.find<IWindow>("m_Panel2/m_Particle1")->isVisible());
    for (int frame = 0; frame < kEvolveShowFrames; ++frame) {
        ASSERT_FALSE(flash->isPlaying()) << "frame " << frame << " after the first flash";
        wait(kFrameSeconds);
    }
}

// The server raises the hammer to its top level: the whole effect plays, then a notice that stands where it shows,
// and the panel asks for another artifact.
TEST_F(EvolveJourney, AnArtifactRaisedToItsTopLevelLeavesThePanelAskingForAnother) {
    ASSERT_TRUE(launch());
    PanelArtifactUpgrade& panel = ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel();
    panel.setupUi(kHammer);
    ASSERT_TRUE(open(ScreenId::ArtifactUpgrade));
    const int kind = HandlerCardsInfo::getInstance()->getArtifactByInstId(kHammer)->m_iTypeID;
    sandbox().messages().once([kind](Session& session, const MsgArtifactLevelUp& request) {
        MsgRefreshArtifact belowTop;
        belowTop.artifact = {.artifactId = request.artifactId, .artifactDefId = kind * kDefsPerKind + kTopLevel - 1};
        session.send(belowTop);
        MsgArtifactLevelUpRes raised;
        raised.artifactId = request.artifactId;
        session.send(raised);
    });
    tap("m_BtnCheckBox");
    tap("m_BtnUpgrade");
    NoticeOptionsSpy notices(Prompts::get());
    tap("MsgBoxCommon/m_BtnYes");
    const auto* flash = panel.find<Sprite>("m_Panel2/m_SpriteCard");
    ASSERT_TRUE(driver().awaitThat("the flash", [&] { return flash->isPlaying(); }, 6));
    EXPECT_TRUE(notices.shownAs.empty());
    await("MsgBoxReward");
    expect("MsgBoxReward", tr("PANEL_ARTIFACT_UPGRADE_C_MAX_LEVEL"));
    EXPECT_THAT(notices.shownAs, testing::ElementsAre(std::pair{false, false}));
    EXPECT_EQ(panel.getArtifactId(), PanelArtifactUpgrade::kNoArtifact);
    EXPECT_TRUE(driver().find("m_BtnSelectMain")->isVisible());
}

TEST_F(EvolveJourney, UpgradesAnArtifactWithUniversalPieces) {
    ASSERT_TRUE(launch());
    ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel().setupUi(kHammer);
    ASSERT_TRUE(open(ScreenId::ArtifactUpgrade));
    expect("m_LblProgress", "14/20");
    EXPECT_FALSE(driver().find("m_BtnUpgrade")->isEnabled());

    tap("m_BtnCheckBox");
    expect("m_LblProgress", "20/20");
    const int64_t universal = HandlerRole::getInstance()->getBalance(money_type::ArtifactScore);
    sandbox().messages().once([](Session& session, const MsgArtifactLevelUp& request) {
        MsgArtifactLevelUpRes refusal;
        refusal.artifactId = request.artifactId;
        refusal.result = E_ArtifactRes::NotEnoughCoins;
        session.send(refusal);
    });
    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice();
    EXPECT_EQ(HandlerCardsInfo::getInstance()->getArtifactByInstId(kHammer)->m_iLvl, 4);

    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    shot("upgrading");
    wait(3);
    EXPECT_EQ(HandlerCardsInfo::getInstance()->getArtifactByInstId(kHammer)->m_iLvl, 5);
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::ArtifactScore), universal - 6);
    const auto sent = sandbox().messages().received<MsgArtifactLevelUp>();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent.back().pieceDefId, kHammerPieces);
    EXPECT_EQ(sent.back().boxTicked, 1);
    // The next level wants 25 pieces, and the kind has none left.
    expect("m_LblProgress", "25/25");
    shot("upgraded");
    // The effect layer stays shown, and lets touches through to the artifact beneath.
    tap("m_BtnCard");
    EXPECT_TRUE(awaitScreen(ScreenId::CardSelect));
}

TEST_F(EvolveJourney, TheHubOpensWhatIsOpenAndSaysWhyTheRestIsNot) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    shot("locked");
    EXPECT_TRUE(driver().find("m_BtnHero/m_BtnHero")->isEnabled());
    EXPECT_FALSE(driver().find("m_BtnEvolve/m_BtnEvolve")->isEnabled());
    expect("m_LblEvolve", "20");
    EXPECT_FALSE(driver().find("m_BtnArtifact/m_BtnArtifact")->isEnabled());
    EXPECT_FALSE(driver().find("m_BtnGem/m_BtnGem")->isEnabled());
    // An open entry's hint reads from the left, a lock reason stands centred.
    const auto alignOf = [this](std::string_view caption) {
        return dynamic_cast<Label&>(*driver().find(caption)).getTextAlignH();
    };
    EXPECT_EQ(alignOf("m_LblHero"), Label::TEXT_ALIGN_H::Left);
    EXPECT_EQ(alignOf("m_LblEvolve"), Label::TEXT_ALIGN_H::Center);
}

TEST_F(EvolveJourney, ALevelWonTellsOfTheGemsItOpensAndTheHubOffersThem) {
    constexpr int32_t kGemsOpenAtLevel = 16;
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular).setLevel(kGemsOpenAtLevel - 1);
    ASSERT_TRUE(launch());
    // The experience of a won fight, enough for the next level.
    constexpr int32_t kFightExp = 1600;
    server().withNewestSession([this](Session& session) { playerOf(sandbox()).gainExp(session, kFightExp); });
    ASSERT_TRUE(await("MsgBoxLevelUp"));
    wait(2);
    shot("level");
    tap("MsgBoxLevelUp");
    ASSERT_TRUE(await("MsgBoxFunctionUnlock"));
    wait(3);
    shot("unlock");
    tap("MsgBoxFunctionUnlock");
    wait(1);
    if (isShown("MsgBoxFunctionUnlock"))
        tap("MsgBoxFunctionUnlock");
    wait(1);
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    EXPECT_TRUE(driver().find("m_BtnGem/m_BtnGem")->isEnabled());
    shot("gems open");
}

TEST_F(EvolveJourney, TheHubLeadsToEvolutionAndArtifacts) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    shot("open");
    tap("m_BtnCard/m_BtnCard");
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::UpgradeMenu));
    tap("m_BtnEvolve/m_BtnEvolve");
    ASSERT_TRUE(awaitScreen(ScreenId::CardEvolve));
    await("m_PanelEvolveCard/m_PanelUnSelect/m_BtnSelectCardEvolve");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::UpgradeMenu));
    tap("m_BtnArtifact/m_BtnArtifact");
    ASSERT_TRUE(awaitScreen(ScreenId::ArtifactUpgrade));
    PanelArtifactUpgrade& upgrade = ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel();
    EXPECT_EQ(upgrade.getArtifactId(), PanelArtifactUpgrade::kNoArtifact);
    tap("m_BtnSelectMain");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    // With none chosen yet, none is checked and none is the main one.
    EXPECT_EQ(PanelCardSelect::getInstance()->getMainId(), PanelArtifactUpgrade::kNoArtifact);
    EXPECT_TRUE(PanelCardSelect::getInstance()->find<CardFastList>("m_GridList")->getSelectChildList().empty());
    checkInPicker(*this, kHammer);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::ArtifactUpgrade));
    EXPECT_EQ(upgrade.getArtifactId(), kHammer);
    expect("m_LblProgress", "14/20");
}

// The smelting queue belongs to equipment, which the test stands in for.
TEST_F(EvolveJourney, TheHubCountsASmeltDownAndAsksOnceWhenItIsDone) {
    ASSERT_TRUE(launch());
    PanelUpgradeMenu::Hooks& smelts = PanelUpgradeMenu::hooks();
    const int64_t finish = HandlerHeartbeat::getInstance()->getServerTime() + 2;
    int requests = 0;
    int changes = 0;
    smelts.getRunningSmelt = [finish] { return PanelUpgradeMenu::Smelt{.materiaDefId = 1, .finishTime = finish}; };
    smelts.requestSmelts = [&requests] { ++requests; };
    smelts.markSmeltsChanged = [&changes] { ++changes; };
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    expect("m_LblEquipMateria", "ready in");
    wait(4);
    EXPECT_EQ(requests, 2) << "on entry, and once as it ended";
    EXPECT_EQ(changes, 1);
    smelts.getRunningSmelt = nullptr;
    smelts.requestSmelts = nullptr;
    smelts.markSmeltsChanged = nullptr;
}

// A tick never lands on the second of the end when the game was put aside or the hub entered late: the hub asks all
// the same, once, rather than showing a smelt in progress that is over until it is entered again.
TEST_F(EvolveJourney, TheHubAsksOnceAboutASmeltThatEndedUnseen) {
    ASSERT_TRUE(launch());
    PanelUpgradeMenu::Hooks& smelts = PanelUpgradeMenu::hooks();
    const int64_t finish = HandlerHeartbeat::getInstance()->getServerTime() - 5;
    int requests = 0;
    int changes = 0;
    smelts.getRunningSmelt = [finish] { return PanelUpgradeMenu::Smelt{.materiaDefId = 1, .finishTime = finish}; };
    smelts.requestSmelts = [&requests] { ++requests; };
    smelts.markSmeltsChanged = [&changes] { ++changes; };
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    wait(3);
    EXPECT_EQ(requests, 2) << "on entry, and once for the end that went by";
    EXPECT_EQ(changes, 1);
    smelts.getRunningSmelt = nullptr;
    smelts.requestSmelts = nullptr;
    smelts.markSmeltsChanged = nullptr;
}

TEST_F(EvolveJourney, ATrainedMaterialIsInheritedOnlyOnYes) {
    SC_CARDINFO& material = *playerOf(sandbox()).findCard(kMaterial);
    material.cardDefId += 1; // one level up
    ASSERT_TRUE(launch());
    chooseInstructor();

    tap("m_BtnInheritJunior");
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(driver().find("MsgBoxCommon/m_BtnClose")->isVisible());
    shot("asking");
    tap("MsgBoxCommon/m_BtnClose");
    tap("m_BtnInheritJunior");
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.5f);
    EXPECT_TRUE(sandbox().messages().received<MsgInheritSkillReq>().empty());

    tap("m_BtnInheritJunior");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(sandbox().messages().received<MsgInheritSkillReq>().size(), 1U);
}

namespace {

struct HubShape {
    const char* name;
    PixelSize size;
};

} // namespace

/// The gems just opened point at their entries in the growth hub and the draw menu, at every shape of screen, and the
/// pointer covers no text beside them.
class NewGemsJourney : public JourneyTest, public testing::WithParamInterface<HubShape> {
protected:
    NewGemsJourney() { deviceSize = GetParam().size; }
};

TEST_P(NewGemsJourney, PointAtTheirEntriesAndCoverNoTextBesideThem) {
    constexpr int32_t kGemsOpenAtLevel = 16;
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular).setLevel(kGemsOpenAtLevel - 1);
    ASSERT_TRUE(launch());
    // Seen locked first, as a player who comes to the level sees them.
    const std::array<std::pair<ScreenId, const char*>, 2> menus{
        {{ScreenId::UpgradeMenu, "growth hub"}, {ScreenId::BuyCardNHero, "draw menu"}}};
    for (const auto& [screen, name] : menus) {
        ASSERT_TRUE(open(screen));
        ASSERT_TRUE(goToLobby());
    }
    constexpr int32_t kFightExp = 1600;
    server().withNewestSession([this](Session& session) { playerOf(sandbox()).gainExp(session, kFightExp); });
    ASSERT_TRUE(await("MsgBoxLevelUp"));
    tap("MsgBoxLevelUp");
    ASSERT_TRUE(await("MsgBoxFunctionUnlock"));
    while (isShown("MsgBoxFunctionUnlock")) {
        tap("MsgBoxFunctionUnlock");
        wait(1);
    }
    for (const auto& [screen, name] : menus) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open(screen));
        wait(1);
        shot(formatText("#0 #1", name, GetParam().name));
        EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, NewGemsJourney,
                         testing::Values(HubShape{"16x9", {1138, 640}}, HubShape{"4x3", {1024, 768}},
                                         HubShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<HubShape>& info) { return std::string(info.param.name); });

} // namespace qf
