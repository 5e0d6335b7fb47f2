/*
 * Plays a new player's tutorials through the game's interface against the sandbox server: from the
 * first dialog in the lobby over the map into a battle, and later home to the Temple and the
 * Forge. The guidance alternates between dialogs that are read on and masks that leave one button
 * open, whose press leads to the next screen. The tests look at both sides, the client's windows
 * and managers and the player's record in the sandbox. Screens, boxes and masks arrive with a
 * delay, so they are awaited before the press that needs them.
 */
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatChoices.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/ScreenMap.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelShopItem.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/PanelTutorial.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/style/PieceInfo.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Cards.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Map.h"
#include "tests/journeys/CardPicking.h"
#include "tests/journeys/NewcomerTest.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TutorialJourney : public NewcomerTest {
protected:
    /// Two pictures that show the same part of the same image, whatever their pieces are called.
    static bool isSamePicture(const Picture& one, const Picture& other) {
        // A picture without a piece, or a piece without an image, equals nothing, not even another
        // such picture. Images are compared by pointer and the part by its UV position and size,
        // so the ids of the pieces play no role.
        const PieceInfo* a = one.getPieceInfo();
        const PieceInfo* b = other.getPieceInfo();
        return a && b && a->getImageInfo() && a->getImageInfo() == b->getImageInfo() &&
               a->getUvPosition() == b->getUvPosition() && a->getUvSize() == b->getUvSize();
    }

    // The offset counts from the centre of the window, so it must exceed half the button's size to
    // land outside it. The half second afterwards lets a reaction show before the caller checks
    // that there was none.
    void tapBeside(std::string_view path, const Vector3& by) {
        driver().tapAt(CoordinateUtil::getScreenPositionCenter(driver().find(path)) + by);
        wait(0.5f);
    }
};

TEST_F(TutorialJourney, ANewPlayerIsLedFromTheLobbyToAWonBattleAndOnlyOnce) {
    arriveAsNewcomer();
    wait(1.2f);
    ASSERT_TRUE(await("PanelTutorial"));
    // A dialog lays out its three places for words whoever speaks; only the speaker's holds any.
    for (const char* words : {"m_LblContentLeft", "m_LblContentCenter", "m_LblContentRight"})
        EXPECT_TRUE(isShown(std::string("PanelTutorial/m_PanelNormalContent/") + words)) << words;
    readOn("Welcome to Quillfen", "welcome");
    readOn("Where do I begin?", "answer");

    ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
    shot("map_button");
    tapBeside("m_BtnMap", {-300, 0, 0});
    tapBeside("m_BtnMap", {0, -150, 0});
    // The back key is tried while the mask is up, since it reaches the game by another way than a
    // tap. Let through, it could leave the lobby or raise a box, which the next checks would
    // catch.
    back();
    wait(0.5f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby) << "a tap beside the hole does nothing";
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "nor does the back key";
    EXPECT_TRUE(isMasking());
    press("m_BtnMap");
    ASSERT_TRUE(awaitScreen(ScreenId::Map));

    wait(1.5f);
    shot("map_tip");
    readOn("Each place on the map is a fight");
    ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
    shot("first_place");
    press("MapPage[0]/point_1");
    ASSERT_TRUE(await("MsgBoxMission"));

    wait(1);
    readOn("Bandits hold the ford", "fight_bubble");
    ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
    shot("fight_button");
    press("m_BtnFight");

    ASSERT_TRUE(driver().awaitThat("the first round", [&] { return tutorials.isTutorialRunning(); }, kPatience));
    ASSERT_TRUE(await("PanelTutorial"));
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused)) << "the battle waits while the guide speaks";
    // The battle's goal stands on its banner; the tip names the button as it reads, before a card is chosen and after.
    expect("m_PicVictoryCondition/m_LblDesc", "Win the battle");
    expect("m_BtnSkip", "End Turn");
    readOn("tap the cards in your hand to send them in: End Turn then turns to Fight!", "battle");
    ASSERT_TRUE(driver().awaitThat("the player's turn", [] { return CombatChoices::mayChoose(); }, kPatience));
    press(handCard(0));
    expect("m_BtnSkip", "Fight!");
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::Paused | HandlerCombat::HeldByTutorial));
    playToTheEnd(true);
    EXPECT_TRUE(combat.isWon()) << "the guide's advice wins the first fight";
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    wait(1);
    shot("won");
    EXPECT_TRUE(expect("PanelCombatRewardItem[0]/m_LblReward", "X 700"));
    // ElementsAre fixes length and order: 1 for the guidance from the lobby to the fight, then 2
    // for the battle's own, each recorded once in the sandbox.
    EXPECT_THAT(playerOf(sandbox()).completedTutorials, ElementsAre(1, 2));

    // Back by the map, where the next place has opened, to the lobby, which holds the rewards and no more guidance.
    press("MsgBoxCombatResult");
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    ASSERT_TRUE(await("MapPage[0]/point_2/m_Button"));
    press("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    shot("lobby_after");
    EXPECT_TRUE(expect("m_LblCoin", "2,700"));
    EXPECT_FALSE(tutorials.isTutorialRunning() || isShown("PanelTutorial") || isMasking());
    press("m_BtnDeck");
    EXPECT_TRUE(awaitScreen(ScreenId::Deck)) << "the lobby answers the player again";

    ASSERT_TRUE(relaunch());
    // Three seconds give a returning tutorial more time to appear than the 1.2 that the first one
    // was given on arrival.
    wait(3);
    EXPECT_FALSE(tutorials.isTutorialRunning()) << "a tutorial once completed does not come back";
    EXPECT_FALSE(isShown("PanelTutorial"));
    EXPECT_FALSE(isMasking());
}

// The store opened while the guide points into a box takes the box and the mask away. The step's target has gone
// with them: the step is passed over as one whose target is missing, so that the guide lets the boxes go on.
TEST_F(TutorialJourney, AStepPointingIntoABoxTheStoreTookAwayIsPassedOverAndTheBoxesGoOn) {
    arriveAsNewcomer();
    wait(1.2f);
    readOn("Welcome to Quillfen");
    readOn("Where do I begin?");
    ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
    press("m_BtnMap");
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    wait(1.5f);
    readOn("Each place on the map is a fight");
    ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));
    press("MapPage[0]/point_1");
    ASSERT_TRUE(await("MsgBoxMission"));
    wait(1);
    readOn("Bandits hold the ford");
    ASSERT_TRUE(driver().awaitThat("the mask", [&] { return isMasking(); }));

    // The store is opened by a direct call, because the mask swallows taps that fall outside its
    // hole.
    HandlerMall::openMallUI();
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    EXPECT_TRUE(driver().awaitThat("the step passed over", [&] { return !isMasking(); }, 3));
    EXPECT_FALSE(tutorials.isTutorialRunning());
    // A notice sent after the step was dropped shows that the queue of boxes moves: if the
    // tutorial still held it, the notice would not come up to be dismissed. ElementsAre also rules
    // out a second notice.
    noticeText("A later notice");
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("A later notice")));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

// A battle's tutorial has three outcomes here: nothing in a replay, a start at once in the
// player's own fight, and a place in the queue of boxes once that battle is over.
// triggerTutorial() returns true in the first and the last case alike, so its result does not tell
// whether a tutorial runs.
TEST_F(TutorialJourney, InABattleOnlyThePlayersOwnFightStartsATutorialAndSkippingLetsTheBattleGo) {
    playerOf(sandbox()).state<CampaignState>() = {};
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    tutorials.reset(); // As if nothing were complete.

    combat.requestVideoFightLog(1, 0);
    ASSERT_TRUE(driver().awaitThat("a replay", [&] { return combat.getCombatData() != nullptr; }, kPatience));
    EXPECT_TRUE(tutorials.triggerTutorial("combat_start_1_1"));
    wait(0.5f);
    EXPECT_FALSE(tutorials.isTutorialRunning()) << "a replay starts none";
    EXPECT_FALSE(MsgboxMgr::getInstance()->hasMsgBoxByType(BoxType::Tutorial)) << "nor queues one";
    combat.cancelCombat();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));

    ASSERT_TRUE(ScreenMap::open(1, 1));
    ASSERT_TRUE(await("MsgBoxMission"));
    wait(0.5f);
    press("m_BtnFight");
    if (isShown("MsgBoxCommon"))
        press("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the first round", [&] { return tutorials.isTutorialRunning(); }, kPatience));
    EXPECT_FALSE(MsgboxMgr::getInstance()->hasMsgBoxByType(BoxType::Tutorial)) << "it started at once";
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused | HandlerCombat::HeldByTutorial));

    // Ending early must do what the skipped steps would have done: release the pause and the
    // tutorial's hold, and record tutorial 2 as complete in the sandbox.
    tutorials.end(); // As the skip button does.
    EXPECT_FALSE(tutorials.isTutorialRunning());
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::Paused)) << "the step that resumes it was skipped";
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::HeldByTutorial));
    EXPECT_THAT(playerOf(sandbox()).completedTutorials, Contains(2));
    playToTheEnd();
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    wait(1);
    ASSERT_TRUE(combat.getCombatData() && combat.getCombatData()->checkCombatState(CombatData::Over));
    EXPECT_TRUE(tutorials.triggerTutorial("combat_start_1_1"));
    EXPECT_TRUE(MsgboxMgr::getInstance()->hasMsgBoxByType(BoxType::Tutorial)) << "once the battle is over it waits";
    EXPECT_FALSE(tutorials.isTutorialRunning());
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::Map)) << "the battle's own boxes took their turns";
}

// Takes the cached list of complete tutorials through a save, a reload and three handmade inputs.
// The reset() before the reload matters: without it the ids would still be complete from the
// launch, and the load would prove nothing.
TEST_F(TutorialJourney, KeepsThePlayersOwnCopyOfWhatIsComplete) {
    ASSERT_TRUE(launch());
    const auto isComplete = [&](int id) {
        TutorialMgr::TUTORIAL_ITEM_tag item;
        // An unknown id counts as not complete, and item is read only after getTutorial() has
        // reported success.
        return tutorials.getTutorial(id, item) && item.complete;
    };
    const std::string key = formatText(TutorialMgr::kCompleteListKey, HandlerRole::getInstance()->getPlayerId());
    ASSERT_TRUE(tutorials.saveCompleteListToCache());
    const std::optional<Bytes> stored = Cache::getData(key);
    // Each number takes four bytes, lowest first: 3, 0, 0, 0 is the count of three, followed by
    // the ids 2, 1 and 3, which makes 4 + 3 * 4 = 16 bytes. The ids are not in numeric order, so a
    // change of the sorting shows up here.
    EXPECT_EQ(stored, (Bytes{3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}))
        << "the count, then the ids in the order of the names";

    tutorials.reset();
    EXPECT_TRUE(tutorials.loadCompleteListFromCache());
    EXPECT_TRUE(isComplete(1) && isComplete(2) && isComplete(3));

    tutorials.reset();
    // Four bytes hold a count and no id, and are refused. The eight bytes of the next list are
    // accepted although their count is zero, so a count without ids is not the trouble, but the
    // missing bytes are.
    Cache::setData(key, Bytes{1, 0, 0, 0});
    EXPECT_FALSE(tutorials.loadCompleteListFromCache()) << "too short";
    Cache::setData(key, Bytes{0, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_TRUE(tutorials.loadCompleteListFromCache());
    // The count says nine but a single id follows, so reading must stop at the end of the bytes.
    // That 1 is still incomplete below also shows that the id behind the zero count of the
    // previous list was ignored.
    Cache::setData(key, Bytes{9, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_TRUE(tutorials.loadCompleteListFromCache()) << "a count beyond the ids reads what is there";
    EXPECT_FALSE(isComplete(1));
    EXPECT_TRUE(isComplete(2));
}

TEST_F(TutorialJourney, ANewPlayerWinsTheWayThroughTheFirstMapWithTheStarterDeckAsTheGuideTells) {
    // The ids 1 and 2 are those that the first journey leaves complete. With them given, no dialog
    // or mask has to be worked through before the map button is pressed.
    arriveAsNewcomer({1, 2});
    press("m_BtnMap");
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    const auto campaign = [&]() -> CampaignState& { return playerOf(sandbox()).state<CampaignState>(); };

    for (int area = 1; area <= CampaignState::kBossArea; ++area) {
        SCOPED_TRACE(area);
        wait(1.5f);
        // The third place is fought twice, first without the guide's advice. The loss must leave
        // no star, and the place must still be open for the second try.
        if (area == 3) {
            fightAt(area, false);
            EXPECT_FALSE(combat.isWon()) << "a player who only presses Fight loses the raiders' camp";
            EXPECT_EQ(campaign().area(1, area).stars, 0);
            wait(0.5f);
        }
        fightAt(area, true);
        EXPECT_TRUE(combat.isWon()) << "the starter deck wins as the guide tells";
        // A win can bring a tutorial that leads the player off the map. It is followed to its end,
        // and the map is opened again, because the next round of the loop starts there.
        if (tutorials.isTutorialRunning()) {
            followTheGuideToTheTemple();
            press("m_BtnMap");
            ASSERT_TRUE(awaitScreen(ScreenId::Map));
        }
        ASSERT_TRUE(await(formatText("#0/m_Button", place(area + 1)))) << "and the next place opens";
    }
    shot("first_map_won");
    // One star for each place up to the boss: the lost fight at the third adds none and costs
    // none.
    EXPECT_EQ(campaign().countStars(1), CampaignState::kBossArea);
    EXPECT_TRUE(campaign().isOpen(1, CampaignState::kHiddenArea));
}

TEST_F(TutorialJourney, ANewPlayerSpeaksWithTheirOwnFaceToAGuideOfHerOwnAndFightsUnderTheirName) {
    arriveAsNewcomer();
    wait(1.2f);
    readOn("Welcome to Quillfen");
    ASSERT_TRUE(await("PanelTutorial/m_PicRight"));
    const Picture* answer = dynamic_cast<const Picture*>(driver().find("PanelTutorial/m_PicRight"));
    const Picture* head = dynamic_cast<const Picture*>(driver().find("PanelRoleHead/m_PicFace"));
    ASSERT_TRUE(answer && head);
    // Both halves are needed: different ids alone would also fit two different faces, and equal
    // pictures alone could come from one and the same table entry.
    EXPECT_TRUE(answer->getPieceInfo()->getId() != head->getPieceInfo()->getId() && isSamePicture(*answer, *head))
        << "the player's words wear the face of the lobby's head, under two names of the tables";
    readOn("Where do I begin?");

    press("m_BtnMap");
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    wait(1.5f);
    readOn("Each place on the map is a fight");
    press("MapPage[0]/point_1");
    ASSERT_TRUE(await("MsgBoxMission"));
    wait(1);
    readOn("Bandits hold the ford");
    press("m_BtnFight");
    ASSERT_TRUE(driver().awaitThat("the first round", [&] { return tutorials.isTutorialRunning(); }, kPatience));
    ASSERT_TRUE(await("PanelTutorial/m_PicLeft"));
    const Picture* guide = dynamic_cast<const Picture*>(driver().find("PanelTutorial/m_PicLeft"));
    const Picture* hero = dynamic_cast<const Picture*>(driver().find("m_PanelSelfHero/m_BtnHero/m_PicCard"));
    ASSERT_TRUE(guide && hero);
    EXPECT_FALSE(isSamePicture(*guide, *hero)) << "the guide is not the player's own hero";
    EXPECT_TRUE(expect("m_PanelSelfHero/m_LblName", HandlerRole::getInstance()->getName()));
}

TEST_F(TutorialJourney, EachNewLevelPointsAtOnePlaceWhoseFirstStepTheNewPlayerCanPay) {
    arriveAsNewcomer({1, 2});
    const auto energy = [&] { return playerOf(sandbox()).balances[money_type::Energy]; };
    // What each fight changed of the energy: what it cost, and what a level that it brought gave.
    std::vector<int64_t> energySpent;
    // Goes from the lobby to the map, fights until the level is reached and ends in the lobby
    // again, so calls can follow one another. Each call starts over at the first place, so places
    // already won are fought again. A failed ASSERT_ leaves only this lambda, not the whole test.
    const auto toLevel = [&](int level, const std::function<void()>& atTheTemple = {}) {
        press("m_BtnMap");
        ASSERT_TRUE(awaitScreen(ScreenId::Map));
        // The level is read from the sandbox before each fight, so the loop stops right after the
        // fight that brought it. If the level does not come, it ends short of the boss and the
        // check below fails.
        for (int area = 1; playerOf(sandbox()).profile.level < level && area < CampaignState::kBossArea; ++area) {
            ASSERT_TRUE(await(formatText("#0/m_Button", place(area))));
            wait(1.5f);
            const int64_t before = energy();
            fightAt(area, true);
            energySpent.push_back(before - energy());
        }
        ASSERT_EQ(playerOf(sandbox()).profile.level, level);
        if (tutorials.isTutorialRunning()) {
            followTheGuideToTheTemple(atTheTemple);
        } else {
            press("m_BtnReturn");
            ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
        }
        wait(2);
    };
    // A marked entry is recognised by its build: a direct child that is a Picture whose own first
    // child is a Sprite. The result keeps the order of the names listed here, which the
    // ElementsAre checks rely on.
    const auto pointedAt = [&] {
        std::vector<std::string> entries;
        for (const char* entry : {"m_BtnShop", "m_BtnUpgrade", "m_BtnPvp", "m_BtnPortals", "m_BtnLegion"}) {
            if (std::ranges::any_of(driver().find(entry)->getChildren(), [](const IWindow* child) {
                    return dynamic_cast<const Picture*>(child) && !child->getChildren().empty() &&
                           dynamic_cast<const Sprite*>(child->getChildren().front());
                }))
                entries.emplace_back(entry);
        }
        return entries;
    };
    const auto gold = [] { return HandlerRole::getInstance()->getMoney(EShopMoney::Gold); };
    // Every hand that the player sees point, in the screen and over it.
    const auto hands = [] {
        // Counts through the whole tree of windows. The std::function gives the lambda a name by
        // which it can call itself, and a hidden child is left out together with all that hangs
        // below it.
        std::function<int(const IWindow&)> count = [&](const IWindow& window) {
            const auto* picture = dynamic_cast<const Picture*>(&window);
            int seen = picture && picture->getPieceInfo() && picture->getPieceInfo()->getId() == "guide_hand";
            for (const IWindow* child : window.getChildren())
                seen += child->isVisible() ? count(*child) : 0;
            return seen;
        };
        const UiSystem& ui = *UiSystem::getInstance();
        return count(*ui.getCurrentScreen()) + count(*ui.getParticleScreen());
    };

    // The guide takes the player home to the Temple, which alone is pointed at.
    bool isGuided = false;
    toLevel(2, [&] {
        isGuided = true;
        shot("level_2");
        EXPECT_THAT(pointedAt(), ElementsAre("m_BtnShop")) << "the Temple alone";
        EXPECT_EQ(hands(), 1) << "by one hand, though the guide's light is on it too";
    });
    // Without this flag the checks inside the callback would be left out unnoticed if no tutorial
    // had started.
    EXPECT_TRUE(isGuided);
    constexpr int64_t kEnergyOfALevel = 20;
    ASSERT_GE(energySpent.size(), 2U);
    // An entry is the cost less the gift. If a fight cost 5, the first entry would be 5 and the
    // last 5 - 20 = -15, and their difference 20. It takes two fights, or front and back would be
    // the same entry.
    EXPECT_EQ(energySpent.front() - energySpent.back(), kEnergyOfALevel) << "the fight that brought the level gave it";
    // The slash belongs to the text looked for: with 35 energy it is "35/", which a bar reading
    // 350 does not contain.
    EXPECT_TRUE(expect("m_TitleBar/m_LblEnergy", formatText("#0/", energy()))) << "and the bar shows it";
    press("m_BtnShop");
    press("m_Btn1/m_Button");
    ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[0]/m_BtnPurchase0"));
    wait(0.5f);
    shot("pack_page");
    const auto* pack = dynamic_cast<PanelShopItem*>(driver().find("m_PanelGameMall/m_List/PanelShopItem[0]"));
    ASSERT_NE(pack, nullptr);
    const std::string packPrice = StringUtilEx::formatInt(pack->getItemPrice1());
    press("m_PanelGameMall/m_List/PanelShopItem[0]/m_BtnPurchase0");
    ASSERT_TRUE(await("m_Panel1/m_BtnBuy1"));
    EXPECT_TRUE(expect("m_Panel1/m_BtnBuy1", packPrice)) << "the draw costs what its pack asks";
    // Gold is read from the client and the cards from the sandbox, both before the purchase, so
    // the checks below need each side to have carried it out.
    const int64_t before = gold();
    const size_t cards = playerOf(sandbox()).cards.size();
    shot("draw_page");
    press("m_Panel1/m_BtnBuy1");
    wait(4);
    EXPECT_EQ(playerOf(sandbox()).cards.size(), cards + 1)
        << "the cheapest draw is within the gold of the first fights";
    EXPECT_LT(gold(), before);
    ASSERT_TRUE(goToLobby());

    toLevel(3);
    shot("level_3");
    EXPECT_THAT(pointedAt(), ElementsAre("m_BtnUpgrade")) << "then the Forge alone";
    press("m_BtnUpgrade");
    ASSERT_TRUE(awaitScreen(ScreenId::UpgradeMenu));
    wait(1);
    shot("forge");
    EXPECT_TRUE(expect("m_BtnCard/m_BtnCard", "Card Upgrade")) << "each entry of the Forge is named";
    press("m_BtnCard/m_BtnCard");
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    wait(0.5f);
    shot("card_upgrade");
    tap("m_PanelCardStrengthen/m_BtnSelectUpgradeCard");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    // These refer into the sandbox's own list, which the level-up changes, so they serve only to
    // pick the two cards. The experience at the end is read through a fresh front().
    const SC_CARDINFO& levelled = playerOf(sandbox()).cards.front();
    const SC_CARDINFO& material = playerOf(sandbox()).cards.back();
    checkInPicker(*this, levelled.cardId);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    wait(0.5f);
    tap("m_PanelCardStrengthen/m_BtnSelectMatera");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    checkInPicker(*this, material.cardId);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardUpgrade));
    wait(0.5f);
    const int64_t beforeLevelUp = gold();
    tap("m_PanelCardStrengthen/m_BtnUpgrade");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(4);
    shot("levelled");
    EXPECT_EQ(server().received<MsgCardLevelupReq>().size(), 1U);
    EXPECT_LT(gold(), beforeLevelUp);
    EXPECT_GT(gold(), 0) << "the level-up leaves gold for the next";
    EXPECT_TRUE(expect("m_PanelCardStrengthen/m_LblExp", formatText("#0", playerOf(sandbox()).cards.front().exp)))
        << "and the panel counts up to what it gave";
}

} // namespace
} // namespace qf
