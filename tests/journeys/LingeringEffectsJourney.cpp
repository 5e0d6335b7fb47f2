#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelGemUpgrade.h"
#include "game/shop/view/PanelHeroBuyResult.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/upgrade/view/PanelCardStrengthen.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "game/upgrade/view/PanelSkillUpgrade.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "gui/animation/Sprite.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Pieces.h"
#include "tests/journeys/CardPicking.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/PlayingEffects.h"

namespace qf {
namespace {

/// Of the veteran's cards (see UpgradeJourney): a card to level and a tome for it; a knight and two skill scrolls.
constexpr int64_t kLevelledCard = 23;
constexpr int64_t kTome = 35;
constexpr int64_t kKnight = 5;
constexpr std::initializer_list<int64_t> kScrolls = {38, 39};
/// A hero whose pieces take it from no awakening to the first.
constexpr int kAwakenedHero = 2;
constexpr int kHeroLevel = 30;
/// Its pieces are held under the definition of its first level; the veteran holds as many as that step takes.
constexpr int kPiecesOfTheAwakenedHero = 201;
constexpr int kPiecesForTheFirstStep = 30;
/// A hero whose skill the veteran's pieces take a level up.
constexpr int kWarlord = 4;
/// More than a draw at the altar costs.
constexpr int64_t kCashForADraw = 5'000;
/// The level that opens the gems, which a box announces.
constexpr int kGemsOpenAtLevel = 16;
/// Into a result effect, its first burst still flying.
constexpr float kIntoTheEffect = 0.5F;
/// For the shop's menus, which a page asks for on entry.
constexpr float kMenusSeconds = 0.5F;
/// For the server's answer.
constexpr float kAnswerSeconds = 0.2F;
/// Longer than any of the result effects.
constexpr float kEffectSeconds = 4;

class LingeringEffectsJourney : public JourneyTest {
public:
    void SetUp() override {
        ASSERT_TRUE(launch());
        m_tome = *playerOf(sandbox()).findCard(static_cast<int32_t>(kTome));
        for (const int64_t scroll : kScrolls)
            m_scrolls.push_back(*playerOf(sandbox()).findCard(static_cast<int32_t>(scroll)));
    }

    void levelACard() {
        // Each row eats it anew.
        if (!playerOf(sandbox()).findCard(static_cast<int32_t>(kTome))) {
            playerOf(sandbox()).cards.push_back(m_tome);
            ASSERT_TRUE(relaunch());
        }
        openGrowth(*this);
        pickForGrowth(*this, "m_PanelCardStrengthen/m_BtnSelectUpgradeCard", {kLevelledCard});
        pickForGrowth(*this, "m_PanelCardStrengthen/m_BtnSelectMatera", {kTome});
        tap("m_PanelCardStrengthen/m_BtnUpgrade");
        wait(kIntoTheEffect);
    }

    void upgradeASkill() {
        // Each row eats them anew.
        if (!playerOf(sandbox()).findCard(m_scrolls.front().cardId)) {
            for (const SC_CARDINFO& scroll : m_scrolls)
                playerOf(sandbox()).cards.push_back(scroll);
            ASSERT_TRUE(relaunch());
        }
        openGrowth(*this);
        tap("m_BtnSkillUpgrade");
        wait(0.2F);
        pickForGrowth(*this, "m_PanelSkillUpgrade/m_BtnSelectUpgradeCard", {kKnight});
        pickForGrowth(*this, "m_PanelSkillUpgrade/m_BtnSelectMatera", kScrolls);
        tap("m_PanelSkillUpgrade/m_BtnUpgrade");
        // The scrolls stand below the skill: the warning about it is taken.
        tap("MsgBoxCommon/m_BtnYes");
        wait(kIntoTheEffect);
    }

    void upgradeASkillToItsEnd() {
        upgradeASkill();
        ASSERT_TRUE(driver().awaitThat("the upgrade's end", [] { return !skillUpgradeBusy(); }, kEffectSeconds));
    }

    void levelAGem() {
        ASSERT_TRUE(open(ScreenId::GemBackpack));
        tap("m_BtnUpgrade");
        ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
        tap("m_BtnSelectGem");
        ASSERT_TRUE(awaitScreen(ScreenId::GemSelect));
        tap("m_Panel1/m_GridList/ButtonGem[0]/m_SelectAll");
        tap("m_BtnOk");
        ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
        tap("m_BtnSelectMaterial");
        ASSERT_TRUE(awaitScreen(ScreenId::GemMaterialSelect));
        tap("m_GridList/ButtonGem[0]/m_SelectAll");
        tap("m_GridList/ButtonGem[1]/m_SelectAll");
        tap("m_Panel1/m_BtnOk");
        ASSERT_TRUE(awaitScreen(ScreenId::GemUpgrade));
        tap("m_BtnUpgrade");
        // A material of four stars is worth a question.
        wait(kAnswerSeconds);
        if (isShown("MsgBoxCommon"))
            tap("MsgBoxCommon/m_BtnYes");
        wait(kIntoTheEffect);
    }

    /// Until the page takes presses again: its last burst still flies.
    void levelAGemToItsEnd() {
        levelAGem();
        ASSERT_TRUE(driver().awaitThat("the level-up's end", [] { return !gemLevelUpBusy(); }, kEffectSeconds));
    }

    void awakenAHero() {
        playerOf(sandbox()).findHero(kAwakenedHero)->awakenLevel = 0;
        // Each row awakens it anew.
        holdPieces(playerOf(sandbox()), PieceStockKind::Hero, kPiecesOfTheAwakenedHero, kPiecesForTheFirstStep);
        ASSERT_TRUE(relaunch());
        HeroData hero;
        ASSERT_TRUE(hero.initWithHeroInstId(kAwakenedHero, kHeroLevel));
        ASSERT_TRUE(MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_OWN_HERO}));
        tap("m_Tab2");
        wait(kAnswerSeconds);
        tap("m_BtnAwake");
        tap("MsgBoxCommon/m_BtnYes");
        await("m_AwakenPic");
        wait(kIntoTheEffect);
    }

    void upgradeAHerosSkill() {
        ASSERT_TRUE(open(ScreenId::HeroUpgrade));
        ASSERT_TRUE(pickHero("m_PanelCard/m_BtnHelp", kWarlord));
        tap("m_PanelSkill/m_BtnOk");
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(driver().awaitThat("the burst", [] { return !particlesPlaying(heroUpgrade()).empty(); }));
    }

    void drawAHero() {
        playerOf(sandbox()).balances[money_type::Cash] = kCashForADraw;
        HandlerRole::getInstance()->setBalance(money_type::Cash, kCashForADraw);
        ASSERT_TRUE(open(ScreenId::HeroBuyResult));
        tap("m_PanelBtnBuy/m_BtnBuy");
        tap("MsgBoxCommon/m_BtnYes");
        wait(kIntoTheEffect);
    }

    static const IWindow& heroUpgrade() { return *PanelHeroUpgrade::getInstance(); }
    static const IWindow& heroAltar() { return ScreenMgr::getInstance()->getScreen<ScreenHeroBuyResult>()->panel(); }
    static bool cardLevelUpBusy() { return PanelCardUpgrade::getInstance()->levelUp().isBusy(); }
    static bool skillUpgradeBusy() { return PanelCardUpgrade::getInstance()->skills().isBusy(); }
    static bool gemLevelUpBusy() {
        return ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>()->panel().isEffectPlaying();
    }
    void announceAFunction() {
        MsgBoxFunctionUnlock::getInstance()->setupUi(kGemsOpenAtLevel);
        ASSERT_TRUE(await("MsgBoxFunctionUnlock"));
    }

    void announceAFunctionAndItsBurst() {
        announceAFunction();
        wait(kIntoTheEffect);
    }

    void drawACard() {
        ASSERT_TRUE(open(ScreenId::BuyCardNHero));
        wait(kMenusSeconds);
        tap("m_Btn1/m_Button");
        ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[1]"));
        tap("m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0");
        ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
        tap("m_Panel1/m_BtnBuy1");
        ASSERT_TRUE(driver().awaitThat(
            "the reveal's burst", [] { return !particlesPlayingToAnEnd(cardDraw()).empty(); }, kEffectSeconds));
    }

    static const IWindow& cardDraw() { return ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>()->panel(); }

    void showTheHeroAgain() {
        HeroData hero;
        ASSERT_TRUE(hero.initWithHeroInstId(kAwakenedHero, kHeroLevel));
        ASSERT_TRUE(MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_OWN_HERO}));
        tap("m_Tab2");
    }

    static const IWindow& functionUnlock() { return *MsgBoxFunctionUnlock::getInstance(); }
    static const IWindow& cardLevelUp() { return PanelCardUpgrade::getInstance()->levelUp(); }
    static const IWindow& skillUpgrade() { return PanelCardUpgrade::getInstance()->skills(); }
    static const IWindow& heroView() { return *MsgBoxHeroView::getInstance(); }
    static const IWindow& gemLevelUp() { return ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>()->panel(); }

    void backToTheBackpack() {
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::GemBackpack));
    }

    void restart() {
        IApplication::getInstance()->restartGame({});
        ASSERT_TRUE(awaitGame());
    }

private:
    SC_CARDINFO m_tome;
    std::vector<SC_CARDINFO> m_scrolls;
};

struct Case {
    const char* name;
    void (LingeringEffectsJourney::*play)();
    const IWindow& (*page)();
    void (LingeringEffectsJourney::*wayOut)();
    /// Where the page keeps one: whether it still counts itself busy with the result, taking no press.
    bool (*busy)() = nullptr;
};

TEST_F(LingeringEffectsJourney, AResultEffectCutShortLeavesNothingToResumeAtTheNextVisit) {
    using J = LingeringEffectsJourney;
    const Case cases[] = {
        {"a card's level-up, by a restart", &J::levelACard, &J::cardLevelUp, &J::restart, &J::cardLevelUpBusy},
        {"a skill's upgrade, by a restart", &J::upgradeASkill, &J::skillUpgrade, &J::restart, &J::skillUpgradeBusy},
        {"a gem's level-up, by a restart", &J::levelAGem, &J::gemLevelUp, &J::restart, &J::gemLevelUpBusy},
        {"a hero's awakening, by a restart", &J::awakenAHero, &J::heroView, &J::restart},
        {"a hero's skill upgrade, by a restart", &J::upgradeAHerosSkill, &J::heroUpgrade, &J::restart},
        {"a hero's draw at the altar, by a restart", &J::drawAHero, &J::heroAltar, &J::restart},
        {"a card's draw, by a restart", &J::drawACard, &J::cardDraw, &J::restart},
        {"a gem's level-up, by the back key", &J::levelAGem, &J::gemLevelUp, &J::backToTheBackpack, &J::gemLevelUpBusy},
        // A card's level-up has no such row: its burst is over before its card's animation ends.
        {"a skill's upgrade, by the back key as the page takes presses again", &J::upgradeASkillToItsEnd,
         &J::skillUpgrade, &J::back},
        {"a gem's level-up, by the back key as the page takes presses again", &J::levelAGemToItsEnd, &J::gemLevelUp,
         &J::backToTheBackpack},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        (this->*row.play)();
        ASSERT_THAT(particlesPlayingToAnEnd(row.page()), testing::Not(testing::IsEmpty())) << "the effect plays";
        (this->*row.wayOut)();
        EXPECT_THAT(particlesPlayingToAnEnd(row.page()), testing::IsEmpty());
        if (row.busy)
            EXPECT_FALSE(row.busy()) << "the next visit would find the page waiting for what it no longer plays";
        // Nor does anything of it come back later.
        wait(kEffectSeconds);
        EXPECT_THAT(particlesPlayingToAnEnd(row.page()), testing::IsEmpty());
        // The next row starts from a fresh game.
        restart();
    }
}

/// A three-star card at level 9, and a five-star card that takes it to 10, where its third skill slot opens.
constexpr int64_t kCardBelowASlot = 7;
constexpr int64_t kFiveStarMaterial = 12;
constexpr char kOpeningSlot[] = "m_PanelCardStrengthen/m_Panel2/m_PanelSkill/m_Skill3/m_Sprite";

// The slot that a level-up opens shows as opened at the next visit, not standing half-way through its animation.
TEST_F(LingeringEffectsJourney, ASlotOpenedByALevelUpLeftByTheBackKeyShowsOpenedAtTheNextVisit) {
    PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab, kCardBelowASlot);
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    pickForGrowth(*this, "m_PanelCardStrengthen/m_BtnSelectMatera", {kFiveStarMaterial});
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the level-up", [] { return cardLevelUpBusy(); }, kEffectSeconds));
    ASSERT_TRUE(driver().awaitThat("the level-up's end", [] { return !cardLevelUpBusy(); }, kEffectSeconds));
    const auto* slot = dynamic_cast<const Sprite*>(driver().find(kOpeningSlot));
    ASSERT_NE(slot, nullptr);
    back();
    EXPECT_FALSE(slot->isPlaying()) << "the slot's animation stands on a page no longer shown";
    wait(kEffectSeconds);
    openGrowth(*this);
    wait(kAnswerSeconds);
    shot("slotAtTheNextVisit");
    EXPECT_FALSE(slot->isPlaying()) << "the slot's animation goes on at the next visit";
    // The card's top is still announced, as the animation's end would.
    EXPECT_TRUE(isShown("MsgBoxReward"));
}

struct BoxCase {
    const char* name;
    void (LingeringEffectsJourney::*play)();
    const IWindow& (*box)();
    void (LingeringEffectsJourney::*wayOut)();
    void (LingeringEffectsJourney::*showAgain)();
};

// A box's next showing starts its effects afresh: none of the last showing's stands waiting to go on.
TEST_F(LingeringEffectsJourney, ABoxLeftDuringItsEffectShowsNoneOfItAtItsNextShowing) {
    using J = LingeringEffectsJourney;
    const BoxCase cases[] = {
        {"an unlock's burst, by the back key", &J::announceAFunctionAndItsBurst, &J::functionUnlock, &J::back,
         &J::announceAFunction},
        {"an unlock's burst, by a restart", &J::announceAFunctionAndItsBurst, &J::functionUnlock, &J::restart,
         &J::announceAFunction},
        // An awakening closed by its button or the back key plays on hidden, so that its gains are still told; a
        // restart ends it.
        {"an awakening, by a restart", &J::awakenAHero, &J::heroView, &J::restart, &J::showTheHeroAgain},
    };
    for (const BoxCase& row : cases) {
        SCOPED_TRACE(row.name);
        (this->*row.play)();
        ASSERT_THAT(particlesPlayingToAnEnd(row.box()), testing::Not(testing::IsEmpty())) << "the effect plays";
        (this->*row.wayOut)();
        (this->*row.showAgain)();
        EXPECT_THAT(particlesPlayingToAnEnd(row.box()), testing::IsEmpty());
        restart();
    }
}

} // namespace
} // namespace qf
