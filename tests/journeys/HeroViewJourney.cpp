#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroAwakePreView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/SkillConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/view/MsgBoxChat.h"
#include "gui/controls/ToggleButton.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Heroes.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Pieces.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/RowLines.h"
#include "tests/support/Deliver.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

class HeroViewJourney : public JourneyTest {
protected:
    static HeroData ownHero(int id) {
        HeroData hero;
        EXPECT_TRUE(hero.initWithHeroInstId(id, 30));
        return hero;
    }
    static bool openOwn(int id) { return MsgBoxHeroView::open(ownHero(id), {.mode = MsgBoxHeroView::MODE_OWN_HERO}); }

    size_t countLockRequests() {
        wait(0.2f);
        return sandbox().messages().received<MsgHeroParamUpdate>().size();
    }

    /// Hero 2 awakens from level 0, and its box is closed while the awakening's show plays.
    void awakenHeroTwoAndCloseTheBoxDuringTheShow() {
        playerOf(sandbox()).findHero(2)->awakenLevel = 0;
        ASSERT_TRUE(launch());
        openOwn(2);
        tap("m_Tab2");
        wait(0.1f);
        tap("m_BtnAwake");
        tap("MsgBoxCommon/m_BtnYes");
        await("m_AwakenPic/m_AwakenLevel");
        back();
    }
};

TEST_F(HeroViewJourney, OpensAHeroFromTheLibraryAndLocksOneOfThePlayers) {
    ASSERT_TRUE(launch());
    open(ScreenId::CardsInfo);
    tap("TabButton[1]");
    tap("ButtonHeroHeadEx");
    await("MsgBoxHeroView/PanelHeroViewSkill");
    EXPECT_FALSE(isShown("MsgBoxHeroView/m_PicLock"));
    back();

    IEventDispatcher opener;
    bool openerSawLock = false;
    uint32_t modeAtClosing = 0;
    const auto onClosed = [&](const PanelHeroViewEvent& event) {
        openerSawLock = ownHero(event.hero.m_nInstId).m_bLocked;
        modeAtClosing = MsgBoxHeroView::getInstance()->getDisplayMode();
    };
    MsgBoxHeroView::open(ownHero(3), {.mode = MsgBoxHeroView::MODE_LOCK, .onEvent = {&opener, onClosed}});
    tap("MsgBoxHeroView/m_PicLock");
    tap("MsgBoxHeroView/m_Tab3");
    wait(0.1f);
    expect("PanelHeroViewTalent", "Trigger");
    tap("MsgBoxHeroView/m_BtnClose");
    EXPECT_TRUE(openerSawLock);
    EXPECT_EQ(modeAtClosing, MsgBoxHeroView::MODE_VIEW | MsgBoxHeroView::MODE_LOCK) << "the opener's, to the end";
    EXPECT_EQ(MsgBoxHeroView::getInstance()->getDisplayMode(), MsgBoxHeroView::MODE_VIEW);
    EXPECT_EQ(countLockRequests(), 1);

    HeroData modesCopy = ownHero(3);
    modesCopy.m_bLocked = false;
    MsgBoxHeroView::open(modesCopy);
    back();
    EXPECT_EQ(countLockRequests(), 1);
    EXPECT_TRUE(ownHero(3).m_bLocked);
}

TEST_F(HeroViewJourney, ShowsFourSkillsAndNothingForAnUnknownHero) {
    ASSERT_TRUE(launch());
    HeroData hero = ownHero(1);
    hero.loadAwaken(3);
    hero.m_nSkillId2 = 201;
    MsgBoxHeroView::open(hero);
    EXPECT_EQ(MsgBoxHeroView::getInstance()->find("m_List1")->getChildCount(), 4);
    // An awakening skill earns nothing: its row shows no bar, but keeps the figure beside it. A regular skill's row
    // shows both.
    wait(0.1f);
    EXPECT_FALSE(isShown("MsgBoxHeroView/PanelHeroViewSkill[0]/m_ProgressBarH"));
    expect("MsgBoxHeroView/PanelHeroViewSkill[0]/m_LblExp", "0/");
    EXPECT_TRUE(isShown("MsgBoxHeroView/PanelHeroViewSkill[2]/m_ProgressBarH"));
    expect("MsgBoxHeroView/PanelHeroViewSkill[2]/m_LblExp", "/");
    back();

    EXPECT_FALSE(MsgBoxHeroView::open({}));
    EXPECT_FALSE(MsgBoxHeroView::getInstance()->showModal());
    await("MsgBoxCommon");
}

TEST_F(HeroViewJourney, AwakensAHeroOnlyWithEnoughPieces) {
    ASSERT_TRUE(launch());
    openOwn(2);
    tap("m_Tab2");
    wait(0.1f);
    expect("m_LblAwakeExp", "30/40");
    EXPECT_FALSE(driver().find("m_BtnAwake")->isEnabled());
    back();

    playerOf(sandbox()).findHero(2)->awakenLevel = 0;
    ASSERT_TRUE(relaunch());
    openOwn(2);
    tap("m_Tab2");
    wait(0.1f);
    await("m_AwakenTip");
    tap("m_BtnAwake");
    tap("MsgBoxCommon/m_BtnYes");
    await("m_AwakenPic/m_AwakenLevel");
    wait(0.3f);
    shot("show");
    await("MsgBoxReward");
    wait(0.5f);
    shot("gain");
    EXPECT_EQ(ownHero(2).getAwakeLevel(), 1);
    expect("PanelHeroAwakeSkillItem", "300 more health");
    expect("m_LblAwakeExp", "10/40");
}

// Pieces enough for two steps: the awaken button waits for the first step's show, so that the gains of that step
// are told before the next one starts.
TEST_F(HeroViewJourney, TheFirstOfTwoAwakeningsTellsItsGainsBeforeTheNextCanStart) {
    constexpr int kPiecesOfHero2 = 201; // Held under the definition of its first level.
    playerOf(sandbox()).findHero(2)->awakenLevel = 0;
    holdPieces(playerOf(sandbox()), PieceStockKind::Hero, kPiecesOfHero2, 60);
    ASSERT_TRUE(launch());
    openOwn(2);
    tap("m_Tab2");
    wait(0.1f);
    tap("m_BtnAwake");
    tap("MsgBoxCommon/m_BtnYes");
    await("m_AwakenPic/m_AwakenLevel");
    expect("m_LblAwakeExp", "40/40");
    EXPECT_FALSE(driver().find("m_BtnAwake")->isEnabled()) << "while the first step shows";
    shot("next step waits");
    await("MsgBoxReward");
    expect("MsgBoxReward", "Prayer 1");
    tap("MsgBoxReward");
    wait(0.5f);
    expect("MsgBoxReward", "300 more health");
    EXPECT_TRUE(driver().find("m_BtnAwake")->isEnabled()) << "and then the next";
}

// Closing the box does not cut the show short: the gains are still told.
TEST_F(HeroViewJourney, AnAwakeningShownWhenTheBoxClosesStillTellsItsGains) {
    ASSERT_NO_FATAL_FAILURE(awakenHeroTwoAndCloseTheBoxDuringTheShow());
    EXPECT_TRUE(await("MsgBoxReward"));
    EXPECT_EQ(ownHero(2).getAwakeLevel(), 1);
}

// Another hero's awakening page, opened while the show of an awakening plays on behind the closed box, ends that show
// and tells its gains: those of the hero that awakened.
TEST_F(HeroViewJourney, AnotherHerosAwakeningPageOpenedDuringTheShowTellsTheFirstHerosGains) {
    ASSERT_NO_FATAL_FAILURE(awakenHeroTwoAndCloseTheBoxDuringTheShow());
    ASSERT_TRUE(
        MsgBoxHeroView::open(ownHero(1), {.mode = MsgBoxHeroView::MODE_OWN_HERO, .page = HeroViewTab::TAB_AWAKEN}));
    ASSERT_TRUE(driver().await("MsgBoxReward", 3));
    EXPECT_FALSE(isShown("m_AwakenPic")) << "no show over the other hero's page";
    // Told below the box that was opened over them, and read when it closes.
    back();
    expect("MsgBoxReward", "Prayer 1");
    tap("MsgBoxReward");
    wait(0.5f);
    expect("MsgBoxReward", "300 more health");
}

// An answer that comes after the closing still brings the box up to date, and the next opening offers the next step.
TEST_F(HeroViewJourney, AnAwakeningAnsweredAfterTheBoxClosedOffersTheNextStep) {
    ASSERT_TRUE(launch());
    openOwn(2);
    wait(0.1f);
    back();
    MsgHeroAwakeRes awakened;
    awakened.heroId = 2;
    awakened.awakenLevel = ownHero(2).getAwakeLevel() + 1;
    sandbox().messages().push(awakened);
    wait(0.3f);
    MsgBoxHeroView::open(ownHero(2));
    EXPECT_NE(MsgBoxHeroView::getInstance()->getDisplayMode() & MsgBoxHeroView::MODE_AWAKEN, 0U);
    tap("m_Tab2");
    wait(0.1f);
    EXPECT_TRUE(isShown("m_PanelProgressBar")) << "a plain view, with the step that the late answer offers";
}

// Every id above 0 has its row, whether or not the tables know it.
TEST_F(HeroViewJourney, EverySkillAndInnateSkillAboveZeroHasARow) {
    constexpr int kUnknownSkill = 987654;
    ASSERT_TRUE(launch());
    HeroData hero = ownHero(1);
    hero.m_nSkillId2 = kUnknownSkill;
    hero.m_aInnateSkill.back() = kUnknownSkill;
    const auto count = [](std::initializer_list<int> ids) {
        return static_cast<size_t>(std::ranges::count_if(ids, [](int id) { return id > 0; }));
    };
    const size_t skills = count({hero.canAwake() ? hero.getAwakeSkill() : 0,
                                 hero.canAwake() ? hero.getAwakeSkill2() : 0, hero.m_nSkillId, hero.m_nSkillId2});
    const auto& innate = hero.m_aInnateSkill;
    const size_t talents = count({innate[0], innate[1], innate[2], innate[3]});
    ASSERT_TRUE(MsgBoxHeroView::open(hero));
    EXPECT_EQ(MsgBoxHeroView::getInstance()->find("m_List1")->getChildCount(), skills);
    tap("m_Tab3");
    wait(0.1f);
    EXPECT_EQ(MsgBoxHeroView::getInstance()->find("m_PanelHeroTalent/m_List")->getChildCount(), talents);
}

// A hero without a description does not show the one of the hero shown before.
TEST_F(HeroViewJourney, AnEmptyDescriptionLeavesNoOtherHerosText) {
    ASSERT_TRUE(launch());
    HeroData hero = ownHero(1);
    hero.m_sDesc = "First description";
    ASSERT_TRUE(MsgBoxHeroView::open(hero, {.page = HeroViewTab::TAB_INFO}));
    wait(0.1f);
    expect("MsgBoxHeroView/m_LblInfoDesc", "First description");
    back();
    hero.m_sDesc.clear();
    ASSERT_TRUE(MsgBoxHeroView::open(hero, {.page = HeroViewTab::TAB_INFO}));
    wait(0.1f);
    EXPECT_EQ(MsgBoxHeroView::getInstance()->find("m_LblInfoDesc")->getShownText(), "");
}

// A touch that ends anywhere on a page, a row of it too, closes the box.
TEST_F(HeroViewJourney, ATouchOnARowOfAPageClosesTheBox) {
    ASSERT_TRUE(launch());
    for (const std::string_view tab : {"m_Tab1", "m_Tab3"}) {
        SCOPED_TRACE(tab);
        openOwn(1);
        tap(tab);
        wait(0.1f);
        tap(tab == "m_Tab1" ? "MsgBoxHeroView/PanelHeroViewSkill" : "MsgBoxHeroView/PanelHeroViewTalent");
        wait(0.3f);
        EXPECT_FALSE(isShown("MsgBoxHeroView"));
        if (isShown("MsgBoxHeroView"))
            back();
    }
}

// The answer names no hero: the player's own hero on show is reloaded and shown on its awakening page, with the
// step offered; a stranger's hero, which the player model cannot reload, keeps its page.
TEST_F(HeroViewJourney, AnAwakeningAnswerShowsTheAwakeningOfTheOwnHeroOnShow) {
    constexpr int kStrangersHero = 987654;
    ASSERT_TRUE(launch());
    const struct {
        int instId;
        bool showsAwakening;
    } cases[] = {{1, true}, {kStrangersHero, false}};
    for (const auto& [instId, showsAwakening] : cases) {
        SCOPED_TRACE(instId);
        HeroData hero = ownHero(1);
        hero.m_nInstId = instId;
        HeroData closed;
        IEventDispatcher opener;
        ASSERT_TRUE(MsgBoxHeroView::open(
            hero, {.mode = MsgBoxHeroView::MODE_SHARE,
                   .onEvent = {&opener, [&](const PanelHeroViewEvent& event) { closed = event.hero; }}}));
        wait(0.1f);
        MsgHeroAwakeRes awakened;
        awakened.heroId = 2;
        awakened.awakenLevel = ownHero(2).getAwakeLevel() + 1;
        sandbox().messages().push(awakened);
        wait(0.3f);
        ASSERT_EQ(ownHero(2).getAwakeLevel(), awakened.awakenLevel);
        EXPECT_EQ(isShown("MsgBoxHeroView/m_PanelAwake"), showsAwakening);
        EXPECT_EQ(isShown("MsgBoxHeroView/m_PanelHeroSkill"), !showsAwakening);
        EXPECT_EQ((MsgBoxHeroView::getInstance()->getDisplayMode() & MsgBoxHeroView::MODE_AWAKEN) != 0, showsAwakening);
        if (showsAwakening) {
            EXPECT_TRUE(isShown("m_PanelProgressBar"));
            expect("m_PicAwakeIcon/m_AwakenLevel", std::to_string(ownHero(1).getAwakeLevel()));
        }
        back();
        EXPECT_EQ(closed.m_nInstId, instId) << "the opener gets the hero it showed";
        EXPECT_EQ(closed.m_nDefId, hero.m_nDefId);
    }
}

// A refill of the awakening page leaves its list where the player scrolled it. From the third step on, the hp line
// and two skills are more than the list shows at once.
TEST_F(HeroViewJourney, TheAwakeningPageKeepsItsListsScrollAcrossARefill) {
    constexpr float kScrolled = 1; // Within the little the lines reach beyond the list.
    constexpr int kStepWithTwoSkills = 3;
    playerOf(sandbox()).findHero(2)->awakenLevel = kStepWithTwoSkills;
    ASSERT_TRUE(launch());
    openOwn(2);
    tap("m_Tab2");
    wait(0.1f);
    IWindow* list = MsgBoxHeroView::getInstance()->find("m_PanelAwake/m_List");
    ASSERT_NE(list, nullptr);
    list->setScrollPosition(0, kScrolled, 0);
    tap("m_Tab1");
    tap("m_Tab2");
    wait(0.1f);
    EXPECT_EQ(list->getScrollPosition().y, kScrolled);
}

// A preview with fewer steps than the one before gives up the first lines of the longer list, and the last ones are
// filled again.
TEST_F(HeroViewJourney, AShorterPreviewGivesUpTheFirstLines) {
    constexpr int kLongSteps = 5;
    constexpr int kShortSteps = 3;
    SandboxPlayer& player = playerOf(sandbox());
    const auto firstDef = [&](int heroId) {
        return SandboxPlayer::heroType(*player.findHero(heroId)) * SandboxPlayer::kHeroIdsAType + 1;
    };
    ASSERT_NE(firstDef(1), firstDef(2));
    std::string table = "<root>\n";
    int awakenId = 0;
    for (const auto& [def, steps] : {std::pair{firstDef(1), kLongSteps}, std::pair{firstDef(2), kShortSteps}}) {
        for (int level = 1; level <= steps; ++level)
            table += formatText("<Awaken><AwakenID>#0</AwakenID><HeroDef>#1</HeroDef><AwakenLv>#2</AwakenLv>"
                                "<CostPieces>20</CostPieces><AddHP>#3</AddHP><Skill1>0</Skill1><Skill2>0</Skill2>"
                                "</Awaken>\n",
                                ++awakenId, def, level, level * 100);
    }
    ASSERT_TRUE(launch());
    const auto reloadHeroes = [] {
        HeroConfig::getInstance()->terminate();
        ASSERT_TRUE(HeroConfig::getInstance()->initialize());
    };
    auto steps = std::make_unique<MemoryFiles>();
    steps->add("configs/HeroAwaken.xml", table + "</root>\n");
    reloadHeroes();

    MsgBoxHeroAwakePreView& preview = *MsgBoxHeroAwakePreView::getInstance();
    const auto lines = [&] {
        std::vector<IWindow*> found;
        for (IWindow* line : preview.find("m_List")->getChildren()) {
            if (windowAs<HeroAwakePreViewItem>(line))
                found.push_back(line);
        }
        return found;
    };
    preview.setupUi(ownHero(1));
    const std::vector<IWindow*> longer = lines();
    ASSERT_EQ(longer.size(), kLongSteps);
    preview.setupUi(ownHero(2));
    wait(0.1f);
    const std::vector<IWindow*> shorter(longer.end() - kShortSteps, longer.end());
    EXPECT_EQ(lines(), shorter);
    steps.reset();
    reloadHeroes();
}

// The share button puts a link to the hero in the chat, which stands open when the box has closed; the opener,
// told of the closing, finds the chat already open.
TEST_F(HeroViewJourney, TheShareButtonPutsTheHeroInTheChatAndThenCloses) {
    ASSERT_TRUE(launch());
    const HeroData hero = ownHero(1);
    bool chatOpenAtClosing = false;
    IEventDispatcher opener;
    ASSERT_TRUE(MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_SHARE,
                                            .onEvent = {&opener, [&](const PanelHeroViewEvent&) {
                                                            chatOpenAtClosing = MsgBoxChat::getInstance()->isShowing();
                                                        }}}));
    ASSERT_TRUE(tap("MsgBoxHeroView/m_Button"));
    EXPECT_TRUE(chatOpenAtClosing);
    ASSERT_TRUE(await("MsgBoxChat/m_EditBox"));
    wait(MsgBoxChat::kSlideSeconds + 0.2f);
    EXPECT_TRUE(awaitGone("MsgBoxHeroView"));
    EXPECT_TRUE(MsgBoxChat::getInstance()->isShowing());
    const std::string line = driver().text("MsgBoxChat/m_EditBox");
    EXPECT_NE(line.find("[" + hero.m_sName + "]"), std::string::npos) << line;
    shot("shared");
}

// The where-to-obtain block shows on the information page only, its slider never; a touch that ends on a backdrop,
// beside the frame or on a bare part of it, closes the box.
TEST_F(HeroViewJourney, TheInformationPageAloneShowsWhereToObtainAndTheBackdropsClose) {
    ASSERT_TRUE(launch());
    MsgBoxHeroView& box = *MsgBoxHeroView::getInstance();
    const auto ownVisibility = [&](std::string_view path) {
        const IWindow* part = box.find(path);
        return part && part->isVisible();
    };
    ASSERT_TRUE(MsgBoxHeroView::open(ownHero(1), {.page = HeroViewTab::TAB_INFO}));
    wait(0.1f);
    EXPECT_TRUE(isShown("MsgBoxHeroView/m_PanelHerofrom/m_Picture1"));
    EXPECT_TRUE(isShown("MsgBoxHeroView/m_PanelHerofrom/m_LblFromDesc"));
    ASSERT_NE(box.find("m_PanelHerofrom/m_SliderBar"), nullptr);
    EXPECT_FALSE(ownVisibility("m_PanelHerofrom/m_SliderBar"));
    shot("information");
    tap("m_Tab1");
    wait(0.1f);
    for (const std::string_view part : {"m_Picture1", "m_LblFromDesc", "m_SliderBar"})
        EXPECT_FALSE(ownVisibility(formatText("m_PanelHerofrom/#0", part))) << part;
    back();

    // Beside the frame, and on the frame below its buttons.
    constexpr Vector3 kBelowTheButtons{12, 576, 0};
    for (const std::string_view backdrop : {"m_Panel", "m_Panel2"}) {
        SCOPED_TRACE(backdrop);
        IWindow* window = box.find(backdrop);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(MsgBoxHeroView::open(ownHero(1), {.page = HeroViewTab::TAB_AWAKEN}));
        wait(0.1f);
        const Vector3 bare = window->toScreen(backdrop == "m_Panel" ? Vector3{2, 2, 0} : kBelowTheButtons);
        EXPECT_EQ(Driver::targetAt(bare), window);
        driver().tapAt(bare);
        wait(0.3f);
        EXPECT_FALSE(box.isShowing());
        if (box.isShowing())
            back();
    }
}

TEST_F(HeroViewJourney, AGemStandsInForItsBearersView) {
    ASSERT_TRUE(launch());
    const Gem gem = ownHero(1).m_vGems.at(0);
    openOwn(1);
    tap("m_Tab5");
    wait(0.1f);
    tap("PanelCardGemItem/m_BtnGem");
    EXPECT_FALSE(isShown("MsgBoxHeroView"));
    tap("MsgBoxGemInfo/m_BtnLock");
    tap("MsgBoxGemInfo");
    EXPECT_NE(HandlerGem::getInstance()->getGem(gem.insId)->locked, gem.locked);

    tap("PanelCardGemItem/m_BtnGem");
    EXPECT_NE(MsgBoxGemInfo::getInstance()->find<ToggleButton>("m_BtnLock")->isChecked(), gem.locked);
    tap("MsgBoxGemInfo/m_BtnUnload");
    tap("MsgBoxCommon/m_BtnYes");
    awaitGone("MsgBoxGemInfo");
    EXPECT_FALSE(MsgBoxHeroView::getInstance()->isShowing());
}

// A gem left by the back key, from a card shown over a hero, takes both views with it.
TEST_F(HeroViewJourney, AGemLeftByTheBackKeyClosesTheCardAndTheHeroViews) {
    ASSERT_TRUE(launch());
    openOwn(1);
    CardData card;
    ASSERT_TRUE(card.initWithCardInsId(1, true, GameDefine::INSTANCE_SRC_ROLE, GameDefine::DECK_USAGE::Card));
    ASSERT_FALSE(card.m_vGem.empty());
    MsgBoxCardView::open(card, {.page = E_CARD_CONFIG::Gems});
    ASSERT_TRUE(await("MsgBoxCardView/m_PanelGem/PanelCardGemItem/m_BtnGem"));
    tap("MsgBoxCardView/m_PanelGem/PanelCardGemItem/m_BtnGem");
    ASSERT_TRUE(await("MsgBoxGemInfo"));
    EXPECT_FALSE(isShown("MsgBoxCardView"));
    back();
    awaitGone("MsgBoxGemInfo");
    wait(0.2f);
    EXPECT_FALSE(MsgBoxCardView::getInstance()->isShowing());
    EXPECT_FALSE(MsgBoxHeroView::getInstance()->isShowing());
}

// The revive and cure buttons stay while the rising or healing plays, and go with the redraw at its end.
TEST_F(HeroViewJourney, AHeroButtonKeepsItsCareButtonsUntilItsAnimationEnds) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardViewSmall));
    ButtonHero& button = *coverScreen().addChild(createFromLayout<ButtonHero>("ui/heroes/hero.ui"));
    button.setPosition(200, 100, 0);
    constexpr int kLongWait = 600;
    HeroData hero = ownHero(1);
    hero.m_nHp = 0;
    hero.m_lDeathTime = HandlerHeartbeat::getInstance()->getServerTime();
    hero.m_nReliveTime = kLongWait;
    button.setHeroData(hero, GameDefine::CARD_SIZE::Full, HeroDisplay::RebornButton);
    ASSERT_TRUE(isShown("ButtonHero/m_BtnReborn"));
    button.playReborn();
    wait(0.1f);
    EXPECT_TRUE(isShown("ButtonHero/m_BtnReborn")) << "while the hero rises";
    wait(3);
    EXPECT_FALSE(isShown("ButtonHero/m_BtnReborn"));
    EXPECT_EQ(button.getHeroData().m_nHp, button.getHeroData().m_nMaxHp);

    hero = ownHero(1);
    hero.m_nHp = 1;
    button.setHeroData(hero, GameDefine::CARD_SIZE::Full, HeroDisplay::RecoverButton);
    ASSERT_TRUE(isShown("ButtonHero/m_BtnRecover"));
    button.playRecover();
    wait(0.1f);
    EXPECT_TRUE(isShown("ButtonHero/m_BtnRecover")) << "while the hero heals";
    wait(3);
    EXPECT_FALSE(isShown("ButtonHero/m_BtnRecover"));
}

// A library head greys a hero the player has only seen; an unknown one gets the unknown face and is disabled, its grey
// left as the hero before it had it.
TEST_F(HeroViewJourney, ALibraryHeadGreysOnlyASeenHeroAndDisablesAnUnknownOne) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardViewSmall));
    HandlerCardsInfo& library = *HandlerCardsInfo::getInstance();
    MsgQueryHeroLibraryResult answer; // Owns the first type and has seen the second.
    answer.ownedTypeIds = {1};
    answer.knownTypeIds = {1, 2};
    deliverMessage(answer);
    const auto& types = HeroConfig::getInstance()->getHeroTypes();
    const auto typeWhere = [&](auto isIt) {
        const auto found = std::ranges::find_if(types, [&](const auto& type) { return isIt(type.first); });
        return found == types.end() ? 0 : found->first;
    };
    const int collected = typeWhere([&](int id) { return library.findHeroByTypeId(id); });
    const int known =
        typeWhere([&](int id) { return !library.findHeroByTypeId(id) && library.findKnowedHeroByTypeId(id); });
    const int unknown =
        typeWhere([&](int id) { return !library.findHeroByTypeId(id) && !library.findKnowedHeroByTypeId(id); });
    ASSERT_TRUE(collected && known && unknown);

    auto& head = *coverScreen().addChild(createFromLayout<ButtonHeroHeadEx>("ui/heroes/head_library.ui"));
    const struct {
        int typeId;
        bool isEnabled, isGrayed;
    } cases[] = {
        {unknown, false, false},  {known, true, true},     {unknown, false, true},
        {collected, true, false}, {unknown, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.typeId);
        HeroData hero;
        ASSERT_TRUE(hero.initWithHeroType(expected.typeId, 1));
        head.setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::LibraryState);
        EXPECT_EQ(head.isEnabled(), expected.isEnabled);
        EXPECT_EQ(head.isGrayed(), expected.isGrayed);
    }
}

// A skill without a description still names itself on its row, whatever the row showed before.
TEST_F(HeroViewJourney, ASkillWithoutADescriptionIsStillNamed) {
    constexpr int kOtherSkill = 201; // Of the sample tables.
    ASSERT_TRUE(launch());
    HeroData hero = ownHero(1);
    const SkillConfig& skills = *SkillConfig::getInstance();
    const size_t row = hero.canAwake() ? (hero.getAwakeSkill() > 0) + (hero.getAwakeSkill2() > 0)
                                       : 0; // The rows of the awakening skills come first.
    const auto shown = [&](std::string_view id) {
        return MsgBoxHeroView::getInstance()->find("m_List1")->getChildren().at(row)->find(id)->getShownText();
    };
    ASSERT_TRUE(MsgBoxHeroView::open(hero));
    wait(0.1f);
    const std::string name = shown("m_LblDesc");
    ASSERT_FALSE(name.empty());
    back();
    HeroData other = hero; // Fills the row with another skill first.
    other.m_nSkillId = kOtherSkill;
    ASSERT_NE(other.m_nSkillId, hero.m_nSkillId);
    ASSERT_TRUE(MsgBoxHeroView::open(other));
    wait(0.1f);
    ASSERT_NE(shown("m_LblDesc"), name);
    back();

    auto& skill = const_cast<SkillConfig::SKILL_DEF_tag&>(*skills.getSkillDef(hero.m_nSkillId));
    const std::string description = std::exchange(skill.desc, "");
    ASSERT_TRUE(MsgBoxHeroView::open(hero));
    wait(0.1f);
    EXPECT_EQ(shown("m_LblDesc"), name);
    EXPECT_EQ(shown("m_LblWhen"), "");
    back();
    skill.desc = description;
}

// Only the buttons that the opener offers show, side by side and centred under the hero, with no hole where another
// would stand.
TEST_F(HeroViewJourney, TheOfferedButtonsStandTogetherUnderTheHero) {
    ASSERT_TRUE(launch());
    constexpr float kSpacing = 12;
    for (const uint32_t mode : {uint32_t{MsgBoxHeroView::MODE_VIEW}, uint32_t{MsgBoxHeroView::MODE_SHARE},
                                uint32_t{MsgBoxHeroView::MODE_OWN_HERO}}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(MsgBoxHeroView::open(ownHero(1), {.mode = mode}));
        for (const char* row : {"MsgBoxHeroView/m_PanelMarks", "MsgBoxHeroView/m_PanelActions"})
            EXPECT_TRUE(standsInLine(driver().find(row), {.spacing = kSpacing})) << row;
        MsgBoxHeroView::getInstance()->closeModal();
        ASSERT_TRUE(awaitGone("MsgBoxHeroView"));
    }
}

} // namespace
} // namespace qf
